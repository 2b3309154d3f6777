/*
 * Turns an XML property list of particle settings into a ParticleDescription.
 * parseParticleDescription checks the size and loads the XML, readDictionary maps the top-level
 * keys to their nodes, and readEmitter pulls typed values through a Reader. The Reader remembers
 * the first error and goes on with zeros or empty strings, so the reading code needs no check
 * after each key; readEmitter asks once, when all keys are read. An embedded texture is decoded
 * last. The caller's description is filled only when everything has succeeded.
 */
#include "engine/ParticleDescription.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <pugixml.hpp>

#include "render/Base64.h"
#include "render/ImageSignature.h"
#include "render/Inflate.h"

namespace engine {

namespace {

// A decimal number in the grammar of std::from_chars (an optional '-', no '+', no spaces, no
// hexadecimal), which the libc++ of emscripten and of Android NDKs before r26 cannot read into
// a double. Out of range either way is no number.
bool parseDecimal(std::string_view text, double& value) {
    // strtod accepts more than this grammar, so a leading plus, leading space and hexadecimal are
    // turned away first. "nan" and "inf" still get through; Reader::number rejects them.
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || digits.front() == '+' || digits.front() == '-' ||
        std::isspace(static_cast<unsigned char>(digits.front())) ||
        text.find_first_of("xX") != std::string_view::npos)
        return false;
    // strtod needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    // The whole text must be consumed, so "12pt" fails; "1e999" fails through ERANGE.
    return errno != ERANGE && end == copy.c_str() + copy.size();
}

// Bigger magnitudes mean nothing on a 320 × 480 screen and only risk overflow later.
constexpr float kMaxMagnitude = 1e6f;
constexpr float kMaxSize = 2048;
constexpr float kMaxLifespan = 1000;

using Dictionary = std::map<std::string, pugi::xml_node, std::less<>>;

// The nodes put in the map are handles into the document, which must outlive it. The dictionary
// may sit inside a plist element or be the root itself. When a key occurs twice, the later value
// replaces the earlier one.
bool readDictionary(const pugi::xml_document& document, Dictionary& out, std::string& error) {
    pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) dict = document.child("dict");
    if (!dict) {
        error = "no top-level <dict>";
        return false;
    }
    std::string pendingKey;
    bool haveKey = false;
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling()) {
        // Comments and loose text between the elements do not count as keys or values.
        if (node.type() != pugi::node_element) continue;
        const bool isKey = std::strcmp(node.name(), "key") == 0;
        // Keys and values must alternate. haveKey says that a key awaits its value, so equality
        // means a key after a key (both true) or a value with no key before it (both false).
        if (isKey == haveKey) {
            error = isKey ? "two keys in a row"
                          : std::string("a value without a key: <") + node.name() + ">";
            return false;
        }
        if (isKey)
            pendingKey = node.child_value();
        else
            out[pendingKey] = node;
        haveKey = isKey;
    }
    return true;
}

// Typed access to the dictionary with an error that sticks. It holds the map by reference, so the
// map must outlive it.
class Reader {
public:
    explicit Reader(const Dictionary& entries) : entries_(entries) {}

    bool has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

    // Missing keys keep `fallback`; present ones must be numbers.
    float number(std::string_view key, float fallback = 0) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return fallback;
        const pugi::xml_node node = it->second;
        const std::string_view type = node.name();
        // Property lists write booleans as empty elements named true and false. They count as 1
        // and 0, so a flag such as rotationIsDir may be a boolean or a number.
        if (type == "true") return 1;
        if (type == "false") return 0;
        if (type != "real" && type != "integer") return fail(key, "is not a number");
        std::string_view text = node.child_value();
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
            text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.remove_suffix(1);
        // An element with nothing but white space in it reads as 0, not as an error.
        if (text.empty()) return 0;
        // parseDecimal takes no plus sign, so it is dropped here: "+5" reads as 5.
        if (text.front() == '+') text.remove_prefix(1);
        double value = 0;
        if (!parseDecimal(text, value) || !std::isfinite(value))
            return fail(key, "is not a finite number");
        // Clamped while still a double: 5e9 becomes 1e6, and 1e300, which no float can hold, is
        // cut down before the conversion.
        return float(std::clamp(value, double(-kMaxMagnitude), double(kMaxMagnitude)));
    }

    Varied varied(std::string_view key, std::string_view varianceKey) {
        return {number(key), number(varianceKey)};
    }

    // Joins the prefix and a channel name, so "startColor" reads startColorRed and its siblings. A
    // missing channel is 0, and variances are held to 0..1 like the colours themselves.
    ColorF color(const std::string& prefix) {
        auto channel = [&](const char* name) {
            return std::clamp(number(prefix + name), 0.f, 1.f);
        };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

    std::string text(std::string_view key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return {};
        const std::string_view type = it->second.name();
        if (type != "string" && type != "data") {
            fail(key, "is not a string");
            return {};
        }
        return it->second.child_value();
    }

    void require(std::string_view key) {
        if (!has(key)) fail(key, "is missing");
    }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Later errors do not replace the first. The 0 it returns lets number pass the call straight
    // on as its result.
    float fail(std::string_view key, const char* what) {
        if (error_.empty()) error_ = "key " + std::string(key) + " " + what;
        return 0;
    }

private:
    const Dictionary& entries_;
    std::string error_;
};

