// Reading particle descriptions: real files, and hostile ones that must come to nothing.
#include <map>

#include "RenderTestSupport.h"
#include "engine/AssetProbe.h"
#include "engine/FileUtils.h"
#include "engine/ParticleDescription.h"
#include "engine/ParticleSystem.h"

using namespace engine;
using namespace render_tests;

namespace {

using Entries = std::map<std::string, std::string>;

// A small valid emitter; each value is the XML element as it appears in the file.
Entries validEntries() {
    // The malformed cases below mostly change or drop one entry of this set, so a refusal can be
    // put down to that entry.
    return {{"maxParticles", "<integer>40</integer>"},
            {"particleLifespan", "<real>1</real>"},
            {"duration", "<real>-1</real>"},
            {"emitterType", "<integer>0</integer>"},
            {"startParticleSize", "<real>8</real>"},
            {"finishParticleSize", "<real>-1</real>"},
            {"startColorAlpha", "<real>1</real>"},
            {"textureFileName", "<string>dot.png</string>"},
            {"blendFuncSource", "<integer>770</integer>"},
            {"blendFuncDestination", "<integer>771</integer>"}};
}

// Values are pasted in unescaped, which lets a case supply an element of the wrong type or with
// bad content. Keys come out in the map's sorted order, not in the order they were listed.
std::string plist(const Entries& entries) {
    std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : entries)
        text.append("<key>").append(key).append("</key>").append(value).append("\n");
    return text + "</dict></plist>\n";
}

// The parser takes raw bytes and a length, so the text needs no terminator and an empty string
// arrives as length 0.
bool parse(const std::string& text, ParticleDescription& out, std::string& error) {
    return parseParticleDescription(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                                    out, error);
}

// The map is taken by value, so the caller's entries stay as they were. The key may be new, such
// as speed, or replace an existing one.
Entries with(Entries entries, const std::string& key, const std::string& value) {
    entries[key] = value;
    return entries;
}

Entries without(Entries entries, const std::string& key) {
    entries.erase(key);
    return entries;
}

TEST(ParticleDescriptionTest, ReadsNumbersOfEitherTypeAndMapsBlendFunctions) {
    struct Case {
        int source, destination;
        BlendMode blend;
    } blends[] = {{770, 771, BlendMode::Alpha},
                  {770, 1, BlendMode::Additive},
                  {1, 771, BlendMode::Premultiplied},
                  {1, 1, BlendMode::Additive}};
    for (const Case& c : blends) {
        // Each number is written in the element type the base set does not use for it, or the
        // reverse for its partner: the source as a real, the destination and the lifespan as
        // integers.
        Entries e = with(validEntries(), "blendFuncSource",
                         "<real>" + std::to_string(c.source) + "</real>");
        e["blendFuncDestination"] = "<integer>" + std::to_string(c.destination) + "</integer>";
        e["particleLifespan"] = "<integer>2</integer>";
        e["angle"] = "<real></real>";  // an empty number counts as 0
        e["startColorRed"] = "<real>1.7</real>";
        ParticleDescription d;
        std::string error;
        ASSERT_TRUE(parse(plist(e), d, error)) << error;
        EXPECT_EQ(d.blend, c.blend) << c.source << "/" << c.destination;
        EXPECT_EQ(d.lifespan.value, 2);
        // 40 particles that live 2 seconds each give a rate of 40 / 2 = 20 per second.
        EXPECT_EQ(d.emissionRate(), 20);
        EXPECT_EQ(d.angle.value, 0);
        EXPECT_EQ(d.startColor.r, 1) << "colour channels are clamped";
    }
}

// A count that is too high is lowered and the description still accepted, unlike a negative one,
// which is refused. 1e12 does not fit a 32-bit integer, so the value has to be limited before it
// is narrowed to one.
TEST(ParticleDescriptionTest, AbsurdCountsAreCapped) {
    ParticleDescription d;
    std::string error;
    ASSERT_TRUE(parse(plist(with(validEntries(), "maxParticles", "<real>1e12</real>")), d, error))
        << error;
    EXPECT_EQ(d.maxParticles, ParticleDescription::kMaxParticles);
}

