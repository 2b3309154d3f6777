/*
 * Draws a scene into a picture as large as the window and writes it to a file; separately, covers
 * a scene with white that fades out in 0.35 s.
 */
#include "ScreenCapture.h"

#include "DesignSpace.h"
#include "QelFade.h"
#include "QelLayer.h"
#include "QelSound.h"
#include "SoundSwitches.h"
#include "engine/RenderTexture.h"

using namespace engine;

namespace {
constexpr float kFlashSeconds = 0.35f;
}  // namespace

bool ScreenCapture::saveScene(Node* scene) {
    const DesignSpace d = DesignSpace::current();
    RenderTexture* picture = RenderTexture::create(int(d.width), int(d.height));
    picture->setPosition(d.width / 2, d.height / 2);
    // Only what is drawn between begin and end lands in the picture.
    picture->begin();
    picture->render(scene);
    picture->end();
    return picture->saveToFile("Image_Save.png");
}

void ScreenCapture::flash(Node* scene) {
    if (soundIsOn()) QelSound::playEffect("Shutter.m4a");
    ColorLayer* flash = QelLayer::layerAdd(scene, 255, 255, 255, 255);
    QelLayer::applyAction(flash, QelFadeOut::applyFadeOut(kFlashSeconds));
}
