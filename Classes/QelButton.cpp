/*
 * Builds menus from items and lays their children out in a centred row or column. The layout
 * methods first add up the scaled sizes and the padding, then start half of that total from the
 * menu's origin and place one child after another. They set positions once, so call them again
 * after adding or resizing items.
 */
#include "QelButton.h"

namespace {

constexpr float kDefaultPadding = 5;

float scaledWidth(const engine::Node* node) { return node->contentSize().width * node->scaleX(); }
float scaledHeight(const engine::Node* node) { return node->contentSize().height * node->scaleY(); }

// Total extent of the children along one axis, with the padding between neighbours.
template <class Extent>
float totalExtent(const std::vector<engine::Node*>& items, float padding, Extent extent) {
    float total = 0;
    for (const engine::Node* item : items) total += extent(item);
    // The empty case is handled apart because size() - 1 is unsigned and would wrap to a huge
    // number.
    return items.empty() ? 0 : total + padding * float(items.size() - 1);
}

}  // namespace

QelButton* QelButton::attached(engine::MenuItem* item, engine::Node* parent) {
    QelButton* menu = engine::makeAutoreleased<QelButton>();
    // A null item gives an empty menu, but parent must not be null.
    if (item) menu->addItem(item);
    parent->addChild(menu, 0);
    return menu;
}

QelButton* QelButton::btnAddWithArray(engine::ObjectArray* items) {
    QelButton* menu = engine::makeAutoreleased<QelButton>();
    if (!items) return menu;
    for (const engine::RefPtr<engine::Object>& entry : items->objects())
        if (auto* item = dynamic_cast<engine::MenuItem*>(entry.get())) menu->addItem(item);
    return menu;
}

void QelButton::applyEnabled(engine::Menu* menu, bool enabled) { menu->setEnabled(enabled); }
bool QelButton::fetchEnable(engine::Menu* menu) { return menu->isEnabled(); }
void QelButton::applyTouchEnabled(engine::Menu* menu, bool enabled) {
    menu->setTouchEnabled(enabled);
}
bool QelButton::fetchTouchEnable(engine::Menu* menu) { return menu->isTouchEnabled(); }

void QelButton::alignItemsHorizontallyWithPadding(engine::Menu* menu, float padding) {
    const std::vector<engine::Node*>& items = menu->children();
    // Two items 40 and 60 wide with padding 5 total 105, so x starts at -52.5. The items are
    // placed at -32.5 and 22.5.
    float x = -totalExtent(items, padding, scaledWidth) / 2;
    for (engine::Node* item : items) {
        const float width = scaledWidth(item);
        item->setPosition(x + width / 2, 0);
        x += width + padding;
    }
}

void QelButton::alignItemsHorizontally(engine::Menu* menu) {
    alignItemsHorizontallyWithPadding(menu, kDefaultPadding);
}

void QelButton::alignItemsVerticallyWithPadding(engine::Menu* menu, float padding) {
    const std::vector<engine::Node*>& items = menu->children();
    // Starts at the top and works down, so the first child ends up highest.
    float y = totalExtent(items, padding, scaledHeight) / 2;
    for (engine::Node* item : items) {
        const float height = scaledHeight(item);
        item->setPosition(0, y - height / 2);
        y -= height + padding;
    }
}

void QelButton::alignItemsVertically(engine::Menu* menu) {
    alignItemsVerticallyWithPadding(menu, kDefaultPadding);
}
