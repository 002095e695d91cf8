# The manual pages lint clean, and each names everything its command
# accepts: every option and parameter-file key of dazudezuviv, every command
# that lqm --help and keldrin --help list.
set -euo pipefail
. "$(dirname "$0")/test_lib.sh"

make_scratch manpage
# The pages as they are installed, with the build's version.
pages="$scratch/man"
mkdir "$pages"
for page in "${installed_commands[@]}"; do
  versioned_page "$page" >"$pages/$page.1"
done

if command -v mandoc >/dev/null; then
  for page in "${installed_commands[@]/%/.1}"; do
    report=$(mandoc -T lint -W warning "$pages/$page" 2>&1) || fail "mandoc lint of $page:"$'\n'"$report"
    [ -z "$report" ] || fail "mandoc lint of $page:"$'\n'"$report"
  done
  render() { mandoc -T ascii "$1" | col -b; }
elif command -v groff >/dev/null; then
  for page in "${installed_commands[@]/%/.1}"; do
    report=$(groff -ww -man -z "$pages/$page" 2>&1) || fail "groff of $page:"$'\n'"$report"
    [ -z "$report" ] || fail "groff of $page:"$'\n'"$report"
  done
  render() { groff -man -T ascii "$1" | col -b; }
else
  skip "neither mandoc nor groff is installed"
fi

# A term counts when it opens a line of the rendered page at the indentation
# of a section's entries (the tag of a .TP paragraph).
has_entry() {
  grep -Eq "^       $(sed 's/[.?]/\\&/g' <<<"$2")([ ,]|\$)" <<<"$1"
}

text=$(render "$pages/dazudezuviv.1")
for entry in -l -pf -qm -s -d -sc -q -? ServerConnChannel LogFileName LogFileDirectory \
  TraceLevel MaxConnections MaxInUseAttempts PcfCheckRatio EventFlag EventQueue WarnThreshold \
  0 1 2 LQM_ROOT /tmp/exitfile.txt; do
  has_entry "$text" "$entry" || fail "dazudezuviv.1 has no entry for $entry"
done

text=$(render "$pages/lqm.1")
help=$(cd "$scratch" && LQM_ROOT="$scratch/lqm-root" "$LQM_BIN" --help)
commands=$(sed -n '/^Subcommands:/,$s/^  \([a-z][a-z-]*\) .*/\1/p' <<<"$help")
[ -n "$commands" ] || fail "no commands found in lqm --help:"$'\n'"$help"
for entry in $commands LQM_ROOT; do
  has_entry "$text" "$entry" || fail "lqm.1 has no entry for $entry"
done

if [ -n "${KELDRIN_BIN:-}" ]; then
  text=$(render "$pages/keldrin.1")
  help=$("$KELDRIN_BIN" --help)
  commands=$(sed -n '/^Subcommands:/,$s/^  \([a-z][a-z-]*\) .*/\1/p' <<<"$help")
  [ -n "$commands" ] || fail "no commands found in keldrin --help:"$'\n'"$help"
  for entry in $commands --strict --all --fail-on --problems --wide --no-headers --header \
    --wait --keep-going --json -m -pf LQM_ROOT DAZU_MQI_LIBRARY 0 1 2 3; do
    has_entry "$text" "$entry" || fail "keldrin.1 has no entry for $entry"
  done
fi
