#!/usr/bin/env bash
# Installs what is missing, builds Wendlow with its tests and runs the whole suite: once as a
# debug build, once with AddressSanitizer and UndefinedBehaviorSanitizer, then the browser build
# in Chromium. Any compiler warning fails the build, and so does any finding of the style checks
# (clang-format, clang-tidy, ruff).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
for preset in debug asan; do
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "build/$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The browser build, then the three playthroughs and a lost GL context in Chromium (tests/web).
bash tools/web.sh --build-only
(cd tests/web && node --test)
# The readers of what comes from outside (particle descriptions, sounds, pictures, the promotion
# answer, runner scripts, settings.ini, the caption table, font files) under libFuzzer (clang),
# a few seconds each.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWENDLOW_BENCH=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/fuzz -j "$jobs" --target fuzz_particle_description fuzz_audio_decoder \
  fuzz_image_decoder fuzz_promotion_answer fuzz_runner_script fuzz_settings_file \
  fuzz_caption_table fuzz_font_check
ctest --test-dir build/fuzz -L fuzz --output-on-failure
# Last, so that a style finding does not hide the suite's results; clang-tidy reads the debug
# build's compile_commands.json.
bash tools/check-style.sh --build build/debug --jobs "$jobs"
