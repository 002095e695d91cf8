# lintian, pedantic and with its informational tags, has nothing to say about
# the package of a release build.
set -euo pipefail
. "$(dirname "$0")/test_lib.sh"

command -v lintian >/dev/null || skip "lintian is not installed"
[ "$DAZU_HARDENED" = 1 ] ||
  skip "a sanitizer or debug build is not hardened; lintian checks the package of a release build"
make_scratch lintian
unset DESTDIR
build_package

# lintian warns on standard error when run as root; its findings go to
# standard output.
status=0
findings=$(lintian --pedantic --display-info --display-experimental "$deb" 2>"$scratch/lintian.log") ||
  status=$?
[ "$status" -eq 0 ] && [ -z "$findings" ] ||
  fail "lintian exited with $status:"$'\n'"$findings"$'\n'"$(cat "$scratch/lintian.log")"