TEST(ParticleDescriptionTest, MalformedDescriptionsAreRefusedWithAReason) {
    std::string deep = "<plist><dict><key>maxParticles</key>";
    // None of the 100000 elements is closed. The parser must come back with an error here and not
    // run out of stack on the depth.
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    // The reason is a fragment that must occur in the error, so the wording around it may change.
    // The last case is one byte over the limit and consists of spaces, which is no XML either;
    // expecting "too large" therefore fixes that the size is checked first.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "not XML"},
        {"not XML", "maxParticles = 40", "not XML"},
        {"broken XML", "<plist><dict><key>a</key>", "not XML"},
        {"no dictionary", "<plist><array/></plist>", "no top-level"},
        {"two keys in a row", "<plist><dict><key>a</key><key>b</key></dict></plist>", "two keys"},
        {"value without key", "<plist><dict><real>1</real></dict></plist>", "without a key"},
        {"wrong type", plist(with(validEntries(), "maxParticles", "<string>many</string>")),
         "maxParticles"},
        {"a dict for a number", plist(with(validEntries(), "speed", "<dict/>")), "speed"},
        {"text in a number", plist(with(validEntries(), "particleLifespan", "<real>1.5s</real>")),
         "particleLifespan"},
        {"not finite", plist(with(validEntries(), "gravityy", "<real>nan</real>")), "gravityy"},
        {"overflow", plist(with(validEntries(), "gravityx", "<real>1e999</real>")), "gravityx"},
        {"missing key", plist(without(validEntries(), "particleLifespan")),
         "particleLifespan is missing"},
        {"no texture", plist(without(validEntries(), "textureFileName")), "textureFileName"},
        {"texture name not a string",
         plist(with(validEntries(), "textureFileName", "<real>3</real>")), "textureFileName"},
        {"negative count", plist(with(validEntries(), "maxParticles", "<integer>-5</integer>")),
         "negative"},
        {"unknown emitter type", plist(with(validEntries(), "emitterType", "<integer>7</integer>")),
         "emitterType"},
        {"bad base64", plist(with(validEntries(), "textureImageData", "<string>@@@@</string>")),
         "base64"},
        {"deep nesting", deep, "not XML"},
        {"too large", std::string(ParticleDescription::kMaxFileBytes + 1, ' '), "too large"},
    };
    for (const Case& c : cases) {
        ParticleDescription d;
        // A count of 99 is planted beforehand, so a parser that fails and leaves the output
        // untouched is caught: after a refusal the count must be 0.
        d.maxParticles = 99;
        std::string error;
        EXPECT_FALSE(parse(c.text, d, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(d.maxParticles, 0) << c.name << " leaves an emitter that emits nothing";
    }
}

class ParticleFileTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The malformed files land in the same flat directory as the good ones copied next. Their
        // names must differ from those, since copy_file fails on an existing target.
        for (const auto& entry :
             std::filesystem::directory_iterator(particleFixtures() / "malformed"))
            std::filesystem::copy_file(entry.path(), assetDir() / entry.path().filename());
        for (const char* name :
             {"dot.png", "fountain.plist", "swirl_embedded.plist", "burst_tiff.plist"})
            std::filesystem::copy_file(particleFixtures() / name, assetDir() / name);
    }
};

TEST_F(ParticleFileTest, HostileEmbeddedImagesGiveAnEmitterThatEmitsNothing) {
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"inflate_bomb.plist", "more than"},     {"not_an_image.plist", "neither PNG nor TIFF"},
        {"huge_png.plist", "unreasonable size"}, {"bad_gzip.plist", "inflate"},
        {"truncated_gzip.plist", "inflate"},     {"no_such_file.plist", "not found"},
    };
    for (const Case& c : cases) {
        // A new capture for each case starts the counts at zero, so lines logged for an earlier
        // file cannot satisfy a later one.
        testing_support::LogCapture log;
        ParticleSystem* system = ParticleSystem::create(c.file);
        // Even a file that cannot be found yields a system object, so callers get a node they can
        // use and not a null pointer.
        ASSERT_NE(system, nullptr);
        // Half a second of updates gives a working emitter time to emit, so the zero count below
        // means more than a system that was never stepped.
        system->update(0.5f);
        EXPECT_EQ(system->capacity(), 0) << c.file;
        EXPECT_EQ(system->particleCount(), 0) << c.file;
        // This one is an assertion because the next line reads the first log line, which must
        // exist.
        ASSERT_EQ(log.count(c.file), 1) << c.file << " is named once in the log";
        EXPECT_EQ(log.count(c.reason), 1) << c.file << ": " << log.lines()[0];
        // The probe has to reach the same verdict as creation, and it reports through its own
        // error string.
        std::string error;
        EXPECT_FALSE(probeParticleFile(c.file, error)) << c.file;
    }
}

TEST_F(ParticleFileTest, ProbeAcceptsTexturesByNameAndEmbeddedPngOrTiff) {
    for (const char* file : {"fountain.plist", "swirl_embedded.plist", "burst_tiff.plist"}) {
        std::string error;
        EXPECT_TRUE(probeParticleFile(file, error)) << file << ": " << error;
    }
    // The same description passed a moment ago, so the probe must look for the texture file again
    // and not rest on the earlier answer. The error names the missing texture, not just the
    // description.
    std::filesystem::remove(assetDir() / "dot.png");
    std::string error;
    EXPECT_FALSE(probeParticleFile("fountain.plist", error));
    EXPECT_NE(error.find("dot.png"), std::string::npos) << error;
}

}  // namespace
