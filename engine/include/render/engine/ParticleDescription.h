#pragma once
// An emitter as described by a particle description file: an XML property list whose top-level
// dictionary holds the emitter's numbers, its blend functions and its texture (by file name, or
// embedded as base64 of gzip-compressed PNG or TIFF bytes).
//
// Reading checks everything it takes from the file: the counts are capped, numbers must be
// finite, the embedded image is inflated with a ceiling and must carry a known signature.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/RenderDevice.h"

namespace engine {

struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;
};

// A value and how far each particle may stray from it (±).
struct Varied {
    float value = 0;
    float variance = 0;
};

struct ParticleDescription {
    static constexpr int kMaxParticles = 10000;
    static constexpr std::size_t kMaxFileBytes = 8u << 20;
    static constexpr std::size_t kMaxImageBytes = 16u << 20;
    static constexpr int kMaxImageSide = 4096;

    enum class Mode { Gravity, Radial };

    int maxParticles = 0;
    float duration = -1;  // seconds, -1 = for ever
    Mode mode = Mode::Gravity;
    Varied angle;     // degrees, counter-clockwise from +x
    Varied lifespan;  // seconds
    Vec2 sourceVariance;
    Varied startSize, finishSize;  // finish −1 = the start size
    Varied startSpin, finishSpin;  // degrees
    ColorF startColor, startColorVariance, finishColor, finishColorVariance;

    // Gravity mode.
    Varied speed;
    Vec2 gravity;
    Varied radialAcceleration, tangentialAcceleration;
    bool rotationIsDirection = false;

    // Radial mode.
    Varied maxRadius, minRadius;
    Varied rotatePerSecond;

    BlendMode blend = BlendMode::Alpha;
    std::string textureFileName;
    // The embedded image, inflated; empty when the texture comes by file name.
    std::vector<std::uint8_t> embeddedImage;

    // Particles per second: the pool refills over one lifespan.
    float emissionRate() const;
};

// Fills `out` from the bytes of a description; false with a reason (and `out` left emitting
// nothing) when the bytes are not a usable description.
bool parseParticleDescription(const std::uint8_t* data, std::size_t size, ParticleDescription& out,
                              std::string& error);

// Reads and parses the asset of that bare name.
bool loadParticleDescription(const std::string& name, ParticleDescription& out, std::string& error);

}  // namespace engine
