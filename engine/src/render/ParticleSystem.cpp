/*
 * Simulates and draws the particles of one ParticleDescription. setUp sizes the pool, vertex and
 * index arrays once for the capacity, and later steps reuse them. The live particles fill the
 * first count_ slots without gaps: emit appends there, update fills a dead one's slot with the
 * last live one, and draw walks just that range. An update first emits, then ages and moves what
 * is live. Random values come from a state of the system's own, derived from a shared seed and a
 * creation number.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

// spawn sets the starting values and the rates, which are per second; advance then only adds rate
// times dt. Positions are relative to the system's own origin.
struct ParticleSystem::Particle {
    float x = 0, y = 0;
    float vx = 0, vy = 0;  // gravity mode
    float radialAccel = 0, tangentialAccel = 0;
    float centreX = 0, centreY = 0;  // radial mode: the orbit's centre
    float angle = 0, turnRate = 0;   // radians, radians/s
    float radius = 0, radiusRate = 0;
    ColorF color, colorRate;
    float size = 0, sizeRate = 0;
    float spin = 0, spinRate = 0;  // degrees, clockwise
    float timeToLive = 0;
};

namespace {

std::uint64_t gSeed = 0x5EEDu;
// Counts the systems made since the last seeding, so that two systems under one seed start from
// different states.
std::uint64_t gSerial = 0;

// SplitMix64: the state moves on by a fixed step and a mixed copy is returned, so an equal state
// replays an equal sequence.
std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Particles flung this far (points) are not drawn: nothing to see, and it keeps the
// rasteriser's numbers small.
constexpr float kFarAway = 65536;

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Rounds to the nearest step: 0.5 under a tint of 255 gives 128. The clamp comes before the cast
// because a colour can drift outside 0..1 as its rate is added.
std::uint8_t channel(float value, std::uint8_t tint) {
    return std::uint8_t(clamp01(value) * float(tint) + 0.5f);
}

}  // namespace

ParticleSystem::ParticleSystem() {
    std::uint64_t state = gSeed ^ (++gSerial * 0xD1B54A32D192ED03u);
    random_ = splitmix(state);
}

ParticleSystem::~ParticleSystem() = default;

// Restarting the serial as well makes the same order of creation give the same random sequences
// again. Systems that already exist keep their state.
void ParticleSystem::setRandomSeed(std::uint64_t seed) {
    gSeed = seed;
    gSerial = 0;
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    ParticleDescription description;
    std::string error;
    // A failed load is logged, but the caller still gets a system, built from the description as
    // the loader left it.
    if (!loadParticleDescription(file, description, error))
        logOnce("particles:" + file, "particles %s: %s", file.c_str(), error.c_str());
    return createWithDescription(description, file);
}

ParticleSystem* ParticleSystem::createWithDescription(const ParticleDescription& description,
                                                      const std::string& name) {
    ParticleSystem* system = makeAutoreleased<ParticleSystem>();
    system->setUp(description, name);
    return system;
}

void ParticleSystem::setUp(const ParticleDescription& description, const std::string& name) {
    // Stored before loadTexture runs, which works on this copy and empties its embedded image.
    description_ = description;
    const int capacity =
        std::clamp(description.maxParticles, 0, ParticleDescription::kMaxParticles);
    capacity_ = capacity;
    pool_.assign(std::size_t(capacity), Particle{});
    vertices_.assign(std::size_t(capacity) * 4, Vertex{});
    indices_.resize(std::size_t(capacity) * 6);
    // Two triangles per quad, 0 1 2 and 0 2 3, shifted by four vertices each time: the second quad
    // gets 4 5 6 4 6 7. The pattern does not depend on the particles, so it is written once for
    // the full capacity.
    for (int i = 0; i < capacity; ++i)
        for (int k = 0; k < 6; ++k)
            indices_[std::size_t(i) * 6 + k] = i * 4 + (k < 3 ? k : k == 3 ? 0 : k - 2);
    active_ = capacity > 0;
    loadTexture(name);
    // Emitting starts at creation; the updates themselves only run while in a running scene.
    scheduleUpdate();
}

void ParticleSystem::loadTexture(const std::string& name) {
    Texture* texture = nullptr;
    // Embedded pixels win over a file name, and the name is not tried when decoding them fails.
    // The texture is then null and draw shows nothing.
    if (!description_.embeddedImage.empty()) {
        Image image;
        std::string error;
        if (decodeImage(description_.embeddedImage, image, error, ImageFormats::PngOrTiff))
            texture = Texture::createFromImage(image, name + "#texture", true);
        else
            logOnce("particles:" + name, "particles %s: embedded image: %s", name.c_str(),
                    error.c_str());
        description_.embeddedImage = {};  // the texture keeps its own copy
    } else if (!description_.textureFileName.empty()) {
        texture = Graphics::instance().textureCache().addImage(description_.textureFileName);
    }
    setTexture(texture);
}

void ParticleSystem::setTexture(Texture* texture) { texture_ = texture; }

void ParticleSystem::resetSystem() {
    // The old particles stay in the pool but no longer count as live; spawn overwrites their
    // slots. random_ is not rewound, so the next run differs from the last.
    count_ = 0;
    emitCounter_ = 0;
    elapsed_ = 0;
    active_ = capacity_ > 0;
}

// The shift leaves 0 to 16777215, which a float holds exactly. Dividing by 8388608 gives 0 to just
// under 2; 0 ends up as -1 and 8388608 as 0.
float ParticleSystem::random11() {
    // 24 random bits to a float in [-1, 1].
    return float(splitmix(random_) >> 40) / float(1 << 23) - 1.f;
}

void ParticleSystem::update(float dt) {
    if (dt <= 0) return;
    // Emitting comes first, so new particles are aged and moved by this same dt.
    emit(dt);
    for (int i = 0; i < count_;) {
        Particle& p = pool_[std::size_t(i)];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            // i stays put, because the particle moved into this slot has not been updated yet.
            // With 5 live and slot 1 dying, slot 4 moves to slot 1 and is handled next.
            p = pool_[std::size_t(--count_)];  // swap-remove: the last live one takes its place
        }
    }
}

void ParticleSystem::emit(float dt) {
    if (!active_) return;
    const float rate = description_.emissionRate();
    // While the pool is full no time is added to emitCounter_, so a long full spell is not paid
    // out later as a burst.
    if (rate > 0 && count_ < capacity()) {
        const float interval = 1 / rate;
        emitCounter_ += dt;
        // At 50 per second the interval is 0.02: a dt of 0.05 spawns two and leaves 0.01 for the
        // next update, which keeps the rate independent of the frame rate.
        while (count_ < capacity() && emitCounter_ > interval) {
            spawn(pool_[std::size_t(count_++)]);
            emitCounter_ -= interval;
        }
    }
    elapsed_ += dt;
    if (description_.duration >= 0 && elapsed_ > description_.duration) stopSystem();
}

void ParticleSystem::spawn(Particle& p) {
    const ParticleDescription& d = description_;
    p = Particle{};
    // The lower bound matters when the variance takes the lifespan to 0 or below: the division on
    // the next line needs a positive value.
    p.timeToLive = std::max(vary(d.lifespan), 1e-4f);
    const float inverseLife = 1 / p.timeToLive;
    p.x = d.sourceVariance.x * random11();
    p.y = d.sourceVariance.y * random11();

    const ColorF start{clamp01(d.startColor.r + d.startColorVariance.r * random11()),
                       clamp01(d.startColor.g + d.startColorVariance.g * random11()),
                       clamp01(d.startColor.b + d.startColorVariance.b * random11()),
                       clamp01(d.startColor.a + d.startColorVariance.a * random11())};
    // Start and end are both clamped before the rates are taken, so the colour runs in a straight
    // line between two valid colours over the particle's life.
    const ColorF end{clamp01(d.finishColor.r + d.finishColorVariance.r * random11()),
                     clamp01(d.finishColor.g + d.finishColorVariance.g * random11()),
                     clamp01(d.finishColor.b + d.finishColorVariance.b * random11()),
                     clamp01(d.finishColor.a + d.finishColorVariance.a * random11())};
    p.color = start;
    p.colorRate = {(end.r - start.r) * inverseLife, (end.g - start.g) * inverseLife,
                   (end.b - start.b) * inverseLife, (end.a - start.a) * inverseLife};

    p.size = std::max(0.f, vary(d.startSize));
    // -1 stands for no change in size, which makes the rate 0.
    const float endSize = d.finishSize.value == -1 ? p.size : std::max(0.f, vary(d.finishSize));
    p.sizeRate = (endSize - p.size) * inverseLife;
    p.spin = vary(d.startSpin);
    p.spinRate = (vary(d.finishSpin) - p.spin) * inverseLife;

    const float direction = vary(d.angle) * kRadiansPerDegree;
    if (d.mode == ParticleDescription::Mode::Gravity) {
        const float speed = vary(d.speed);
        p.vx = std::cos(direction) * speed;
        p.vy = std::sin(direction) * speed;
        p.radialAccel = vary(d.radialAcceleration);
        p.tangentialAccel = vary(d.tangentialAcceleration);
        // Directions run counter-clockwise in radians, spin clockwise in degrees, hence the minus
        // sign and the division.
        if (d.rotationIsDirection) p.spin = -direction / kRadiansPerDegree;
    } else {
        // The spawn point becomes the centre of an orbit whose radius runs from maxRadius to
        // minRadius over the lifetime.
        p.centreX = p.x;
        p.centreY = p.y;
        p.radius = vary(d.maxRadius);
        p.radiusRate = (vary(d.minRadius) - p.radius) * inverseLife;
        p.angle = direction;
        p.turnRate = vary(d.rotatePerSecond) * kRadiansPerDegree;
        p.x = p.centreX + std::cos(p.angle) * p.radius;
        p.y = p.centreY + std::sin(p.angle) * p.radius;
    }
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (description_.mode == ParticleDescription::Mode::Gravity) {
        float rx = 0, ry = 0;
        // At the origin itself there is no outward direction; rx and ry stay 0 and gravity alone
        // acts.
        if (const float distance = std::hypot(p.x, p.y); distance > 0) {
            rx = p.x / distance;
            ry = p.y / distance;
        }
        // (rx, ry) points away from the origin and (-ry, rx) is the same vector turned a quarter
        // counter-clockwise, the direction of the tangential pull. At (10, 0) a tangential value
        // of 5 accelerates upwards.
        const float ax = rx * p.radialAccel - ry * p.tangentialAccel + description_.gravity.x;
        const float ay = ry * p.radialAccel + rx * p.tangentialAccel + description_.gravity.y;
        p.vx += ax * dt;
        p.vy += ay * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        if (description_.rotationIsDirection) p.spin = -std::atan2(p.vy, p.vx) / kRadiansPerDegree;
    } else {
        // The position is worked out afresh from angle and radius, so errors of the step do not
        // push the particle off its orbit.
        p.angle += p.turnRate * dt;
        p.radius += p.radiusRate * dt;
        p.x = p.centreX + std::cos(p.angle) * p.radius;
        p.y = p.centreY + std::sin(p.angle) * p.radius;
    }
    p.color.r += p.colorRate.r * dt;
    p.color.g += p.colorRate.g * dt;
    p.color.b += p.colorRate.b * dt;
    p.color.a += p.colorRate.a * dt;
    p.size = std::max(0.f, p.size + p.sizeRate * dt);
    p.spin += p.spinRate * dt;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world, Color4B tint) {
    // handleOf gives 0 for a null texture, so past the next line texture_ can be used without
    // another test.
    const TextureId id = count_ == 0 ? 0 : renderer.handleOf(texture_.get());
    if (!id) return;
    // "Premultiplied" (1, 1 − src alpha) assumes the texture's colours carry its alpha; ours
    // don't, and the ordinary alpha blend on them gives exactly that picture.
    const BlendMode blend =
        description_.blend == BlendMode::Premultiplied && !texture_->premultipliedAlpha()
            ? BlendMode::Alpha
            : description_.blend;
    const bool premultiply = blend == BlendMode::Premultiplied;
    int quads = 0;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[std::size_t(i)];
        // Skipped particles take no vertices: quads counts what is written, so the quads stay
        // packed at the front and match the first quads * 6 prepared indices.
        if (std::fabs(p.x) > kFarAway || std::fabs(p.y) > kFarAway || p.size <= 0) continue;
        // A particle alpha of 0.5 under a tint alpha of 128 gives about 0.251, stored as 64. For
        // the premultiplied blend the colours are scaled by it too.
        const float alpha = clamp01(p.color.a) * float(tint.a) / 255;
        const float rgbScale = premultiply ? alpha : 1.f;
        const Color4B color{
            channel(p.color.r * rgbScale, tint.r), channel(p.color.g * rgbScale, tint.g),
            channel(p.color.b * rgbScale, tint.b), std::uint8_t(alpha * 255 + 0.5f)};
        // Half-diagonals of the quad turned clockwise by the spin.
        const float half = p.size / 2, radians = p.spin * kRadiansPerDegree;
        // For size 10 and spin 90, c is 0 and s is 5, so the bottom left corner lands at (-5, 5),
        // the upper left: a clockwise quarter turn.
        const float c = std::cos(radians) * half, s = std::sin(radians) * half;
        Vertex* v = &vertices_[std::size_t(quads++) * 4];
        v[0] = {p.x - c - s, p.y + s - c, color, 0, 1};  // bottom left
        v[1] = {p.x + c - s, p.y - s - c, color, 1, 1};  // bottom right
        v[2] = {p.x + c + s, p.y - s + c, color, 1, 0};  // top right
        v[3] = {p.x - c + s, p.y + s + c, color, 0, 0};  // top left
    }
    if (quads > 0)
        renderer.drawMesh(id, blend, world, vertices_.data(), quads * 4, indices_.data(),
                          quads * 6);
}

}  // namespace engine
