#pragma once
// The third treatment screen: a dark close-up of the inside of the nose, seen only through a
// magnifying glass steered with a joystick. Seventeen problems hide on it; five tools from the
// panel (drill, cotton, laser, injection, tube) treat them in any order.
#include <array>

#include "CottonTool.h"
#include "DrillTool.h"
#include "EngineServices.h"
#include "HealedEnding.h"
#include "InjectionTool.h"
#include "LaserTool.h"
#include "PhaseThreeLead.h"
#include "PlungerTool.h"
#include "TreatmentScreen.h"
#include "TubeTool.h"

class SurgeryPhase3 : public TreatmentScreen {
public:
    static engine::Scene* scene();
    static SurgeryPhase3* create();
    engine::Node* bandBackdrop() const override { return backgroundImage; }
    SurgeryPhase3();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    void move_magnifier(float dt);
    void setCotton(float dt);
    void tube_finish_partcle(float dt);
    void prtcl_Tool_Finish(float dt = 0);
    void hide_BlackPart(float dt);
    void navigate(float dt);
    void say_Thank_You(float dt);
    void wait_For_Thank_You(float dt);
    // Says and shows what to do next, when something new needs doing.
    void lead(float dt);

    enum Pad { PadUp, PadLeft, PadRight, PadDown };
    enum Tool { NoTool, Drill, Cotton, Laser, Injection, Tube, Plunger };
    static constexpr int kArmed = 10;
    static constexpr int kGermCount = 5;
    static constexpr int kInjuryCount = 2;
    static constexpr int kCottonDustCount = 5;
    // The glass goes no lower than this, on the page.
    static constexpr float kGlassLowest = 150;

    int selectedTool = 0;
    int toolArmed = 0;
    int toolPromptPlayed = 0;
    int hintShown = 0;
    engine::Vec2 touchPoint;
    float touchStartY = 0;
    float drillStartY = 0;
    float laserStartY = 0;
    unsigned drillSoundId = 0;
    unsigned cottonSoundId = 0;
    unsigned injectionSoundId = 0;
    unsigned joystickSoundId = 0;
    int cottonSoundOn = 0;
    int injectionSoundOn = 0;
    int joystickSoundOn = 0;
    int plateCalled[kCottonDustCount] = {};
    int germsKilled = 0;
    int needleInserted = 0;
    int injectedSwelling = 0;
    int swellingsCleared = 0;
    int injuryTreated[kInjuryCount] = {};
    int injuriesTreated = 0;
    unsigned char knobGrabbed = 0;
    // Window points.
    engine::Vec2 knobHome;
    float knobRadius = 0;
    engine::ParticleSystem* sceneFinishParticle = nullptr;
    // The healed close-up, the happy face and the thank-you of the end.
    HealedEnding ending{*this};
    // Seconds the return has waited for the thank-you to be said.
    float thankYouWait = 0;

    engine::Sprite* backgroundImage = nullptr;
    engine::Sprite* hairImages[4] = {};
    engine::Sprite* injuryImages[kInjuryCount] = {};
    engine::Sprite* injuryTargets[kInjuryCount] = {};
    engine::Sprite* tubeDrops[kInjuryCount] = {};
    engine::Sprite* drillDusts[3] = {};
    engine::Sprite* drillDustTargets[3] = {};
    engine::Sprite* cottonDusts[kCottonDustCount] = {};
    engine::Sprite* swellImages[2] = {};
    engine::Sprite* swellTargets[2] = {};
    engine::Sprite* germImages[kGermCount] = {};
    engine::Sprite* germTargets[kGermCount] = {};
    engine::Sprite* germBlasts[kGermCount] = {};
    engine::Sprite* blackOverlay = nullptr;
    engine::Sprite* glassImage = nullptr;
    engine::Sprite* lensArea = nullptr;
    engine::Sprite* joystickBase = nullptr;
    engine::Sprite* joystickKnob = nullptr;
    engine::Sprite* joystickPads[4] = {};
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* drillImage = nullptr;
    engine::Sprite* drillButton = nullptr;
    engine::Sprite* cottonBottle = nullptr;
    engine::Sprite* cottonImage = nullptr;
    engine::Sprite* laserImage = nullptr;
    engine::Sprite* laserLight = nullptr;
    engine::Sprite* laserButton = nullptr;
    // A layer rather than a sprite, so it cannot come from addSprite as the other images can.
    engine::ColorLayer* injectionHolder = nullptr;
    engine::Sprite* injectionParts[4] = {};
    engine::Sprite* toolTip = nullptr;
    engine::Sprite* plungerGrip = nullptr;
    engine::Sprite* tubeImage = nullptr;
    engine::Sprite* hintImage = nullptr;
    engine::Sprite* plateImage = nullptr;

