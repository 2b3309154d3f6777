#pragma once
// Turns the bytes of a sound file (AAC in MP4/M4A, WAV, Ogg Vorbis, MP3, FLAC) into PCM in the
// mixer's format. Only those containers and codecs are ever opened.
#include <cstdint>
#include <string>
#include <vector>

#include "audio/PcmSound.h"

namespace engine {

// Longer sounds are refused: no sound of the game comes near it, and a huge file would take
// the memory of a phone.
constexpr double kMaxSoundSeconds = 600.0;

// False with a reason in `error` when the bytes are empty, of another format, truncated,
// undecodable or too long.
bool decodeSound(const std::vector<std::uint8_t>& bytes, PcmSound& out, std::string& error);

// Reads the asset by bare name and decodes it.
bool loadSoundAsset(const std::string& name, PcmSound& out, std::string& error);

}  // namespace engine
