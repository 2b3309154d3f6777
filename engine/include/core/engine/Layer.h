#pragma once
// A layer fills the window and can receive touches (the whole set of each event) and the back
// key. Layers never swallow touches; menus claim the touches they hit before layers see them.
#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

class Layer : public Node {
    friend ObjectMaker;

public:
    static Layer* create();

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
    bool isKeypadEnabled() const { return keypadEnabled_; }

    virtual void touchesBegan(const TouchSet& touches) {}
    virtual void touchesMoved(const TouchSet& touches) {}
    virtual void touchesEnded(const TouchSet& touches) {}
    virtual void touchesCancelled(const TouchSet& touches) {}
    virtual void keyBackClicked() {}

    const char* kindName() const override { return "Layer"; }

protected:
    Layer();

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

}  // namespace engine
