/*
 * Holds node geometry, child order and the mapping between view pixels and window points to values
 * worked out by hand. The node tests build small trees on the fixture and ask for the resulting
 * boxes, transforms or child lists, while the view tests set up a View of their own. Tables drive
 * most of the geometry: a loop builds a fresh object for each row, so rows don't influence each
 * other and a new case is one more row.
 */
#include <gtest/gtest.h>

#include <string>

#include "HeadlessFixture.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// One node's settings and the box they must give in its parent's coordinates. The anchor is a
// fraction of the size, the rotation is in degrees, clockwise, and y grows upwards.
struct BoxCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Rect expected;
};

void expectRect(const Rect& actual, const Rect& expected, const char* name) {
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3) << name;
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3) << name;
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3) << name;
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3) << name;
}

class NodeTransformTest : public testing_support::HeadlessFixture {};

TEST_F(NodeTransformTest, BoundingBoxFollowsAnchorScaleRotationAndIgnoreAnchor) {
    // With a centred anchor the corner lies half a size from the position: 100 - 20 = 80 and 100 -
    // 15 = 85. Scaling by 2 and 0.5 gives 80 × 15 around the same point, so the corner is at 60,
    // 92.5. The clockwise quarter turn swings the 40 long side down from y 100 to 60. An anchor
    // ignored for the position is still the fixed point of scaling: (20, 15) stays put, and the
    // halved box starts at 20 - 10 = 10 and 15 - 7.5 = 7.5.
    const BoxCase cases[] = {
        {"anchor at origin", {10, 20}, {0, 0}, {40, 30}, 1, 1, 0, false, {10, 20, 40, 30}},
        {"centred anchor", {100, 100}, {0.5f, 0.5f}, {40, 30}, 1, 1, 0, false, {80, 85, 40, 30}},
        {"scaled about the anchor",
         {100, 100},
         {0.5f, 0.5f},
         {40, 30},
         2,
         0.5f,
         0,
         false,
         {60, 92.5f, 80, 15}},
        {"negative scale mirrors",
         {100, 100},
         {0, 0},
         {40, 30},
         -1,
         1,
         0,
         false,
         {60, 100, 40, 30}},
        {"quarter turn clockwise",
         {100, 100},
         {0, 0},
         {40, 30},
         1,
         1,
         90,
         false,
         {100, 60, 30, 40}},
        {"half turn about the centre",
         {50, 50},
         {0.5f, 0.5f},
         {40, 30},
         1,
         1,
         180,
         false,
         {30, 35, 40, 30}},
        {"ignored anchor puts the corner at the position",
         {100, 100},
         {0.5f, 0.5f},
         {40, 30},
         1,
         1,
         0,
         true,
         {100, 100, 40, 30}},
        {"ignored anchor still scales about the anchor",
         {0, 0},
         {0.5f, 0.5f},
         {40, 30},
         0.5f,
         0.5f,
         0,
         true,
         {10, 7.5f, 20, 15}},
    };
    for (const BoxCase& c : cases) {
        Node* node = Node::create();
        node->setContentSize(c.size);
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.position);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setVisible(false);  // boxes exist for hidden nodes too
        expectRect(node->boundingBox(), c.expected, c.name);
    }
}

TEST_F(NodeTransformTest, WorldTransformComposesNestedScalesAndConvertsBack) {
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setPosition(10, 10);
    inner->setScale(0.5f, 3);
    inner->setContentSize({10, 10});
    outer->addChild(inner);
    // The inner scale and position apply first: x runs from 10 to 15 and y from 10 to 40 in the
    // outer node. Doubling and adding (100, 50) then gives 120 to 130 and 70 to 130.
    expectRect(inner->nodeToWorldTransform().apply(Rect{0, 0, 10, 10}), {120, 70, 10, 60},
               "nested");
    // The scales multiply to 2 × 0.5 = 1 across and 2 × 3 = 6 up, so the way back is (125 - 120) /
    // 1 = 5 and (100 - 70) / 6 = 5.
    const Vec2 local = inner->convertToNodeSpace({125, 100});
    EXPECT_NEAR(local.x, 5, 1e-4);
    EXPECT_NEAR(local.y, 5, 1e-4);
    const Vec2 back = inner->convertToWorldSpace(local);
    EXPECT_NEAR(back.x, 125, 1e-3);
    EXPECT_NEAR(back.y, 100, 1e-3);
}

TEST_F(NodeTransformTest, LayerSquashedVerticallyShrinksAboutTheWindowCentre) {
    Layer* layer = Layer::create();
    layer->setScaleY(0.9f);
    // A new layer is as large as the 320 × 480 window and scales about its centre: 480 × 0.9 =
    // 432, which leaves (480 - 432) / 2 = 24 below it.
    expectRect(layer->boundingBox(), {0, 24, 320, 432}, "squash");
}

