#pragma once
// Ready-made entrance, exit and emphasis animations. Callers pass the number of the effect;
// numbers outside the list do nothing.
#include "engine/Node.h"

enum ActionEffects {
    EffectFromTop = 0,
    EffectFromBottom = 1,
    EffectFromLeft = 2,
    EffectFromRight = 3,
    EffectToTop = 4,
    EffectToBottom = 5,
    EffectToLeft = 6,
    EffectToRight = 7,
    EffectPress = 8,
    EffectShake = 9,
    EffectJelly = 10,
};

class QelActionEffects {
public:
    // Sprites, menu items and menus alike: only position, scale and running actions are used.
    static void QelEntryAction(engine::Node* node, float duration, float delay, int effect);
    static void QelEntryAction(engine::Node* node, float duration, int effect);
    static void QelEntryAction(engine::Node* node, int effect);
};
