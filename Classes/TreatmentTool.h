#pragma once
// One tool of a treatment screen: what a touch does with it, from the grab to the release, and
// what the idle hint says about it. A screen's step table names the tool of each step and hands
// it the touches; the tool writes the screen's progress flags.
#include "IdleHint.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}

class TreatmentTool {
public:
    virtual ~TreatmentTool() = default;

    // What a touch takes the tool by.
    virtual engine::Node* handle() const = 0;
    // Whether a touch beginning at `at` (the screen layer's space) takes the tool up: by
    // default, one on its handle.
    virtual bool grab(engine::Vec2 at);
    virtual void drag(engine::Vec2 at) = 0;
    virtual void release(engine::Vec2 at) = 0;
    // The idle hint while this tool is the one to take; `step` tells the child's progress.
    virtual StepHint hint(int step) = 0;
    // Whether the tool's work on the patient is over.
    virtual bool done() const = 0;
};

// A tool of one screen, working on the screen's members.
template <class Screen>
class ToolOf : public TreatmentTool {
protected:
    explicit ToolOf(Screen& screen) : screen_(screen) {}
    Screen& screen_;
};
