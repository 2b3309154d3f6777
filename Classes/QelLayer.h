#pragma once
// Plain layers and colour layers.
#include "QelNodeProperties.h"
#include "engine/ColorLayer.h"
#include "engine/Layer.h"

class QelLayer : public QelPlacementOps<engine::Layer>,
                 public QelPositionFetch<engine::Layer>,
                 public QelRotationOps<engine::Layer>,
                 public QelNodeOps<engine::Layer> {
public:
    static engine::Layer* layerAdd(engine::Node* parent);
    // A colour layer covering the window; components 0–255.
    static engine::ColorLayer* layerAdd(engine::Node* parent, int red, int green, int blue,
                                        int alpha);
    static engine::ColorLayer* layerAdd(engine::Node* parent, int red, int green, int blue,
                                        int alpha, float width, float height);

    static void applyContentSize(engine::Layer* layer, float width, float height);
    static bool checkTouchEnabled(engine::Layer* layer);
    // True when the layer is visible.
    static bool checkHidden(engine::Layer* layer);
    // A window point in the layer's own coordinates.
    static engine::Vec2 QelconvertToNodeSpace(engine::Layer* layer, engine::Vec2 world);
};
