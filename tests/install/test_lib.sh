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

# Builds the package of the build tree in $scratch/out and sets $deb to it.
# The package and cpack's staging tree stay in the scratch directory, so checks
# running at the same time do not disturb each other.
build_package() {
  (cd "$scratch" &&
    "$CPACK_COMMAND" -G DEB --config "$DAZU_BUILD_DIR/CPackConfig.cmake" -B "$scratch/out") \
    >"$scratch/cpack.log" 2>&1 || fail "cpack failed:"$'\n'"$(cat "$scratch/cpack.log")"
  local packages=("$scratch"/out/*.deb)
  [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] ||
    fail "expected one .deb, found: ${packages[*]}"
  deb=${packages[0]}
}

expected_usage() {
  cat <<USAGE
dazudezuviv v$DAZU_VERSION
dazudezuviv v$DAZU_VERSION
This program loads and displays the State queue messages used by the keldrin security exit

Syntax for load: keldrinutil -l  -pf ParameterFile <-qm QmgrName>  <-s>
Syntax for display: keldrinutil -d  -sc ChannelName <-qm QmgrName>  <-q QueueName>
USAGE
}

# The commands an installation carries.
installed_commands=(dazudezuviv lqm keldrin)

# Runs the commands found in directory $1 with nothing but what they were
# installed with: dazudezuviv without argument gives the banner and the usage
# text, lqm --help lists its commands, keldrin --version tells its version,
# each with status 0.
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

  output=$(cd "$scratch" && "$bin/keldrin" --version) || status=$?
  [ "$status" -eq 0 ] && [ "$output" = "keldrin $DAZU_VERSION" ] ||
    fail "keldrin --version exited with $status and printed:"$'\n'"$output"
}

# Page $1 of the source tree with the build's version in place.
versioned_page() {
  sed "s/@PROJECT_VERSION@/$DAZU_VERSION/g" "$DAZU_SOURCE_DIR/man/$1.1"
}

# The pages in directory $1 are the ones of the source tree, with the version,
# compressed.
check_pages() {
  local dir=$1 page
  for page in "${installed_commands[@]}"; do
    [ -f "$dir/$page.1.gz" ] || fail "$dir/$page.1.gz is missing"
    cmp -s <(gzip -dc "$dir/$page.1.gz") <(versioned_page "$page") ||
      fail "$dir/$page.1.gz differs from man/$page.1 with version $DAZU_VERSION"
  done
}

# The tree under prefix $1 carries lqm's interface library where the program
# looks for it.
check_library() {
  local library="$1/$DAZU_INSTALL_LIBDIR/dazudezuviv/liblqm_mqi.so"
  [ -f "$library" ] || fail "$library is missing"
}

# Against a fresh queue manager under $scratch, the commands in directory $1
# load the example file and display a channel, with no setting that names the
# interface library: the program finds lqm's by itself.
check_load_and_display() {
  local bin=$1 status=0 load display
  (
    unset DAZU_MQI_LIBRARY
    export LQM_ROOT="$scratch/lqm-root"
    "$bin/lqm" create INSTALL.QM --default
    "$bin/lqm" define KELDRIN.MODEL.QUEUE --model
    load=$("$bin/dazudezuviv" -l -pf "$DAZU_SOURCE_DIR/examples/channels.txt") || status=$?
    [ "$status" -eq 0 ] || fail "the load exited with $status:"$'\n'"$load"
    grep -qx "KELDRIN.PAY.SVRCONN has been loaded " <<<"$load" ||
      fail "the load printed:"$'\n'"$load"
    display=$("$bin/dazudezuviv" -d -sc PAY.SVRCONN) || status=$?
    [ "$status" -eq 0 ] || fail "the display exited with $status:"$'\n'"$display"
    grep -qx "MaxConnections.....................50" <<<"$display" ||
      fail "the display printed:"$'\n'"$display"
  )
}

# The documentation directory $1 holds the user's guide (not the developer's
# README), the example parameter files it names, the changelog and the
# copyright file.
check_docs() {
  local dir=$1 example
  cmp -s "$dir/README.md" "$DAZU_SOURCE_DIR/packaging/README.md" ||
    fail "$dir/README.md is not the user's guide"
  for example in channels.txt new-channels.txt; do
    cmp -s "$dir/examples/$example" "$DAZU_SOURCE_DIR/examples/$example" ||
      fail "$dir/examples/$example is not the example file"
    grep -q "examples/$example" "$dir/README.md" || fail "the user's guide does not name $example"
  done
  if grep -Eq 'scripts/|build/' "$dir/README.md"; then
    fail "the user's guide names the source tree"
  fi
  gzip -dc "$dir/changelog.gz" | grep -q "^dazudezuviv ($DAZU_VERSION) " ||
    fail "$dir/changelog.gz has no entry for $DAZU_VERSION"
  grep -qx "License: Apache-2.0" "$dir/copyright" || fail "$dir/copyright names no licence"
}

# The completions in directory $1 are the ones of the source tree.
check_completions() {
  local dir=$1 command
  for command in "${installed_commands[@]}"; do
    cmp -s "$dir/$command" "$DAZU_SOURCE_DIR/packaging/completions/$command" ||
      fail "$dir/$command is not packaging/completions/$command"
  done
}
