#pragma once
// The patient selection: a card brings its patient in, who introduces himself or herself; a tap
// on the patient opens the first treatment.
#include "EngineServices.h"
#include "IdleHint.h"
#include "ScreenLayer.h"
#include "engine/ColorLayer.h"

class SelectCharacter : public ScreenLayer {
public:
    static engine::Scene* scene();
    static SelectCharacter* create();
    engine::Node* bandBackdrop() const override { return backgroundSprite; }

    void choose_character_vocal(float dt);
    void call_keyback(float dt);
    void selectCharacter1(engine::Object* sender);
    void selectCharacter2(engine::Object* sender);
    void selectCharacter3(engine::Object* sender);
    void selectCharacter4(engine::Object* sender);
    void change_Character(float dt);
    void sndCharacterEntry(float dt);
    void make_character_selected_0(float dt);
    void removeOldChild(float dt);
    void dummy_On_Char(engine::Object* sender);
    void navigate_To_Next_screen(float dt);
    void prtcl_Tool_Finish();
    void back(engine::Object* sender);
    void openPaint(engine::Object* sender);
    void keyBackClicked() override;
    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    int characterShown = 0;
    int selectionState = 0;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* tableSprite = nullptr;
    engine::MenuItem* cardItems[4] = {};
    engine::Menu* cardMenus[4] = {};
    // The gold star on the card of each patient healed so far; null for the others.
    engine::Sprite* stickers[4] = {};
    // Beside each star, the paintbrush badge that opens the patient's colouring page.
    engine::MenuItem* paintBadges[4] = {};
    engine::Menu* paintBadgeMenus[4] = {};
    engine::MenuItem* backItem = nullptr;
    engine::Menu* backMenu = nullptr;
    engine::MenuItem* nextItem = nullptr;
    engine::Menu* nextMenu = nullptr;
    engine::ColorLayer* figureLayer = nullptr;
    engine::ColorLayer* backHairLayer = nullptr;
    engine::ColorLayer* bodyLayer = nullptr;
    engine::ColorLayer* headLayer = nullptr;
    engine::Sprite* backHair = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* dress = nullptr;
    engine::Sprite* earLeft = nullptr;
    engine::Sprite* earRight = nullptr;
    engine::Sprite* face = nullptr;
    engine::Sprite* eyeWhite = nullptr;
    engine::Sprite* eyeball = nullptr;
    engine::Sprite* eyeOpen = nullptr;
    engine::Sprite* eyebrow = nullptr;
    engine::Sprite* nose = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* topHair = nullptr;
    engine::ParticleSystem* sceneFinishParticles = nullptr;
    engine::ParticleSystem* toolFinishParticles = nullptr;

private:
    // The card to choose, then the patient to tap, for the idle repeat.
    StepHint currentHint() const;

    IdleHint idleHint;

    void setUp();
    void addCards();
    // Stickers on the healed patients' cards; a new one flies in, and the file remembers it did.
    void addStickers();
    void flyStickerIn(engine::Sprite* sticker);
    void addPaintBadge(int patient);
    void selectCharacter(int patient);
    void sendOldFigureAway();
    void buildFigure();
    void startFigureLife();
    // A sprite of the figure at full-screen scale on `parent`, at a page position.
    engine::Sprite* addPart(engine::Node* parent, const std::string& image, float pageX,
                            float pageY);
    // "Char%d…" with the chosen patient.
    static std::string patientImage(const char* format);
    engine::Action* lipsAnimation(float delay);
};
