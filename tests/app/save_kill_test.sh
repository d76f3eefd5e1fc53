#!/bin/sh
# The real game killed at random moments around its launch save, ROUNDS times on one data folder: every launch must
# resume from the last save that was completed before it, so that the session count goes up by one for each launch
# whose save landed, and a launch killed before its save leaves the save as it was.
#
#   save_kill_test.sh PEBBLEBROOK_BINARY [ROUNDS]
set -eu
. "$(dirname "$0")/xvfb.sh"

game=$1
rounds=${2:-200}

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "save_kill_test: round $round: $*" >&2
    [ -f "$work/game.log" ] && tail -n 20 "$work/game.log" | sed 's/^/  game: /' >&2
    exit 1
}

round=0
start_xvfb "$work"

data=$work/data
save=$data/saved_data.json
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# The session count in the save; fails when the file is there but is no save.
sessions() {
    if [ -f "$save" ]; then
        python3 -c 'import json, sys
pairs = json.load(open(sys.argv[1]))["pairs"]
print(int(next(pair["v"] for pair in pairs if pair["k"] == "session_num")))' "$save" 2>/dev/null
    else
        echo 0
    fi
}

launch() {
    "$game" --data-dir "$data" --size 640x360 >"$work/game.log" 2>&1 &
    game_pid=$!
}
kill_game() {
    kill -9 "$game_pid" 2>/dev/null || fail "the game ended by itself"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}

# How long a launch takes to its save here, so that the kills spread over the moments before, during and after it.
round=1
started=$(now_ms)
launch
while [ ! -f "$save" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it saved"
    [ $(($(now_ms) - started)) -lt 30000 ] || fail "no save within 30 s of the launch"
    sleep 0.01
done
to_save=$(($(now_ms) - started))
kill_game
expected=$(sessions) || fail "the first save is unreadable"
[ "$expected" -eq 1 ] || fail "the first save counts $expected sessions"

landed=0
for round in $(seq 2 "$rounds"); do
    before=$expected
    cp "$save" "$work/before.json"
    launch
    sleep "$(awk -v seed="$round" -v most="$to_save" 'BEGIN { srand(seed); printf "%.3f", rand() * 2 * most / 1000 }')"
    kill_game
    after=$(sessions) || fail "the save was left unreadable"
    if [ "$after" -eq $((before + 1)) ]; then
        landed=$((landed + 1))
    elif [ "$after" -ne "$before" ]; then
        fail "the launch after a save of $before sessions saved $after"
    elif ! cmp -s "$save" "$work/before.json"; then
        fail "the save changed without its launch's save landing"
    fi
    expected=$after
done
echo "save_kill_test: $rounds kills, launch save $to_save ms in; $landed of $((rounds - 1)) later launches saved first"
echo "save_kill_test: passed"
