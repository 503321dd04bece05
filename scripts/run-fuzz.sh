#!/usr/bin/env bash
# run-fuzz.sh <build folder> <seconds> <jobs>: runs every built fuzz target on
# a work copy of its committed corpus and prints one line per target. Exits 1,
# naming them, when any target found a crash, hang, leak or sanitizer report.
set -uo pipefail

build=$1
seconds=$2
jobs=$3
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# The targets' temporary folders go to memory where it can be had: the
# settings database syncs at every commit, which on a disk halves the rate.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi

run_one() {
  local name=$1 work="$build/corpus/$1" artifacts="$build/artifacts/$1/" log="$build/logs/$1.log"
  mkdir -p "$work" "$artifacts" "$(dirname "$log")"
  cp -n "$source_dir/fuzz/corpus/$name/"* "$work/" 2>/dev/null
  local dict=()
  [[ -f "$source_dir/fuzz/$name.dict" ]] && dict=(-dict="$source_dir/fuzz/$name.dict")
  "$build/bin/${name}Fuzz" -max_total_time="$seconds" -timeout=5 -max_len=1048576 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts" "${dict[@]}" "$work" >"$log" 2>&1
  local status=$?
  local runs cov crash
  runs=$(grep -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  crash=$(grep -o "Test unit written to .*" "$log" | tail -1 | sed 's/Test unit written to //')
  if [[ $status -eq 0 ]]; then
    echo "$name: ${runs:-?} executions, coverage ${cov:-?}, no crash"
  else
    echo "$name: ${runs:-?} executions, coverage ${cov:-?}, crash: ${crash:-see $log}"
    echo "$name" >>"$failed"
  fi
  # xargs would stop on status 255 and hide the others' results.
  return 0
}
export -f run_one
failed="$build/failed-targets"
rm -f "$failed"
export build seconds source_dir failed

targets=()
for program in "$build"/bin/*Fuzz; do
  [[ -x "$program" ]] && targets+=("$(basename "$program" Fuzz)")
done
if [[ ${#targets[@]} -eq 0 ]]; then
  echo "No fuzz targets in $build/bin: build them with make fuzz." >&2
  exit 1
fi
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
if [[ -s "$failed" ]]; then
  echo "Fuzzing found faults in: $(sort "$failed" | tr '\n' ' ')(inputs under $build/artifacts/)" >&2
  exit 1
fi
echo "Every fuzz target ran without a fault."
