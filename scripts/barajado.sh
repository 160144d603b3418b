#!/usr/bin/env bash
# Runs every test program whole, once, with its tests in a random order, so a
# test that leans on what another left behind shows up. CTest runs each test
# case in a process of its own and cannot see that.
#
# One seed serves every program of the run and is printed first; SEMILLA=N
# runs the same orders again, and a failing program prints the line that
# repeats its order alone. PARALELO=N runs N programs at a time (default: one
# per core), for a machine that is busy with something else.
#
# Each program has LIMITE seconds (default 600, twice CTest's limit for one
# test case; the longest program takes well under a minute): one that hangs
# is stopped and fails, instead of running on to the end of CI's time.
set -euo pipefail
cd "$(dirname "$0")/../build/tests"
export QT_QPA_PLATFORM=offscreen
# Google Test takes seeds from 1 to 99999 (0 would mean "from the clock").
export SEMILLA="${SEMILLA:-$(((RANDOM * 32768 + RANDOM) % 99999 + 1))}"
paralelo="${PARALELO:-$(nproc)}"
export LIMITE="${LIMITE:-600}"
echo "shuffled with seed $SEMILLA (SEMILLA=$SEMILLA repeats these orders), $paralelo programs at a time"
fallas=0
for p in *_test; do
  [ -x "$p" ] && echo "$p"
done | xargs -P "$paralelo" -I{} sh -c \
  'timeout --kill-after=10 "$LIMITE" ./{} --gtest_shuffle --gtest_random_seed=$SEMILLA --gtest_brief=1 \
       > {}.barajado.log 2>&1 || {
     r=$?
     echo "FALLA {} (build/tests/{} --gtest_shuffle --gtest_random_seed=$SEMILLA):"
     if [ "$r" -eq 124 ] || [ "$r" -eq 137 ]; then echo "stopped: still running after $LIMITE s"; fi
     tail -n 60 {}.barajado.log
     exit 1
   }' \
  || fallas=1
if [ "$fallas" -ne 0 ]; then
  echo "a test program failed in shuffled order (seed $SEMILLA)"
  exit 1
fi
echo "every test program passed in shuffled order (seed $SEMILLA)"
