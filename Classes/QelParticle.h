#pragma once
// Particle systems loaded from particle description files.
#include <string>

#include "QelNodeProperties.h"
#include "engine/ParticleSystem.h"

class QelParticle : public QelPlacementOps<engine::ParticleSystem>,
                    public QelPositionFetch<engine::ParticleSystem>,
                    public QelRotationOps<engine::ParticleSystem> {
public:
    static engine::ParticleSystem* particleAdd(engine::Node* parent, const std::string& file,
                                               float x, float y);
    // Not supported: reported as an assertion, the system stays as it is.
    static void particleChange(engine::ParticleSystem* particle, const std::string& file);
    // True when the system is hidden (the opposite of the image wrappers).
    static bool fetchHidden(engine::ParticleSystem* particle);
};
