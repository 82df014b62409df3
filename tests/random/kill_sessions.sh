#!/usr/bin/env bash
# kill -9 at random moments of random drawing sessions, all on one home folder. After each kill the program
# starts again on that folder and must find: every drawing readable and unchanged by a read and a write, the
# settings (recent list among them) without complaint, no temporary file of a cut-short write, and an undo
# ring that undoes rather than calling its own snapshots changed.
#   kill_sessions.sh VELMORA CLI GENERATOR HOME_TEMPLATE WORK
# VELMORA_KILLS (default 4) sets how many kills; VELMORA_KILL_SEED the first session's seed.
set -uo pipefail
velmora=$1 cli=$2 generator=$3 template=$4 work=$5
kills=${VELMORA_KILLS:-4}
seed=${VELMORA_KILL_SEED:-1}
home=$work/home
rm -rf "$work" && mkdir -p "$work" && cp -r "$template" "$home"
printf 'autoanswer on\nrun CmUndoExecute\n' >"$work/restart.vms"
RANDOM=$seed
failures=0 kills_done=0
fail() { echo "kill $1: $2"; failures=$((failures + 1)); }
for ((i = 0; i < kills; i++)); do
    "$generator" $((seed + i)) 300 1280x800 >"$work/session.vms" || { fail "$i" "no session script"; continue; }
    "$velmora" --headless --home "$home" --script "$work/session.vms" >"$work/session.out" 2>&1 &
    pid=$!
    # A random moment in the first two seconds (start-up, opening, editing, saving).
    sleep "0.$((RANDOM % 10))$((RANDOM % 10))" 2>/dev/null
    [ $((RANDOM % 2)) -eq 0 ] && sleep 1
    if kill -9 "$pid" 2>/dev/null; then kills_done=$((kills_done + 1)); fi
    wait "$pid" 2>/dev/null
    # The restart: it must open, say nothing of damage or outside changes, and undo without refusing.
    timeout 60 "$velmora" --headless --home "$home" --script "$work/restart.vms" >"$work/restart.out" 2>&1 ||
        fail "$i" "the restart failed: $(tail -3 "$work/restart.out")"
    if grep -E "damaged|changed outside|cannot be read|undo is not available" "$work/restart.out" >/dev/null; then
        fail "$i" "the restart complained: $(grep -E "damaged|changed outside|cannot|undo is not" "$work/restart.out" | head -3)"
    fi
    leftovers=$(find "$home" -name '*.tmp[A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9]' -o -name 'Action20.tmp' | head -3)
    [ -z "$leftovers" ] || fail "$i" "temporary files left: $leftovers"
    for f in "$home"/DWGS/*.BMS; do
        [ -e "$f" ] || continue
        "$cli" --home "$home" roundtrip "$f" "$work/again.BMS" >/dev/null 2>"$work/cli.err" ||
            { fail "$i" "$(basename "$f") does not read: $(cat "$work/cli.err")"; continue; }
        cmp -s "$f" "$work/again.BMS" || fail "$i" "$(basename "$f") changes when read and written again"
        rm -f "$work/again.BMS"
    done
    cp "$work/restart.out" "$work/restart-$i.out"
done
echo "$kills sessions, $kills_done killed at random moments, $failures failures"
[ "$failures" -eq 0 ]
