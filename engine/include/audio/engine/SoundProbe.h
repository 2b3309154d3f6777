#pragma once
// Loads one sound of the pack through the engine's own decoder and reports whether it is
// usable, without keeping it. Used by the host's asset check and the pack's tests.
#include <string>

namespace engine {

// False with a reason in `error` when the sound is missing or undecodable.
bool probeSound(const std::string& name, std::string& error);

}  // namespace engine
