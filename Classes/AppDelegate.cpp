#include "AppDelegate.h"

#include "CaptionOverlay.h"
#include "GameSettings.h"
#include "Globals.h"
#include "HelloWorld.h"
#include "QelSound.h"
#include "SettingsFile.h"
#include "SoundSwitches.h"
#include "engine/GameFacts.h"
#include "engine/Graphics.h"
#include "engine/NotificationCenter.h"

namespace {
bool captionsWanted() {
    return GameSettings::captions || readSetting(settingsPath(), "captions") == "1";
}
}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    // No-border: the design area covers the whole screen, the overflow is cut on two sides.
    director.view().setDesignResolution(engine::gameFacts().designSize);
    // No search path and no content scale: every asset is looked up by its bare name.
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    engine::Scene* title = HelloWorld::scene();
    if (soundIsOn()) {
        QelSound::playMusic("BG.m4a", true);
        QelSound::applyMusicVolume(0.1f);
    }
    director.runWithScene(title);
    if (captionsWanted()) director.setOverlay(CaptionOverlay::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::NotificationCenter::instance().post(kEnteringBackground);
    engine::Director::instance().stopAnimation();
    QelSound::pauseMusic();
    QelSound::pauseAllEffects();
    QelSound::applyEffectsVolume(0);
    QelSound::applyMusicVolume(0);
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Graphics::instance().textureCache().removeUnused();
    engine::Director::instance().startAnimation();
    reapplySoundVolumes();
    QelSound::resumeMusic();
    QelSound::resumeAllEffects();
}
