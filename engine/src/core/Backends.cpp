/*
 * Holds one program-wide set of services, created on first use, which can be replaced whole or,
 * for the render device, singly.
 */
#include "engine/Backends.h"

namespace engine {
namespace {

Backends& installed() {
    static Backends services;
    return services;
}

}  // namespace

void installBackends(const Backends& services) { installed() = services; }

const Backends& backends() { return installed(); }

void installRenderDevice(RenderDevice* device) { installed().renderDevice = device; }

}  // namespace engine
