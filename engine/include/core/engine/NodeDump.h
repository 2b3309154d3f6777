#pragma once
// The runner's textual picture of a node tree: one node a line, two spaces of indent per depth.
#include <string>

#include "engine/Geometry.h"

namespace engine {

class Node;

std::string dumpNodeTree(const Node* root);
// What the runner's `dump` prints: first "View frame=(W,H) content=(X,Y,W,H)" (the frame in
// pixels and where the design area lies on it, from the bottom left), then the running scene's
// tree and the overlay's.
std::string dumpScreen();
// Up to three decimals, trailing zeros dropped ("1.5", "-2", "0.333").
std::string formatNumber(float value);
// "(X,Y,W,H)" in those numbers.
std::string formatRect(const Rect& rect);

}  // namespace engine
