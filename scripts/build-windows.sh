#!/usr/bin/env bash
# The Windows program, cross-built with MinGW-w64: corvane-vx.exe with the DLLs, plugins and
# Languages/ beside it, packed as an installer (corvane-vx-<version>-win64.exe) and a portable
# zip in build-windows/app/. Builds the Windows Qt first when its cache is missing (about 20 min,
# once; see scripts/windows/build-qt.sh).
# Usage: scripts/build-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/common.sh

corvane_apt_install g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build nsis \
  zip ccache qt6-base-dev qt6-base-dev-tools librsvg2-bin libboost1.81-dev
scripts/windows/build-qt.sh

build=build-windows/app
mkdir -p "$build" # the configure log sits beside it, before qt-cmake has made anything
# Boost is headers only; a folder holding just boost/ keeps the Linux system headers out of the
# Windows compile.
mkdir -p build-windows/boost-include
ln -sfn /usr/include/boost build-windows/boost-include/boost
launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
echo "[$(corvane_elapsed)] Configuring $build against the Windows Qt in $CORVANE_QT_MINGW_DIR"
"$CORVANE_QT_MINGW_DIR/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF -DCORVANE_BUILD_BENCHMARKS=OFF \
  -DBoost_NO_BOOST_CMAKE=ON -DBoost_INCLUDE_DIR="$PWD/build-windows/boost-include" "${launcher[@]}" > "$build.configure.log" 2>&1 \
  || { cat "$build.configure.log"; exit 1; }
echo "[$(corvane_elapsed)] Building corvane-vx.exe"
cmake --build "$build"
echo "[$(corvane_elapsed)] Packing the installer and the zip"
rm -f "$build"/corvane-vx-*-win64.*
(cd "$build" && cpack > cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
ls -l "$build"/corvane-vx-*-win64.exe "$build"/corvane-vx-*-win64.zip
echo "[$(corvane_elapsed)] Done"
