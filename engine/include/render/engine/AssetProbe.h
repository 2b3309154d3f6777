#pragma once
// Loads one picture, particle file or font through the engine's own loader and reports whether
// it is usable, without keeping it. Used by the host's asset check and the pack's tests.
#include <string>

namespace engine {

// Each returns false with a reason in `error` when the asset is missing or undecodable.
bool probeImage(const std::string& name, std::string& error);
bool probeParticleFile(const std::string& name, std::string& error);
// A font by the name the game uses ("Arial" → "Arial.ttf" or "Arial.otf" in the asset root).
bool probeFont(const std::string& name, std::string& error);

}  // namespace engine
