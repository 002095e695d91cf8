# The README's commands run as a newcomer pastes them: on a fresh copy of the
# tree, one after the other in one fresh shell started at its root, each must
# end with status 0. The commands are the lines of the README's `sh` blocks and
# the `$ ` lines of its `text` blocks (the output those show is not compared).
# Left out: the test script itself, which runs this test, and the blocks after
# a line `<!-- not pasted: REASON -->`: those that need a production queue
# manager, and those that change the system (install a package, add a group),
# which a test must not do.
set -euo pipefail
. "$(dirname "$0")/test_lib.sh"

[ "$DAZU_HARDENED" = 1 ] ||
  skip "the README's commands build a release tree of their own; run once, with the release checks"
git -C "$DAZU_SOURCE_DIR" rev-parse --git-dir >/dev/null 2>&1 ||
  skip "the source tree is not a git checkout, so its files are not known"
make_scratch readme
copy="$scratch/tree"

# The tree as a clone would have it, plus what is not committed yet.
mkdir "$copy"
git -C "$DAZU_SOURCE_DIR" ls-files -z --cached --others --exclude-standard |
  tar -C "$DAZU_SOURCE_DIR" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$copy" -xf -
[ -f "$copy/README.md" ] || fail "the copy of the tree has no README.md"

# The commands, each on one line (a line that ends in a backslash goes on).
# A file of pairs: the README's line number, a tab, the command.
awk '
  /^<!-- not pasted: / { skipNext = 1; next }
  /^```/ {
    if (inBlock) { inBlock = 0; next }
    inBlock = 1; lang = substr($0, 4); skipBlock = skipNext; skipNext = 0; next
  }
  !inBlock { if (NF) skipNext = 0; next }
  skipBlock { next }
  {
    line = $0
    if (lang == "text") { if (line !~ /^\$ /) next; line = substr(line, 3) }
    else if (lang != "sh") next
    if (pending != "") { line = pending line; pending = "" }
    if (line ~ /\\$/) { pending = substr(line, 1, length(line) - 1); next }
    if (line ~ /^[[:space:]]*(#|$)/) next
    if (line ~ /(^|[[:space:]])scripts\/test\.sh([[:space:]]|$)/) next
    print NR "\t" line
  }
' "$copy/README.md" >"$scratch/commands"
[ -s "$scratch/commands" ] || fail "no commands found in README.md"
head -1 "$scratch/commands" | grep -q $'\tscripts/demo.sh' ||
  fail "the README's first command is not scripts/demo.sh:"$'\n'"$(head -1 "$scratch/commands")"

# One script: each command, then its status into the status file. The shell
# starts from an empty environment, as a login would give, in the copy.
{
  while IFS=$'\t' read -r number command; do
    printf '%s\n' "$command"
    printf 'echo "%s $?" >>"$DAZU_README_STATUS"\n' "$number"
  done <"$scratch/commands"
} >"$scratch/commands.sh"

mkdir "$scratch/home"
environment=(HOME="$scratch/home" USER="$(id -un)" LOGNAME="$(id -un)" TERM=dumb
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  DAZU_README_STATUS="$scratch/status")
# The same build again and again: ccache, where there is one, serves it.
if command -v ccache >/dev/null; then
  environment+=(CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    CCACHE_DIR="$(ccache --get-config cache_dir)" CCACHE_BASEDIR="$copy" CCACHE_NOHASHDIR=1)
fi
: >"$scratch/status"
(cd "$copy" && env -i "${environment[@]}" bash --noprofile --norc "$scratch/commands.sh") \
  </dev/null >"$scratch/output" 2>&1 || true

status=0
while IFS=$'\t' read -r number command; do
  result=$(sed -n "s/^$number //p" "$scratch/status")
  if [ -z "$result" ]; then
    echo "FAIL: README.md:$number never ran: $command" >&2
    status=1
  elif [ "$result" != 0 ]; then
    echo "FAIL: README.md:$number ended with status $result: $command" >&2
    status=1
  fi
done <"$scratch/commands"
if [ "$status" -ne 0 ]; then
  echo "--- what the commands printed (last 60 lines):" >&2
  tail -60 "$scratch/output" >&2
fi
exit "$status"
