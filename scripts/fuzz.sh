#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 14 into build-fuzz/ and runs each for a while.
# Usage: scripts/fuzz.sh [seconds per target, default 30] [target...]
# Each run starts from the committed seeds in fuzz/corpus/<target>/ and grows a scratch copy in
# build-fuzz/corpus/, so the committed seeds stay small. A crash, hang (5 s), leak or sanitizer
# report stops that target, leaves the input in build-fuzz/artifacts/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then targets=(read_field_number number_format po_reader); fi

if ! command -v clang++-14 >/dev/null; then
  echo "clang++-14 not found: run scripts/setup.sh first (it installs clang-14 and libclang-rt-14-dev)" >&2
  exit 1
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

status=0
for target in "${targets[@]}"; do
  scratch=build-fuzz/corpus/$target
  artifacts=build-fuzz/artifacts/$target/
  mkdir -p "$scratch" "$artifacts"
  log=build-fuzz/$target.log
  echo "Fuzzing $target for ${seconds}s"
  if build-fuzz/fuzz/${target}_fuzz -max_total_time="$seconds" -timeout=5 -print_final_stats=1 \
       -artifact_prefix="$artifacts" "$scratch" "fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E '^(#[0-9]+\s+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" | sed "s/^/  /"
  else
    echo "  $target FAILED; see $log and $artifacts"
    tail -n 30 "$log"
    status=1
  fi
done
exit $status
