#!/bin/sh
# The real game in a real X window, driven by a real mouse: a click on the start screen's privacy button must open the
# privacy page, changing the picture there far more than animation alone does; its close button, Start, four clicks on
# a present and one more on the friend inside must lead on to the car picker; and closing the window must end the game
# cleanly.
#
#   window_click_test.sh PEBBLEBROOK_BINARY
set -eu
. "$(dirname "$0")/xvfb.sh"

game=$1
# At 1280x720, from the top left. The start screen's pink play button tells that the intro is over.
play_x=540
play_y=455
privacy_x=1025
privacy_y=638
# Where the privacy page's card opens, as WIDTHxHEIGHT+X+Y from the top left, and its close button.
dialog=1232x672+24+24
close_x=1144
close_y=136
# A present that opens without an ad, the gift picker's cream prompt, and the two ends of the car picker's cream tray
# of cars.
present_x=745
present_y=440
prompt_x=880
prompt_y=105
tray="70,600 1200,600"

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "window_click_test: $*" >&2
    [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}

start_xvfb "$work"

"$game" --data-dir "$work/data" --size 1280x720 >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pebblebrook$' | head -n 1) || fail "no window came"

shot() { import -window root -crop "$dialog" +repage "$work/$1.png"; }
changed() { compare -metric AE -fuzz 8% "$work/$1.png" "$work/$2.png" null: 2>&1 || true; }
# The region is 620,000 pixels; the page covers most of them, and the start screen's drifting clouds move a few.
gone=200000
settled=20000

# Real time, not game time: this is the real window. The game opens with its intro, then the start screen; wait for
# its play button, then until only animation moves.
pink_at() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -format "%[fx:p{$1,$2}.r - p{$1,$2}.g > 0.2]" info:
}
pink() { pink_at "$play_x" "$play_y"; }
for _ in $(seq 60); do
    [ "$(pink)" = 1 ] && break
    sleep 0.5
done
[ "$(pink)" = 1 ] || fail "the start screen never showed"
shot still
idle=$settled
for _ in $(seq 20); do
    sleep 0.5
    shot still_later
    idle=$(changed still still_later)
    [ "$idle" -lt "$settled" ] && break
    mv "$work/still_later.png" "$work/still.png"
done
[ "$idle" -lt "$settled" ] || fail "the start screen never settled ($idle pixels changed in half a second)"

xdotool mousemove --window "$window" "$privacy_x" "$privacy_y" click 1
answer=0
for _ in $(seq 20); do
    sleep 0.25
    shot clicked
    answer=$(changed still_later clicked)
    [ "$answer" -gt "$gone" ] && break
done
echo "pixels changed where the page opens: $idle by animation, $answer by the click"
[ "$answer" -gt "$gone" ] || fail "the click changed only $answer pixels"
[ "$answer" -gt $((idle * 10)) ] || fail "the click ($answer) changed little more than animation ($idle)"

# Held for a moment, as a finger is, so that a slow frame still sees the press.
click() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.1
    xdotool mouseup 1
}
# Cream, as the game's panels are, at every point given as X,Y: neither the sky nor the grass behind them.
cream() {
    import -window root "$work/screen.png"
    test=1
    for point in "$@"; do
        p="p{$point}"
        test="$test && $p.r > 0.78 && $p.g > 0.74 && $p.b > 0.66 && $p.b < 0.9"
    done
    convert "$work/screen.png" -format "%[fx:$test]" info:
}
# wait_for TRIES CHECK ARGUMENTS...: the check, every half second, until it holds.
wait_for() {
    tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" | grep -q 1 && return 0
        sleep 0.5
    done
    return 1
}

click "$close_x" "$close_y"
wait_for 20 pink_at "$play_x" "$play_y" || fail "the privacy page did not close"
click "$play_x" "$play_y"
wait_for 40 cream "$prompt_x,$prompt_y" || fail "Start did not lead to the presents"
sleep 1
for _ in 1 2 3 4; do
    click "$present_x" "$present_y"
    sleep 0.4
done
# The friend inside can be chosen once the present has opened; until then a click does nothing.
chosen=
for _ in $(seq 12); do
    click "$present_x" "$present_y"
    # shellcheck disable=SC2086
    if wait_for 2 cream $tray; then
        chosen=1
        break
    fi
done
[ -n "$chosen" ] || fail "opening a present and choosing did not lead to the car picker"
echo "window_click_test: Start, a present and the choice led to the car picker"

# Close the window as a window manager would: WM_DELETE_WINDOW through WM_PROTOCOLS.
python3 - "$window" <<'PY' || fail "could not ask the window to close"
import ctypes, sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit(1)
event = Event()
event.client.type = 33  # ClientMessage
event.client.window = int(sys.argv[1])
event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.client.format = 32
event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
sys.exit(0 if x11.XSendEvent(display, event.client.window, 0, 0, ctypes.byref(event)) and x11.XFlush(display) else 1)
PY

# A loaded machine may take some seconds to draw the frame that sees the close.
for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit when its window was closed"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game exited with $status"
echo "window_click_test: passed"
