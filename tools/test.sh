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
# The particle description reader, which reads files from outside, under libFuzzer (clang).
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWENDLOW_BENCH=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/fuzz --target fuzz_particle_description -j "$jobs"
# The image loader, the promotion answer reader and the runner's script parser: 5 s each.
cmake --build build/fuzz --target fuzz_image_decoder fuzz_promotion_answer fuzz_runner_script -j "$jobs"
ctest --test-dir build/fuzz -L fuzz --output-on-failure
