/*
 * Groups menu items in a layer placed at the window's centre and finds the item under a point. The
 * input dispatcher asks acceptsTouches() first and then itemAt() to decide which menu claims a
 * touch.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/MenuItem.h"

namespace engine {

Menu::Menu() {
    const Size window = Director::instance().windowSize();
    setPosition(window.width / 2, window.height / 2);
    setTouchEnabled(true);
}

Menu* Menu::create() { return makeAutoreleased<Menu>(); }

Menu* Menu::create(MenuItem* item) { return createWithItems({item}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* menu = create();
    // Null entries are skipped, so create(nullptr) gives an empty menu.
    for (MenuItem* item : items)
        if (item) menu->addItem(item);
    return menu;
}

void Menu::addItem(MenuItem* item) { addChild(item); }

bool Menu::acceptsTouches() const { return isTouchEnabled() && enabled_ && isVisibleInTree(); }

MenuItem* Menu::itemAt(Vec2 world) const {
    const std::vector<Node*>& items = children();
    // Later children are drawn on top, so the search runs backwards and the top-most usable item
    // wins an overlap.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world))
            return item;
    }
    return nullptr;
}

}  // namespace engine
