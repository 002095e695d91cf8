# Two Bootstrap and two Volatile messages, a Volatile message that stands
# before its Bootstrap message, messages of other channels (never shown),
# and -q naming another queue.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ lqm define KELDRIN.CH2
$ lqm put KELDRIN.CH2 --correl-id VCH2 --data 'V,5,1,20,0,1,0,0,0,0,c:,first.log,,'
$ lqm put KELDRIN.CH2 --correl-id BCH2X --data 'B,9,9,9,9,9,9,9,9,9,other,other,other,'
$ lqm put KELDRIN.CH2 --correl-id BCH2 --data 'B,5,0,20,0,1,0,0,0,0,c:,first.log,,'
$ lqm put KELDRIN.CH2 --correl-id VCH3 --data 'B,9,9,9,9,9,9,9,9,9,other,other,other,'
$ lqm put KELDRIN.CH2 --correl-id BCH2 --data 'B,6,0,20,0,1,0,0,0,0,c:,second.log,,'
$ lqm put KELDRIN.CH2 --correl-id VCH2 --data 'V,5,2,20,0,1,0,0,0,0,c:,second.log,,'
> dazudezuviv -d -sc CH2
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel CH2

QMgr is QM1
State Queue name is KELDRIN.CH2
 
BOOTSTRAP Message Contents:
StateDataType......................B
MaxConnections.....................5
ExistingConnections................0
MaxNumberOfInUseAttempts...........20
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................0  (NOT ACTIVE)
WarnThreshold......................0
EventState.........................0  (OK)
TraceLevel.........................0  (NONE)
LogFileDirectory...................c:
LogFileName........................first.log
EventQueue.........................

 ERROR - State queue has multiple Bootstrap messages for channel CH2

 
BOOTSTRAP Message Contents:
StateDataType......................B
MaxConnections.....................6
ExistingConnections................0
MaxNumberOfInUseAttempts...........20
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................0  (NOT ACTIVE)
WarnThreshold......................0
EventState.........................0  (OK)
TraceLevel.........................0  (NONE)
LogFileDirectory...................c:
LogFileName........................second.log
EventQueue.........................
 
VOLATILE Message Contents:
StateDataType......................V
MaxConnections.....................5
ExistingConnections................1
MaxNumberOfInUseAttempts...........20
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................0  (NOT ACTIVE)
WarnThreshold......................0
EventState.........................0  (OK)
TraceLevel.........................0  (NONE)
LogFileDirectory...................c:
LogFileName........................first.log
EventQueue.........................

 ERROR - State queue has multiple Volatile messages for channel CH2

 
VOLATILE Message Contents:
StateDataType......................V
MaxConnections.....................5
ExistingConnections................2
MaxNumberOfInUseAttempts...........20
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................0  (NOT ACTIVE)
WarnThreshold......................0
EventState.........................0  (OK)
TraceLevel.........................0  (NONE)
LogFileDirectory...................c:
LogFileName........................second.log
EventQueue.........................
exit 0
$ lqm define SHARED.STATE
$ lqm put SHARED.STATE --correl-id VCH2 --data 'V,5,2,20,0,1,0,0,0,0,c:,second.log,,'
$ lqm put SHARED.STATE --correl-id BCH2 --data 'B,6,0,20,0,1,0,0,0,0,c:,second.log,,'
> dazudezuviv -d -sc CH2 -q SHARED.STATE
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel CH2

QMgr is QM1
State Queue name is SHARED.STATE
 
BOOTSTRAP Message Contents:
StateDataType......................B
MaxConnections.....................6
ExistingConnections................0
MaxNumberOfInUseAttempts...........20
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................0  (NOT ACTIVE)
WarnThreshold......................0
EventState.........................0  (OK)
TraceLevel.........................0  (NONE)
LogFileDirectory...................c:
LogFileName........................second.log
EventQueue.........................
 
VOLATILE Message Contents:
StateDataType......................V
MaxConnections.....................5
ExistingConnections................2
MaxNumberOfInUseAttempts...........20
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................0  (NOT ACTIVE)
WarnThreshold......................0
EventState.........................0  (OK)
TraceLevel.........................0  (NONE)
LogFileDirectory...................c:
LogFileName........................second.log
EventQueue.........................
exit 0
