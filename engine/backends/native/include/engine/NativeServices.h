#pragma once
// The services of the native libraries for a host to install (see Backends.h): pictures through
// libpng and libtiff, sounds through FFmpeg, HTTP through libcurl, files and links the POSIX way.
#include "engine/Backends.h"
#include "engine/CurlHttpTransport.h"
#include "engine/FfmpegSoundDecoding.h"
#include "engine/NativeImageCodec.h"
#include "engine/PosixFileSystem.h"
#include "engine/XdgLinkOpener.h"

namespace engine {

struct NativeServices {
    NativeImageCodec images;
    FfmpegSoundDecoding sounds;
    CurlHttpTransport http;
    XdgLinkOpener links;
    PosixFileSystem files;

    void addTo(Backends& services) {
        services.images = &images;
        services.sounds = &sounds;
        services.http = &http;
        services.links = &links;
        services.files = &files;
    }
};

}  // namespace engine
