#pragma once
// The title screen: background, the title in the device's language, a blinking lamp, trees
// with falling blossoms, the sound switch and the play button.
#include "EngineServices.h"
#include "ScreenLayer.h"
#include "engine/HttpResponse.h"
#include "engine/StringObject.h"

class HelloWorld : public ScreenLayer {
public:
    // A scene named after the screen, holding one HelloWorld layer.
    static engine::Scene* scene();
    static HelloWorld* create();
    engine::Node* bandBackdrop() const override { return backgroundSprite; }
    ~HelloWorld() override;

    void play(engine::Object* sender);
    void more(engine::Object* sender);
    void shop(engine::Object* sender);
    void sound(engine::Object* sender);
    void sndOfLamp(float dt);
    void effectOfGameTitle(float dt);
    void sndOfSoundBtn(float dt);
    void sndOfShareAndShopBtn(float dt);
    void make_snd_title_enable_0(float dt);
    void call_keyback(float dt);
    void keyBackClicked() override;
    void touchOffMethod();
    void touchOnMethod();
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    void openAlert();
    void Home_NO(engine::Object* sender);
    void Home_YES(engine::Object* sender);

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* lampSprite = nullptr;
    engine::Sprite* leftTreeSprite = nullptr;
    engine::Sprite* rightTreeSprite = nullptr;
    engine::MenuItem* soundItem = nullptr;
    engine::MenuItem* playItem = nullptr;
    engine::MenuItem* moreItem = nullptr;
    engine::MenuItem* shopItem = nullptr;
    engine::ParticleSystem* leftTreeParticles = nullptr;
    engine::ParticleSystem* rightTreeParticles = nullptr;
    unsigned lampSoundId = 0;
    int lampBlinkOn = 0;
    int titleTapLocked = 0;
    engine::Vec2 touchPoint;
    engine::Label* gameNameLabel = nullptr;
    engine::Label* packageNameLabel = nullptr;
    engine::StringObject* offerTitle = nullptr;  // retained while the layer lives
    bool alertShowing = false;

private:
    void setUp();
    void addTitle();
    void addButtons();
    void addTrees();
    void addPromotionLabels(const std::string& name, const std::string& package);
    void requestPromotion();
    engine::MenuItem* addButton(const char* image, float pageX, float pageY,
                                void (HelloWorld::*callback)(engine::Object*));
    // Runs the shared pulse of the sound, more and shop buttons on one item.
    void pulse(engine::MenuItem* item);
    void trackTouch(const engine::TouchSet& touches);
};
