#!/usr/bin/env bash
# fuzz/run.sh SECONDS: builds the libFuzzer targets with clang and runs each
# for SECONDS, starting from its seed corpus. SECONDS=0 runs every input of the
# corpus once and stops. New inputs go to build-fuzz/corpus, crashes to
# build-fuzz/crashes; the seed corpus in fuzz/corpus is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS}

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDAZU_FUZZ=ON -DDAZU_TESTS=OFF -DDAZU_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target argument_parser_fuzz parameter_file_fuzz state_data_fuzz

for target in argument_parser parameter_file state_data; do
  binary="$build/bin/${target}_fuzz"
  if [ "$seconds" -eq 0 ]; then
    echo "== $target: every corpus input once"
    "$binary" -runs=0 "fuzz/corpus/$target" 2>&1 | tail -n 3
  else
    work="$build/corpus/$target"
    crashes="$build/crashes/$target"
    mkdir -p "$work" "$crashes"
    echo "== $target: $seconds seconds"
    "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" \
      -max_len=4096 "$work" "fuzz/corpus/$target" 2>&1 |
      grep -E '^(stat::number_of_executed_units|Done|==|SUMMARY)' || true
    # The coverage (edges, features) that the corpus now reaches.
    "$binary" -runs=0 "$work" "fuzz/corpus/$target" 2>&1 | grep -E '^#[0-9]+[[:space:]]+DONE' || true
    ls "$crashes"
  fi
done
