#!/usr/bin/env bash
# Takes the README's screenshots of the program's windows under a virtual X
# display: in Russian the main window, "Настройки", "Настройка прокси",
# "Настройка SMTP" and "О программе"; in English or Ukrainian the main window
# and the Options as main_LANG.png and options_LANG.png.
# Needs xvfb-run, xdotool, xwd and ImageMagick's convert (scripts/setup.sh screenshots).
# Usage: scripts/screenshots.sh [program] [output folder] [ru|en|uk]
set -euo pipefail
program=$(realpath "${1:-build/parlino}")
out=$(realpath -m "${2:-docs/screenshots}")
language=${3:-ru}
mkdir -p "$out"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$out" "$language"
fi
case "$language" in
  ru) options_title="Настройки" suffix="" ;;
  en) options_title="Settings" suffix="_en" ;;
  uk) options_title="Налаштування" suffix="_uk" ;;
  *) echo "no language \"$language\"" >&2; exit 1 ;;
esac

home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
# The desktop's language decides the program's.
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" LANGUAGE="$language" "$program" &
pid=$!

window() {  # waits for a window of the program by its title
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --pid "$pid" --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "no window \"$1\"" >&2; exit 1; }
  echo "$id"
}
shot() {  # window id, file name
  sleep 1
  # Without a window manager a nested dialog's first picture may never reach
  # the screen; a move to another place shows it.
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool windowmove "$1" 0 0
  sleep 1
  xwd -silent -root | convert xwd:- -crop "${WIDTH}x${HEIGHT}+0+0" +repage "$out/$2"
  xdotool windowmove "$1" "$X" "$Y"
  sleep 0.5
}
click() {  # window id, x, y inside its client area
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

main=$(window "SMS")
shot "$main" "main$suffix.png"
click "$main" 400 145            # "Настройки" in the tool bar
options=$(window "$options_title")
shot "$options" "options$suffix.png"
if [ "$language" != ru ]; then
  click "$options" 232 703        # "Отмена"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  exit 0
fi
click "$options" 204 536          # "настройка прокси"
proxy=$(window "Настройка прокси")
shot "$proxy" proxy.png
click "$proxy" 224 183          # "Отмена"
click "$options" 62 536            # "вход на сервер"
smtp=$(window "Настройка SMTP")
shot "$smtp" smtp.png
click "$smtp" 224 363             # "Отмена"
click "$options" 232 703          # "Отмена"
click "$main" 615 145            # "О программе"
about=$(window "О программе")
sleep 1                           # the fire takes a moment to rise
shot "$about" about.png
kill "$pid"; wait "$pid" 2>/dev/null || true
