#pragma once
// The picture button's work, on every screen that has one: the scene as the window shows it,
// saved as "Image_Save.png" in the writable folder, and the white flash and shutter that tell the
// child a picture was taken. The screen hides its controls around the capture itself.
namespace engine {
class Node;
}

namespace ScreenCapture {
// `scene` drawn whole, in window points; false when the picture could not be written.
bool saveScene(engine::Node* scene);
// The flash over the whole of `scene` (a screen's own layer may be drawn squashed).
void flash(engine::Node* scene);
}  // namespace ScreenCapture
