#!/usr/bin/env bash
# Installs what is missing, builds Wendlow with its tests and runs the whole suite: once as a
# debug build, once with AddressSanitizer and UndefinedBehaviorSanitizer. Any compiler warning
# fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
for preset in debug asan; do
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "build/$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The readers of files from outside (particle descriptions, sounds) under libFuzzer (clang).
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWENDLOW_BENCH=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/fuzz --target fuzz_particle_description fuzz_audio_decoder -j "$jobs"
ctest --test-dir build/fuzz -L fuzz --output-on-failure
