#!/usr/bin/env bash
# A second program on a home folder in use is refused at once, says so and touches nothing there.
#   home_lock_second_start.sh VELMORA HOME_TEMPLATE WORK
set -euo pipefail
velmora=$1 template=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cp -r "$template" "$work/home"
printf 'run CmUndoExecute\n' >"$work/session.vms"
touch "$work/home/CFG/ARROW.CFG.tmpAbC123" && chmod 600 "$work/home/CFG/ARROW.CFG.tmpAbC123"
touch "$work/home/velmora.lock"
before=$(cd "$work/home" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
# The lock held by another process, as a running program holds it.
status=0
flock "$work/home/velmora.lock" timeout 60 "$velmora" --headless --home "$work/home" --script "$work/session.vms" \
    >"$work/out" 2>&1 || status=$?
after=$(cd "$work/home" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
grep -q "is in use by another Velmora" "$work/out" || { echo "not refused: $(cat "$work/out")"; exit 1; }
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; exit 1; }
[ "$before" = "$after" ] || { echo "the refused program changed the home folder"; exit 1; }
# Once the holder is gone the folder is free, and the leftover of the dead program is swept.
timeout 60 "$velmora" --headless --home "$work/home" --script "$work/session.vms" >"$work/out" 2>&1 ||
    { echo "the folder stayed locked: $(cat "$work/out")"; exit 1; }
[ ! -e "$work/home/CFG/ARROW.CFG.tmpAbC123" ] || { echo "the dead program's leftover stayed"; exit 1; }
echo "refused while in use, free once the holder was gone"
