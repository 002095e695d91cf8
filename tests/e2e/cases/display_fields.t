# The coded words of EventFlag, EventState and TraceLevel, negative and
# extreme numbers, empty fields, text after the last field, and a last field
# without its delimiter.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ lqm define KELDRIN.C1
$ lqm put KELDRIN.C1 --correl-id BC1 --data 'B,1,0,1,0,1,1,0,4,2,,,,'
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
EventFlag..........................1  (ACTIVE)
WarnThreshold......................0
EventState.........................4  (unknown)
TraceLevel.........................2  (unknown)
LogFileDirectory...................
LogFileName........................
EventQueue.........................
 
Volatile Message does not exist
exit 0
$ lqm define KELDRIN.C2
$ lqm put KELDRIN.C2 --correl-id BC2 --data 'V,-5,-1,0,-2147483648,2147483647,2,0,16,3,dir,name,'
> dazudezuviv -d -sc C2
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel C2

QMgr is QM1
State Queue name is KELDRIN.C2
 
BOOTSTRAP Message Contents:
StateDataType......................V
MaxConnections.....................-5
ExistingConnections................-1
MaxNumberOfInUseAttempts...........0
TimesAtConnMaxSinceLastPCFCheck....-2147483648
FrequencyOfPCFChecks...............2147483647
EventFlag..........................2  (ACTIVE)
WarnThreshold......................0
EventState.........................16  (MAX)
TraceLevel.........................3  (DEBUG)
LogFileDirectory...................dir
LogFileName........................name
EventQueue.........................
 
Volatile Message does not exist
exit 0
$ lqm define KELDRIN.C3
$ lqm put KELDRIN.C3 --correl-id BC3 --data 'B,1,0,1,0,1,7,0,8,0,d,n,QUEUE.WITHOUT.LAST.DELIMITER'
> dazudezuviv -d -sc C3
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel C3

QMgr is QM1
State Queue name is KELDRIN.C3
 
BOOTSTRAP Message Contents:
StateDataType......................B
MaxConnections.....................1
ExistingConnections................0
MaxNumberOfInUseAttempts...........1
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................7  (MQ ACTIVE)
WarnThreshold......................0
EventState.........................8  (WARN)
TraceLevel.........................0  (NONE)
LogFileDirectory...................d
LogFileName........................n
EventQueue.........................QUEUE.WITHOUT.LAST.DELIMITER
 
Volatile Message does not exist
exit 0
$ lqm define KELDRIN.C4
$ lqm put KELDRIN.C4 --correl-id BC4 --data ',,,,,,-1,+3,-,-,,,,ignored,after,the,last,field'
> dazudezuviv -d -sc C4
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel C4

QMgr is QM1
State Queue name is KELDRIN.C4
 
BOOTSTRAP Message Contents:
StateDataType......................
MaxConnections.....................0
ExistingConnections................0
MaxNumberOfInUseAttempts...........0
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............0
EventFlag..........................-1  (MQ ACTIVE)
WarnThreshold......................3
EventState.........................0  (OK)
TraceLevel.........................0  (NONE)
LogFileDirectory...................
LogFileName........................
EventQueue.........................
 
Volatile Message does not exist
exit 0
$ lqm define KELDRIN.C5
$ lqm put KELDRIN.C5 --correl-id BC5 --data 'B,1,0,1,0,1,0,0,0,1,d,n,q,'
> dazudezuviv -d -sc C5
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel C5

QMgr is QM1
State Queue name is KELDRIN.C5
 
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
TraceLevel.........................1  (INFO)
LogFileDirectory...................d
LogFileName........................n
EventQueue.........................q
 
Volatile Message does not exist
exit 0