    // --- for the screen's tools ---

    // A sprite of this layer at a page point, at the full-screen scale.
    engine::Sprite* addSprite(const char* image, float pageX, float pageY, int z = kSceneLayer,
                              bool hidden = false);
    // Hides the frame, pops up the tool's hint and plays the pick-up prompt, once per drag.
    void beginToolMove(int tool);
    void sparkle(engine::Vec2 at);
    void putTool(engine::Node* tool, engine::Vec2 pagePoint, int z);
    struct Tint {
        int red, green, blue;
    };
    // The colour of a germ's blast.
    static Tint blastTint(int germ);
    // Where an injury is drawn, on the page.
    static engine::Vec2 injuryHome(int injury);
    // The tool by its Tool number.
    TreatmentTool* tool(int kind) const { return tools_[std::size_t(kind)]; }
    void leaveForSelection();

    // --- for leading the child ---

    // The problems, in a fixed order; their pictures and the spots the tools work on.
    struct Problem {
        engine::Sprite* picture;
        engine::Vec2 spot;
        int kind;  // a Tool number
    };
    int problemCount() const;
    Problem problem(int index) const;
    bool untreated(int index) const;
    engine::Vec2 glassStep(int pad) const;
    // Where the glass may not go: the drawer's buttons above it would hide what it shows.
    bool blocked(const engine::Rect& lens) const;

protected:
    engine::Scene* previousScene() override;
    engine::Scene* nextScene() override { return nullptr; }
    StepHint currentHint() override;
    const char* screenName() const override { return "SurgeryPhase3"; }

private:
    void setUp();
    void addNoseProblems();
    void addGerms();
    void addGlassAndJoystick();
    void addPanelAndTools();

    // The joystick's share of each touch.
    void grabKnob();
    void dragKnob();
    void releaseKnob();
    void stopJoystickSound();
    void moveGlass(engine::Vec2 step);
    void clampGlass(int pad);
    void revealProblems();
    // Shows a problem under the glass and brings its target home; elsewhere the target waits.
    void reveal(engine::Sprite* picture, engine::Sprite* target, engine::Vec2 home,
                engine::Vec2 waiting);

    void trackTouch(const engine::TouchSet& touches);
    void logTouch(const char* label);
    void pickTool();
    // The tool selected now, null for none.
    TreatmentTool* selected() const;
    void checkPhaseEnd();
    void popUpHint(int tool);

    // What to do next waits while a finger is down.
    bool fingerOn_ = false;
    PhaseThreeLead leading_{*this};

    DrillTool drill_{*this};
    CottonTool cotton_{*this};
    LaserTool laser_{*this};
    InjectionTool injection_{*this};
    TubeTool tube_{*this};
    PlungerTool plunger_{*this};
    // Each tool by its Tool number; the panel's boxes are tested from the drill to the tube.
    const std::array<TreatmentTool*, Plunger + 1> tools_{nullptr,     &drill_, &cotton_, &laser_,
                                                         &injection_, &tube_,  &plunger_};
};
