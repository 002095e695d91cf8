# The bash completions, sourced into bash and asked as bash asks them while a
# user types: options per command, files, and the queue managers, queues and
# channels that lqm lists.
set -euo pipefail
. "$(dirname "$0")/test_lib.sh"

make_scratch completion
completions="$DAZU_SOURCE_DIR/packaging/completions"
export LQM_ROOT="$scratch/lqm-root"
export PATH="$(dirname "$LQM_BIN"):$PATH"
unset DAZU_MQI_LIBRARY
lqm create QM.ONE --default
lqm create QM.TWO
lqm define KELDRIN.MODEL.QUEUE --model
lqm define KELDRIN.PAY.SVRCONN
lqm define KELDRIN.ADMIN.SVRCONN
lqm define KELDRIN.EVENT.QUEUE
lqm define OTHER.QUEUE
lqm -m QM.TWO define TWO.QUEUE
mkdir "$scratch/files"
touch "$scratch/files/channels.txt" "$scratch/files/chosen.txt" "$scratch/files/other.txt"

# The sorted completions of the command line $1, whose last word is the one
# being completed.
complete_line() {
  (cd "$scratch/files" && bash -c '
    for file in "$1"/*; do . "$file"; done
    read -ra COMP_WORDS <<<"$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$2 COMP_POINT=${#2}
    function=$(complete -p "${COMP_WORDS[0]}" | sed -n "s/.* -F \([^ ]*\) .*/\1/p")
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd " "
  ' completion "$completions" "$1")
}

status=0
while IFS='|' read -r line expected; do
  [ -n "$line" ] || continue
  actual=$(complete_line "$line")
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: completing '$line' gave '$actual', expected '$expected'" >&2
    status=1
  fi
done <<'CASES'
dazudezuviv |--help --version -? -d -l
dazudezuviv -qm QM.ONE |-? -d -l
dazudezuviv -l |-pf -qm -s
dazudezuviv -L -|-pf -qm -s
dazudezuviv -d |-q -qm -sc
dazudezuviv -l -pf ch|channels.txt chosen.txt
dazudezuviv -d -qm |QM.ONE QM.TWO
dazudezuviv -d -sc |ADMIN.SVRCONN PAY.SVRCONN
dazudezuviv -d -SC P|PAY.SVRCONN
dazudezuviv -d -qm QM.TWO -q |TWO.QUEUE
dazudezuviv -d -q K|KELDRIN.ADMIN.SVRCONN KELDRIN.EVENT.QUEUE KELDRIN.PAY.SVRCONN
lqm |alter browse clear create define delete hold list put queues remove set-default start stop
lqm -|--help --queue-manager --version -h -m
lqm -m |QM.ONE QM.TWO
lqm st|start stop
lqm delete |QM.ONE QM.TWO
lqm set-default |QM.ONE QM.TWO
lqm create --|--default --help --queue-manager --shared
lqm browse |KELDRIN.ADMIN.SVRCONN KELDRIN.EVENT.QUEUE KELDRIN.PAY.SVRCONN OTHER.QUEUE
lqm -m QM.TWO browse |TWO.QUEUE
lqm browse --queue-manager QM.TWO |TWO.QUEUE
lqm alter K|KELDRIN.ADMIN.SVRCONN KELDRIN.EVENT.QUEUE KELDRIN.MODEL.QUEUE KELDRIN.PAY.SVRCONN
lqm browse OTHER.QUEUE |
lqm put OTHER.QUEUE --data-|--data-file
lqm put OTHER.QUEUE --data-file o|other.txt
lqm put OTHER.QUEUE --data |
lqm hold OTHER.QUEUE --|--help --queue-manager --seconds
keldrin |--help --version -h apply check export help plan status
keldrin check -|--help --strict -h
keldrin check --strict ch|channels.txt chosen.txt
keldrin status |ADMIN.SVRCONN PAY.SVRCONN
keldrin status --|--all --fail-on --help --json --no-headers --parameter-file --problems --queue-manager --wait --wide
keldrin status --fail-on |max warn
keldrin export -m QM.TWO |
keldrin export -qm |QM.ONE QM.TWO
keldrin status -pf ch|channels.txt chosen.txt
keldrin export --parameter-file channels.txt -|--all --header --help --parameter-file --queue-manager --wait -h -m -pf -qm
keldrin plan -|--help --json --parameter-file --queue-manager --wait -h -m -pf -qm
keldrin apply --|--all --help --keep-going --parameter-file --queue-manager --wait
keldrin apply -pf ch|channels.txt chosen.txt
keldrin help |apply check export plan status
CASES

# Without lqm's library the queue managers are another installation's.
actual=$(DAZU_MQI_LIBRARY=/elsewhere/libmqm.so complete_line "dazudezuviv -d -qm ")
[ -z "$actual" ] || { echo "FAIL: with DAZU_MQI_LIBRARY set, -qm offered '$actual'" >&2; status=1; }
exit "$status"
