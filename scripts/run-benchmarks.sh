#!/usr/bin/env bash
# Runs every benchmark program the release build lists.
set -euo pipefail
build=$1
list="$build/benchmarks.txt"
mapfile -t programs < <(grep -v '^$' "$list" 2>/dev/null || true)
if [[ ${#programs[@]} -eq 0 ]]; then
  echo "No benchmarks yet."
  exit 0
fi
for program in "${programs[@]}"; do
  echo "== $program"
  "$build/bin/$program"
done
