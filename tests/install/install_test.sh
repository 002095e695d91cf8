# cmake --install --strip into a fresh prefix gives the commands in P/bin,
# their compressed pages in P/share/man/man1, their completions where
# bash-completion looks, the documentation in P/share/doc/dazudezuviv; and the
# installed commands work together: a load of the example file, then a
# display of one channel.
set -euo pipefail
. "$(dirname "$0")/test_lib.sh"

make_scratch install
unset DESTDIR
prefix="$scratch/prefix"
"$CMAKE_COMMAND" --install "$DAZU_BUILD_DIR" --prefix "$prefix" --strip >"$scratch/install.log" 2>&1 ||
  fail "cmake --install failed:"$'\n'"$(cat "$scratch/install.log")"

check_commands "$prefix/bin"
check_pages "$prefix/share/man/man1"
check_docs "$prefix/share/doc/dazudezuviv"
check_completions "$prefix/share/bash-completion/completions"

export LQM_ROOT="$scratch/lqm-root"
"$prefix/bin/lqm" create INSTALL.QM --default
"$prefix/bin/lqm" define KELDRIN.MODEL.QUEUE --model
status=0
load=$("$prefix/bin/dazudezuviv" -l -pf "$DAZU_SOURCE_DIR/examples/channels.txt") || status=$?
[ "$status" -eq 0 ] || fail "the load exited with $status:"$'\n'"$load"
grep -qx "KELDRIN.PAY.SVRCONN has been loaded " <<<"$load" || fail "the load printed:"$'\n'"$load"

display=$("$prefix/bin/dazudezuviv" -d -sc PAY.SVRCONN) || status=$?
[ "$status" -eq 0 ] || fail "the display exited with $status:"$'\n'"$display"
grep -qx "MaxConnections.....................50" <<<"$display" ||
  fail "the display printed:"$'\n'"$display"
