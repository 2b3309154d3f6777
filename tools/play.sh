#!/usr/bin/env bash
# Installs what is missing, builds Wendlow and starts it in a window. Extra arguments go to wendlow.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build build/release --target wendlow
exec build/release/wendlow "$@"
