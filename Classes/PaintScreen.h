#pragma once
// The colouring screen of a healed patient, opened from the badge on their card: the patient's
// outlines over a page a tap fills region by region and fingers paint on, twelve colours, three
// brush tips, an eraser, one undo, a tray of stickers and the picture button. The page is kept
// when the screen is left and comes back the next time.
#include <array>
#include <memory>

#include "EngineServices.h"
#include "IdleHint.h"
#include "PaintCanvas.h"
#include "PaintStickerTray.h"
#include "ScreenLayer.h"
#include "engine/Texture.h"

enum class PaintTool { Bucket, SmallBrush, MediumBrush, LargeBrush, Eraser };

class PaintScreen : public ScreenLayer {
public:
    static constexpr int kColours = 12;
    static constexpr int kTools = 5;

    static engine::Scene* scene();
    static PaintScreen* create();
    ~PaintScreen() override;
    engine::Node* bandBackdrop() const override { return backdrop; }

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void touchesCancelled(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

    void back(engine::Object* sender);
    void home(engine::Object* sender);
    void chooseColour(engine::Object* sender);
    void chooseTool(engine::Object* sender);
    void undo(engine::Object* sender);
    void takePicture(engine::Object* sender);
    void greet(float dt);
    // The page is kept as the game goes to the background too: the system may end it there.
    void keepInBackground(engine::Object* sender);

    // The patient painted, 1..4.
    int patient = 1;
    int colour = 0;
    PaintTool tool = PaintTool::Bucket;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* pageSprite = nullptr;
    engine::Sprite* outlineSprite = nullptr;
    std::array<engine::MenuItem*, kColours> swatches{};
    std::array<engine::MenuItem*, kTools> toolButtons{};
    engine::MenuItem* backButton = nullptr;
    engine::MenuItem* homeButton = nullptr;
    engine::MenuItem* undoButton = nullptr;
    engine::MenuItem* pictureButton = nullptr;
    std::array<engine::Menu*, kColours + kTools + 4> menus{};

    const PaintCanvas& canvas() const { return *canvas_; }
    const PaintStickerTray& tray() const { return tray_; }
    // The picture's box in window points.
    engine::Rect pictureBox() const { return picture_; }

private:
    struct Finger {
        int id = -1;
        engine::Vec2 last;  // on the page, in its pixels
    };

    void setUp();
    void addPage();
    void addButtons();
    engine::MenuItem* addButton(const char* image, void (PaintScreen::*handler)(engine::Object*),
                                engine::Vec2 pagePoint, float scale, int tag);
    void showChoices();
    StepHint currentHint() const;
    // The finger's point on the page, in its pixels.
    engine::Vec2 onPage(engine::Vec2 window) const;
    float brushRadius() const;
    void paintAt(int fingerId, engine::Vec2 window);
    void strokeTo(Finger& finger, engine::Vec2 window);
    void show(const CanvasBox& changed);
    // The page back as it was left, or a fresh one.
    void restorePage();
    void keepPage() const;
    void leave(bool toTitle);

    IdleHint idleHint;
    std::unique_ptr<PaintCanvas> canvas_;
    engine::RefPtr<engine::Texture> pageTexture_;
    PaintStickerTray tray_;
    std::array<Finger, 10> fingers_{};
    engine::Rect picture_;
    int menuCount_ = 0;
};
