// Where the GL ES 2 device puts small images, and how it joins draws: no GL needed.
#include <gtest/gtest.h>

#include <vector>

#include "gles2/GlesAtlas.h"
#include "gles2/GlesBatch.h"

using engine::BlendMode;
using engine::Vertex;
using engine::gles2::AtlasPlace;
using engine::gles2::GlesAtlas;
using engine::gles2::GlesBatch;

namespace {

// Keeps the size beside the place, because the overlap check needs both.
struct Placed {
    AtlasPlace place;
    int width, height;
};

// Rectangles are half-open, so neighbours that merely touch do not overlap: one at x 0 with width
// 100 and one at x 100 are apart. Places on different pages cannot collide.
bool overlap(const Placed& a, const Placed& b) {
    return a.place.page == b.place.page && a.place.x < b.place.x + b.width &&
           b.place.x < a.place.x + a.width && a.place.y < b.place.y + b.height &&
           b.place.y < a.place.y + a.height;
}

}  // namespace

TEST(GlesAtlasTest, PlacesStayOnTheirPageAndNeverOverlap) {
    GlesAtlas atlas;
    std::vector<Placed> placed;
    for (int i = 0; i < 300; ++i) {
        // Sizes run from 3 to 258 in a scattered but repeatable order: i = 1 gives 40 × 56 and i =
        // 7 gives 6 × 118. Mixed heights and widths make the atlas fill uneven gaps, and a failure
        // comes back with the same i.
        const int w = 3 + (i * 37) % 256, h = 3 + (i * 53) % 256;
        placed.push_back({atlas.place(w, h), w, h});
        const Placed& p = placed.back();
        ASSERT_GE(p.place.page, 0) << i;
        EXPECT_LE(p.place.x + w, GlesAtlas::kPageSize) << i;
        EXPECT_LE(p.place.y + h, GlesAtlas::kPageSize) << i;
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(overlap(placed[i], placed[j])) << i << " and " << j;
}

TEST(GlesAtlasTest, FreedPlacesAreReusedAndAnEmptyPageStartsAgain) {
    GlesAtlas atlas;
    const AtlasPlace a = atlas.place(100, 50);
    const AtlasPlace b = atlas.place(100, 50);
    // release() reports whether the page became empty; b is still on it, so the answer is false.
    EXPECT_FALSE(atlas.release(a, 100));
    // 90 × 48 fits into the 100 × 50 hole left by a, so it must get the same corner instead of new
    // space.
    const AtlasPlace again = atlas.place(90, 48);
    EXPECT_EQ(again.page, a.page);
    EXPECT_EQ(again.x, a.x);
    EXPECT_EQ(again.y, a.y);
    EXPECT_FALSE(atlas.release(again, 90));
    EXPECT_TRUE(atlas.release(b, 100));  // nothing left on the page
    // With the page empty, the earlier division into places no longer counts: even an image taller
    // than the old 50-pixel ones starts at the corner.
    const AtlasPlace fresh = atlas.place(200, 200);
    EXPECT_EQ(fresh.page, 0);
    EXPECT_EQ(fresh.x, 0);
    EXPECT_EQ(fresh.y, 0);
    // An image wider than a page can go nowhere, which is told by page -1.
    EXPECT_EQ(atlas.place(GlesAtlas::kPageSize + 1, 4).page, -1);
}

TEST(GlesBatchTest, JoinsOnlyTheSameTextureAndBlend) {
    GlesBatch batch;
    const Vertex quad[4] = {};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const float whole[4] = {0, 0, 1, 1};
    // An empty batch has no texture or blend mode yet, so it takes whichever comes first.
    EXPECT_TRUE(batch.accepts(7, BlendMode::Alpha, 4));
    batch.add(7, whole, BlendMode::Alpha, quad, 4, indices, 6);
    EXPECT_TRUE(batch.accepts(7, BlendMode::Alpha, 4));
    EXPECT_FALSE(batch.accepts(8, BlendMode::Alpha, 4));
    EXPECT_FALSE(batch.accepts(7, BlendMode::Additive, 4));
    // The limit counts the four vertices already held: kMaxVertices more would go past it, though
    // the same number fits once the batch is cleared.
    EXPECT_FALSE(batch.accepts(7, BlendMode::Alpha, GlesBatch::kMaxVertices));
    batch.clear();
    EXPECT_TRUE(batch.accepts(8, BlendMode::Additive, GlesBatch::kMaxVertices));
    EXPECT_FALSE(batch.accepts(8, BlendMode::Additive, GlesBatch::kMaxVertices + 1));
}

TEST(GlesBatchTest, MapsCoordinatesIntoTheRegionRebasesIndicesAndDropsBadTriangles) {
    GlesBatch batch;
    const Vertex a[3] = {{0, 0, {}, 0, 0}, {1, 0, {}, 1, 0}, {0, 1, {}, 0, 1}};
    const int first[3] = {0, 1, 2};
    const int broken[6] = {0, 1, 3, 2, 1, 0};  // the first triangle reaches past the vertices
    const float whole[4] = {0, 0, 1, 1};
    // The region is left, top, width and height in texture coordinates. Vertex 4 has u = 1, which
    // becomes 0.5 + 1 × 0.25 = 0.75; vertex 5 has v = 1, which becomes 0.25 + 1 × 0.5 = 0.75.
    const float region[4] = {0.5f, 0.25f, 0.25f, 0.5f};
    batch.add(1, whole, BlendMode::Alpha, a, 3, first, 3);
    batch.add(1, region, BlendMode::Alpha, a, 3, broken, 6);
    ASSERT_EQ(batch.vertices().size(), 6u);
    EXPECT_FLOAT_EQ(batch.vertices()[4].u, 0.75f);
    EXPECT_FLOAT_EQ(batch.vertices()[5].v, 0.75f);
    EXPECT_FLOAT_EQ(batch.vertices()[3].u, 0.5f);
    // The second mesh starts at vertex 3, so its good triangle 2, 1, 0 becomes 5, 4, 3. The
    // triangle 0, 1, 3 is dropped whole, since index 3 would otherwise land on a vertex of some
    // other mesh.
    const std::vector<std::uint16_t> expected = {0, 1, 2, 5, 4, 3};
    EXPECT_EQ(batch.indices(), expected);
}
