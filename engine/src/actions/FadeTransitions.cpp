#include <algorithm>

#include "TransitionPictures.h"

namespace engine {

namespace {
std::uint8_t alphaOf(float fraction) {
    return std::uint8_t(std::clamp(fraction, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void composeCrossFade(TransitionPictures& p, float t, int) {
    const TextureId out = p.out(), in = p.in();
    p.canvas.drawImage(out);
    p.canvas.drawImage(in, Color4B{255, 255, 255, alphaOf(t)});
}

void composeFadeColor(TransitionPictures& p, float t, int) {
    // Out to black in the first half, in from black in the second.
    const bool first = t < 0.5f;
    p.canvas.drawImage(first ? p.out() : p.in());
    p.canvas.fill(p.canvas.frame(), Color4B{0, 0, 0, alphaOf(first ? 2 * t : 2 - 2 * t)});
}

void composeCut(TransitionPictures& p, float, int) { p.canvas.drawImage(p.in()); }

}  // namespace engine
