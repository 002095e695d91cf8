# A checkout in a directory that no other user may enter, as root's home is
# when the README's test command runs as root: the tests that act as a second
# user still run there. The tree is copied as a clone would have it (plus what
# is not committed yet) into a fresh mode-700 directory; only the test program
# of those tests is built, unoptimised and without sanitizers, to keep it short.
set -euo pipefail
. "$(dirname "$0")/test_lib.sh"

[ "$DAZU_HARDENED" = 1 ] ||
  skip "the check builds a tree of its own; run once, with the release checks"
[ "$(id -u)" = 0 ] || skip "a second user can only be acted as by root"
git -C "$DAZU_SOURCE_DIR" rev-parse --git-dir >/dev/null 2>&1 ||
  skip "the source tree is not a git checkout, so its files are not known"
make_scratch private
chmod 700 "$scratch"
copy="$scratch/tree"

mkdir "$copy"
git -C "$DAZU_SOURCE_DIR" ls-files -z --cached --others --exclude-standard |
  tar -C "$DAZU_SOURCE_DIR" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$copy" -xf -
[ -f "$copy/CMakeLists.txt" ] || fail "the copy of the tree has no CMakeLists.txt"

"$CMAKE_COMMAND" -S "$copy" -B "$copy/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDAZU_BENCH=OFF \
  >"$scratch/build.log" 2>&1 &&
  "$CMAKE_COMMAND" --build "$copy/build" -j "$(nproc)" --target lqm_tests >>"$scratch/build.log" 2>&1 ||
  fail "the build in the private directory failed:"$'\n'"$(tail -n 30 "$scratch/build.log")"

status=0
output=$(cd "$copy" && TMPDIR=/tmp "$copy/build/bin/lqm_tests" \
  --gtest_filter='DataRootSafetyTest.ALockFileOfAnotherUserLocksNoOneOutAndNoAccessIsSaid' 2>&1) ||
  status=$?
[ "$status" -eq 0 ] || fail "the second-user test failed in $copy:"$'\n'"$output"
grep -q '^\[  PASSED  \] 1 test' <<<"$output" && ! grep -q '^\[  SKIPPED \]' <<<"$output" ||
  fail "the second-user test did not run in $copy:"$'\n'"$output"
