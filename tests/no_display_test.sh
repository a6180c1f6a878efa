#!/usr/bin/env bash
# Starts the program (the built program, or run.sh) with no display to open: it must say
# that a desktop session is needed and end with status 1, not abort.
set -u
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" 2>&1)
status=$?
if [[ $status -ne 1 ]]; then
  printf 'expected exit status 1, got %s\n%s\n' "$status" "$output"
  exit 1
fi
if ! grep -q 'This program needs a desktop session' <<<"$output" ||
   ! grep -q 'デスクトップの画面で起動してください' <<<"$output"; then
  printf 'no message about the missing desktop session:\n%s\n' "$output"
  exit 1
fi
