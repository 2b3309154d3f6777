#pragma once
// Sound files to PCM in the mixer's format, through the installed sound decoder.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/PcmSound.h"
#include "engine/SoundDecoding.h"

namespace engine {

// Null with a reason when no decoder is installed or the bytes are no sound we play. The bytes
// must outlive the stream.
std::unique_ptr<SoundStream> openSound(const std::vector<std::uint8_t>& bytes, std::string& error);

// False with a reason in `error` when the bytes are empty, of another format, truncated,
// undecodable, out of bounds or too long.
bool decodeSound(const std::vector<std::uint8_t>& bytes, PcmSound& out, std::string& error);

// Reads the asset by bare name and decodes it.
bool loadSoundAsset(const std::string& name, PcmSound& out, std::string& error);

}  // namespace engine
