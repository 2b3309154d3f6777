#pragma once
// The runner's textual picture of a node tree: one node a line, two spaces of indent per depth.
#include <string>

namespace engine {

class Node;

std::string dumpNodeTree(const Node* root);
// Up to three decimals, trailing zeros dropped ("1.5", "-2", "0.333").
std::string formatNumber(float value);

}  // namespace engine
