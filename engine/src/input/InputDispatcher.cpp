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
template <class T>
struct Target {
    RefPtr<T> node;
    bool wasRunning = false;
    bool stillThere() const { return !wasRunning || node->isRunning(); }
};

// Nodes of type T under `scene` that pass `wanted`, top-most first.
template <class T, class Predicate>
std::vector<Target<T>> topMostFirst(Scene* scene, Predicate wanted) {
    std::vector<Node*> drawn;
    collectInDrawingOrder(scene, drawn);
    std::vector<Target<T>> found;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        auto* node = dynamic_cast<T*>(*it);
        if (node && wanted(*node)) found.push_back({RefPtr<T>(node), node->isRunning()});
    }
    return found;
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

    std::vector<Finger>::iterator find(int id) {
        return std::find_if(fingers.begin(), fingers.end(),
                            [id](const Finger& f) { return f.id == id; });
    }
    void began(Scene* scene, const InputEvent& event);
    void followUp(Scene* scene, const InputEvent& event);
};

namespace {

// Visibility does not matter here: a hidden layer that enabled touches still hears them.
void deliverToLayers(Scene* scene, TouchPhase phase, Touch* touch) {
    auto layers = topMostFirst<Layer>(scene, [](const Layer& layer) {
        return layer.isTouchEnabled() && !dynamic_cast<const Menu*>(&layer);
    });
    const TouchSet touches{touch};
    for (const auto& layer : layers)
        if (layer.stillThere()) callLayer(*layer.node, phase, touches);
}

void deliverBackKey(Scene* scene) {
    auto layers =
        topMostFirst<Layer>(scene, [](const Layer& layer) { return layer.isKeypadEnabled(); });
    for (const auto& layer : layers)
        if (layer.stillThere()) layer.node->keyBackClicked();
}

// The top-most menu with an item under the touch claims it.
bool claimByMenu(Scene* scene, Finger& finger) {
    auto menus = topMostFirst<Menu>(scene, [](const Menu& menu) { return menu.acceptsTouches(); });
    const Vec2 where = finger.touch->location();
    for (const auto& menu : menus) {
        if (MenuItem* item = menu.node->itemAt(where)) {
            finger.menu = menu.node;
            finger.showOver(item);
            return true;
        }
    }
    return false;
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
    const bool claimed = claimByMenu(scene, finger);
    fingers.push_back(finger);
    if (!claimed) deliverToLayers(scene, TouchPhase::Began, finger.touch.get());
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
        if (!blocked) deliverToLayers(scene, event.phase, touch.get());
        return;
    }
    Finger finger = std::move(*it);
    fingers.erase(it);
    if (finger.menu)
        finishClaim(finger, event.phase, blocked);
    else if (!blocked)
        deliverToLayers(scene, event.phase, finger.touch.get());
}

InputDispatcher::~InputDispatcher() { delete impl_; }

void InputDispatcher::reset() {
    if (!impl_) return;
    for (Finger& finger : impl_->fingers) finger.showOver(nullptr);
    impl_->fingers.clear();
}

std::size_t InputDispatcher::fingerCount() const { return impl_ ? impl_->fingers.size() : 0; }

Vec2 InputDispatcher::fingerLocation(std::size_t index) const {
    return impl_->fingers.at(index).touch->location();
}

void InputDispatcher::dispatch(Scene* scene, const InputEvent& event) {
    if (!impl_) impl_ = new Impl;
    if (event.kind == InputEvent::Kind::BackKey) {
        if (!isInputBlocked(scene)) deliverBackKey(scene);
        return;
    }
    if (event.phase == TouchPhase::Began)
        impl_->began(scene, event);
    else
        impl_->followUp(scene, event);
}

}  // namespace engine
