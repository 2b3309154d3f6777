#pragma once
// The second treatment screen (for now an empty scene that phase one leads to).
#include "EngineServices.h"

class SurgeryPhase2 : public engine::Layer {
public:
    static engine::Scene* scene();
    static SurgeryPhase2* create();
};
