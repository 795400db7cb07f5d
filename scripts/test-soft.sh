#!/usr/bin/env bash
# Builds everything with the software extended Number (the type that MSVC and ARM builds get) into
# build-soft/ and runs the test suite there: unit, ui, program and package tests. The differential
# test, which compares both kinds, already runs in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null   # installs what is missing; build/ is left as it was

cmake --preset soft >/dev/null
cmake --build build-soft
exec scripts/ctest-xvfb.sh soft
