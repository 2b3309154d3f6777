#!/usr/bin/env bash
# Installs what is missing, builds Wendlow with its tests and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset debug >/dev/null
cmake --build build/debug -j "$jobs"
ctest --preset debug -j "$jobs"
