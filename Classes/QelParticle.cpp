/*
 * Creates particle systems under a parent node and reads their visibility; a request to change a
 * system's file is only reported.
 */
#include "QelParticle.h"

#include "engine/Log.h"

engine::ParticleSystem* QelParticle::particleAdd(engine::Node* parent, const std::string& file,
                                                 float x, float y) {
    engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
    particle->setPosition(x, y);
    // Depth 0 is only the start: SelectCharacter reorders its systems to 5 afterwards.
    parent->addChild(particle, 0);
    return particle;
}

void QelParticle::particleChange(engine::ParticleSystem*, const std::string&) {
    engine::reportAssertion(__FILE__, __func__, __LINE__,
                            "QelParticle: particle change not implemented.");
}

bool QelParticle::fetchHidden(engine::ParticleSystem* particle) { return !particle->isVisible(); }
