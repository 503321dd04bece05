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
# Some benchmarks drive real widgets or start the editor: without a display
# they get a virtual one, which must not reset between two programs.
run=()
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  run=(xvfb-run -a -s "-screen 0 1280x800x24 -noreset")
fi
# A desktop session has a message bus: without one, a program that asks for
# it forks a launcher, and every page of a big process is then shared with
# the child until written again, which a user never pays.
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]] && command -v dbus-run-session >/dev/null; then
  run=(dbus-run-session -- "${run[@]}")
fi
for program in "${programs[@]}"; do
  echo "== $program"
  "${run[@]}" "$build/bin/$program"
done
