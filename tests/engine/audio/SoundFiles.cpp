/*
 * Fills a temporary folder with audio files by running ffmpeg through the shell, once per test
 * process, and hands out its path. The first call to soundDir() builds a static SoundFolder, whose
 * constructor makes the good files first and the broken ones after them, because several broken
 * ones are cut or copied from good ones. If an ffmpeg run fails, the public path stays empty,
 * while the folder's real name is kept separately so that the destructor can still delete it.
 */
#include "SoundFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace audio_test {
namespace {

namespace fs = std::filesystem;

// The arguments reach the shell as they stand, so callers must quote paths themselves. A missing
// ffmpeg also gives a non-zero status, hence false.
bool ffmpeg(const std::string& arguments) {
    std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y " + arguments;
    return std::system(command.c_str()) == 0;
}

// Gives only the input half of a command; the caller appends codec and output file.
std::string tone(double seconds) {
    return "-f lavfi -i sine=frequency=440:sample_rate=22050:duration=" + std::to_string(seconds);
}

void writeBytes(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

std::vector<char> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Sounds at the mixer's own rate, losslessly stored, so a capture can be compared sample by
// sample: voice lines (named so in a manifest, as the pack does) and a music loop.
bool makeMixFiles(const fs::path& dir) {
    auto out = [&](const char* name) { return " \"" + (dir / name).string() + "\""; };
    auto sine = [](int hz, double seconds) {
        // The sine source is mono, so -ac 2 is needed to get stereo output.
        return "-f lavfi -i sine=frequency=" + std::to_string(hz) +
               ":sample_rate=44100:duration=" + std::to_string(seconds) + " -ac 2";
    };
    // The stream is a temporary, so the manifest is flushed and closed before the first ffmpeg
    // run. No command below makes missing.m4a, though it is listed.
    std::ofstream(dir / "manifest.tsv")
        << "# name\tkind\tsize\tpurpose\n"
        << "voice-quiet.wav\tvoice\t1.00s\ta voice line of silence\n"
        << "voice-short.wav\tvoice\t0.50s\ta short voice line\n"
        << "voice-long.wav\tvoice\t3.00s\ta long voice line\n"
        << "missing.m4a\tvoice\t1.00s\ta voice line never made\n"
        << "tone.wav\tsound\t0.50s\tan effect\n";
    return ffmpeg("-f lavfi -i anullsrc=r=44100:cl=stereo -t 1 -c:a pcm_s16le" +
                  out("voice-quiet.wav")) &&
           ffmpeg(sine(660, 0.5) + " -c:a pcm_s16le" + out("voice-short.wav")) &&
           ffmpeg(sine(330, 3.0) + " -c:a pcm_s16le" + out("voice-long.wav")) &&
           ffmpeg(sine(220, kLoopSeconds) + " -c:a flac" + out("music.flac"));
}

bool makeGoodFiles(const fs::path& dir) {
    std::string t = tone(kToneSeconds);
    auto out = [&](const char* name) { return " \"" + (dir / name).string() + "\""; };
    return ffmpeg(t + " -c:a aac -b:a 64k" + out("tone.m4a")) &&
           ffmpeg(t + " -c:a pcm_s16le" + out("tone.wav")) &&
           ffmpeg(t + " -c:a libvorbis" + out("tone.ogg")) &&
           ffmpeg(t + " -c:a libmp3lame" + out("tone.mp3")) &&
           ffmpeg(t + " -c:a flac" + out("tone.flac")) &&
           ffmpeg(tone(kLoopSeconds) + " -ac 2 -ar 44100 -c:a aac" + out("loop.m4a")) &&
           ffmpeg(t + " -f au" + out("tone.au")) &&
           ffmpeg("-f lavfi -i anullsrc=r=8000:cl=mono -t 601 -c:a flac" + out("long.flac")) &&
           ffmpeg("-f lavfi -i color=c=red:s=8x8 -frames:v 1" + out("picture.png")) &&
           makeMixFiles(dir);
}

// Needs tone.m4a, tone.wav and picture.png from makeGoodFiles(); copy_file throws if its source is
// missing or its target already exists.
void makeBrokenFiles(const fs::path& dir) {
    writeBytes(dir / "empty.m4a", {});
    std::vector<char> m4a = readBytes(dir / "tone.m4a");
    m4a.resize(m4a.size() / 2);
    writeBytes(dir / "truncated.m4a", m4a);
    // A fixed seed gives the same noise bytes on every run.
    std::mt19937 random(7);
    std::vector<char> noise(4096);
    for (char& c : noise) c = static_cast<char>(random());
    writeBytes(dir / "random.m4a", noise);
    fs::copy_file(dir / "picture.png", dir / "picture.m4a");
    // Named like the game's files, but WAV inside: the bytes decide, so this one plays.
    fs::copy_file(dir / "tone.wav", dir / "wav-inside.m4a");
}

// Removed when the test program ends.
struct SoundFolder {
    std::string created;
    std::string path;  // empty unless every file was made
    SoundFolder() {
        // Must be a writable array: mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/wendlow-sounds-XXXXXX";
        if (!mkdtemp(pattern)) return;
        // Set before any file is made, so a half-filled folder is removed too.
        created = pattern;
        if (!makeGoodFiles(created)) return;
        makeBrokenFiles(created);
        path = created;
    }
    ~SoundFolder() {
        // With an error_code, remove_all reports a failed deletion there instead of throwing a
        // filesystem error out of the destructor.
        std::error_code ignored;
        if (!created.empty()) fs::remove_all(created, ignored);
    }
};

}  // namespace

const std::string& soundDir() {
    static const SoundFolder folder;
    return folder.path;
}

}  // namespace audio_test
