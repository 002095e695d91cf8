#!/usr/bin/env bash
# The main job on the embedded default: installs what building and running
# need (as root, when something is missing), builds the commands, prepares a
# local queue manager under a demo data root (again and again without harm),
# loads the example parameter file, puts a Volatile message as the security
# exit would, displays one channel, and ends with the two lines that give a
# shell the same commands and data root.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DDAZU_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)" >/dev/null

export LQM_ROOT="$PWD/build/demo-root"
lqm=build/bin/lqm
qm=DEMO.QM
if ! "$lqm" -m "$qm" queues >/dev/null 2>&1; then
  "$lqm" create "$qm" --default
fi
if ! "$lqm" -m "$qm" queues --json | grep -q '"KELDRIN.MODEL.QUEUE"'; then
  "$lqm" -m "$qm" define KELDRIN.MODEL.QUEUE --model
fi

build/bin/dazudezuviv -l -pf examples/channels.txt -qm "$qm"
"$lqm" -m "$qm" put KELDRIN.PAY.SVRCONN --correl-id VPAY.SVRCONN --data 'V,50,12,10,3,5,3,40,8,3,/var/log/keldrin,KELDRIN.DEMO.QM.PAY.SVRCONN.LOG,KELDRIN.EVENT.QUEUE,'
build/bin/dazudezuviv -d -sc PAY.SVRCONN -qm "$qm"

echo
echo "To run the commands on the demo's queue manager from any shell, paste:"
printf 'export PATH=%q:"$PATH"\n' "$PWD/build/bin"
printf 'export LQM_ROOT=%q\n' "$PWD/build/demo-root"
