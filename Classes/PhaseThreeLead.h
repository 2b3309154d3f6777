#pragma once
// How phase three leads the child: the hint for what to do next (the tool for the problem under
// the glass, the plunger for a needle in a swelling, or the hand pushing the joystick toward the
// nearest problem), when that is new enough to be said or shown, and the room the glass is given
// (the back button stepping aside, the joystick turning see-through).
#include <optional>

#include "EngineServices.h"
#include "IdleHint.h"

class SurgeryPhase3;

class PhaseThreeLead {
public:
    explicit PhaseThreeLead(SurgeryPhase3& screen) : screen_(screen) {}

    // What to do next: its step number tells the child's progress.
    StepHint hint();
    // Whether `hint` is news once the finger is off: nothing when neither the step nor the glass
    // has changed, else whether it is said (something new to do) or only shown (a further push
    // of the joystick).
    std::optional<bool> news(const StepHint& hint);

    // Called as the glass moves: nothing the glass shows is hidden by the back button or the
    // joystick.
    void moveBackButtonAside();
    void seeThroughJoystick();

private:
    // The hand pushing the joystick so that the glass goes to the nearest problem.
    StepHint joystickLead(int step);
    // How many frames the glass needs, pushed toward `pad`, until it has the middle of `target`
    // inside (or -1);
    // `closest` gets the frames after which it stands nearest.
    int framesToShow(int pad, const engine::Rect& target, int& closest) const;

    SurgeryPhase3& screen_;
    int ledStep_ = -1;
    const char* ledVoice_ = nullptr;
    engine::Vec2 ledGlass_;
    // The joystick hint is worked out again only when the glass has moved.
    engine::Vec2 plannedGlass_{-1, -1};
    StepHint plannedLead_;
};
