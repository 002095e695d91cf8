# cpack -G DEB builds a package that declares its runtime dependencies and
# carries both commands and both pages; unpacked, the commands run.
set -euo pipefail
. "$(dirname "$0")/test_lib.sh"

command -v dpkg-deb >/dev/null || skip "dpkg-deb is not installed"
make_scratch package
unset DESTDIR
# The package and cpack's staging tree go to the scratch directory, so an
# install check running at the same time is not disturbed.
(cd "$scratch" &&
  "$CPACK_COMMAND" -G DEB --config "$DAZU_BUILD_DIR/CPackConfig.cmake" -B "$scratch/out") \
  >"$scratch/cpack.log" 2>&1 || fail "cpack failed:"$'\n'"$(cat "$scratch/cpack.log")"

packages=("$scratch"/out/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] ||
  fail "expected one .deb, found: ${packages[*]}"
deb=${packages[0]}

[ "$(dpkg-deb -f "$deb" Package)" = dazudezuviv ] || fail "wrong Package field"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0.1 ] || fail "wrong Version: $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
grep -Eq '(^|, )libsqlite3-0( |,|$)' <<<"$depends" || fail "Depends lacks libsqlite3-0: $depends"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer field"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description field"

dpkg-deb -x "$deb" "$scratch/root"
check_commands "$scratch/root/usr/bin"
check_pages "$scratch/root/usr/share/man/man1"
