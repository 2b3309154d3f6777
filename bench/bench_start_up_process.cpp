// Process start to the first presented frame, as the CPU time of the whole process (all its
// threads, the kernel's work for it too): `wendlow --headless` playing a script of one frame
// with every frame drawn and presented (WENDLOW_DRAW_EVERY_FRAME=1), against a small program that
// decodes the title's background and shows it (programs/first_picture.cpp), and the shared
// libraries the executable needs. Warm: as the page cache has them. Cold: the pages of the
// programs, of their libraries and of the pack are dropped first (posix_fadvise: pages another
// process has mapped stay, so this is a lower bound of a cold start). The audio device is the
// machine's own (no SDL_AUDIODRIVER), as a player's start has it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchStage.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// The build's game, or another build of it to compare with (WENDLOW_BENCH_GAME).
fs::path gameProgram() {
    const char* other = std::getenv("WENDLOW_BENCH_GAME");
    return other && *other ? fs::path(other) : buildDir() / "wendlow";
}

// Runs the command to its end; the CPU seconds it took (user + system), negative on failure.
double cpuOfRun(const std::vector<std::string>& command, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// This process's environment without the audio driver a benchmark may have chosen.
std::vector<std::string> playerEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0) env.emplace_back(*e);
    return env;
}

// The files `ldd` names for a program or library.
std::vector<std::string> librariesOf(const std::string& file) {
    std::vector<std::string> found;
    const std::string command = "ldd '" + file + "' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return found;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        const char* slash = std::strchr(line, '/');
        if (!slash) continue;
        std::string path(slash);
        path = path.substr(0, path.find_first_of(" \n"));
        found.push_back(path);
    }
    pclose(pipe);
    return found;
}

void dropFromPageCache(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const int fd = open(file.c_str(), O_RDONLY);
        if (fd < 0) continue;
        fdatasync(fd);
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }
}

struct StartUp {
    std::vector<std::string> game, yardstick, env, files;

    StartUp() {
        const fs::path build = buildDir();
        const fs::path work = fs::temp_directory_path() / "wendlow-bench-start-up";
        fs::create_directories(work);
        const std::string script = (work / "first_frame.script").string();
        std::ofstream(script) << "frames 1\n";
        const std::string wendlow = gameProgram().string();
        game = {wendlow,      "--headless",  "--script",     script,
                "--writable", work.string(), "--promo-host", "http://127.0.0.1:1"};
        yardstick = {(build / "bench" / "wendlow_first_picture").string(),
                     benchAssetPack() + "/Main_screen_bg.png"};
        env = playerEnvironment();
        env.emplace_back("WENDLOW_DRAW_EVERY_FRAME=1");
        files = {wendlow, yardstick[0]};
        for (const std::string& program : {wendlow, yardstick[0]})
            for (const std::string& lib : librariesOf(program)) files.push_back(lib);
        for (const auto& entry : fs::directory_iterator(benchAssetPack()))
            files.push_back(entry.path().string());
    }
};

void startUp(benchmark::State& state, bool cold) {
    static StartUp runs;
    double game = 1e9, yardstick = 1e9;
    for (auto _ : state) {
        if (cold) dropFromPageCache(runs.files);
        const double g = cpuOfRun(runs.game, runs.env);
        if (cold) dropFromPageCache(runs.files);
        const double y = cpuOfRun(runs.yardstick, runs.env);
        if (g < 0 || y < 0) {
            state.SkipWithError("a program failed");
            return;
        }
        game = std::min(game, g);
        yardstick = std::min(yardstick, y);
    }
    state.counters["game_cpu_ms"] = game * 1000;
    state.counters["picture_cpu_ms"] = yardstick * 1000;
    state.counters["vs_picture"] = game / yardstick;
}

void BM_StartUpProcessWarm(benchmark::State& state) { startUp(state, false); }
void BM_StartUpProcessCold(benchmark::State& state) { startUp(state, true); }

void BM_SharedLibrariesOfTheExecutable(benchmark::State& state) {
    std::size_t count = 0;
    for (auto _ : state) count = librariesOf(gameProgram().string()).size();
    state.counters["libraries"] = double(count);
}

}  // namespace

BENCHMARK(BM_StartUpProcessWarm)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpProcessCold)->Iterations(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedLibrariesOfTheExecutable)->Iterations(1)->Unit(benchmark::kMillisecond);
