/*
 * Declares the nose close-up's state and its touch-driven steps. A touch is offered both to the
 * joystick, which moves the magnifying glass, and to the tool picked from the panel, each with its
 * own grab, drag and release methods. The fields carry the state from one touch callback to the
 * next, so tool choice, sound flags and progress counts outlive a single drag. The frame, the
 * settings drawer and the way out come from the base class.
 */
#pragma once
// The third treatment screen: a dark close-up of the inside of the nose, seen only through a
// magnifying glass steered with a joystick. Seventeen problems hide on it; five tools from the
// panel (drill, cotton, laser, injection, tube) treat them in any order.
#include "EngineServices.h"
#include "TreatmentScreen.h"

class SurgeryPhase3 : public TreatmentScreen {
public:
    static engine::Scene* scene();
    static SurgeryPhase3* create();
    SurgeryPhase3();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    void move_magnifier(float dt);
    void setCotton(float dt);
    void tube_finish_partcle(float dt);
    // The default argument lets this be called directly as well as through a timer, which supplies
    // the elapsed time.
    void prtcl_Tool_Finish(float dt = 0);
    void hide_BlackPart(float dt);
    void navigate(float dt);

    // The four values run from 0 to 3, matching the four entries of joystickPads; keep both in
    // step when changing either.
    enum Pad { PadUp, PadLeft, PadRight, PadDown };
    // Plunger is a sixth value beside the five panel tools: the injection is worked in two parts,
    // with separate move and release methods for the needle and the plunger.
    enum Tool { NoTool, Drill, Cotton, Laser, Injection, Tube, Plunger };
    // Lies outside the Tool range of 0 to 6, so it cannot be mistaken for a tool number.
    static constexpr int kArmed = 10;

    // Holds a Tool value as a plain int; the initial 0 equals NoTool, so a new screen starts with
    // nothing selected.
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
    int plateCalled[5] = {};
    int germsKilled = 0;
    int needleInserted = 0;
    int injectedSwelling = 0;
    int swellingsCleared = 0;
    // One entry for each injury, whereas injuriesTreated is a single total for both.
    int injuryTreated[2] = {};
    int injuriesTreated = 0;
    unsigned char knobGrabbed = 0;
    // Window points.
    engine::Vec2 knobHome;
    // Belongs with knobHome. The base class squashes the whole screen vertically, so a distance
    // measured in the screen's own space would not match one measured in the window.
    float knobRadius = 0;
    engine::ParticleSystem* sceneFinishParticle = nullptr;

    engine::Sprite* backgroundImage = nullptr;
    engine::Sprite* hairImages[4] = {};
    engine::Sprite* injuryImages[2] = {};
    // The seventeen problems are 2 injuries, 3 drill dusts, 5 cotton dusts, 2 swellings and 5
    // germs. The four hair images are not part of that sum.
    engine::Sprite* injuryTargets[2] = {};
    engine::Sprite* tubeDrops[2] = {};
    engine::Sprite* drillDusts[3] = {};
    engine::Sprite* drillDustTargets[3] = {};
    engine::Sprite* cottonDusts[5] = {};
    engine::Sprite* swellImages[2] = {};
    engine::Sprite* swellTargets[2] = {};
    engine::Sprite* germImages[5] = {};
    engine::Sprite* germTargets[5] = {};
    engine::Sprite* germBlasts[5] = {};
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

protected:
    engine::Scene* previousScene() override;
    // There is no screen to go on to. FrameLayout::phaseThree matches this by placing the Next
    // button at x 65000, out of the player's reach.
    engine::Scene* nextScene() override { return nullptr; }
    StepHint currentHint() override;

private:
    void setUp();
    void addNoseProblems();
    void addGerms();
    void addGlassAndJoystick();
    void addPanelAndTools();
    void addInjection();
    engine::Sprite* addSprite(const char* image, float pageX, float pageY, int z = 0,
                              bool hidden = false);

    // The joystick's share of each touch.
    void grabKnob();
    void dragKnob();
    void releaseKnob();
    void stopJoystickSound();
    void moveGlass(engine::Vec2 step);
    void clampGlass(int pad);
    void revealProblems();

    void trackTouch(const engine::TouchSet& touches);
    void logTouch(const char* label);
    void pickTool();
    bool canPick(int tool) const;
    // Hides the frame, pops up the tool's hint and plays the pick-up prompt, once per drag.
    void beginToolMove(int tool);
    void moveDrill();
    void moveCotton();
    void wipeCottonDust(int dust);
    void stopCottonSound();
    void moveLaser();
    void shootGerm(int germ);
    void moveInjection();
    void insertNeedle(int swelling);
    void movePlunger();
    void moveTube();
    void treatInjury(int injury);

    void releaseTool(int tool);
    void releaseDrill();
    void releaseCotton();
    void releaseLaser();
    void releaseInjection();
    void releasePlunger();
    void releaseTube();
    void checkPhaseEnd();
    void popUpHint(int tool);

    bool allCottonDustsAt(int opacity) const;
    bool cottonDustsGone() const;
    void disposeCottonDust(int dust);
    void sparkle(engine::Vec2 at);
    void place(engine::Node* node, float pageX, float pageY);
    void park(engine::Node* node);
    void putTool(engine::Node* tool, float pageX, float pageY, int z);
};
