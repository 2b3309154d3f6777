/*
 * Makes the most recently constructed application reachable through instance() until it is
 * destroyed, and launches each object at most once.
 */
#include "engine/Application.h"

namespace engine {

namespace {
Application* gInstance = nullptr;
}

Application::Application() { gInstance = this; }

Application::~Application() {
    // Destroying an older application must not clear the pointer to a newer one.
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::instance() { return gInstance; }

int Application::run() {
    if (launched_) return 0;
    launched_ = true;
    return applicationDidFinishLaunching() ? 0 : 1;
}

}  // namespace engine
