#!/usr/bin/env bash
# Runs every test program whole, once, with its tests in a random order, so a
# test that leans on what another left behind shows up. CTest runs each test
# case in a process of its own and cannot see that. A failing program prints
# its seed ("Randomizing tests' orders with a seed of N"): run it again with
# --gtest_shuffle --gtest_random_seed=N to see the same order.
set -euo pipefail
cd "$(dirname "$0")/../build/tests"
export QT_QPA_PLATFORM=offscreen
fallas=0
for p in ./*_test; do
  [ -x "$p" ] && echo "$p"
done | xargs -P "$(nproc)" -I{} sh -c \
  '{} --gtest_shuffle --gtest_brief=1 > {}.barajado.log 2>&1 || { echo "FALLA {}:"; tail -n 60 {}.barajado.log; exit 1; }' \
  || fallas=1
if [ "$fallas" -ne 0 ]; then
  echo "a test program failed in shuffled order"
  exit 1
fi
echo "every test program passed in shuffled order"
