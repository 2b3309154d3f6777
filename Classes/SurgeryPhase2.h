#pragma once
// The second treatment screen: the torch finds germs in each nostril and the plucker carries
// them onto a plate, then the syringe treats four injuries, drops calm the swelling and a
// bandage from a pop-up box covers the large injury until it is peeled off onto a plate.
#include <array>
#include <vector>

#include "BandageBoxTool.h"
#include "BobbingHand.h"
#include "DropperTool.h"
#include "EngineServices.h"
#include "Nostril.h"
#include "PatientFigure.h"
#include "PhaseTwoHeld.h"
#include "PluckerTool.h"
#include "SyringeTool.h"
#include "TorchTool.h"
#include "TreatmentScreen.h"

class SurgeryPhase2 : public TreatmentScreen {
public:
    static engine::Scene* scene();
    static SurgeryPhase2* create();
    engine::Node* bandBackdrop() const override { return background; }
    SurgeryPhase2();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    void show_Hint(float dt);
    void prtcl_Tool_Finish(float dt);
    void my_Nose_Better_Vocal(float dt);
    void sndDrop(float dt);
    void putDropperDown(float dt);
    void make_Active_Finish_8(float dt);
    // Praise for a step that treated something, its prompt cut; and a smile.
    void praiseDoneStep();
    // The spoken prompts and the germs' laugh, by id (the injection loop stops with its drag).
    void stopSoundEffects();

    static constexpr int kGermCount = 6;
    static constexpr int kInjectionCount = 4;
    static constexpr int kScratchCount = 5;
    static constexpr int kSyringePartCount = 4;
    static constexpr int kBandageCount = 11;

    // 0 and 2 torch, 1 and 3 plucker, 4 syringe, 5 dropper, 6 bandage tool, 7 box open,
    // 8 peel the bandage, 9 busy.
    int currentStep = 0;
    // 1 to 10 as the tools are listed in the step machine; 0 for none.
    int heldTool = 0;
    // 10 while a tool drag is live.
    int dragActive = 0;
    int toolVoicePlayed = 0;
    // 1 to 3 within the current nostril.
    int carriedGerm = 0;
    // 0 catching, 1 carrying, 2 the nostril ended during a move.
    int carrying = 0;
    int droppedCount = 0;
    int germCaught[kGermCount] = {};
    int germSentAway[kGermCount] = {};
    int syringeInPlace = 0;
    // 1 to 4.
    int syringeTarget = 0;
    // 0 to 4; 5 once the injection step has ended.
    int injectionsDone = 0;
    int injectionLoopOn = 0;
    int dropperUsed = 0;
    // 1 the visible bandage tool opened the box, 2 the hidden one.
    int bandageSource = 0;
    int bandageChosen = 0;
    // 1 to 11.
    int chosenBandage = 0;
    engine::Vec2 touchPoint;

    unsigned pluckVoiceId = 0;
    unsigned germsVoiceId = 0;
    unsigned germLaughId = 0;
    unsigned injectionLoopId = 0;
    unsigned painVoiceId = 0;
    unsigned bandageVoiceId = 0;
    unsigned betterVoiceId = 0;

