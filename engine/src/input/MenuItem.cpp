#include "engine/MenuItem.h"

#include "engine/NodeDump.h"
#include "engine/Sprite.h"
#include "engine/SpriteDump.h"

namespace engine {

namespace {
Sprite* spriteOrNull(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}
}  // namespace

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

MenuItem::~MenuItem() = default;

MenuItem* MenuItem::create(const std::string& normal, const std::string& selected,
                           const std::string& disabled) {
    MenuItem* item = makeAutoreleased<MenuItem>();
    item->setNormalImage(spriteOrNull(normal));
    item->setSelectedImage(spriteOrNull(selected));
    item->setDisabledImage(spriteOrNull(disabled));
    return item;
}

MenuItem* MenuItem::create(const std::string& normal, const std::string& selected, Object* target,
                           MenuCallback callback) {
    MenuItem* item = create(normal, selected);
    item->setCallback(target, std::move(callback));
    return item;
}

void MenuItem::setCallback(Object* target, MenuCallback callback) {
    target_ = target;
    callback_ = std::move(callback);
}

void MenuItem::setNormalImage(Sprite* image) {
    normal_ = image;
    setContentSize(image ? image->contentSize() : Size{});
}

void MenuItem::setSelectedImage(Sprite* image) { selected_ = image; }

void MenuItem::setDisabledImage(Sprite* image) { disabled_ = image; }

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may clean this item up or replace its callback: keep both alive for the call.
    RefPtr<Object> self(this);
    RefPtr<Object> target = target_;
    MenuCallback callback = callback_;
    callback(this);
}

bool MenuItem::containsWorldPoint(Vec2 world) const {
    const Size size = contentSize();
    return Rect{0, 0, size.width, size.height}.containsPoint(convertToNodeSpace(world));
}

void MenuItem::cleanup() {
    Node::cleanup();
    target_.reset();
    callback_ = nullptr;
}

Sprite* MenuItem::imageToShow() const {
    if (!enabled_ && disabled_) return disabled_.get();
    if (enabled_ && isSelected_ && selected_) return selected_.get();
    return normal_.get();
}

void MenuItem::draw(Renderer& renderer, const AffineTransform& world, Color4B tint) {
    // The images are drawn in the item's space rather than as children, so that children the game
    // adds (captions) always come on top and the node tree shows only what the game built.
    if (Sprite* image = imageToShow()) image->draw(renderer, world, tint);
}

void MenuItem::describeExtra(std::string& out) const { describeImage(imageToShow(), out); }

}  // namespace engine
