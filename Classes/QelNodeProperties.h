#pragma once
// The property vocabulary that the node wrappers share. Each wrapper inherits the groups that
// apply to its kind of node, so every name means the same thing wherever it exists and a wrapper
// without a group simply has no such operation.
#include <cstdint>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

// Position setters, single-coordinate getters, scale and hiding: every wrapper has these.
template <class N>
class QelPlacementOps {
public:
    static void applyPosition(N* node, float x, float y) { node->setPosition(x, y); }
    static void applyPositionX(N* node, float x) { node->setPosition(x, node->position().y); }
    static void applyPositionY(N* node, float y) { node->setPosition(node->position().x, y); }
    static float fetchPositionX(N* node) { return node->position().x; }
    static float fetchPositionY(N* node) { return node->position().y; }

    static void applyScale(N* node, float scale) { node->setScale(scale); }
    static void applyScaleX(N* node, float scale) { node->setScaleX(scale); }
    static void applyScaleY(N* node, float scale) { node->setScaleY(scale); }
    static float fetchScale(N* node) { return node->scale(); }
    static float fetchScaleX(N* node) { return node->scaleX(); }
    static float fetchScaleY(N* node) { return node->scaleY(); }

    static void applyHidden(N* node, bool hidden) { node->setVisible(!hidden); }
};

// The whole position as a point (menus have only the two coordinates).
template <class N>
class QelPositionFetch {
public:
    static engine::Vec2 fetchPosition(N* node) { return node->position(); }
};

// Degrees, clockwise (image menu items have no rotation operations).
template <class N>
class QelRotationOps {
public:
    static void applyRotation(N* node, float degrees) { node->setRotation(degrees); }
    static float fetchRotation(N* node) { return node->rotation(); }
};

// Tag, actions, anchor and child order: everything but particle systems.
template <class N>
class QelNodeOps {
public:
    static void applyTag(N* node, int tag) { node->setTag(tag); }
    static int fetchTag(N* node) { return node->tag(); }
    static engine::Action* applyAction(N* node, engine::Action* action) {
        return node->runAction(action);
    }
    static unsigned fetchRunAction(N* node) { return unsigned(node->numberOfRunningActions()); }
    static void applyAnchorPoint(N* node, float x, float y) { node->setAnchorPoint({x, y}); }
    static void applyReorder(N* node, engine::Node* child, int z) { node->reorderChild(child, z); }
};

// Opacity, anchor placement, plain children and content size: sprites, menus and menu items.
template <class N>
class QelContentOps {
public:
    // Alpha comes as a float 0–255 and is cut toward zero to the node's 8-bit opacity.
    static void applyAlpha(N* node, float alpha) {
        const float clamped = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
        node->setOpacity(std::uint8_t(clamped));
    }
    static float fetchAlpha(N* node) { return float(node->opacity()); }
    // The flag says whether the anchor is honoured, hence the negation.
    static void applyIgnoreAnchorePoint(N* node, bool flag) {
        node->setIgnoreAnchorPointForPosition(!flag);
    }
    static bool fetchIgnoreAnchorePoint(N* node) { return node->ignoresAnchorPointForPosition(); }
    static void addObject(N* node, engine::Node* child) { node->addChild(child, 0); }
    static float fetchWidth(N* node) { return node->contentSize().width; }
    static float fetchHeight(N* node) { return node->contentSize().height; }
};
