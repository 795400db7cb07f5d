#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds into build/ with the
# preset "default" of CMakePresets.json.
# Usage: scripts/setup.sh [--program] [extra cmake arguments]
#   --program  only what building and running the program needs, and only the program is built
#              (a build/ that is not configured yet gets tests and benchmarks off; one that is
#              keeps its settings)
#   otherwise  everything: the preset as it is (tests and benchmarks on), all targets built
set -euo pipefail
cd "$(dirname "$0")/.."

program_only=false
if [ "${1:-}" = "--program" ]; then program_only=true; shift; fi

# Building and running the program.
run_packages=(
  build-essential
  cmake
  ninja-build
  qt6-base-dev
  qt6-base-dev-tools
  qt6-qpa-plugins
  libgl-dev
  libboost1.81-dev
  librsvg2-bin
  fonts-dejavu-core
)
# Tests, benchmarks, the sanitizer and fuzz builds, the package checks, the screenshots.
test_packages=(
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  gettext
  xvfb
  xauth
  x11-utils
  xdotool
  xclip
  dbus-daemon
  dbus-bin
  at-spi2-core
  python3-pyatspi
  fonts-symbola
  desktop-file-utils
  appstream
  lintian
  binutils-mingw-w64-x86-64
  clang-14
  clang-format-14
  libclang-rt-14-dev
  imagemagick
  qt6ct
)

packages=("${run_packages[@]}")
if ! $program_only; then packages+=("${test_packages[@]}"); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if $program_only; then
  if [ ! -f build/CMakeCache.txt ]; then
    cmake --preset default -DBUILD_TESTING=OFF -DCORVANE_BUILD_BENCHMARKS=OFF "$@"
  elif (($#)); then
    cmake -S . -B build "$@"
  fi
  cmake --build build --target corvane-vx
else
  # The preset also turns tests and benchmarks back on in a build/ that scripts/run.sh configured
  # without them.
  cmake --preset default "$@"
  cmake --build --preset default
fi
