#pragma once
// Loads one picture, particle file or font through the engine's own loader and reports whether
// it is usable, without keeping it. Used by the host's asset check and the pack's tests.
#include <string>
#include <string_view>

namespace engine {

// Each returns false with a reason in `error` when the asset is missing or undecodable.
bool probeImage(const std::string& name, std::string& error);
bool probeParticleFile(const std::string& name, std::string& error);
// A font by the name the game uses ("Arial" → "Arial.ttf" or "Arial.otf" in the asset root),
// drawing each of `characters` (UTF-8): those it draws as its empty box or not at all are named.
bool probeFont(const std::string& name, std::string_view characters, std::string& error);

}  // namespace engine
