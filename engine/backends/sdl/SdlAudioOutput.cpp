// Audio output through SDL_mixer: effects on mixer channels, music on one reserved channel, all
// from decoded PCM handed over as raw chunks (the mixer never decodes files itself).
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "audio/AudioOutput.h"
#include "engine/Log.h"

namespace engine {
namespace {

// open() reserves this channel, so playing on "any free channel" (-1) never picks it for an
// effect.
constexpr int kMusicChannel = 0;
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;
constexpr int kChunkFrames = 1024;

// Expects 0 to 1 and rounds to the nearest step of MIX_MAX_VOLUME (128): 0.3 gives 38.9, cut to
// 38.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

// The chunk borrows the sound's samples without copying them. They must stay alive and unmoved
// until forget(), and Mix_FreeChunk releases only the chunk header.
Mix_Chunk* chunkOf(const PcmSound& sound) {
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(sound.samples.data()));
    return Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(sound.bytes()));
}

class SdlAudioOutput final : public AudioOutput {
public:
    ~SdlAudioOutput() override {
        // A failed open() has already undone its own steps, so nothing is left to release.
        if (!opened_) return;
        // Every channel stops before the chunks go, or the mixer could still be reading them.
        Mix_HaltChannel(-1);
        for (Chunk& chunk : chunks_) Mix_FreeChunk(chunk.chunk);
        if (music_) Mix_FreeChunk(music_);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return failed("no audio driver");
        // No format changes allowed: SDL converts, so the decoded PCM is always what we opened.
        if (Mix_OpenAudioDevice(PcmSound::kRate, AUDIO_S16SYS, PcmSound::kChannels, kChunkFrames,
                                nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return failed("no audio device");
        }
        opened_ = true;
        channels_ = Mix_AllocateChannels(kFirstChannels);
        // Takes the first channel, the music one, out of the free-channel search, which leaves 31
        // of 32 for effects at first.
        Mix_ReserveChannels(1);
        return true;
    }

    // Returns the mixer channel as the voice, or -1 on failure. The mixer reuses that number once
    // the sound has ended.
    int playEffect(const PcmSound& sound, bool loop) override {
        Mix_Chunk* chunk = effectChunk(sound);
        if (!chunk) return -1;
        int voice = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        // The first try fails when every unreserved channel is busy; after growing there is one
        // retry. A loop count of -1 repeats forever, 0 plays once.
        if (voice < 0 && growChannels()) voice = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        return voice;
    }

    // Expects a channel from playEffect(); to the mixer, -1 means every channel, music included.
    void stopVoice(int voice) override { Mix_HaltChannel(voice); }
    void pauseVoice(int voice) override { Mix_Pause(voice); }
    void resumeVoice(int voice) override { Mix_Resume(voice); }

    void setEffectsVolume(float volume) override {
        effectsVolume_ = mixerVolume(volume);
        for (Chunk& chunk : chunks_) Mix_VolumeChunk(chunk.chunk, effectsVolume_);
    }

    // Must run before the sound's samples are freed or moved, since both kinds of chunk point into
    // them.
    void forget(const PcmSound& sound) override {
        for (int channel = 0; channel < channels_; ++channel) {
            Mix_Chunk* playing = Mix_GetChunk(channel);
            if (playing && playing->abuf == bytesOf(sound)) Mix_HaltChannel(channel);
        }
        auto found = std::find_if(chunks_.begin(), chunks_.end(),
                                  [&](const Chunk& c) { return c.sound == &sound; });
        if (found != chunks_.end()) {
            Mix_FreeChunk(found->chunk);
            chunks_.erase(found);
        }
        // A sound used as effect and as music has two chunks over the same samples, so this one is
        // checked separately.
        if (music_ && music_->abuf == bytesOf(sound)) dropMusicChunk();
    }

    void playMusic(const PcmSound& sound, bool loop, bool paused) override {
        Mix_HaltChannel(kMusicChannel);
        // The same samples keep their chunk, whose volume setMusicVolume() has kept current; the
        // track still restarts from the beginning.
        if (!music_ || music_->abuf != bytesOf(sound)) {
            dropMusicChunk();
            music_ = chunkOf(sound);
            if (!music_) return;
            Mix_VolumeChunk(music_, musicVolume_);
        }
        // Looping a whole decoded chunk on one channel has no gap at the seam.
        if (Mix_PlayChannel(kMusicChannel, music_, loop ? -1 : 0) >= 0 && paused) {
            Mix_Pause(kMusicChannel);
        }
    }

    void stopMusic() override { Mix_HaltChannel(kMusicChannel); }
    void pauseMusic() override { Mix_Pause(kMusicChannel); }
    void resumeMusic() override { Mix_Resume(kMusicChannel); }

    void setMusicVolume(float volume) override {
        musicVolume_ = mixerVolume(volume);
        if (music_) Mix_VolumeChunk(music_, musicVolume_);
    }

private:
    struct Chunk {
        const PcmSound* sound;
        Mix_Chunk* chunk;
    };

    static const Uint8* bytesOf(const PcmSound& sound) {
        return reinterpret_cast<const Uint8*>(sound.samples.data());
    }

    static bool failed(const char* what) {
        log("audio: %s (%s), playing silently", what, SDL_GetError());
        return false;
    }

    // Overlapping plays of one sound share one chunk, looked up by the sound's address, so a
    // PcmSound must not move while it is known here.
    Mix_Chunk* effectChunk(const PcmSound& sound) {
        for (Chunk& chunk : chunks_) {
            if (chunk.sound == &sound) return chunk.chunk;
        }
        Mix_Chunk* chunk = chunkOf(sound);
        if (!chunk) return nullptr;
        Mix_VolumeChunk(chunk, effectsVolume_);
        chunks_.push_back({&sound, chunk});
        return chunk;
    }

    // Doubles from 32 through 64 and 128 to 256, then refuses. Channels already playing carry on.
    bool growChannels() {
        if (channels_ >= kMostChannels) return false;
        channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMostChannels));
        return true;
    }

    void dropMusicChunk() {
        if (!music_) return;
        Mix_HaltChannel(kMusicChannel);
        Mix_FreeChunk(music_);
        music_ = nullptr;
    }

    std::vector<Chunk> chunks_;
    Mix_Chunk* music_ = nullptr;
    bool opened_ = false;
    int channels_ = 0;
    int effectsVolume_ = MIX_MAX_VOLUME;
    int musicVolume_ = MIX_MAX_VOLUME;
};

}  // namespace

std::unique_ptr<AudioOutput> openSdlAudioOutput() {
    auto output = std::make_unique<SdlAudioOutput>();
    if (!output->open()) return nullptr;
    return output;
}

}  // namespace engine
