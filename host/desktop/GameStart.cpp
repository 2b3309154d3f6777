#include "GameStart.h"

#include "NativeEntries.h"
#include "engine/Director.h"

// The same two entries Android calls: the library is loaded (no virtual machine here), then
// the drawing surface exists.
void startGame(engine::Size framePixels) {
    JNI_OnLoad(nullptr, nullptr);
    Java_com_brackvale_wendlow_WendlowRenderer_nativeInit(nullptr, nullptr, jint(framePixels.width),
                                                         jint(framePixels.height));
}

void stopGame() { engine::Director::instance().reset(); }
