#!/usr/bin/env bash
# Builds everything with the software extended Number (-DCORVANE_SOFT_EXTENDED=ON, the type that
# MSVC and ARM builds get) into build-soft/ and runs the test suite there: unit, ui, program and
# package tests. The differential test, which compares both kinds, already runs in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null   # installs what is missing; build/ is left as it was

cmake -S . -B build-soft -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_SOFT_EXTENDED=ON \
  -DCORVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-soft
cd build-soft
# -noreset: see scripts/test.sh.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -LE differential
