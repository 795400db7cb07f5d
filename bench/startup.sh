#!/usr/bin/env bash
# Start-up time to the first mapped window, and peak memory, of the real program against a
# minimal Qt Widgets window of the same size (bench/minimal_window.cpp), each run N times on a
# private Xvfb display. Prints medians side by side with the ratios.
# Usage: bench/startup.sh [build folder, default build-release] [runs, default 15]
#
# How it measures, without any hook in the program: `xev` watches the root window for its
# children being mapped (there is no window manager, so a program's top-level window is such a
# child). The clock starts just before the program is started and stops at the MapNotify of its
# window. Memory is the peak resident set (VmHWM in /proc) read half a second after the window
# appeared; then the program is ended with SIGTERM and the next run starts.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$here/build-release}")
runs=${2:-15}

if [ -z "${CORVANE_STARTUP_INNER:-}" ]; then
  for tool in xvfb-run xev stdbuf; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  done
  for program in "$build/src/app/corvane-vx" "$build/bench/minimal_window"; do
    [ -x "$program" ] || { echo "$program not built: cmake --build $build" >&2; exit 1; }
  done
  CORVANE_STARTUP_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$build" "$runs"
fi

micros() { local t=$1; echo $((10#${t%.*} * 1000000 + 10#${t#*.})); }

# One run: prints "<microseconds to the window> <peak RSS in KiB>".
measure() {
  local program=$1 line t0 t1="" pid
  coproc XEV { exec stdbuf -oL xev -root -event substructure; }
  sleep 0.3   # let xev select the root window's events before anything is mapped
  t0=$EPOCHREALTIME
  "$program" >/dev/null 2>&1 &
  pid=$!
  while IFS= read -r -t 20 line <&"${XEV[0]}"; do
    if [[ $line == MapNotify* ]]; then t1=$EPOCHREALTIME; break; fi
  done
  kill "$XEV_PID" 2>/dev/null || true
  if [ -z "$t1" ]; then echo "no window from $program" >&2; kill "$pid"; exit 1; fi
  sleep 0.5
  local rss
  rss=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(( $(micros "$t1") - $(micros "$t0") )) $rss"
}

median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

# The program reads its translations from Languages/ in its working folder, as when installed.
cd "$here"
declare -A time_ms rss_mib
for name in corvane-vx minimal_window; do
  program=$build/src/app/corvane-vx
  [ "$name" = minimal_window ] && program=$build/bench/minimal_window
  measure "$program" >/dev/null   # warm-up: libraries into the page cache
  results=()
  for ((i = 0; i < runs; i++)); do results+=("$(measure "$program")"); done
  time_ms[$name]=$(printf '%s\n' "${results[@]}" | awk '{print $1 / 1000}' | median)
  rss_mib[$name]=$(printf '%s\n' "${results[@]}" | awk '{print $2 / 1024}' | median)
done

printf '%-16s %20s %16s\n' "" "start to window" "peak RSS"
for name in corvane-vx minimal_window; do
  printf '%-16s %17.1f ms %12.1f MiB\n' "$name" "${time_ms[$name]}" "${rss_mib[$name]}"
done
printf '%-16s %19.2fx %15.2fx\n' "ratio" \
  "$(awk -v a="${time_ms[corvane-vx]}" -v b="${time_ms[minimal_window]}" 'BEGIN {print a / b}')" \
  "$(awk -v a="${rss_mib[corvane-vx]}" -v b="${rss_mib[minimal_window]}" 'BEGIN {print a / b}')"
echo "(median of $runs runs each, Xvfb, $(nproc) cores; build: $build)"
