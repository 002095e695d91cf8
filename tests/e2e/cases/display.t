# A load, then the display of the same channel: the Bootstrap message the
# load wrote and the Volatile message the exit wrote; then the Volatile
# message missing, and a queue without a Bootstrap message.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
file params.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 10 MaxInUseAttempts 5 EventFlag mq
   WarnThreshold 8 TraceLevel info LogFileDirectory /logs LogFileName exit.log EventQueue EVENTS.Q
end
$ dazudezuviv -l -pf params.txt
queue KELDRIN.CH1
BCH1|B,10,0,5,0,1,3,8,0,1,/logs,exit.log,EVENTS.Q,
end
> dazudezuviv -d -sc CH1
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel CH1

QMgr is QM1
State Queue name is KELDRIN.CH1
 
BOOTSTRAP Message Contents:
StateDataType......................B
MaxConnections.....................10
ExistingConnections................0
MaxNumberOfInUseAttempts...........5
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................3  (MQ ACTIVE)
WarnThreshold......................8
EventState.........................0  (OK)
TraceLevel.........................1  (INFO)
LogFileDirectory.................../logs
LogFileName........................exit.log
EventQueue.........................EVENTS.Q
 
Volatile Message does not exist
exit 0
$ lqm put KELDRIN.CH1 --correl-id VCH1 --data 'V,10,4,5,2,1,3,8,8,1,/logs,exit.log,EVENTS.Q,'
> dazudezuviv -D -SC CH1 -qm QM1
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel CH1

Queue Manager name is QM1
QMgr is QM1
State Queue name is KELDRIN.CH1
 
BOOTSTRAP Message Contents:
StateDataType......................B
MaxConnections.....................10
ExistingConnections................0
MaxNumberOfInUseAttempts...........5
TimesAtConnMaxSinceLastPCFCheck....0
FrequencyOfPCFChecks...............1
EventFlag..........................3  (MQ ACTIVE)
WarnThreshold......................8
EventState.........................0  (OK)
TraceLevel.........................1  (INFO)
LogFileDirectory.................../logs
LogFileName........................exit.log
EventQueue.........................EVENTS.Q
 
VOLATILE Message Contents:
StateDataType......................V
MaxConnections.....................10
ExistingConnections................4
MaxNumberOfInUseAttempts...........5
TimesAtConnMaxSinceLastPCFCheck....2
FrequencyOfPCFChecks...............1
EventFlag..........................3  (MQ ACTIVE)
WarnThreshold......................8
EventState.........................8  (WARN)
TraceLevel.........................1  (INFO)
LogFileDirectory.................../logs
LogFileName........................exit.log
EventQueue.........................EVENTS.Q
exit 0
# Nothing was removed.
queue KELDRIN.CH1
BCH1|B,10,0,5,0,1,3,8,0,1,/logs,exit.log,EVENTS.Q,
VCH1|V,10,4,5,2,1,3,8,8,1,/logs,exit.log,EVENTS.Q,
end
$ lqm clear KELDRIN.CH1
$ lqm put KELDRIN.CH1 --correl-id VCH1 --data 'V,10,4,5,2,1,3,8,8,1,/logs,exit.log,EVENTS.Q,'
> dazudezuviv -d -sc CH1
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel CH1

QMgr is QM1
State Queue name is KELDRIN.CH1
Ended with error: Code=8  SubCode=0  Text=Error - Bootstrap message does not exist
exit 1
