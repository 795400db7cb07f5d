#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, ui, program).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec scripts/ctest-xvfb.sh default
