#pragma once
// The first treatment screen.
#include "EngineServices.h"

class SurgeryPhase1 : public engine::Layer {
public:
    static engine::Scene* scene();
    static SurgeryPhase1* create();
};
