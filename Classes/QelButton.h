#pragma once
// Menus: the touch-handling layer that holds menu items. The game puts each button in a menu of
// its own, so btnAdd takes exactly one item; extra items after it are accepted and ignored.
#include <concepts>

#include "QelNodeProperties.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ObjectArray.h"

class QelButton : public engine::Menu,
                  public QelPlacementOps<engine::Menu>,
                  public QelRotationOps<engine::Menu>,
                  public QelNodeOps<engine::Menu>,
                  public QelContentOps<engine::Menu> {
public:
    template <std::convertible_to<engine::MenuItem*>... Ignored>
    static QelButton* btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y,
                             Ignored...) {
        QelButton* menu = btnAdd(item, parent);
        menu->setPosition(x, y);
        return menu;
    }
    // The menu keeps the position a new menu gets (the window's centre).
    template <std::convertible_to<engine::MenuItem*>... Ignored>
    static QelButton* btnAdd(engine::MenuItem* item, engine::Node* parent, Ignored...) {
        return attached(item, parent);
    }
    template <std::convertible_to<engine::MenuItem*>... Ignored>
    static QelButton* btnAdd(engine::Node* parent, engine::MenuItem* item, Ignored...) {
        return attached(item, parent);
    }
    // Every menu item of the array; not attached.
    static QelButton* btnAddWithArray(engine::ObjectArray* items);

    static void applyEnabled(engine::Menu* menu, bool enabled);
    static bool fetchEnable(engine::Menu* menu);
    static void applyTouchEnabled(engine::Menu* menu, bool enabled);
    static bool fetchTouchEnable(engine::Menu* menu);

    // One row (or column) of the items, centred on the menu's origin.
    static void alignItemsHorizontallyWithPadding(engine::Menu* menu, float padding);
    static void alignItemsHorizontally(engine::Menu* menu);
    static void alignItemsVerticallyWithPadding(engine::Menu* menu, float padding);
    static void alignItemsVertically(engine::Menu* menu);
    void alignItemsHorizontallyWithPadding(float padding) {
        alignItemsHorizontallyWithPadding(this, padding);
    }
    void alignItemsHorizontally() { alignItemsHorizontally(this); }
    void alignItemsVerticallyWithPadding(float padding) {
        alignItemsVerticallyWithPadding(this, padding);
    }
    void alignItemsVertically() { alignItemsVertically(this); }

private:
    static QelButton* attached(engine::MenuItem* item, engine::Node* parent);
};
