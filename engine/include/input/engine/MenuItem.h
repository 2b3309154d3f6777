#pragma once
// A button made of images: a normal, a selected and an optional disabled image, drawn in the
// item's own space, and a callback that receives the item when a tap ends on it.
//
// The callback's target is retained while the item lives in a screen; cleaning the item up (its
// screen is discarded) lets the target go, so an owner that holds its own buttons is no cycle.
#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {

class Sprite;

using MenuCallback = std::function<void(Object* sender)>;

class MenuItem : public Node {
    friend ObjectMaker;

public:
    // Any of the files may be empty; a missing disabled image falls back to the normal one.
    static MenuItem* create(const std::string& normal, const std::string& selected,
                            const std::string& disabled = {});
    template <class T>
    static MenuItem* create(const std::string& normal, const std::string& selected, T* target,
                            void (T::*method)(Object*)) {
        return create(normal, selected, std::string{}, target, method);
    }
    template <class T>
    static MenuItem* create(const std::string& normal, const std::string& selected,
                            const std::string& disabled, T* target, void (T::*method)(Object*)) {
        MenuItem* item = create(normal, selected, disabled);
        item->setCallback(target, method);
        return item;
    }
    // `target` (may be null) is kept alive for the callback.
    static MenuItem* create(const std::string& normal, const std::string& selected, Object* target,
                            MenuCallback callback);
    ~MenuItem() override;

    template <class T>
    void setCallback(T* target, void (T::*method)(Object*)) {
        setCallback(target, [target, method](Object* sender) { (target->*method)(sender); });
    }
    // `target`, when given, is kept alive as long as the callback may run.
    void setCallback(Object* target, MenuCallback callback);
    void setCallback(MenuCallback callback) { setCallback(nullptr, std::move(callback)); }

    void setNormalImage(Sprite* image);
    void setSelectedImage(Sprite* image);
    void setDisabledImage(Sprite* image);
    Sprite* normalImage() const { return normal_.get(); }
    Sprite* selectedImage() const { return selected_.get(); }
    Sprite* disabledImage() const { return disabled_.get(); }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Finger down on the item, finger slid off it, tap finished on it.
    void select() { isSelected_ = true; }
    void unselect() { isSelected_ = false; }
    bool isSelected() const { return isSelected_; }
    // Runs the callback with the item as argument, when enabled.
    void activate();

    // Whether a window point falls on the item as it is drawn (its whole world transform).
    bool containsWorldPoint(Vec2 world) const;

    void cleanup() override;
    void draw(Renderer& renderer, const AffineTransform& world, Color4B tint) override;
    const char* kindName() const override { return "MenuItem"; }
    void describeExtra(std::string& out) const override;

protected:
    MenuItem();

private:
    Sprite* imageToShow() const;

    RefPtr<Sprite> normal_;
    RefPtr<Sprite> selected_;
    RefPtr<Sprite> disabled_;
    RefPtr<Object> target_;
    MenuCallback callback_;
    bool enabled_ = true;
    bool isSelected_ = false;
};

}  // namespace engine
