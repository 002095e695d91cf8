# cmake --install --strip into a fresh prefix gives the commands in P/bin,
# their compressed pages in P/share/man/man1, their completions where
# bash-completion looks, the documentation in P/share/doc/dazudezuviv, lqm's
# interface library in P/LIBDIR/dazudezuviv; and the installed commands work
# together: a load of the example file, then a display of one channel.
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

check_library "$prefix"
check_load_and_display "$prefix/bin"

# That was the installed library: without it the program says it cannot load it.
library="$prefix/$DAZU_INSTALL_LIBDIR/dazudezuviv/liblqm_mqi.so"
mv "$library" "$library.away"
status=0
output=$(unset DAZU_MQI_LIBRARY && LQM_ROOT="$scratch/lqm-root" "$prefix/bin/dazudezuviv" -d -sc PAY.SVRCONN) ||
  status=$?
[ "$status" -eq 1 ] && grep -q "^Ended with error: .*cannot load the MQ interface library $library" <<<"$output" ||
  fail "without its library the installed program exited with $status and printed:"$'\n'"$output"