    PatientFigure figure;
    engine::Sprite* background = nullptr;
    // Arrays count from 0: germs[0] is germ 1, syringeParts[2] is part 3 (the plunger).
    engine::Sprite* injectionInjuries[kInjectionCount] = {};
    engine::Sprite* scratches[kScratchCount] = {};
    engine::Sprite* injectionTargets[kInjectionCount] = {};
    engine::Sprite* swelling = nullptr;
    engine::Sprite* drop = nullptr;
    engine::Sprite* noseInjury = nullptr;
    engine::Sprite* noseMachineLeft = nullptr;
    engine::Sprite* noseMachineRight = nullptr;
    engine::Sprite* hintImage = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* germs[kGermCount] = {};
    engine::Sprite* torchBeamLeft = nullptr;
    engine::Sprite* torchBeamRight = nullptr;
    engine::Sprite* torchTarget = nullptr;
    engine::Sprite* litTorchLeft = nullptr;
    engine::Sprite* litTorchRight = nullptr;
    engine::Sprite* torchShadow = nullptr;
    engine::Sprite* torch = nullptr;
    engine::Sprite* plucker = nullptr;
    engine::Sprite* pluckerTip = nullptr;
    engine::Sprite* dropperShadow = nullptr;
    engine::Sprite* dropper = nullptr;
    engine::Sprite* bandageTool = nullptr;
    engine::Sprite* spareBandageTool = nullptr;
    engine::ColorLayer* syringeLayer = nullptr;
    engine::Sprite* syringeParts[kSyringePartCount] = {};
    engine::Sprite* probe = nullptr;
    engine::Sprite* plungerBox = nullptr;
    engine::Sprite* leftPlate = nullptr;
    engine::Sprite* rightPlate = nullptr;
    engine::Sprite* plateDropPoint = nullptr;
    engine::Sprite* noseBandages[kBandageCount] = {};
    engine::ColorLayer* trayLayer = nullptr;
    engine::Sprite* bandageTray = nullptr;
    engine::Sprite* trayBandages[kBandageCount] = {};
    engine::Sprite* guideHand = nullptr;
    engine::Sprite* targetHand = nullptr;
    engine::ParticleSystem* toolFinishParticles = nullptr;
    engine::ParticleSystem* sceneFinishParticles = nullptr;

    // The tool groups a hint lights up; the others of the panel are dimmed.
    enum ToolGroup : unsigned {
        kTorchGroup = 1,
        kPluckerGroup = 2,
        kSyringeGroup = 4,
        kDropperGroup = 8,
        kBandageGroup = 16,
    };
    static constexpr int kGermsPerNostril = 3;
    static constexpr int kStepCount = 9;

    // --- for the screen's tools ---

    // Takes up the tool when the touch is on it, as `id` (a PhaseTwoHeld).
    bool pickUp(engine::Node* tool, int id);
    // What every drag of a tool off the panel does first.
    void commonDrag();
    void playToolVoiceOnce();
    // The end of a drag: the frame back, nothing held.
    void putToolDown();
    // The step's end: the hint shrinks away and the next one follows.
    void endStepHint(float hintDelay = 0.8f);
    void setToolOpacities(unsigned fullTools);
    void parkGuideHand();
    void pointTargetHandAt(engine::Vec2 pagePoint);
    void parkTargetHand();

protected:
    engine::Scene* previousScene() override;
    engine::Scene* nextScene() override;
    StepHint currentHint() override;
    const char* screenName() const override { return "SurgeryPhase2"; }
    void stopVoiceLines() override { stopSoundEffects(); }
    std::vector<engine::Node*> pointingHands() override { return {guideHand}; }

private:
    void setUp();
    void addNoseContents();
    void addPanelAndTools();
    void addPlatesAndBandages();
    void addHands();

    // False for an empty set, which the screen ignores.
    bool trackTouch(const engine::TouchSet& touches);
    // Two log lines, x then y.
    void logTouch(const char* format) const;
    TreatmentTool* stepTool() const;
    TreatmentTool* heldToolObject() const;

    TorchTool leftTorch_{*this, kLeftNostril};
    PluckerTool leftPlucker_{*this, kLeftNostril};
    TorchTool rightTorch_{*this, kRightNostril};
    PluckerTool rightPlucker_{*this, kRightNostril};
    SyringeTool syringe_{*this};
    DropperTool dropper_{*this};
    BandageBoxTool bandageBox_{*this};
    // The tool of each step; the bandage box serves its tool, its choice and the peeling.
    const std::array<TreatmentTool*, kStepCount> steps_{
        &leftTorch_, &leftPlucker_, &rightTorch_, &rightPlucker_, &syringe_,
        &dropper_,   &bandageBox_,  &bandageBox_, &bandageBox_};
    // The tool behind each value of `heldTool`.
    const std::array<TreatmentTool*, kHoldsNoseBandage + 1> held_{
        nullptr,   &leftTorch_, &leftPlucker_, &rightTorch_, &rightPlucker_, &syringe_,
        &syringe_, &dropper_,   &bandageBox_,  &bandageBox_, &bandageBox_};
    BobbingHand targetBob_;
};
