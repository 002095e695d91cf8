# cpack -G DEB builds a package that declares its runtime dependencies and
# carries the commands, their pages and completions, and the documentation;
# unpacked, the commands run and work together.
set -euo pipefail
. "$(dirname "$0")/test_lib.sh"

command -v dpkg-deb >/dev/null || skip "dpkg-deb is not installed"
make_scratch package
unset DESTDIR
build_package

[ "$(dpkg-deb -f "$deb" Package)" = dazudezuviv ] || fail "wrong Package field"
[ "$(dpkg-deb -f "$deb" Version)" = "$DAZU_VERSION" ] || fail "wrong Version: $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
packages=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for library in libc6 libstdc++6; do
  grep -qxF "$library" <<<"$packages" || fail "Depends lacks $library: $depends"
done
# lqm links the SQLite the package carries, never the system's as well.
! grep -q libsqlite3 <<<"$depends" || fail "Depends names the system's SQLite: $depends"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer field"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description field"

dpkg-deb -x "$deb" "$scratch/root"
check_commands "$scratch/root/usr/bin"
check_library "$scratch/root/usr"
check_load_and_display "$scratch/root/usr/bin"
check_pages "$scratch/root/usr/share/man/man1"
check_docs "$scratch/root/usr/share/doc/dazudezuviv"
check_completions "$scratch/root/usr/share/bash-completion/completions"
