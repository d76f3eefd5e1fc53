#!/bin/sh
# The real game in a real X window, driven by a real mouse: a click on the opening dialog's "Yes!" must change the
# picture there far more than its animation alone does, and closing the window must end the game cleanly.
#
#   window_click_test.sh PEBBLEBROOK_BINARY
set -eu

game=$1
# Where "Yes!" sits at 1280x720, from the top left; tests/content/scenes/kit_showcase_test.cpp checks the same point. Its green face
# shows just above the word.
accept_x=914
accept_y=609
face_y=572
# The dialog panel, as WIDTHxHEIGHT+X+Y from the top left.
dialog=880x370+200+330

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

# Xvfb picks a free display itself and names it once it is ready.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(cat "$work/display")
export DISPLAY

"$game" --data-dir "$work/data" --size 1280x720 >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pebblebrook$' | head -n 1) || fail "no window came"

shot() { import -window root -crop "$dialog" +repage "$work/$1.png"; }
changed() { compare -metric AE -fuzz 8% "$work/$1.png" "$work/$2.png" null: 2>&1 || true; }
# The region is 325,600 pixels; the panel leaving uncovers most of them, and its own breathing portrait moves a few.
gone=100000
settled=20000

# Real time, not game time: this is the real window. The game opens with its intro, then the kit showcase; wait for the
# dialog's green button, then until the panel has popped in and only its animation moves.
green() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -format '%[fx:p{'"$accept_x,$face_y"'}.g - max(p{'"$accept_x,$face_y"'}.r, p{'"$accept_x,$face_y"'}.b) > 0.2]' info:
}
for _ in $(seq 60); do
    [ "$(green)" = 1 ] && break
    sleep 0.5
done
[ "$(green)" = 1 ] || fail "the dialog's Yes! button never showed"
shot still
idle=$settled
for _ in $(seq 20); do
    sleep 0.5
    shot still_later
    idle=$(changed still still_later)
    [ "$idle" -lt "$settled" ] && break
    mv "$work/still_later.png" "$work/still.png"
done
[ "$idle" -lt "$settled" ] || fail "the dialog never settled ($idle pixels changed in half a second)"

xdotool mousemove --window "$window" "$accept_x" "$accept_y" click 1
answer=0
for _ in $(seq 20); do
    sleep 0.25
    shot clicked
    answer=$(changed still_later clicked)
    [ "$answer" -gt "$gone" ] && break
done
echo "pixels changed in the dialog: $idle by animation, $answer by the click"
[ "$answer" -gt "$gone" ] || fail "the click changed only $answer pixels"
[ "$answer" -gt $((idle * 10)) ] || fail "the click ($answer) changed little more than animation ($idle)"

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

for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit when its window was closed"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game exited with $status"
echo "window_click_test: passed"