// The arguments are OpenGL blend factors. Destination 1 is additive whatever the source; 1 with
// 771 is premultiplied; other pairs, such as the default 770 with 771, become the ordinary alpha
// blend.
BlendMode blendFor(int source, int destination) {
    constexpr int kOne = 1, kOneMinusSrcAlpha = 771;
    if (destination == kOne) return BlendMode::Additive;
    if (source == kOne && destination == kOneMinusSrcAlpha) return BlendMode::Premultiplied;
    return BlendMode::Alpha;
}

// Bytes 0, 0, 1, 64 give 320. Widening to unsigned before the shift keeps a high top byte out of
// an int's sign bit.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The width and height a PNG's header claims must be sane before anyone allocates for them.
bool pngSizeIsSane(const std::vector<std::uint8_t>& png) {
    // An 8-byte signature, a 4-byte chunk length and a 4-byte chunk name put the width at byte 16
    // and the height at byte 20, so 24 bytes must be there before either is read.
    if (png.size() < 24) return false;
    const std::uint32_t w = bigEndian32(&png[16]), h = bigEndian32(&png[20]);
    return w > 0 && h > 0 && w <= ParticleDescription::kMaxImageSide &&
           h <= ParticleDescription::kMaxImageSide;
}

bool decodeEmbedded(const std::string& base64, std::vector<std::uint8_t>& image,
                    std::string& error) {
    std::vector<std::uint8_t> packed;
    if (!decodeBase64(base64, packed)) {
        error = "textureImageData: bad base64";
        return false;
    }
    // The data may be packed or plain: 1F 8B opens a gzip stream, 78 a zlib one. Anything else is
    // taken as the image itself.
    const bool compressed =
        startsWith(packed, {0x1F, 0x8B}) || (packed.size() >= 2 && packed[0] == 0x78);
    if (!compressed)
        image = std::move(packed);
    else if (!inflateBounded(packed, ParticleDescription::kMaxImageBytes, image, error)) {
        error = "textureImageData: " + error;
        return false;
    }
    // The format is judged after inflating, by the image's own first bytes. An image refused here
    // is cleared, so the caller does not receive its bytes along with the error.
    if (isTiff(image) || (isPng(image) && pngSizeIsSane(image))) return true;
    error = isPng(image) ? "textureImageData: PNG of unreasonable size"
                         : "textureImageData: neither PNG nor TIFF";
    image.clear();
    return false;
}

// Both kinds of slash count as separators: "art/fire\spark.png" gives "spark.png". A path without
// one is returned whole.
std::string bareName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void readSizesAndSpins(Reader& r, ParticleDescription& d) {
    d.startSize = r.varied("startParticleSize", "startParticleSizeVariance");
    d.finishSize = r.varied("finishParticleSize", "finishParticleSizeVariance");
    d.startSize.value = std::clamp(d.startSize.value, 0.f, kMaxSize);
    // Exactly -1 is kept as a marker, which ParticleSystem::spawn reads as "ends at the size it
    // started with". Other negative sizes become 0.
    if (d.finishSize.value != -1)
        d.finishSize.value = std::clamp(d.finishSize.value, 0.f, kMaxSize);
    d.startSize.variance = std::clamp(d.startSize.variance, 0.f, kMaxSize);
    d.finishSize.variance = std::clamp(d.finishSize.variance, 0.f, kMaxSize);
    d.startSpin = r.varied("rotationStart", "rotationStartVariance");
    d.finishSpin = r.varied("rotationEnd", "rotationEndVariance");
}

