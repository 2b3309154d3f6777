#pragma once
// Included before the GL ES device's loader on the web: there the GL ES 2 functions are
// emscripten's WebGL bindings, linked into the program, so "opening libGLESv2" finds them in a
// table of the linked functions instead of a shared library, and "libEGL" answers whether the
// page's WebGL context is current.
#include <dlfcn.h>

void* linkedGlOpen(const char* library, int flags);
void* linkedGlSymbol(void* library, const char* name);

#define dlopen linkedGlOpen
#define dlsym linkedGlSymbol
