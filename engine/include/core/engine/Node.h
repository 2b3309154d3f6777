#pragma once
// The scene-graph node: a transform, a look (visibility, opacity, tint), children drawn in
// z-order, and the actions and timers that belong to it.
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {

class Action;
class NodeGrid;
class Renderer;

constexpr int kNoTag = -1;

class Node : public Object {
    friend ObjectMaker;

public:
    static Node* create();
    ~Node() override;

    // --- tree ---
    void addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }
    void addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kNoTag); }
    virtual void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // A reorder counts as a new arrival among equal z-orders.
    void reorderChild(Node* child, int z);
    Node* parent() const { return parent_; }
    // Children in drawing order: ascending z, then order of arrival.
    const std::vector<Node*>& children() const;
    Node* childByTag(int tag) const;
    Node* childByName(const std::string& name) const;

    // --- geometry ---
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The uniform scale; meaningful when both axes agree.
    float scale() const { return scaleX_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size size);

    const AffineTransform& nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The content rectangle taken into the parent's space (for invisible nodes too).
    Rect boundingBox() const;

    // --- look ---
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // True when this node and every ancestor are visible.
    bool isVisibleInTree() const;
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }
    // When set, children multiply their own opacity / colour by this node's.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    bool cascadesColor() const { return cascadeColor_; }
    // Opacity and colour as drawn, after any cascade from the parents.
    std::uint8_t displayedOpacity() const;
    Color3B displayedColor() const;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int zOrder() const { return zOrder_; }
    unsigned orderOfArrival() const { return arrival_; }

    // --- life in the running scene ---
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the actions and timers of this node and of all its descendants.
    virtual void cleanup();

    // --- actions ---
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- timers ---
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        T* self = static_cast<T*>(this);
        scheduleKeyed(
            CallbackKey::of(self, method), [self, method](float dt) { (self->*method)(dt); },
            interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unscheduleKeyed(CallbackKey::of(static_cast<T*>(this), method));
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduledKeyed(CallbackKey::of(static_cast<const T*>(this), method));
    }
    bool isScheduledKeyed(const CallbackKey& key) const;
    void scheduleKeyed(const CallbackKey& key, TimerFunction function, float interval,
                       unsigned repeat, float delay);
    void unscheduleKeyed(const CallbackKey& key);
    void unscheduleAllCallbacks();
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // Freezes or resumes this node's timers and actions together.
    void pause();
    void resume();

    // --- drawing ---
    // Draws this node and its children; parentWorld is the parent's node-to-world transform.
    virtual void visit(Renderer& renderer, const AffineTransform& parentWorld,
                       std::uint8_t parentOpacity, Color3B parentColor);
    // Draws only this node's own content, with its world transform.
    virtual void draw(Renderer& renderer, const AffineTransform& world, Color4B tint) {}
    // Grid effects draw the node through a deformed grid. The node keeps (retains) the last grid
    // it was given until another one replaces it or null clears it.
    void setGrid(NodeGrid* grid);
    NodeGrid* grid() const { return grid_.get(); }

    // --- description, for the runner's dump ---
    virtual const char* kindName() const { return "Node"; }
    // Appends kind-specific fields, each with a leading space (image="…", text="…").
    virtual void describeExtra(std::string& out) const {}

protected:
    Node();

    void markTransformDirty() { transformDirty_ = true; }

private:
    void sortChildrenIfNeeded() const;
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    // Each retained from addChild to its removal; plain pointers because children() hands the
    // list itself to every walk of the tree.
    mutable std::vector<Node*> children_;
    mutable bool childrenUnsorted_ = false;

    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Vec2 anchor_;
    Size size_;
    bool ignoreAnchor_ = false;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_ = kWhite;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    int tag_ = kNoTag;
    std::string name_;
    int zOrder_ = 0;
    unsigned arrival_ = 0;
    bool running_ = false;
    RefPtr<NodeGrid> grid_;
};

}  // namespace engine
