#pragma once
// The image part of a sprite's line in the runner's node dump (see NodeDump.h).
#include <string>

namespace engine {

class Sprite;

// Appends ` image="F"` for what the sprite draws now: the file of its current texture, with
// ` frame=(X,Y,W,H)` (texture pixels) when it draws only a region of it, "(pixels)" for a
// texture made from pixels rather than a file; a sprite without a texture (a missing file) keeps
// the name it was given.
void describeImage(const Sprite* sprite, std::string& out);

}  // namespace engine
