#pragma once
// Runs a script against the game without a display, at a fixed 1/60 s step.
#include <cstdio>
#include <vector>

#include "Options.h"
#include "Script.h"

namespace engine {
class Display;
}

// Returns the process exit code.
int runHeadless(const Options& options);
// Executes checked commands on a started game; dumps go to `out`.
int runScript(engine::Display& display, const std::vector<ScriptCommand>& commands, std::FILE* out);
