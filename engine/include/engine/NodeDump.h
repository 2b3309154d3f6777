#pragma once
// The runner's textual picture of a node tree: one node a line, two spaces of indent per depth.
#include <string>

namespace engine {

class Node;
class Sprite;

std::string dumpNodeTree(const Node* root);
// Appends ` image="F"` for what the sprite draws now: the file of its current texture, with
// ` frame=(X,Y,W,H)` (texture pixels) when it draws only a region of it, "(pixels)" for a
// texture made from pixels rather than a file; a sprite without a texture (a missing file) keeps
// the name it was given.
void describeImage(const Sprite* sprite, std::string& out);
// Up to three decimals, trailing zeros dropped ("1.5", "-2", "0.333").
std::string formatNumber(float value);

}  // namespace engine
