#pragma once
// Timers on a node: member callbacks of the node's own class that receive the elapsed seconds.
// They belong to the node and stop when it leaves the scene graph.
#include <concepts>

#include "engine/Node.h"

class QelTimer {
public:
    template <class T, class U>
    requires std::derived_from<T, U> && std::derived_from<U, engine::Node>
    static void QelSchedule(T* node, void (U::*callback)(float)) { QelSchedule(node, callback, 0); }
    // Interval 0 means every frame.
    template <class T, class U>
    requires std::derived_from<T, U> && std::derived_from<U, engine::Node>
    static void QelSchedule(T* node, void (U::*callback)(float), float interval) {
        QelSchedule(node, callback, interval, engine::kRepeatForever, 0);
    }
    // repeat + 1 calls in all; all bits set means without end. Scheduling a callback again only
    // changes its interval.
    template <class T, class U>
    requires std::derived_from<T, U> && std::derived_from<U, engine::Node>
    static void QelSchedule(T* node, void (U::*callback)(float), float interval, unsigned repeat,
                            float delay) {
        static_cast<U*>(node)->schedule(callback, interval, repeat, delay);
    }
    template <class T, class U>
    requires std::derived_from<T, U> && std::derived_from<U, engine::Node>
    static void QelScheduleOnce(T* node, void (U::*callback)(float), float delay) {
        static_cast<U*>(node)->scheduleOnce(callback, delay);
    }
    // A callback that is not scheduled is left alone.
    template <class T, class U>
    requires std::derived_from<T, U> && std::derived_from<U, engine::Node>
    static void QelUnschedule(T* node, void (U::*callback)(float)) {
        static_cast<U*>(node)->unschedule(callback);
    }

    static void QelUnscheduleAllSelectors(engine::Node* node) { node->unscheduleAllCallbacks(); }
    static void QelPauseSchedulerAndActions(engine::Node* node) { node->pause(); }
    static void QelResumeSchedulerAndActions(engine::Node* node) { node->resume(); }
    static void QelScheduleUpdate(engine::Node* node) { node->scheduleUpdate(); }
    static void QelUnscheduleUpdate(engine::Node* node) { node->unscheduleUpdate(); }
    // One direct call of the node's per-frame update.
    static void QelUpdate(engine::Node* node, float dt) { node->update(dt); }
};
