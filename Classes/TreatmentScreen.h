#pragma once
// The frame the three treatment screens share: seven buttons, the settings drawer with its
// sound, home and menu buttons, leaving the screen, the back key and the screen capture. Each
// treatment screen derives from it, builds its own content, then the frame.
#include <array>
#include <initializer_list>
#include <vector>

#include "EngineServices.h"
#include "IdleHint.h"
#include "ScreenLayer.h"
#include "TreatmentLayer.h"
#include "engine/actions/ActionInterval.h"

// Where a screen's frame buttons rest and where the drawer takes them, in design units.
struct FrameLayout {
    engine::Vec2 nextRest;
    engine::Vec2 backRest;
    engine::Vec2 shareRest;
    engine::Vec2 drawerRest;  // menu, home, sound and settings at rest
    engine::Vec2 soundOpen;
    engine::Vec2 menuOpen;
    engine::Vec2 homeOpen;
    engine::Vec2 shareOpen;     // beside home, once the share button is on the screen
    engine::Vec2 drawerClosed;  // where a close takes the drawer's menus
    bool closeMovesShare = true;
    int nextZ = kFrameLayer;
    int backZ = kFrameLayer;

    // Phase one: the share button rests just left of the settings button, under it.
    static FrameLayout phaseOne();
    // Phase two: no share button until the first close of the drawer brings it in.
    static FrameLayout phaseTwo();
    // Phase three: no next and no share button; next and back are drawn above the tools.
    static FrameLayout phaseThree();
};

class TreatmentScreen : public ScreenLayer {
public:
    void setting(engine::Object* sender);
    void timer_Setting_Clicked_Bath(float dt);
    void sound(engine::Object* sender);
    void home_Button_Clicked(engine::Object* sender);
    void menu(engine::Object* sender);
    void prev_screen(engine::Object* sender);
    void next_screen(engine::Object* sender);
    void share(engine::Object* sender);
    void hide_Setting_Buttons();
    void show_Setting_Buttons();
    void call_keyback(float dt);
    void keyBackClicked() override;

    engine::MenuItem* nextButton = nullptr;
    engine::MenuItem* backButton = nullptr;
    engine::MenuItem* shareButton = nullptr;
    engine::MenuItem* menuButton = nullptr;
    engine::MenuItem* homeButton = nullptr;
    engine::MenuItem* soundButton = nullptr;
    engine::MenuItem* settingButton = nullptr;
    engine::Menu* nextMenu = nullptr;
    engine::Menu* backMenu = nullptr;
    engine::Menu* shareMenu = nullptr;
    engine::Menu* menuMenu = nullptr;
    engine::Menu* homeMenu = nullptr;
    engine::Menu* soundMenu = nullptr;
    engine::Menu* settingMenu = nullptr;
    int drawerOpen = 0;
    int drawerSettled = 0;
    int drawerActive = 0;

    // --- what the screens and their tools share; points are in design units ---

