#include "GameStart.h"

#include "NativeEntries.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/ParticleSystem.h"

// The same two entries Android calls: the library is loaded (no virtual machine here), then
// the drawing surface exists.
void startGame(engine::Size framePixels) {
    // Blossoms and stars fall the same way on every run.
    engine::ParticleSystem::setRandomSeed(1);
    JNI_OnLoad(nullptr, nullptr);
    Java_com_brackvale_wendlow_WendlowRenderer_nativeInit(nullptr, nullptr, jint(framePixels.width),
                                                          jint(framePixels.height));
}

void stopGame() {
    // Transfers still running are abandoned and sound stops before the scenes go.
    engine::HttpClient::instance().shutdown();
    engine::AudioEngine::instance().shutdown();
    engine::Director::instance().reset();
}
