#!/usr/bin/env bash
# Installs what is missing, builds build/ and runs every test there: unit, ui, program, package,
# differential and the format check (each test that needs a display starts its own Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec ctest --preset default
