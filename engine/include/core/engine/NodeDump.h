#pragma once
// The runner's textual picture of a node tree: one node a line, two spaces of indent per depth.
#include <string>

#include "engine/Geometry.h"

namespace engine {

class Node;

std::string dumpNodeTree(const Node* root);
// Up to three decimals, trailing zeros dropped ("1.5", "-2", "0.333").
std::string formatNumber(float value);
// "(X,Y,W,H)" in those numbers.
std::string formatRect(const Rect& rect);

}  // namespace engine
