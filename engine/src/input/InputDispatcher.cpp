#include "engine/InputDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// Nodes in the order they are drawn: children below z 0, the node, the other children.
void collectInDrawingOrder(Node* node, std::vector<Node*>& out) {
    const std::vector<Node*>& children = node->children();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->zOrder() < 0; ++i)
        collectInDrawingOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) collectInDrawingOrder(children[i], out);
}

// A handler to call later, kept alive meanwhile. A target that stops running before its turn
// (an earlier handler removed it) is skipped.
struct Target {
    RefPtr<Node> node;
    bool wasRunning = false;
    bool stillThere() const { return !wasRunning || node->isRunning(); }
};

// What one delivery works with, kept from event to event so that touches allocate nothing once
// the buffers have grown.
struct Scratch {
    std::vector<Node*> drawn;
    std::vector<Target> found;
    TouchSet touches;
};

// Nodes of type T under `scene` that pass `wanted`, top-most first, into `scratch.found`.
template <class T, class Predicate>
void topMostFirst(Scene* scene, Predicate wanted, Scratch& scratch) {
    scratch.drawn.clear();
    scratch.found.clear();
    collectInDrawingOrder(scene, scratch.drawn);
    for (auto it = scratch.drawn.rbegin(); it != scratch.drawn.rend(); ++it) {
        auto* node = dynamic_cast<T*>(*it);
        if (node && wanted(*node)) scratch.found.push_back({RefPtr<Node>(node), node->isRunning()});
    }
    scratch.drawn.clear();
}

// Calls `use` with each found node of type T still there, then lets them go.
template <class T, class Use>
void forEachFound(Scratch& scratch, Use use) {
    for (const Target& target : scratch.found)
        if (target.stillThere() && use(static_cast<T&>(*target.node))) break;
    scratch.found.clear();
}

bool isInputBlocked(Scene* scene) { return !scene || Director::instance().inTransition(); }

// The layer's handler for a phase.
void callLayer(Layer& layer, TouchPhase phase, const TouchSet& touches) {
    switch (phase) {
        case TouchPhase::Began: return layer.touchesBegan(touches);
        case TouchPhase::Moved: return layer.touchesMoved(touches);
        case TouchPhase::Ended: return layer.touchesEnded(touches);
        case TouchPhase::Cancelled: return layer.touchesCancelled(touches);
    }
}

}  // namespace

// A finger in flight. When a menu claimed it, `item` is the menu's item under the finger now.
struct Finger {
    int id = 0;
    RefPtr<Touch> touch;
    RefPtr<Menu> menu;
    RefPtr<MenuItem> item;

    void showOver(MenuItem* now) {
        if (now == item.get()) return;
        if (item) item->unselect();
        item = RefPtr<MenuItem>(now);
        if (item) item->select();
    }
    // The claiming menu's item under the finger, if the menu still takes touches.
    MenuItem* menuItemUnder() const {
        if (!menu->isRunning() || !menu->acceptsTouches()) return nullptr;
        return menu->itemAt(touch->location());
    }
};

struct InputDispatcher::Impl {
    std::vector<Finger> fingers;
    Scratch scratch;

    std::vector<Finger>::iterator find(int id) {
        return std::find_if(fingers.begin(), fingers.end(),
                            [id](const Finger& f) { return f.id == id; });
    }
    void began(Scene* scene, const InputEvent& event);
    void followUp(Scene* scene, const InputEvent& event);
};

namespace {

// Visibility does not matter here: a hidden layer that enabled touches still hears them.
void deliverToLayers(Scene* scene, TouchPhase phase, Touch* touch, Scratch& scratch) {
    topMostFirst<Layer>(
        scene,
        [](const Layer& layer) {
            return layer.isTouchEnabled() && !dynamic_cast<const Menu*>(&layer);
        },
        scratch);
    // A handler may keep what it is given: the set is rebuilt for every delivery.
    scratch.touches.assign(1, touch);
    forEachFound<Layer>(scratch, [&](Layer& layer) {
        callLayer(layer, phase, scratch.touches);
        return false;
    });
}

void deliverBackKey(Scene* scene, Scratch& scratch) {
    topMostFirst<Layer>(
        scene, [](const Layer& layer) { return layer.isKeypadEnabled(); }, scratch);
    forEachFound<Layer>(scratch, [](Layer& layer) {
        layer.keyBackClicked();
        return false;
    });
}

// The top-most menu with an item under the touch claims it.
bool claimByMenu(Scene* scene, Finger& finger, Scratch& scratch) {
    topMostFirst<Menu>(
        scene, [](const Menu& menu) { return menu.acceptsTouches(); }, scratch);
    const Vec2 where = finger.touch->location();
    bool claimed = false;
    forEachFound<Menu>(scratch, [&](Menu& menu) {
        MenuItem* item = menu.itemAt(where);
        if (!item) return false;
        finger.menu = RefPtr<Menu>(&menu);
        finger.showOver(item);
        return claimed = true;
    });
    return claimed;
}

// The finger lifted (or was taken away): the item under it fires only on a real release.
void finishClaim(Finger& finger, TouchPhase phase, bool blocked) {
    RefPtr<MenuItem> fired(phase == TouchPhase::Ended && !blocked ? finger.menuItemUnder()
                                                                  : nullptr);
    finger.showOver(nullptr);
    if (fired) fired->activate();
}

}  // namespace

