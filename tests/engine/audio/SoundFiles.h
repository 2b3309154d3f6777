#pragma once
// Sound files made once per test run with ffmpeg into a temporary folder: good ones in every
// container the engine plays, and broken ones.
#include <string>

namespace audio_test {

// The folder; made on first call. Empty when ffmpeg failed (the tests then fail loudly).
const std::string& soundDir();

// Also "voice-quiet.wav" (1 s of silence), "voice-short.wav" (0.5 s), "voice-long.wav" (3 s),
// voice lines by the folder's manifest.tsv, and "music.flac", a one-second 220 Hz loop, all at
// 44.1 kHz stereo.

// Seconds of each good tone file ("tone.m4a", "tone.wav", …).
constexpr double kToneSeconds = 0.5;
constexpr double kLoopSeconds = 1.0;

}  // namespace audio_test