    // Far outside the window: where a sprite waits while it is out of play.
    static constexpr float kParked = 20000;
    // A page point in window points.
    static engine::Vec2 page(engine::Vec2 pagePoint);
    static void place(engine::Node* node, engine::Vec2 pagePoint);
    static void park(engine::Node* node);
    static engine::FiniteTimeAction* moveToPage(float seconds, engine::Vec2 pagePoint);
    static bool overlap(const engine::Node* a, const engine::Node* b);
    // The middle of a node's box in its parent's space: where a hint shows a target, since the
    // tools compare their boxes with a target's box as it stands in its own parent.
    static engine::Vec2 boxMiddle(const engine::Node* node);
    static engine::Sprite* addSprite(engine::Node* parent, const char* image,
                                     engine::Vec2 pagePoint, engine::Vec2 scale,
                                     int z = kSceneLayer);
    // Sends a hand from `start` past two control points to `end`, over and over.
    struct HandPath {
        engine::Vec2 start, control1, control2, end;
    };
    static void guide(engine::Sprite* hand, const HandPath& path);
    // The screen's own hints in the hint log, as the idle hint logs its own: a prompt, and the
    // guiding hand's path.
    void logHintVoice(const char* voice);
    void logHintPath(const HandPath& path);
    // The hint picture grows to its size, or to nothing after a wait.
    static void growHint(engine::Sprite* hint, const char* picture, float seconds);
    static void shrinkHint(engine::Sprite* hint, float wait, float seconds);
    // A pause, then a pulse of the hint picture, over and over.
    static engine::Action* pulseForever();
    // A burst over the middle of the screen, above the tools.
    engine::ParticleSystem* addBurst(const char* effect);
    // The sound and the small burst that reward a finished tool.
    engine::ParticleSystem* rewardTool();
    // A word of praise for a finished step. The finished step's prompts are cut first: the child
    // has done what they asked, and the praise is heard at once, the next hint waiting for it.
    static void praiseStep(std::initializer_list<unsigned> stalePrompts = {});
    // The middle of the part of a node's box inside the window, in this layer's space: where a
    // hand points at a tool that reaches below the window's edge.
    engine::Vec2 visibleMiddle(const engine::Node* node) const;
    // The hint's hand, once a hint has shown it: a capture leaves it out like the pointing hands.
    engine::Node* hintHand() const { return idleHint.hand(); }

protected:
    explicit TreatmentScreen(const FrameLayout& layout) : layout_(layout) {}

    // The last part of every treatment set-up: the seven buttons, then the back key after one
    // second and the squash to 90 % of the height about the centre.
    void addFrame();

    // Where the touch is in this layer's own space, where its children's boxes are: the layer is
    // drawn squashed, so the window point lies elsewhere among them. The window point is kept in
    // `fingerInWindow`.
    engine::Vec2 takeTouch(const engine::Touch& touch);
    // The last touch in window points: the patient's eyes look there and the log shows it.
    engine::Vec2 fingerInWindow;

    // Repeats the current step's hint when the child is stuck; the screen's touch handlers tell
    // it about the finger.
    IdleHint idleHint;

    // What differs from screen to screen.
    // The step the child is at and its hint, for the idle repeat.
    virtual StepHint currentHint() { return StepHint::none(0); }
    // The screen's name in the hint log, its scene's name.
    virtual const char* screenName() const = 0;
    virtual engine::Scene* previousScene() = 0;
    // Null when the screen has no next one.
    virtual engine::Scene* nextScene() = 0;
    // Stops the screen's spoken prompts by id before it is left (phase three stops none).
    virtual void stopVoiceLines() {}
    // The pointing hands a capture must not show.
    virtual std::vector<engine::Node*> pointingHands() { return {}; }

private:
    // An image button in a menu of its own at a rest point (design units), z-order 4.
    engine::MenuItem* addButton(const char* image,
                                void (TreatmentScreen::*handler)(engine::Object*),
                                engine::Vec2 rest, engine::Menu*& menu);
    void openDrawer();
    void closeDrawer();
    // The 0.5 s slide of one drawer menu to a point in design units.
    void slide(engine::Menu* menu, engine::Vec2 target);
    void stopDrawerSlides();
    // The drawer's buttons are out of sight while they rest under the settings button: their
    // pictures are not the cog's shape and would show around it.
    void showDrawerButtons(bool shown);
    bool shareIsOnScreen() const;
    // Sound (when on), the screen's prompts cut, then the wipe.
    void leaveFor(const char* buttonSound, engine::Scene* (TreatmentScreen::*target)());
    engine::Scene* titleScene();
    engine::Scene* selectionScene();
    // False when the picture could not be written.
    bool capture();
    // The flash and the shutter of a picture taken.
    void flashCamera();
    std::array<engine::MenuItem*, 7> buttons() const;
    std::array<engine::Menu*, 7> menus() const;

    const FrameLayout layout_;
};
