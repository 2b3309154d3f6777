#pragma once
// A layer of menu items. The input dispatcher asks menus first: the top-most menu whose enabled,
// visible item is under a touch that begins claims the touch, and no layer sees it.
//
// A new menu sits at the window's centre and, like any layer, ignores its anchor for placement,
// so its origin is its position: an item at (0, 0) appears exactly at the menu's position.
#include <vector>

#include "engine/Layer.h"

namespace engine {

class MenuItem;

class Menu : public Layer {
    friend ObjectMaker;

public:
    static Menu* create();
    static Menu* create(MenuItem* item);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);

    void addItem(MenuItem* item);

    // A disabled menu ignores every touch. Touch registration (setTouchEnabled) is separate and
    // on by default.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Whether the menu takes part in touch handling at all right now.
    bool acceptsTouches() const;

    // The top-most enabled, visible item under a window point, or null.
    MenuItem* itemAt(Vec2 world) const;

    const char* kindName() const override { return "Menu"; }

protected:
    Menu();

private:
    bool enabled_ = true;
};

}  // namespace engine
