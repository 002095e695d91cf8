#!/usr/bin/env bash
# Installs what is missing, then runs every test:
#  1. the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer;
#  2. the end-to-end transcripts again on a plain build, with every run of the
#     program under valgrind;
#  3. the installation, package and lintian checks on a release build, the
#     one that is packaged;
#  4. each libFuzzer target once over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test
jobs=$(nproc)

echo "== unit, end-to-end, robustness and install tests (ASan, UBSan)"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDAZU_SANITIZE=ON -DDAZU_BENCH=OFF
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 900

echo "== end-to-end transcripts under valgrind"
cmake -S . -B build-valgrind -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDAZU_BENCH=OFF
cmake --build build-valgrind -j "$jobs" --target e2e_tests dazudezuviv lqm
DAZU_WRAPPER="valgrind -q --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite" \
  ctest --test-dir build-valgrind --output-on-failure -j "$jobs" -R 'Transcript' --timeout 900

echo "== installation, package and lintian checks (release build)"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDAZU_BENCH=OFF
cmake --build build-release -j "$jobs" --target dazu_package_contents
ctest --test-dir build-release --output-on-failure -j "$jobs" -R '^install[.]' --timeout 900

echo "== fuzz targets over their corpus"
fuzz/run.sh 0
