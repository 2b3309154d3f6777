#pragma once
// The first treatment screen: two lamps, then the suction tool, the scissors, the tissues and
// the nose-bird, taken one after another from the tray at the bottom and dragged over the nose.
#include <array>
#include <vector>

#include "BobbingHand.h"
#include "EngineServices.h"
#include "LampTool.h"
#include "NoseBirdTool.h"
#include "PatientFigure.h"
#include "ScissorsTool.h"
#include "SuctionTool.h"
#include "TissueTool.h"
#include "TreatmentScreen.h"

class SurgeryPhase1 : public TreatmentScreen {
public:
    static engine::Scene* scene();
    static SurgeryPhase1* create();
    engine::Node* bandBackdrop() const override { return background; }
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
    // Praise for a finished step, the prompts before it cut; and a smile.
    void praiseDoneStep();

    static constexpr int kStepCount = 6;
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

    // --- for the screen's tools ---

    // Hides the frame, says the step's prompts once per drag and takes the guiding hand away.
    void beginDragMove(const char* stepPrompt, bool loopPrompt, unsigned* promptId);
    // The reward after a second and the hint's shrink after `hintDelay`.
    void finishDragStep(float hintDelay);
    // The big burst, the dimmed tray and, after a while, phase two.
    void finishPhase();
    // The step's prompt and the middle of its tool.
    StepHint stepHint(int step, const engine::Node* tool);
    void parkPointingHand();
    void parkTargetHand();
    // The guiding hand and the hand on the spot to treat.
    BobbingHand pointingBob;
    BobbingHand targetBob;

protected:
    engine::Scene* previousScene() override;
    engine::Scene* nextScene() override;
    StepHint currentHint() override;
    const char* screenName() const override { return "SurgeryPhase1"; }
    void stopVoiceLines() override { stopSoundEffect(); }
    std::vector<engine::Node*> pointingHands() override { return {pointingHand, targetHand}; }

private:
    void setUp();
    void addNoseProblems();
    void addTray();
    void addHelpers();
    // The tool the current step takes, null once the phase is done.
    TreatmentTool* stepTool() const;
    void pickTool();
    void setTrayOpacities(const int opacities[7]);
    void trackTouch(const engine::TouchSet& touches, const char* logLabel);
    void addBloodDrop(float pageX, float pageY, float fallSeconds);

    LampTool leftLamp_{*this, LampTool::Left};
    LampTool rightLamp_{*this, LampTool::Right};
    SuctionTool suction_{*this};
    ScissorsTool scissors_{*this};
    TissueTool tissue_{*this};
    NoseBirdTool noseBird_{*this};
    // The tool of each step, in the order the child takes them.
    const std::array<TreatmentTool*, kStepCount> steps_{&leftLamp_, &rightLamp_, &suction_,
                                                        &scissors_, &tissue_,    &noseBird_};
};
