#!/usr/bin/env bash
# Runs a command on an X server of its own, a new Xvfb that ends with it. A held key repeats
# after 100 ms, 100 times a second, so that a short hold brings many repeats.
set -euo pipefail
dir=$(mktemp -d)
xvfb=
finish() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap finish EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ardelay 100 -arinterval 10 \
  3>"$dir/display" 2>"$dir/log" &
xvfb=$!
if ! read -r -t 30 display <"$dir/display"; then
  echo "Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
env -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
