#pragma once
// The services a host plugs into the engine: one interface a service, installed once at start
// (the render device may come and go with its context). The engine reaches the outside world
// only through these; an empty slot means the service is missing and the engine does without
// (no sound, no links, a failed request, a picture or text that cannot be made).
#include <string>

namespace engine {

class AudioDevice;
class ChoiceBox;
class Display;
class FileSystem;
class FontRasterizer;
class HttpTransport;
class ImageCodec;
class LinkOpener;
class RenderDevice;
class SoundDecoding;

struct Backends {
    Display* display = nullptr;
    RenderDevice* renderDevice = nullptr;
    AudioDevice* audio = nullptr;
    FontRasterizer* fonts = nullptr;
    ImageCodec* images = nullptr;
    SoundDecoding* sounds = nullptr;
    HttpTransport* http = nullptr;
    LinkOpener* links = nullptr;
    ChoiceBox* choices = nullptr;
    FileSystem* files = nullptr;
};

// The host keeps the services alive while they are installed.
void installBackends(const Backends& services);
const Backends& backends();
// Swaps only the render device (null: draw nothing), as a host does when its surface changes.
void installRenderDevice(RenderDevice* device);

// `service`, or null with "no WHAT" as the reason: how the engine meets an empty slot.
template <class Service>
Service* serviceOrReason(Service* service, const char* what, std::string& error) {
    if (!service) error = std::string("no ") + what;
    return service;
}

}  // namespace engine
