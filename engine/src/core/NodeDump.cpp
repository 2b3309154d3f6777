/*
 * Writes a node tree as text, one line per node, with two spaces of indent for each level. Numbers
 * are shortened on the way, so tiny rounding differences mostly do not show.
 */
#include "engine/NodeDump.h"

#include <cmath>
#include <cstdio>

#include "engine/Node.h"

namespace engine {

std::string formatNumber(float value) {
    // The longest float takes a sign, 39 digits, the point and three decimals, which fits with the
    // end mark.
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", double(value));
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the loop above, so 100.000 becomes 100 and not 1. Likewise 1.500 gives 1.5,
    // and -0.0001 goes from -0.000 to -0 and then to 0.
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// Appended piece by piece: g++ 12 at -O3 sees a false overlap (-Wrestrict) in "(" + string.
std::string formatRect(const Rect& r) {
    std::string text = "(";
    for (float value : {r.minX(), r.minY(), r.size.width, r.size.height}) {
        if (text.size() > 1) text += ',';
        text += formatNumber(value);
    }
    text += ')';
    return text;
}

namespace {

void dumpInto(const Node* node, int depth, std::string& out) {
    out.append(std::size_t(depth) * 2, ' ');
    out += node->kindName();
    out += " name=\"" + node->name() + "\"";
    node->describeExtra(out);
    const Size size = node->contentSize();
    const Rect content{0, 0, size.width, size.height};
    out +=
        " pos=(" + formatNumber(node->position().x) + "," + formatNumber(node->position().y) + ")";
    out += " box=" + formatRect(node->boundingBox());
    // The box above is in the parent's coordinates; this one goes through all ancestors.
    out += " world=" + formatRect(node->nodeToWorldTransform().apply(content));
    out += " scale=(" + formatNumber(node->scaleX()) + "," + formatNumber(node->scaleY()) + ")";
    out += " rot=" + formatNumber(node->rotation());
    out += " z=" + std::to_string(node->zOrder());
    out += " vis=" + std::to_string(node->isVisible() ? 1 : 0);
    out += " alpha=" + std::to_string(node->opacity());
    out += " tag=" + std::to_string(node->tag());
    out += '\n';
    // children() sorts first, so siblings are listed from back to front.
    for (const Node* child : node->children()) dumpInto(child, depth + 1, out);
}

}  // namespace

std::string dumpNodeTree(const Node* root) {
    std::string out;
    if (root) dumpInto(root, 0, out);
    return out;
}

}  // namespace engine
