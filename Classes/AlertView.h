#pragma once
// The game's own two-button message box: a title, a message and two buttons over a dimmed
// background. It pops in, calls one of two callbacks on its owner when a button is tapped, and
// then removes itself.
#include <concepts>
#include <functional>
#include <string>

#include "EngineServices.h"

class AlertView : public engine::Layer {
public:
    using Callback = std::function<void(engine::Object*)>;

    template <class T, class U>
    requires std::derived_from<T, U> && std::derived_from<U, engine::Object>
    static AlertView* create(const std::string& title, const std::string& message,
                             const std::string& firstButton, const std::string& secondButton,
                             T* target, void (U::*firstCallback)(engine::Object*),
                             void (U::*secondCallback)(engine::Object*)) {
        U* owner = target;
        return create(
            title, message, firstButton, secondButton, owner,
            [owner, firstCallback](engine::Object* o) { (owner->*firstCallback)(o); },
            [owner, secondCallback](engine::Object* o) { (owner->*secondCallback)(o); });
    }
    static AlertView* create(const std::string& title, const std::string& message,
                             const std::string& firstButton, const std::string& secondButton,
                             engine::Object* target, Callback firstCallback,
                             Callback secondCallback);
    ~AlertView() override;
    // A discarded alert lets its target go: the target usually holds the alert.
    void cleanup() override;

    void button1Callback(engine::Object* sender);
    void button2Callback(engine::Object* sender);
    void cleanUpCallback();
    void blank();

    engine::Object* alertTarget = nullptr;  // retained until the alert is cleaned up
    Callback firstButtonCallback;
    Callback secondButtonCallback;

private:
    bool setUp(const std::string& title, const std::string& message, const std::string& firstButton,
               const std::string& secondButton);
    void answer(void (AlertView::*call)(engine::Object*));
    void releaseTarget();
    void callFirst(engine::Object* target) { firstButtonCallback(target); }
    void callSecond(engine::Object* target) { secondButtonCallback(target); }
};
