/*
 * Keeps a tree of nodes with their geometry, look and life in the running scene. A parent holds a
 * reference on each child, and the child has a plain pointer back. Changes only set flags; the
 * transform and the child order are worked out when next needed. Entering and leaving the scene
 * passes down the tree and resumes or pauses the actions and timers, which live in the Director's
 * managers and not in the node. visit() draws the tree, handing transform, opacity and colour from
 * parent to child.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/actions/NodeGrid.h"

namespace engine {

namespace {
// Every add and reorder takes the next number, so equal z-orders keep their order of arrival.
unsigned gArrival = 0;
}  // namespace

Node* Node::create() { return makeAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    // The scheduler must forget this node before its memory goes, or a timer would call into a
    // dead object.
    Director::instance().scheduler().unscheduleAllFor(this);
    grid_.reset();
    // A child may be held elsewhere and outlive its parent, so its back pointer is cleared before
    // the reference is given up.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

// --- tree ---

void Node::addChild(Node* child, int z, int tag) {
    // A node has one parent at most: a child that still has one is refused and must be removed
    // there first.
    if (!child || child == this || child->parent_) return;
    child->retain();
    child->parent_ = this;
    child->zOrder_ = z;
    child->tag_ = tag;
    child->arrival_ = ++gArrival;
    child->markTransformDirty();
    children_.push_back(child);
    childrenUnsorted_ = true;
    // A child that joins a running node catches up on both entry hooks at once; otherwise it gets
    // them together with its parent.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // Exit hooks and cleanup run while the child is still linked, so they can reach the parent.
    // The release comes last because it may destroy the child.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(std::find(children_.begin(), children_.end(), child));
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

// An unknown tag gives null, which removeChild() ignores.
void Node::removeChildByTag(int tag, bool cleanup) { removeChild(childByTag(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = z;
    // The fresh number puts the child behind its siblings of equal z, even when its own z has not
    // changed.
    child->arrival_ = ++gArrival;
    childrenUnsorted_ = true;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenUnsorted_) return;
    // By z first, then by arrival: children with (z 1, arrival 5), (z 0, arrival 7) and (z 1,
    // arrival 3) end up with arrivals 7, 3, 5. As no two arrivals are equal, std::sort needs no
    // stability here.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenUnsorted_ = false;
}

const std::vector<Node*>& Node::children() const {
    // The caller gets the live list, not a copy: adding or removing a child while looping over it
    // invalidates the iterators.
    sortChildrenIfNeeded();
    return children_;
}

Node* Node::childByTag(int tag) const {
    // Looks at direct children only and does not sort first, so among equal tags the winner is the
    // one that stands first at the moment.
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::childByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// --- geometry ---

void Node::setPosition(Vec2 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    size_ = size;
    markTransformDirty();
}

const AffineTransform& Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    const Vec2 pivot = anchorPointInPoints();
    // With the anchor ignored the position is where the content's lower left corner sits;
    // rotation and scale still turn about the anchor.
    const Vec2 origin = ignoreAnchor_ ? position_ + pivot : position_;
    // Read from right to left: pivot to the origin, scale, rotate, move into place. With pivot
    // (50, 25), scale 2, no rotation and position (200, 100), the corner (0, 0) goes to (-50,
    // -25), then (-100, -50), then (100, 50). With the anchor ignored, origin is (250, 125) and
    // the corner lands on (150, 75).
    transform_ = AffineTransform::translation(origin.x, origin.y) *
                 AffineTransform::rotation(rotation_) * AffineTransform::scaling(scaleX_, scaleY_) *
                 AffineTransform::translation(-pivot.x, -pivot.y);
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor is multiplied on from the left, so the node's own transform applies first and
    // the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    // In the parent's coordinates, and from this node's own size alone: children that stick out
    // are not counted.
    return nodeToParentTransform().apply(Rect{0, 0, size_.width, size_.height});
}

// --- look ---

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

std::uint8_t Node::displayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    // The division rounds down: 128 under a parent shown at 128 gives 16384 / 255 = 64. The climb
    // ends at the first parent that does not cascade.
    return std::uint8_t(opacity_ * parent_->displayedOpacity() / 255);
}

Color3B Node::displayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    const Color3B p = parent_->displayedColor();
    return {std::uint8_t(color_.r * p.r / 255), std::uint8_t(color_.g * p.g / 255),
            std::uint8_t(color_.b * p.b / 255)};
}

// --- life in the running scene ---

void Node::onEnter() {
    // Set before the children enter: runAction() and the schedule calls read it to decide whether
    // to start paused.
    running_ = true;
    // Children may be added by a child's onEnter; index, don't iterate.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
    resume();
}

void Node::onEnterTransitionDidFinish() {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onExitTransitionDidStart();
}

void Node::onExit() {
    // Actions and timers stay in the managers, so a later onEnter() carries on with them; it is
    // cleanup() that removes them.
    pause();
    running_ = false;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

// --- actions ---

Action* Node::runAction(Action* action) {
    // Outside the running scene the action is added paused, and onEnter() sets it going. Timers
    // follow the same rule.
    Director::instance().actionManager().add(action, this, !running_);
    return action;
}

// Found by the action alone, so this works on whichever node the action runs.
void Node::stopAction(Action* action) { Director::instance().actionManager().remove(action); }

void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeByTag(tag, this); }

void Node::stopAllActions() { Director::instance().actionManager().removeAllFor(this); }

Action* Node::actionByTag(int tag) const {
    // findByTag() only compares the pointer, so casting the const away changes nothing in the
    // node.
    return Director::instance().actionManager().findByTag(tag, const_cast<Node*>(this));
}

std::size_t Node::numberOfRunningActions() const {
    return Director::instance().actionManager().runningCount(this);
}

// --- timers ---

void Node::scheduleKeyed(const CallbackKey& key, TimerFunction function, float interval,
                         unsigned repeat, float delay) {
    Director::instance().scheduler().schedule(key, std::move(function), interval, repeat, delay,
                                              !running_);
}

void Node::unscheduleKeyed(const CallbackKey& key) {
    Director::instance().scheduler().unschedule(key);
}

bool Node::isScheduledKeyed(const CallbackKey& key) const {
    return Director::instance().scheduler().isScheduled(key);
}

void Node::unscheduleAllCallbacks() { Director::instance().scheduler().unscheduleAllFor(this); }

void Node::scheduleUpdate() { Director::instance().scheduler().scheduleUpdate(this, !running_); }

void Node::unscheduleUpdate() { Director::instance().scheduler().unscheduleUpdate(this); }

void Node::pause() {
    Director::instance().scheduler().pauseTarget(this);
    Director::instance().actionManager().pauseTarget(this);
}

void Node::resume() {
    Director::instance().scheduler().resumeTarget(this);
    Director::instance().actionManager().resumeTarget(this);
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                 Color3B parentColor) {
    // Returning here hides the whole subtree, as the children are reached only through this call.
    if (!visible_) return;
    // When the grid reports true, the visit is done; on false the node is drawn the plain way
    // below.
    if (grid_ && grid_->visitThrough(*this, renderer, parentWorld, parentOpacity, parentColor))
        return;
    const AffineTransform world = parentWorld * nodeToParentTransform();
    const bool cascadedOpacity = parent_ && parent_->cascadeOpacity_;
    const bool cascadedColor = parent_ && parent_->cascadeColor_;
    // The same sums as in displayedOpacity() and displayedColor(), but with the parent's result
    // handed down, which saves a climb to the root for each node. A change to one must be made in
    // the other.
    const std::uint8_t opacity =
        cascadedOpacity ? std::uint8_t(opacity_ * parentOpacity / 255) : opacity_;
    const Color3B color = cascadedColor ? Color3B{std::uint8_t(color_.r * parentColor.r / 255),
                                                  std::uint8_t(color_.g * parentColor.g / 255),
                                                  std::uint8_t(color_.b * parentColor.b / 255)}
                                        : color_;
    sortChildrenIfNeeded();
    std::size_t i = 0;
    // The sort has put negative z first: a child at -1 is drawn behind this node's own content,
    // one at 0 or above in front of it.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(renderer, world, opacity, color);
    draw(renderer, world, Color4B{color.r, color.g, color.b, opacity});
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, opacity, color);
}

void Node::setGrid(NodeGrid* grid) { grid_ = grid; }

}  // namespace engine
