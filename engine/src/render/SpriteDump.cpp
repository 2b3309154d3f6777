/*
 * Appends a sprite's image name to a node dump, plus its texture rect when that differs from the
 * whole texture.
 */
#include "engine/SpriteDump.h"

#include "engine/NodeDump.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

void describeImage(const Sprite* sprite, std::string& out) {
    out += " image=\"";
    const Texture* texture = sprite ? sprite->texture() : nullptr;
    if (!texture) {
        // Without a texture the requested file name still shows, which tells a failed load from a
        // sprite never given a file.
        if (sprite) out += sprite->imageFile();
        out += '"';
        return;
    }
    out += texture->sourceName().empty() ? "(pixels)" : texture->sourceName();
    out += '"';
    const Rect& rect = sprite->textureRect();
    const Size whole = texture->contentSize();
    if (rect.minX() != 0 || rect.minY() != 0 || rect.size.width != whole.width ||
        rect.size.height != whole.height)
        out += " frame=" + formatRect(rect);
}

}  // namespace engine
