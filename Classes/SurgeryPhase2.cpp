#include "SurgeryPhase2.h"

engine::Scene* SurgeryPhase2::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName("SurgeryPhase2");
    scene->addChild(create());
    return scene;
}

SurgeryPhase2* SurgeryPhase2::create() {
    return engine::makeAutoreleased<SurgeryPhase2>();
}
