#pragma once
// A quad particle system driven by a particle description. The pool is allocated once at
// creation (live particles packed at its front, a dead one swapped with the last), and drawing
// reuses one vertex buffer, so a running system allocates nothing per frame.
//
// Particles live in the node's own space: moving, scaling or rotating the node carries the
// particles already emitted along with it. Randomness comes from a generator per system, seeded
// from a global seed and the order of creation, so a run with the same seed looks the same.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ParticleDescription.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
    friend ObjectMaker;

public:
    // Never null: a missing or malformed file is logged once by name and gives an emitter that
    // emits nothing.
    static ParticleSystem* create(const std::string& file);
    // `name` is used for the embedded texture and in log lines.
    static ParticleSystem* createWithDescription(const ParticleDescription& description,
                                                 const std::string& name);
    ~ParticleSystem() override;

    // Restarts the sequence of seeds handed to systems created from now on.
    static void setRandomSeed(std::uint64_t seed);

    int particleCount() const { return count_; }
    int capacity() const { return capacity_; }
    bool isActive() const { return active_; }
    // Stops emitting; live particles finish their lives.
    void stopSystem() { active_ = false; }
    // Starts emitting again from time 0 and drops live particles.
    void resetSystem();
    const ParticleDescription& description() const { return description_; }
    Texture* texture() const { return texture_.get(); }
    void setTexture(Texture* texture);

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world, Color4B tint) override;
    const char* kindName() const override { return "Particles"; }

    struct Particle;

protected:
    ParticleSystem();

private:
    void setUp(const ParticleDescription& description, const std::string& name);
    void loadTexture(const std::string& name);
    void emit(float dt);
    void spawn(Particle& p);
    void advance(Particle& p, float dt) const;
    float random11();
    float vary(const Varied& v) { return v.value + v.variance * random11(); }

    ParticleDescription description_;
    std::vector<Particle> pool_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int capacity_ = 0;
    int count_ = 0;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = false;
    std::uint64_t random_ = 0;
    RefPtr<Texture> texture_;
};

}  // namespace engine
