#include "SurgeryPhase1.h"

engine::Scene* SurgeryPhase1::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName("SurgeryPhase1");
    scene->addChild(create());
    return scene;
}

SurgeryPhase1* SurgeryPhase1::create() { return engine::makeAutoreleased<SurgeryPhase1>(); }
