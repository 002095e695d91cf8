# State-data texts that a load never writes but any program may put: a text
# field ends at its first NUL byte, as the exit reads it; no NUL byte reaches
# the output, not even inside an error; a number with more digits than the
# reader's capacity is read whole, while an over-long text is cut to its field.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ lqm define KELDRIN.C1
$ printf 'B,1,0,1,0,1,0,0,0,0,a\000z,b,c,' > bootstrap.dat
$ lqm put KELDRIN.C1 --correl-id BC1 --data-file bootstrap.dat
$ printf 'V,1,0,1,0,1,0,0,0,0,\000dir,name\000\000,QUEUE\000' > volatile.dat
$ lqm put KELDRIN.C1 --correl-id VC1 --data-file volatile.dat
> dazudezuviv -d -sc C1
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel C1

QMgr is QM1
State Queue name is KELDRIN.C1
 
BOOTSTRAP Message Contents:
StateDataType......................B
MaxConnections.....................1
ExistingConnections................0
MaxNumberOfInUseAttempts...........1
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................0  (NOT ACTIVE)
WarnThreshold......................0
EventState.........................0  (OK)
TraceLevel.........................0  (NONE)
LogFileDirectory...................a
LogFileName........................b
EventQueue.........................c
 
VOLATILE Message Contents:
StateDataType......................V
MaxConnections.....................1
ExistingConnections................0
MaxNumberOfInUseAttempts...........1
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................0  (NOT ACTIVE)
WarnThreshold......................0
EventState.........................0  (OK)
TraceLevel.........................0  (NONE)
LogFileDirectory...................
LogFileName........................name
EventQueue.........................QUEUE
exit 0
$ lqm define KELDRIN.C2
$ printf 'B,1\000,0,1,0,1,0,0,0,0,a,b,c,' > not-numeric.dat
$ lqm put KELDRIN.C2 --correl-id BC2 --data-file not-numeric.dat
> dazudezuviv -d -sc C2
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel C2

QMgr is QM1
State Queue name is KELDRIN.C2
 
BOOTSTRAP Message Contents:
Ended with error: Code=8  SubCode=0  Text=Error - Error parsing state data: MaxConnections in delimited state data is not numeric: <1>
exit 1
# The NUL byte is in the message, so the quoted text did end at it.
$ lqm define KELDRIN.C3
$ printf 'B\000' > incomplete.dat
$ lqm put KELDRIN.C3 --correl-id BC3 --data-file incomplete.dat
$ lqm browse KELDRIN.C3 --json | grep -qF '"data":"B\u0000"'
> dazudezuviv -d -sc C3
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel C3

QMgr is QM1
State Queue name is KELDRIN.C3
 
BOOTSTRAP Message Contents:
Ended with error: Code=8  SubCode=0  Text=Error - Error parsing state data: Incomplete State data String: <B>
exit 1
$ lqm define KELDRIN.C4
$ printf 'B,000000000007,-00000000000001,+00000000000009,0,1,0,0,0,0,d,n,KELDRIN.EVENT.QUEUE.NAMED.BEYOND.ITS.FORTY.EIGHT.CHARACTERS,' > over-long.dat
$ lqm put KELDRIN.C4 --correl-id BC4 --data-file over-long.dat
> dazudezuviv -d -sc C4
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel C4

QMgr is QM1
State Queue name is KELDRIN.C4
 
BOOTSTRAP Message Contents:
StateDataType......................B
MaxConnections.....................7
ExistingConnections................-1
MaxNumberOfInUseAttempts...........9
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................0  (NOT ACTIVE)
WarnThreshold......................0
EventState.........................0  (OK)
TraceLevel.........................0  (NONE)
LogFileDirectory...................d
LogFileName........................n
EventQueue.........................KELDRIN.EVENT.QUEUE.NAMED.BEYOND.ITS.FORTY.EIGHT
 
Volatile Message does not exist
exit 0
