/*
 * Opens the first library in a list that dlopen accepts, and looks up symbols in it.
 */
#include "engine/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

void* openSharedLibrary(std::initializer_list<const char*> names, std::string& error) {
    error.clear();
    for (const char* name : names) {
        if (void* library = dlopen(name, RTLD_LAZY | RTLD_LOCAL)) return library;
        const char* reason = dlerror();
        // The first failure's reason is kept, even when a later name opens.
        if (error.empty()) error = reason ? reason : name;
    }
    return nullptr;
}

void* findSymbol(void* library, const char* name) { return dlsym(library, name); }

}  // namespace engine
