# A text that does not parse, a missing queue (created from the model,
# then reported), -q without a value, a get-inhibited queue, and a display
# of a queue that another process holds for exclusive input (a browse is
# not input, so it works).
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ lqm define KELDRIN.BAD
$ lqm put KELDRIN.BAD --correl-id BBAD --data 'B,x,0,1,0,1,0,0,0,0,d,n,q,'
> dazudezuviv -d -sc BAD
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel BAD

QMgr is QM1
State Queue name is KELDRIN.BAD
 
BOOTSTRAP Message Contents:
Ended with error: Code=8  SubCode=0  Text=Error - Error parsing state data: MaxConnections in delimited state data is not numeric: <x>
exit 1
$ lqm clear KELDRIN.BAD
$ lqm put KELDRIN.BAD --correl-id BBAD --data 'B,5,0,20,0,1,0,0,0,0,c:,first.log,,'
$ lqm put KELDRIN.BAD --correl-id VBAD --data 'V,1,0'
> dazudezuviv -d -sc BAD
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel BAD

QMgr is QM1
State Queue name is KELDRIN.BAD
 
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
 
VOLATILE Message Contents:
Ended with error: Code=8  SubCode=0  Text=Error - Error parsing state data: Incomplete State data String: <V,1,0>
exit 1
absent KELDRIN.NOPE
> dazudezuviv -d -sc NOPE
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel NOPE

QMgr is QM1
State Queue name is KELDRIN.NOPE
Queue KELDRIN.NOPE did not exist and has been created
Ended with error: Code=8  SubCode=0  Text=State queue KELDRIN.NOPE does not exist
exit 1
queue KELDRIN.NOPE
end
> dazudezuviv -d -sc NOPE -q
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel NOPE

QMgr is QM1
State Queue name is 
Ended with error: Code=8  SubCode=0  Text=MQOpen for model queue KELDRIN.MODEL.QUEUE failed with reason MQRC_DYNAMIC_Q_NAME_ERROR
exit 1
$ lqm define KELDRIN.GI --get-inhibited
> dazudezuviv -d -sc GI
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel GI

QMgr is QM1
State Queue name is KELDRIN.GI
Ended with error: Code=8  SubCode=0  Text=MQGet for queue KELDRIN.GI failed with reason MQRC_GET_INHIBITED
exit 1
$ lqm define KELDRIN.HELD
$ lqm put KELDRIN.HELD --correl-id BHELD --data 'B,5,0,20,0,1,0,0,0,0,c:,first.log,,'
& lqm hold KELDRIN.HELD
> dazudezuviv -d -sc HELD
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel HELD

QMgr is QM1
State Queue name is KELDRIN.HELD
 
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
 
Volatile Message does not exist
exit 0