void InputDispatcher::Impl::began(Scene* scene, const InputEvent& event) {
    auto stale = find(event.id);
    if (stale != fingers.end()) {
        stale->showOver(nullptr);
        fingers.erase(stale);
    }
    // A finger put down while input is blocked is ignored for its whole life.
    if (isInputBlocked(scene)) return;
    Finger finger;
    finger.id = event.id;
    finger.touch = RefPtr<Touch>(Touch::create(event.id, event.view));
    const bool claimed = claimByMenu(scene, finger, scratch);
    fingers.push_back(finger);
    if (!claimed) deliverToLayers(scene, TouchPhase::Began, finger.touch.get(), scratch);
}

void InputDispatcher::Impl::followUp(Scene* scene, const InputEvent& event) {
    auto it = find(event.id);
    if (it == fingers.end()) return;  // never seen to begin, or forgotten by reset()
    it->touch->moveTo(event.view);
    const bool blocked = isInputBlocked(scene);
    if (event.phase == TouchPhase::Moved) {
        if (it->menu) {
            it->showOver(blocked ? nullptr : it->menuItemUnder());
            return;
        }
        // Handlers may reset the dispatcher: hold the touch, not the list entry.
        RefPtr<Touch> touch = it->touch;
        if (!blocked) deliverToLayers(scene, event.phase, touch.get(), scratch);
        return;
    }
    Finger finger = std::move(*it);
    fingers.erase(it);
    if (finger.menu)
        finishClaim(finger, event.phase, blocked);
    else if (!blocked)
        deliverToLayers(scene, event.phase, finger.touch.get(), scratch);
}

InputDispatcher& InputDispatcher::instance() {
    // The director is made first so that it outlives the dispatcher at exit.
    Director& director = Director::instance();
    static InputDispatcher dispatcher;
    director.addFrameListener(&dispatcher);
    return dispatcher;
}

InputDispatcher::InputDispatcher() = default;

InputDispatcher::~InputDispatcher() { Director::instance().removeFrameListener(this); }

void InputDispatcher::queueInput(const InputEvent& event) {
    std::lock_guard lock(queueMutex_);
    queued_.push_back(event);
}

void InputDispatcher::deliverInput(Scene* running) {
    {
        std::lock_guard lock(queueMutex_);
        std::swap(queued_, delivering_);
    }
    for (const InputEvent& event : delivering_)
        if (running && !Director::instance().inTransition()) dispatch(running, event);
    delivering_.clear();
}

void InputDispatcher::reset() {
    forgetTouches();
    std::lock_guard lock(queueMutex_);
    queued_.clear();
}

void InputDispatcher::forgetTouches() {
    if (!impl_) return;
    for (Finger& finger : impl_->fingers) finger.showOver(nullptr);
    impl_->fingers.clear();
}

std::size_t InputDispatcher::fingerCount() const { return impl_ ? impl_->fingers.size() : 0; }

Vec2 InputDispatcher::fingerLocation(std::size_t index) const {
    return impl_->fingers.at(index).touch->location();
}

void InputDispatcher::dispatch(Scene* scene, const InputEvent& event) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    if (event.kind == InputEvent::Kind::BackKey) {
        if (!isInputBlocked(scene)) deliverBackKey(scene, impl_->scratch);
        return;
    }
    if (event.phase == TouchPhase::Began)
        impl_->began(scene, event);
    else
        impl_->followUp(scene, event);
}

}  // namespace engine
