#!/usr/bin/env bash
# Start-up time to the first mapped window, and peak memory, of the real program against three
# floors (bench/*_window.cpp, all of the main window's size): (a) an empty window, for reference;
# (b) the same with one label and one button with text, the least any window with text costs;
# (c) four tab pages of 75 plain controls. Runs are interleaved (one of each per round, in turn),
# and the medians are printed with the program's time ratio and memory difference to (b) and (c).
# Usage: bench/startup.sh [build folder, default build-release] [runs, default 15] [program...]
# Extra programs (say an older build of corvane-vx) are measured in the same rounds.
#
# How it measures, without any hook in the program: `xev` watches the root window for its
# children being mapped (there is no window manager, so a program's top-level window is such a
# child). The clock starts just before the program is started and stops at the MapNotify of its
# window. Memory is the peak resident set (VmHWM in /proc) read half a second after the window
# appeared, with the CPU time all its threads have used by then (from /proc/PID/task/*/schedstat:
# start-up and first paint, and much less disturbed than the clock when the machine is busy);
# then the program is ended with SIGTERM. Each run has a session bus of its own
# (dbus-run-session), started before the clock, as a desktop session has one: without a bus, Qt's
# accessibility bridge would start dbus-launch in every run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

micros() { local t=$1; echo $((10#${t%.*} * 1000000 + 10#${t#*.})); }

# One run, on the display and bus it was given: prints
# "<microseconds to the window> <peak RSS in KiB> <CPU nanoseconds>".
if [ "${1:-}" = --one-run ]; then
  program=$2
  coproc XEV { exec stdbuf -oL xev -root -event substructure; }
  sleep 0.3   # let xev select the root window's events before anything is mapped
  t0=$EPOCHREALTIME
  "$program" >/dev/null 2>&1 &
  pid=$!
  t1=""
  while IFS= read -r -t 20 line <&"${XEV[0]}"; do
    if [[ $line == MapNotify* ]]; then t1=$EPOCHREALTIME; break; fi
  done
  kill "$XEV_PID" 2>/dev/null || true
  if [ -z "$t1" ]; then echo "no window from $program" >&2; kill "$pid"; exit 1; fi
  sleep 0.5
  rss=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  cpu=$(cat /proc/"$pid"/task/*/schedstat | awk '{sum += $1} END {print sum}')
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(( $(micros "$t1") - $(micros "$t0") )) $rss $cpu"
  exit 0
fi

build=$(realpath -m "${1:-$here/build-release}")
runs=${2:-15}
shift $(( $# < 2 ? $# : 2 ))
names=(corvane-vx "(a) empty" "(b) label+button" "(c) 4 tabs, 75")
programs=("$build/src/app/corvane-vx" "$build/bench/minimal_window" "$build/bench/label_window"
          "$build/bench/tabs_window")
for extra in "$@"; do names+=("$extra"); programs+=("$(realpath -m "$extra")"); done

if [ -z "${CORVANE_STARTUP_INNER:-}" ]; then
  for tool in xvfb-run xev stdbuf dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  done
  for program in "${programs[@]}"; do
    [ -x "$program" ] || { echo "$program not built: cmake --build $build" >&2; exit 1; }
  done
  CORVANE_STARTUP_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$build" "$runs" "$@"
fi

# dbus-daemon says on every start that it may not raise its file limit; that line is left out.
run_once() { dbus-run-session -- "$0" --one-run "$1" 2> >(grep -v 'Failed to set fd limit' >&2); }
median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

# The program reads its translations from Languages/ in its working folder, as when installed.
cd "$here"
# Runtime, temporary and cache folders of its own: the program's one-copy guard lives there, and
# a copy running elsewhere on the machine (a test, another benchmark, an older build) must not
# make it leave without a window. Fontconfig keeps its cache in /var/cache, not in the user's.
XDG_RUNTIME_DIR=$(mktemp -d)
TMPDIR=$XDG_RUNTIME_DIR/tmp
XDG_CACHE_HOME=$XDG_RUNTIME_DIR/cache
mkdir "$TMPDIR" "$XDG_CACHE_HOME"
export XDG_RUNTIME_DIR TMPDIR XDG_CACHE_HOME
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
count=${#programs[@]}
for ((p = 0; p < count; p++)); do run_once "${programs[p]}" >/dev/null; done   # warm the page cache
declare -a results
for ((i = 0; i < runs; i++)); do
  for ((k = 0; k < count; k++)); do
    p=$(( (i + k) % count ))   # each round starts with the next program
    results[p]+="$(run_once "${programs[p]}")"$'\n'
  done
done

declare -a time_ms rss_mib cpu_ms
printf '%-18s %16s %12s %12s\n' "" "start to window" "peak RSS" "CPU time"
for ((p = 0; p < count; p++)); do
  time_ms[p]=$(printf '%s' "${results[p]}" | awk '{print $1 / 1000}' | median)
  rss_mib[p]=$(printf '%s' "${results[p]}" | awk '{print $2 / 1024}' | median)
  cpu_ms[p]=$(printf '%s' "${results[p]}" | awk '{print $3 / 1000000}' | median)
  printf '%-18s %13.1f ms %8.1f MiB %9.1f ms\n' "${names[p]}" "${time_ms[p]}" "${rss_mib[p]}" "${cpu_ms[p]}"
done
for ((p = 0; p < count; p++)); do
  [ "$p" -eq 0 ] || [ "$p" -ge 4 ] || continue
  for floor in 2 3; do
    awk -v who="${names[p]}" -v floor="${names[floor]}" -v t="${time_ms[p]}" -v tf="${time_ms[floor]}" \
        -v m="${rss_mib[p]}" -v mf="${rss_mib[floor]}" -v c="${cpu_ms[p]}" -v cf="${cpu_ms[floor]}" \
        'BEGIN {printf "%s against %s: %.2fx the time, %+.1f MiB, %.2fx the CPU time\n", who, floor, t / tf, m - mf, c / cf}'
  done
done
echo "(median of $runs interleaved runs each, Xvfb, own session bus per run, $(nproc) cores; build: $build)"
