#!/usr/bin/env bash
# The game in a real window on a virtual X display: the title, the menu's
# guide-book entry, the guide book's back button, then Escape on the menu
# and Yes on its question; the game must end by itself with code 0 within
# 30 seconds. The points clicked come from vantora-frontshot --centre (design
# units, y up) and are turned into window pixels with the window's geometry
# (the whole 1920 x 1080 design area shown, centred).
#
#   tests/window/front_end.sh BUILD_DIR [OUT_DIR]
#
# On failure a picture of the screen is kept in OUT_DIR (default
# BUILD_DIR/window-test). Exits 77 (skipped) when xvfb-run or xdotool is
# missing; scripts/test installs both.
set -euo pipefail
build="$(cd "${1:?usage: front_end.sh BUILD_DIR [OUT_DIR]}" && pwd)"
out="${2:-$build/window-test}"
game="$build/src/vantora"
frontshot="$build/tools/frontshot/vantora-frontshot"
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "front_end: $tool is not installed; skipped"
    exit 77
  fi
done
for exe in "$game" "$frontshot"; do
  [[ -x "$exe" ]] || { echo "front_end: $exe is missing (build first)"; exit 1; }
done

# Where each click goes, in design units, asked of the screens themselves.
centre() {
  local point
  point="$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$frontshot" --centre "$1" "$2")" || {
    echo "front_end: no point for $2 on $1" >&2
    exit 1
  }
  echo "$point"
}
title_point="$(centre title '~/Title/Title')"
entry_point="$(centre menu '~/Menu/MenuManual/MenuPanel5/Button')"
back_point="$(centre guide_scene '~/ButtonPanel/ButtonBack')"
yes_point="$(centre end_confirm 'MessageEndConfirm/#0/Panel/Dialog/ButtonYes')"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"

cat >"$scratch/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
# Runs on the virtual display: starts the game, clicks, waits for its end.
set -uo pipefail
game="$1" scratch="$2" out="$3"
title_point="$4" entry_point="$5" back_point="$6" yes_point="$7"
fail() {
  echo "front_end: $*"
  import -window root "$out/front_end_failure.png" 2>/dev/null &&
    echo "front_end: the screen is in $out/front_end_failure.png"
  kill "$pid" 2>/dev/null
  exit 1
}
started=$(date +%s%N)
XDG_DATA_HOME="$scratch/data" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$game" >"$scratch/game.log" 2>&1 &
pid=$!
wid="$(timeout 20 xdotool search --sync --name '^Vantora$' | head -1)"
[[ -n "$wid" ]] || fail "no window named Vantora"
echo "front_end: the window came $(( ($(date +%s%N) - started) / 1000000 )) ms after the start"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# Design point (x, y up) -> window pixel (show-all: uniform scale, centred).
click() {
  local x="${1% *}" y="${1#* }" px py
  read -r px py < <(awk -v x="$x" -v y="$y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 1920; if (h / 1080 < s) s = h / 1080;
    printf "%d %d\n", (w - 1920 * s) / 2 + x * s, (h - 1080 * s) / 2 + (1080 - y) * s }')
  xdotool mousemove --window "$wid" "$px" "$py" click 1
}
alive() { kill -0 "$pid" 2>/dev/null || fail "the game ended early: $(tail -3 "$scratch/game.log")"; }
# Pictures of the screen after each click: a click that opened nothing
# leaves the screen as it was.
snap() { import -window root "$scratch/$1.png" 2>/dev/null; }
changed() {
  command -v compare >/dev/null || return 0
  local differing
  differing="$(compare -metric AE "$scratch/$1.png" "$scratch/$2.png" null: 2>&1)" || true
  differing="${differing%% *}"
  [[ "$differing" =~ ^[0-9.e+]+$ ]] || return 0
  awk -v n="$differing" 'BEGIN { exit !(n > 1920 * 1080 / 10) }'
}
sleep 2; alive
click "$title_point"     # the title: to the menu through the fade
sleep 4; alive           # the fade and the entries sliding in
snap menu
click "$entry_point"     # the guide book
sleep 3; alive
snap guide
changed menu guide || fail "the menu entry opened nothing"
click "$back_point"      # back to the menu
sleep 4; alive
snap back
changed guide back || fail "the back button led nowhere"
xdotool windowfocus "$wid" 2>/dev/null
xdotool key --window "$wid" Escape
sleep 1.5; alive
click "$yes_point"       # yes, end the game
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then fail "the game did not end after Yes"; fi
wait "$pid"
code=$?
(( code == 0 )) || fail "the game ended with code $code: $(tail -3 "$scratch/game.log")"
echo "front_end: the game ended with code 0"
INSIDE
chmod +x "$scratch/inside.sh"

timeout 60 xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$scratch/inside.sh" "$game" "$scratch" "$out" \
  "$title_point" "$entry_point" "$back_point" "$yes_point"
