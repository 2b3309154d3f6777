#pragma once
// Sprites: one image file (or a sprite frame) on a node.
#include <string>

#include "QelNodeProperties.h"
#include "engine/Sprite.h"

namespace engine {
class SpriteFrame;
}

class QelImage : public QelPlacementOps<engine::Sprite>,
                 public QelPositionFetch<engine::Sprite>,
                 public QelRotationOps<engine::Sprite>,
                 public QelNodeOps<engine::Sprite>,
                 public QelContentOps<engine::Sprite> {
public:
    static engine::Sprite* imageAdd(engine::Node* parent, const std::string& file, float x,
                                    float y);
    static engine::Sprite* imageAdd(engine::Node* parent, const std::string& file);
    // Not attached to anything.
    static engine::Sprite* imageAdd(const std::string& file);
    // Null for a null frame.
    static engine::Sprite* imageAddWithSpriteFrame(engine::SpriteFrame* frame);
    // An unknown name is reported as an assertion and gives null.
    static engine::Sprite* imageAddWithSpriteFrameName(const std::string& name);

    // Swaps the texture but keeps the texture rectangle, so a bigger image shows only the region
    // of the first one.
    static void imageChange(engine::Sprite* sprite, const std::string& file);
    static void applyFlipX(engine::Sprite* sprite, bool flipped);
    static void applyFlipY(engine::Sprite* sprite, bool flipped);
    static void applyColor(engine::Sprite* sprite, int red, int green, int blue);
    // True when the sprite is visible.
    static bool fetchHidden(engine::Sprite* sprite);
};
