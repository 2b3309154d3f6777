#pragma once
// The first treatment screen: two lamps, then the suction tool, the scissors, the tissues and
// the nose-bird, taken one after another from the tray at the bottom and dragged over the nose.
#include <vector>

#include "EngineServices.h"
#include "PatientFigure.h"
#include "TreatmentScreen.h"

class SurgeryPhase1 : public TreatmentScreen {
public:
    static engine::Scene* scene();
    static SurgeryPhase1* create();
    SurgeryPhase1();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    void sndCheckProblem(float dt);
    void show_Hint(float dt);
    void highlight_Hint(float dt);
    void prtcl_Tool_Finish(float dt);
    void ciglerAnimation(float dt);
    void bloodDropLeft(float dt);
    void bloodDropRight(float dt);
    // The five spoken prompts, by id.
    void stopSoundEffect();

    static constexpr int kHairCount = 9;
    static constexpr int kInjuryCount = 9;

    // 0 left lamp, 1 right lamp, 2 suction, 3 scissors, 4 tissue, 5 nose-bird, 6 finished.
    int currentStep = 0;
    // The tool of step n is n + 1; 0 for none.
    int pickedTool = 0;
    // 10 while a tool is held.
    int dragState = 0;
    int promptPlayed = 0;
    // 0 to do, 1 done, 2 both done and acknowledged.
    int suckLeftState = 0;
    int suckRightState = 0;
    // Up to 9; 10 once the step is complete.
    int hairsCut = 0;
    int hairCut[kHairCount] = {};
    int bloodLeftLevel = 255;
    int bloodRightLevel = 255;
    int tissueDone = 0;
    int yellowLeftLevel = 255;
    int yellowRightLevel = 255;
    int noseBirdDone = 0;
    int bleedingStoppedLeft = 0;
    int bleedingStoppedRight = 0;
    int dropCountLeft = 0;
    int dropCountRight = 0;
    int loopLeftPlaying = 0;
    int loopRightPlaying = 0;
    int targetHandPlaced = 0;
    engine::Vec2 touchPoint;
    engine::Vec2 touchStart;
    float suckerStartY = 0;

    unsigned checkProblemVoiceId = 0;
    unsigned suckVoiceId = 0;
    unsigned scissorsVoiceId = 0;
    unsigned tissueVoiceId = 0;
    unsigned noseBirdVoiceId = 0;
    unsigned suctionLoopId = 0;
    unsigned wipeLoopLeftId = 0;
    unsigned wipeLoopRightId = 0;

    PatientFigure figure;
    engine::Sprite* background = nullptr;
    engine::Sprite* noseInjuries[kInjuryCount] = {};
    engine::Sprite* noseHairs[kHairCount] = {};
    engine::Sprite* swelling = nullptr;
    engine::Sprite* noseInjury = nullptr;
    engine::Sprite* yellowLeft = nullptr;
    engine::Sprite* yellowRight = nullptr;
    engine::Sprite* dirtLeft = nullptr;
    engine::Sprite* suckTargetLeft = nullptr;
    engine::Sprite* dirtRight = nullptr;
    engine::Sprite* suckTargetRight = nullptr;
    engine::Sprite* noseMachineLeft = nullptr;
    engine::Sprite* noseMachineRight = nullptr;
    engine::Sprite* bloodLeft = nullptr;
    engine::Sprite* bloodRight = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* suckerShadow = nullptr;
    engine::Sprite* sucker = nullptr;
    engine::Sprite* suckerTip = nullptr;
    engine::Sprite* ciglerShadow = nullptr;
    engine::Sprite* cigler = nullptr;
    engine::Sprite* ciglerBlade = nullptr;
    engine::Sprite* tissueBox = nullptr;
    engine::Sprite* noseBirdShadow2 = nullptr;
    engine::Sprite* noseBirdShadow = nullptr;
    engine::Sprite* noseBird2 = nullptr;
    engine::Sprite* noseBird = nullptr;
    engine::Sprite* lampStandLeft = nullptr;
    engine::Sprite* lampLeft = nullptr;
    engine::Sprite* lampStandRight = nullptr;
    engine::Sprite* lampRight = nullptr;
    engine::Sprite* hintImage = nullptr;
    engine::Sprite* tissueSheet = nullptr;
    engine::Sprite* plate = nullptr;
    engine::Sprite* pointingHand = nullptr;
    engine::Sprite* targetHand = nullptr;

protected:
    engine::Scene* previousScene() override;
    engine::Scene* nextScene() override;
    StepHint currentHint() override;
    void stopVoiceLines() override { stopSoundEffect(); }
    std::vector<engine::Node*> pointingHands() override { return {pointingHand, targetHand}; }

private:
    // One side of a wiping step: a stain or crust that fades in steps of 5 under the tool.
    struct WipeSide {
        engine::Sprite* target;
        int* level;
        int* loopPlaying;
        unsigned* loopId;
        // Only stains bleed; the first touch of one stops its drops for good.
        int* bleedingStopped = nullptr;
        void (SurgeryPhase1::*dropTimer)(float) = nullptr;
    };

    void setUp();
    void addNoseProblems();
    void addTray();
    void addHelpers();
    engine::Sprite* addSprite(engine::Node* parent, const char* image, float pageX, float pageY,
                              float scaleX, float scaleY, int z = 0);

    void pickTool();
    void beginDragMove(const char* stepPrompt, bool loopPrompt, unsigned* promptId);
    void moveSucker();
    void moveScissors();
    void cutHair(int hair);
    void startBleeding(engine::Sprite* blood, void (SurgeryPhase1::*dropTimer)(float));
    void moveTissue();
    void moveNoseBird();
    // Places the target hand at the first side still to wipe, once per drag.
    void pointTargetHandOnce(engine::Sprite* left, engine::Vec2 leftPage, engine::Sprite* right,
                             engine::Vec2 rightPage);
    // Wipes the first side the tool touches, with its looping sound.
    void wipeWith(engine::Sprite* tool, const WipeSide& left, const WipeSide& right,
                  const char* loopSound, const char* dirtyImage);
    void wipe(const WipeSide& side, engine::Sprite* tool, const char* dirtyImage);
    void stopWipeLoops();
    void endWipeDrag();
    void finishDragStep(float hintDelay);

    void releaseLamp(engine::Sprite* lamp);
    void releaseSucker();
    void releaseScissors();
    void releaseTissue();
    void releaseNoseBird();
    void finishPhase();

    void park(engine::Node* node);
    void parkPointingHand();
    void parkTargetHand();
    // Places a bobbing hand at a new spot (nothing when it bobs there already).
    void moveBobbingHand(engine::Sprite* hand, engine::Vec2& rest, engine::Vec2 at);
    void setTrayOpacities(const int opacities[7]);
    void guidePointingHand(engine::Vec2 start, engine::Vec2 control1, engine::Vec2 control2,
                           engine::Vec2 end);
    void popUpHint(const char* picture);
    void trackTouch(const engine::TouchSet& touches, const char* logLabel);
    engine::Sprite* addBloodDrop(float pageX, float pageY, float fallSeconds);

    // Where each hand bobs, in window points.
    engine::Vec2 pointingHandRest;
    engine::Vec2 targetHandRest;
};
