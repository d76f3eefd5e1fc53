# shellcheck shell=sh
# A virtual X screen for the tests that run the real game, sourced by them. start_xvfb WORK_DIR starts one at
# 1280x720 on a display it picks itself, sets xvfb_pid for the caller's cleanup and exports DISPLAY; it calls the
# caller's fail when the screen does not come.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
    # shellcheck disable=SC2034 # the caller kills it
    xvfb_pid=$!
    # Xvfb names the display once it is ready.
    for _ in $(seq 100); do
        [ -s "$1/display" ] && break
        sleep 0.1
    done
    [ -s "$1/display" ] || fail "Xvfb did not start: $(cat "$1/xvfb.log")"
    DISPLAY=:$(cat "$1/display")
    export DISPLAY
}
