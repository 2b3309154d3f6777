#pragma once
#include "Options.h"

// Opens the window and plays until it is closed. Returns the process exit code.
int runWindow(const Options& options);
