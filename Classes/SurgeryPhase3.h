#pragma once
// The third treatment screen (for now an empty scene that phase two leads to).
#include "EngineServices.h"

class SurgeryPhase3 : public engine::Layer {
public:
    static engine::Scene* scene();
    static SurgeryPhase3* create();
};
