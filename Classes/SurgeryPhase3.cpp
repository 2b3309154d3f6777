#include "SurgeryPhase3.h"

engine::Scene* SurgeryPhase3::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName("SurgeryPhase3");
    scene->addChild(create());
    return scene;
}

SurgeryPhase3* SurgeryPhase3::create() {
    return engine::makeAutoreleased<SurgeryPhase3>();
}
