// Audio output through an SDL device whose callback pulls from the mixer. SDL converts to what
// the hardware wants, so the mixer always works at 44.1 kHz stereo 16 bit.
//
// Closing an SDL device waits for its thread, which sleeps two buffers to let the sound drain.
// The device is paused at once (the callback never runs again, so the mixer may go) and closed
// on a thread of its own; the next open waits for that, an exiting process does not. Opening
// happens on a thread too (see SdlAudioOutput).
#include "engine/SdlAudioDevice.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/FirstFrameGate.h"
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

// Opens the device on a thread of its own once the first frame is drawn, so that nothing of the
// game's start waits for or pays the drivers' probing; sound handed to the mixer before then
// starts when the device does. Without a device the same thread pulls the mix in silence at the
// device's pace, as a device would.
class SdlAudioOutput final : public AudioOutput {
public:
    explicit SdlAudioOutput(SampleSource& source) : source_(source) {
        opener_ = std::thread([this] { run(); });
    }
    ~SdlAudioOutput() override {
        stopping_ = true;
        FirstFrameGate::instance().wake();
        opener_.join();
        if (!device_) return;
        SDL_PauseAudioDevice(device_, 1);
        closer.wait();
        closer.thread = std::thread([device = device_] {
            SDL_CloseAudioDevice(device);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            SDL_TLSCleanup();
        });
    }

private:
    void run() {
        // SDL keeps an error text per thread; a thread SDL did not start must free it itself.
        struct ThreadStateFreed {
            ~ThreadStateFreed() { SDL_TLSCleanup(); }
        } freed;
        // Closed before it was opened: an exiting game pays no probe.
        FirstFrameGate::instance().await(stopping_);
        if (stopping_) return;
        device_ = openDevice(source_);
        if (device_) {
            SDL_PauseAudioDevice(device_, 0);
            return;
        }
        std::vector<std::int16_t> silence(std::size_t(kBufferFrames) * kOutputChannels);
        const auto period = std::chrono::microseconds(1000000LL * kBufferFrames / kOutputRate);
        for (auto due = std::chrono::steady_clock::now(); !stopping_; due += period) {
            source_.render(silence.data(), kBufferFrames);
            std::this_thread::sleep_until(due + period);
        }
    }

    // Logged on the engine's thread, at the start of its next frame, as everything else is.
    static void report(const char* what) {
        Director::instance().post([what, reason = std::string(SDL_GetError())] {
            log("audio: no audio %s (%s), playing silently", what, reason.c_str());
        });
    }

    static SDL_AudioDeviceID openDevice(SampleSource& source) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            report("driver");
            return 0;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = kOutputRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = kOutputChannels;
        wanted.samples = kBufferFrames;
        wanted.callback = &pull;
        wanted.userdata = &source;
        SDL_AudioSpec got{};
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
        if (device == 0) {
            report("device");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return device;
    }

    SampleSource& source_;
    std::atomic<bool> stopping_{false};
    SDL_AudioDeviceID device_ = 0;  // set by the opener, read after it was joined
    std::thread opener_;
};

// SDL's silent driver would only run a thread that sleeps; no output does the same for free.
bool silentDriverAsked() {
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}

}  // namespace

std::unique_ptr<AudioOutput> SdlAudioDevice::open(SampleSource& source) {
    closer.wait();
    if (silentDriverAsked()) return nullptr;
    return std::make_unique<SdlAudioOutput>(source);
}

}  // namespace engine