TEST_F(NodeTransformTest, ChildrenDrawByZThenArrivalAndReorderCountsAsArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d, -1);
    EXPECT_EQ(parent->children(), (std::vector<Node*>{d, b, a, c}));
    // The z stays 1, yet the call is not a no-op: a goes behind c, the other child with that z, as
    // if it had just been added.
    parent->reorderChild(a, 1);
    EXPECT_EQ(parent->children(), (std::vector<Node*>{d, b, c, a}));
    parent->reorderChild(d, 5);
    EXPECT_EQ(parent->children(), (std::vector<Node*>{b, c, a, d}));
    parent->removeChild(c);
    EXPECT_EQ(parent->children(), (std::vector<Node*>{b, a, d}));
}

TEST(ViewTest, ConvertsViewPixelsToWindowPointsForCommonFrames) {
    struct Case {
        Size frame;
        Vec2 pixel;
        Vec2 expected;
    };
    // Pixels count from the top left, points from the bottom left. The scale is the smaller of the
    // two frame-to-design ratios: 768 / 320 = 2.4 and 1024 / 480 = 2.1333 give 2.1333, so each
    // side band is (768 - 682.667) / 2 = 42.667 pixels wide. A pixel in a band still converts, to
    // a point outside the design area: -42.667 / 2.1333 = -20.
    const Case cases[] = {
        {{320, 480}, {0, 480}, {0, 0}},
        {{320, 480}, {160, 240}, {160, 240}},
        {{640, 960}, {0, 0}, {0, 480}},
        {{640, 960}, {320, 480}, {160, 240}},
        // 768 × 1024 is wider than 2:3: the height fits, bands stand left and right.
        {{768, 1024}, {384, 512}, {160, 240}},
        {{768, 1024}, {42.6667f, 1024}, {0, 0}},
        {{768, 1024}, {0, 1024}, {-20, 0}},
        // 1080 × 1920 is taller: the width fits, bands stand above and below.
        {{1080, 1920}, {540, 960}, {160, 240}},
        {{1080, 1920}, {0, 1770}, {0, 0}},
        {{1080, 1920}, {1080, 150}, {320, 480}},
    };
    for (const Case& c : cases) {
        View view;
        view.setFrameSize(c.frame);
        view.setDesignResolution({320, 480});
        const Vec2 gl = view.convertToGL(c.pixel);
        EXPECT_NEAR(gl.x, c.expected.x, 1e-3) << c.frame.width << "x" << c.frame.height;
        EXPECT_NEAR(gl.y, c.expected.y, 1e-3) << c.frame.width << "x" << c.frame.height;
        // The way back must hold for band pixels too, so neither conversion may clamp to the
        // design area. This tolerance is in pixels, and one point spans up to 3.375 of them.
        const Vec2 back = view.convertToView(gl);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-2);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-2);
    }
}

TEST(ViewTest, FitsTheDesignAreaWholeAndKnowsItsBands) {
    struct Case {
        Size frame;
        Rect content;
        bool bands;
        Vec2 inBand;  // a pixel (origin top left) beside the content, when there are bands
    };
    // A frame one pixel too wide already counts as having bands: 641 - 640 leaves half a pixel on
    // each side. At 360 × 780 the width decides: 360 / 320 = 1.125, 480 × 1.125 = 540, and (780 -
    // 540) / 2 = 120 remains above and below.
    const Case cases[] = {
        {{320, 480}, {0, 0, 320, 480}, false, {}},
        {{641, 960}, {0.5f, 0, 640, 960}, true, {0.2f, 10}},
        {{768, 1024}, {42.6667f, 0, 682.667f, 1024}, true, {40, 500}},
        {{360, 780}, {0, 120, 360, 540}, true, {180, 100}},
        {{1024, 768}, {256, 0, 512, 768}, true, {1000, 300}},
    };
    for (const Case& c : cases) {
        View view;
        view.setFrameSize(c.frame);
        view.setDesignResolution({320, 480});
        const Rect r = view.contentRect();
        const std::string shape =
            std::to_string(int(c.frame.width)) + "x" + std::to_string(int(c.frame.height));
        EXPECT_NEAR(r.minX(), c.content.minX(), 1e-3) << shape;
        EXPECT_NEAR(r.minY(), c.content.minY(), 1e-3) << shape;
        EXPECT_NEAR(r.size.width, c.content.size.width, 1e-3) << shape;
        EXPECT_NEAR(r.size.height, c.content.size.height, 1e-3) << shape;
        EXPECT_EQ(view.hasBands(), c.bands) << shape;
        EXPECT_TRUE(view.showsContent({c.frame.width / 2, c.frame.height / 2})) << shape;
        if (c.bands) {
            EXPECT_FALSE(view.showsContent(c.inBand)) << shape;
        }
        // The covering placement fills the whole frame with the design area.
        const AffineTransform cover = view.pointsToCoveringPixels();
        // Point y grows upwards and pixel y downwards, so the design area's bottom must land at or
        // below the frame's last row and its top at or above row 0. Covering takes the larger
        // ratio, at least 2.4 for 768 × 1024, where fitting takes 2.1333.
        const Vec2 low = cover.apply({0, 0}), high = cover.apply({320, 480});
        EXPECT_LE(low.x, 0.01f) << shape;
        EXPECT_GE(high.x, c.frame.width - 0.01f) << shape;
        EXPECT_GE(low.y, c.frame.height - 0.01f) << shape;
        EXPECT_LE(high.y, 0.01f) << shape;
    }
}

}  // namespace
