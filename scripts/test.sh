#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, ui, program).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The program tests start the real executable on a real X server; Xvfb provides one.
cd build
exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure
