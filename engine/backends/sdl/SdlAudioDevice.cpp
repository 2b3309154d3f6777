// Audio output through an SDL device whose callback pulls from the mixer. SDL converts to what
// the hardware wants, so the mixer always works at 44.1 kHz stereo 16 bit.
//
// Closing an SDL device waits for its thread, which sleeps two buffers to let the sound drain.
// The device is paused at once (the callback never runs again, so the mixer may go) and closed
// on a thread of its own; the next open waits for that, an exiting process does not.
#include "engine/SdlAudioDevice.h"

#include <SDL.h>

#include <cstring>
#include <thread>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 512;

struct Closer {
    std::thread thread;
    void wait() {
        if (thread.joinable()) thread.join();
    }
    ~Closer() {
        if (thread.joinable()) thread.detach();
    }
};
Closer closer;

void pull(void* source, Uint8* stream, int bytes) {
    auto frames = static_cast<std::size_t>(bytes) / (kOutputChannels * sizeof(std::int16_t));
    static_cast<SampleSource*>(source)->render(reinterpret_cast<std::int16_t*>(stream), frames);
}

class SdlAudioOutput final : public AudioOutput {
public:
    explicit SdlAudioOutput(SDL_AudioDeviceID device) : device_(device) {
        SDL_PauseAudioDevice(device_, 0);
    }
    ~SdlAudioOutput() override {
        SDL_PauseAudioDevice(device_, 1);
        closer.wait();
        closer.thread = std::thread([device = device_] {
            SDL_CloseAudioDevice(device);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        });
    }

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<AudioOutput> SdlAudioDevice::open(SampleSource& source) {
    closer.wait();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio driver (%s), playing silently", SDL_GetError());
        return nullptr;
    }
    // SDL's silent driver would only run a thread that sleeps; no output does the same for free.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &pull;
    wanted.userdata = &source;
    SDL_AudioSpec got{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0) {
        log("audio: no audio device (%s), playing silently", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioOutput>(device);
}

}  // namespace engine