void readColors(Reader& r, ParticleDescription& d) {
    d.startColor = r.color("startColor");
    d.startColorVariance = r.color("startColorVariance");
    d.finishColor = r.color("finishColor");
    d.finishColorVariance = r.color("finishColorVariance");
}

void readMotion(Reader& r, ParticleDescription& d) {
    d.angle = r.varied("angle", "angleVariance");
    d.sourceVariance = {r.number("sourcePositionVariancex"), r.number("sourcePositionVariancey")};
    d.speed = r.varied("speed", "speedVariance");
    d.gravity = {r.number("gravityx"), r.number("gravityy")};
    d.radialAcceleration = r.varied("radialAcceleration", "radialAccelVariance");
    d.tangentialAcceleration = r.varied("tangentialAcceleration", "tangentialAccelVariance");
    d.rotationIsDirection = r.number("rotationIsDir") != 0;
    d.maxRadius = r.varied("maxRadius", "maxRadiusVariance");
    d.minRadius = r.varied("minRadius", "minRadiusVariance");
    d.rotatePerSecond = r.varied("rotatePerSecond", "rotatePerSecondVariance");
}

bool readEmitter(Reader& r, ParticleDescription& d, std::string& error) {
    // number would quietly use its fallback for a missing key, so the keys a file must have are
    // checked by name first. The texture may come as a file name or as embedded data.
    for (const char* key : {"maxParticles", "particleLifespan", "duration", "emitterType"})
        r.require(key);
    if (!r.has("textureFileName") && !r.has("textureImageData"))
        r.fail("textureFileName", "is missing");
    const float count = r.number("maxParticles");
    if (count < 0) r.fail("maxParticles", "is negative");
    // The limit is applied before the conversion to int, which drops a fraction: 99.7 gives 99.
    d.maxParticles = int(std::min(count, float(ParticleDescription::kMaxParticles)));
    const float duration = r.number("duration", -1);
    // All negative durations become -1; ParticleSystem::emit ends emission by time only when the
    // duration is 0 or more.
    d.duration = duration < 0 ? -1 : duration;
    const float type = r.number("emitterType");
    if (type != 0 && type != 1) r.fail("emitterType", "is neither 0 nor 1");
    d.mode = type == 1 ? ParticleDescription::Mode::Radial : ParticleDescription::Mode::Gravity;
    d.lifespan = r.varied("particleLifespan", "particleLifespanVariance");
    // A lifespan of 0 is allowed; emissionRate then returns 0 and nothing is emitted.
    d.lifespan.value = std::clamp(d.lifespan.value, 0.f, kMaxLifespan);
    d.lifespan.variance = std::clamp(d.lifespan.variance, 0.f, kMaxLifespan);
    readMotion(r, d);
    readSizesAndSpins(r, d);
    readColors(r, d);
    d.blend =
        blendFor(int(r.number("blendFuncSource", 770)), int(r.number("blendFuncDestination", 771)));
    d.textureFileName = bareName(r.text("textureFileName"));
    const std::string embedded = r.text("textureImageData");
    // Covers all the reads above, and comes before the embedded image is decoded so that no work
    // is spent on a file already refused.
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    return embedded.empty() || decodeEmbedded(embedded, d.embeddedImage, error);
}

}  // namespace

// Spreads the full count over one lifespan: 200 particles living 4 seconds give 50 per second,
// which keeps about 200 alive. The test avoids a division by zero.
float ParticleDescription::emissionRate() const {
    return lifespan.value > 0 ? float(maxParticles) / lifespan.value : 0;
}

bool parseParticleDescription(const std::uint8_t* data, std::size_t size, ParticleDescription& out,
                              std::string& error) {
    // Reset first and assigned last, so a failed parse leaves the defaults and not a half-read
    // description.
    out = ParticleDescription{};
    if (size > ParticleDescription::kMaxFileBytes) {
        error = "file too large";
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(data, size);
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description();
        return false;
    }
    // Declared after the document, whose nodes it refers to, and before the reader, which refers
    // to it.
    Dictionary entries;
    if (!readDictionary(document, entries, error)) return false;
    Reader reader(entries);
    ParticleDescription description;
    if (!readEmitter(reader, description, error)) return false;
    out = std::move(description);
    return true;
}

}  // namespace engine
