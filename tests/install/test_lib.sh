# Shared by the installation checks: a scratch directory removed on exit, a
# failure report, and the checks of the two commands that every installed
# copy must pass.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

skip() {
  echo "SKIP: $*" >&2
  exit 77
}

# A scratch directory in $scratch, removed when the script ends.
make_scratch() {
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/dazu-$1.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
}

expected_usage() {
  cat <<'USAGE'
dazudezuviv v1.0.1
dazudezuviv v1.0.1
This program loads and displays the State queue messages used by the keldrin security exit

Syntax for load: keldrinutil -l  -pf ParameterFile <-qm QmgrName>  <-s>
Syntax for display: keldrinutil -d  -sc ChannelName <-qm QmgrName>  <-q QueueName>
USAGE
}

# Runs the dazudezuviv and lqm found in directory $1 with nothing but what
# they were installed with: no argument gives the banner and the usage text
# with status 0, and lqm --help lists its commands with status 0.
check_commands() {
  local bin=$1 status=0 output
  [ -x "$bin/dazudezuviv" ] || fail "$bin/dazudezuviv is missing or not executable"
  [ -x "$bin/lqm" ] || fail "$bin/lqm is missing or not executable"

  output=$(cd "$scratch" && "$bin/dazudezuviv") || status=$?
  [ "$status" -eq 0 ] || fail "dazudezuviv without arguments exited with $status"
  [ "$output" = "$(expected_usage)" ] ||
    fail "dazudezuviv without arguments printed:"$'\n'"$output"

  output=$(cd "$scratch" && LQM_ROOT="$scratch/lqm-root" "$bin/lqm" --help) || status=$?
  [ "$status" -eq 0 ] || fail "lqm --help exited with $status"
  for command in create define put browse hold; do
    grep -qw "$command" <<<"$output" || fail "lqm --help does not list $command:"$'\n'"$output"
  done
}

# The pages in directory $1 are the ones of the source tree.
check_pages() {
  local dir=$1
  for page in dazudezuviv.1 lqm.1; do
    [ -f "$dir/$page" ] || fail "$dir/$page is missing"
    cmp -s "$dir/$page" "$DAZU_SOURCE_DIR/man/$page" || fail "$dir/$page differs from man/$page"
  done
}
