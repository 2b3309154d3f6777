#include "PhaseThreeLead.h"

#include "DesignSpace.h"
#include "PhaseThreeTool.h"
#include "QelImage.h"
#include "SurgeryPhase3.h"

using namespace engine;

namespace {

// The back button steps aside, low on the right, while the glass would be under it.
constexpr Vec2 kBackRest{650, 600};
constexpr Vec2 kBackAside{715, 230};
constexpr float kSeeThrough = 110;

}  // namespace

StepHint PhaseThreeLead::hint() {
    const SurgeryPhase3& s = screen_;
    int left = 0;
    int shown = -1;
    for (int i = 0; i < s.problemCount(); ++i) {
        if (!s.untreated(i)) continue;
        ++left;
        if (shown < 0 && s.problem(i).picture->isVisible()) shown = i;
    }
    const int kind = shown < 0 ? 0 : s.problem(shown).kind;
    // What the glass shows is not progress: a germ bobbing at its edge would restart the hint.
    const int step = left * 10 + s.needleInserted;
    if (left == 0) return StepHint::none(step);
    // A needle in a swelling: the plunger drains it.
    if (s.needleInserted == 1) {
        const Vec2 grip = s.plungerGrip->position();
        StepHint hint{step, "use the injection.m4a", grip};
        hint.then(grip, 0.2f).rub(grip + Vec2{0, -DesignSpace::current().y(10)}, 10, 0.08f);
        return hint;
    }
    if (shown < 0) return joystickLead(step);
    auto* tool = static_cast<PhaseThreeTool*>(s.tool(kind));
    return tool->lead(step, s.problem(shown).spot);
}

int PhaseThreeLead::framesToShow(int pad, const Rect& target, int& closest) const {
    const SurgeryPhase3& s = screen_;
    const DesignSpace d = DesignSpace::current();
    constexpr int kLongest = 300;
    Rect lens = s.lensArea->boundingBox();
    const auto distance = [&](const Rect& r) {
        const Vec2 a{r.midX(), r.midY()}, b{target.midX(), target.midY()};
        return (a - b).length();
    };
    float nearest = distance(lens);
    closest = 0;
    for (int frame = 1; frame <= kLongest; ++frame) {
        Rect next = lens;
        next.origin = next.origin + s.glassStep(pad);
        const Vec2 mid{next.midX(), next.midY()};
        Vec2 clamped = mid;
        if (pad == SurgeryPhase3::PadUp) clamped.y = std::min(mid.y, d.height);
        if (pad == SurgeryPhase3::PadDown)
            clamped.y = std::max(mid.y, d.y(SurgeryPhase3::kGlassLowest));
        if (pad == SurgeryPhase3::PadLeft) clamped.x = std::max(mid.x, 0.0f);
        if (pad == SurgeryPhase3::PadRight) clamped.x = std::min(mid.x, d.width);
        next.origin = next.origin + (clamped - mid);
        if (next.origin == lens.origin || (s.blocked(next) && !s.blocked(lens))) break;
        lens = next;
        // Well inside, not at the edge, where a bobbing germ comes and goes.
        if (lens.containsPoint({target.midX(), target.midY()})) return frame;
        if (distance(lens) < nearest) {
            nearest = distance(lens);
            closest = frame;
        }
    }
    return -1;
}

StepHint PhaseThreeLead::joystickLead(int step) {
    const SurgeryPhase3& s = screen_;
    const Vec2 glass = s.lensArea->position();
    if (plannedGlass_ == glass && plannedLead_.step == step) return plannedLead_;
    // The nearest problem still to treat.
    int target = -1;
    float nearest = 0;
    for (int i = 0; i < s.problemCount(); ++i) {
        if (!s.untreated(i)) continue;
        const float distance = (s.problem(i).picture->position() - glass).length();
        if (target >= 0 && distance >= nearest) continue;
        target = i;
        nearest = distance;
    }
    const Rect box = s.problem(target).picture->boundingBox();
    // The push that shows it soonest, else the one that brings the glass nearest.
    int bestPad = SurgeryPhase3::PadUp, bestFrames = -1, bestClosest = 0;
    for (int pad : {SurgeryPhase3::PadUp, SurgeryPhase3::PadDown, SurgeryPhase3::PadLeft,
                    SurgeryPhase3::PadRight}) {
        int closest = 0;
        const int frames = framesToShow(pad, box, closest);
        if (frames >= 0 && (bestFrames < 0 || frames < bestFrames)) {
            bestPad = pad;
            bestFrames = frames;
        } else if (bestFrames < 0 && closest > bestClosest) {
            bestPad = pad;
            bestClosest = closest;
        }
    }
    const int frames = bestFrames >= 0 ? bestFrames : bestClosest;
    const DesignSpace d = DesignSpace::current();
    const Vec2 directions[4] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
    const Vec2 push =
        s.knobHome + Vec2{directions[bestPad].x * d.x(40), directions[bestPad].y * d.y(40)};
    // The knob reaches its pad part of the way through the push.
    StepHint hint{step, "move the joystick.m4a", s.knobHome};
    hint.then(push, 0.4f).then(push, float(frames) / 60.0f + 0.3f);
    plannedGlass_ = glass;
    plannedLead_ = hint;
    return hint;
}

std::optional<bool> PhaseThreeLead::news(const StepHint& hint) {
    const Vec2 glass = screen_.lensArea->position();
    if (hint.step == ledStep_ && glass == ledGlass_) return std::nullopt;
    // Something new to do is said; a further push of the joystick is only shown.
    const bool said = hint.step != ledStep_ || hint.voice != ledVoice_;
    ledStep_ = hint.step;
    ledVoice_ = hint.voice;
    ledGlass_ = glass;
    return said;
}

void PhaseThreeLead::seeThroughJoystick() {
    const SurgeryPhase3& s = screen_;
    // The glass may pass under the joystick, which the finger steers it with: the joystick is
    // then see-through, so it hides nothing the glass shows.
    const bool underGlass = s.lensArea->boundingBox().intersectsRect(s.joystickBase->boundingBox());
    const float opacity = underGlass ? kSeeThrough : 255;
    for (Sprite* part : {s.joystickBase, s.joystickKnob})
        if (QelImage::fetchAlpha(part) != opacity) QelImage::applyAlpha(part, opacity);
}

void PhaseThreeLead::moveBackButtonAside() {
    const SurgeryPhase3& s = screen_;
    const Vec2 rest = TreatmentScreen::page(kBackRest), aside = TreatmentScreen::page(kBackAside);
    const Vec2 at = s.backMenu->position();
    const Rect box = s.backButton->boundingBox();
    const Rect atRest{box.minX() + rest.x, box.minY() + rest.y, box.size.width, box.size.height};
    const bool underGlass = s.lensArea->boundingBox().intersectsRect(atRest);
    // Only a button standing at one of the two places moves: the drawer parks it during drags.
    if (at == rest && underGlass) s.backMenu->setPosition(aside);
    if (at == aside && !underGlass) s.backMenu->setPosition(rest);
}
