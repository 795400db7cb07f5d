#!/usr/bin/env bash
# The libraries' unit tests (the parts without Qt) cross-built for 64-bit Windows with MinGW-w64
# and run under Wine, then the results dump of the Windows build compared byte for byte with the
# Linux build's. Needs no display and no Windows Qt.
# Usage: scripts/test-windows.sh            (build trees in build-windows/)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/common.sh

corvane_apt_install g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 cmake \
  ninja-build googletest libgtest-dev libboost1.81-dev ccache

root=$PWD/build-windows
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
texts=${CORVANE_DUMP_TEXTS:-50000}
launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
mkdir -p "$root"

# GoogleTest from Debian's source, built for Windows.
gtest=$root/googletest
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  mkdir -p "$gtest"
  echo "[$(corvane_elapsed)] GoogleTest for Windows from /usr/src/googletest"
  cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX="$gtest/install" \
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON "${launcher[@]}" > "$gtest/configure.log"
  cmake --build "$gtest/build" > "$gtest/build.log"
  cmake --install "$gtest/build" > /dev/null
fi

# The test programs carry the MinGW runtime (-static), so they also run under any Wine prefix.
# Boost is headers only; a folder holding just boost/ keeps the Linux system headers out of the
# Windows compile.
mkdir -p "$root/boost-include"
ln -sfn /usr/include/boost "$root/boost-include/boost"

echo "[$(corvane_elapsed)] Configuring the Windows build of the libraries and their tests"
tests=$root/tests
corvane_wine_env "$root/wineprefix"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
# The build already runs the test programs (to list their tests, within 5 s each): the prefix is
# made first, which takes longer than that.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "[$(corvane_elapsed)] Making the Wine prefix $WINEPREFIX"
  "$wine" wineboot --init > /dev/null 2>&1
  wineserver -w
fi
cmake -S . -B "$tests" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVANE_BUILD_APP=OFF -DCORVANE_BUILD_BENCHMARKS=OFF \
  -DCMAKE_FIND_ROOT_PATH="$gtest/install" -DCMAKE_EXE_LINKER_FLAGS=-static \
  -DBoost_NO_BOOST_CMAKE=ON -DBoost_INCLUDE_DIR="$root/boost-include" \
  "${launcher[@]}" > "$root/tests-configure.log" || { cat "$root/tests-configure.log"; exit 1; }
grep -E "Number:|Differential" "$root/tests-configure.log" || true

echo "[$(corvane_elapsed)] Building engnum_tests, calculators_tests and dump_results for Windows"
cmake --build "$tests" --target engnum_tests calculators_tests dump_results_hardware

# Each test program runs whole, once: one Wine start per program instead of one per test.
echo "[$(corvane_elapsed)] Running the unit tests under $("$wine" --version)"
for program in engnum/engnum_tests calculators/calculators_tests; do
  "$wine" "$tests/tests/unit/$program.exe" --gtest_brief=1
done

# The same dump from a Linux build of the same sources: build/'s when it is configured (CI has
# just built it; the target is brought up to date), otherwise a build of its own.
if [ -f build/CMakeCache.txt ] && grep -q '^CORVANE_BUILD_DIFFERENTIAL:BOOL=ON' build/CMakeCache.txt; then
  linux=$PWD/build
  echo "[$(corvane_elapsed)] dump_results of build/ for the comparison"
else
  linux=$root/linux
  echo "[$(corvane_elapsed)] Linux build of dump_results for the comparison"
  cmake -S . -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BUILD_APP=OFF \
    -DCORVANE_BUILD_BENCHMARKS=OFF "${launcher[@]}" > "$root/linux-configure.log"
fi
cmake --build "$linux" --target dump_results_hardware

echo "[$(corvane_elapsed)] Dumping $texts input texts on both, comparing"
dump_dir=$root/dump
mkdir -p "$dump_dir"
rm -f "$dump_dir"/*.txt
"$linux/tests/differential/dump_results_hardware" "$dump_dir/linux.txt" "$texts"
"$wine" "$tests/tests/differential/dump_results_hardware.exe" "$(winepath -w "$dump_dir/windows.txt")" "$texts"
"$linux/tests/differential/dump_results_hardware" --compare "$dump_dir/linux.txt" "$dump_dir/windows.txt"
if ! cmp "$dump_dir/linux.txt" "$dump_dir/windows.txt"; then
  echo "The Windows build shows different results from the Linux build (files in $dump_dir)" >&2
  exit 1
fi
echo "[$(corvane_elapsed)] Windows and Linux dumps are identical: $(wc -l < "$dump_dir/linux.txt") lines"
