/*
 * Builds menu items from image files and, through its base groups, gives them the shared
 * placement, opacity and size operations. The overloads that take a target first make the item
 * with the matching plain overload, then pass it through withCallback, which sets the callback and
 * returns the same item. The other public operations are static and work on an item the caller
 * hands in, so the class holds no state.
 */
#pragma once
// Image menu items: a normal, a selected and an optional disabled image, and a member callback of
// the screen that receives the item when it is tapped.
#include <concepts>
#include <string>

#include "QelNodeProperties.h"
#include "engine/MenuItem.h"

class QelButtonImage : public QelPlacementOps<engine::MenuItem>,
                       public QelPositionFetch<engine::MenuItem>,
                       public QelNodeOps<engine::MenuItem>,
                       public QelContentOps<engine::MenuItem> {
public:
    // T comes from the target and U from the callback, so a callback declared in a base screen is
    // accepted: with D derived from B, &D::f has the type of a B member when only B declares f,
    // giving T = D and U = B.
    template <class T, class U>
    requires std::derived_from<T, U> && std::derived_from<U, engine::Object>
    static engine::MenuItem* imageAdd(const std::string& normal, const std::string& selected,
                                      T* target, void (U::*callback)(engine::Object*)) {
        return withCallback<U>(imageAdd(normal, selected), target, callback);
    }
    static engine::MenuItem* imageAdd(const std::string& normal, const std::string& selected);
    static engine::MenuItem* imageAdd(const std::string& normal, const std::string& selected,
                                      const std::string& disabled);
    template <class T, class U>
    requires std::derived_from<T, U> && std::derived_from<U, engine::Object>
    static engine::MenuItem* imageAdd(const std::string& normal, const std::string& selected,
                                      const std::string& disabled, T* target,
                                      void (U::*callback)(engine::Object*)) {
        return withCallback<U>(imageAdd(normal, selected, disabled), target, callback);
    }

    // Components 0–255, each cut to 8 bits.
    static void applyColor(engine::MenuItem* item, float red, float green, float blue);
    static void changeNormalImage(engine::MenuItem* item, const std::string& file);
    static void changeSelectedImage(engine::MenuItem* item, const std::string& file);
    static void applyEnabled(engine::MenuItem* item, bool enabled);
    static bool fetchEnable(engine::MenuItem* item);
    // True when the item is visible.
    static bool fetchHidden(engine::MenuItem* item);

private:
    template <class U>
    static engine::MenuItem* withCallback(engine::MenuItem* item, U* target,
                                          void (U::*callback)(engine::Object*)) {
        // A null item skips the callback and is returned as null.
        if (item) item->setCallback(target, callback);
        return item;
    }
};
