/*
 * Runs the command through a shell pipe, draining and timing it until exit, then reads the
 * children's peak memory.
 */
#include "WendlowProcess.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "HostileFiles.h"

namespace testing_support {

ProcessResult runWendlow(const std::string& args, const std::string& environment,
                         double limitSeconds) {
    // The shell gives the assignments to `timeout`, which passes them on; it also splits and
    // expands `args`.
    const std::string command = environment + " timeout " + std::to_string(limitSeconds) + " " +
                                WENDLOW_BINARY_DIR "/wendlow " + args + " 2>&1";
    ProcessResult run;
    run.seconds = secondsOf([&] {
        FILE* pipe = popen(command.c_str(), "r");
        // Leaves only the lambda, so code stays -1.
        if (!pipe) return;
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
            run.out.append(buffer.data(), n);
        const int status = pclose(pipe);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    });
    // Counts only children already waited for, so it must follow pclose.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

}  // namespace testing_support
