#!/usr/bin/env bash
# screenshot.sh BUILD_DIR OUTPUT.png: starts Loomwright on a virtual display,
# waits for its main window, saves the screen, quits.
set -euo pipefail
build=$(cd "$1" && pwd)
output=$(realpath -m "$2")
mkdir -p "$(dirname "$output")"
# A runtime folder of its own, so that an editor already running for this
# user does not take the start over.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  "$1/bin/loomwright" &
  app=$!
  status=0
  "$1/bin/window-shot" Loomwright "$2" 60 || status=$?
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
  exit $status
' _ "$build" "$output"
echo "Saved $output"
