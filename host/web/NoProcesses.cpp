// The browser starts no programs. The desktop's default link opener (xdg-open) is still built,
// and fails here as on a machine without it; the page installs its own opener instead.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
    return ENOSYS;
}
