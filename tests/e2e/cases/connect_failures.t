# A missing queue manager, no default one, and a stopped one: the connect
# fails with code 0 and the reason's name, after the opening lines.
file params.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5
end
> dazudezuviv -d -sc CH1
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel CH1

Ended with error: Code=0  SubCode=0  Text=MQConnect to  failed with reason MQRC_Q_MGR_NAME_ERROR
exit 1
> dazudezuviv -l -pf params.txt -qm NOSUCH.QM
dazudezuviv v@VERSION@
Load State Queues

Queue Manager name is NOSUCH.QM
Ended with error: Code=0  SubCode=0  Text=MQConnect to NOSUCH.QM failed with reason MQRC_Q_MGR_NAME_ERROR
exit 1
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ lqm stop QM1
> dazudezuviv -l -pf params.txt
dazudezuviv v@VERSION@
Load State Queues

Ended with error: Code=0  SubCode=0  Text=MQConnect to  failed with reason MQRC_Q_MGR_NOT_AVAILABLE
exit 1
> dazudezuviv -d -sc CH1 -qm QM1
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel CH1

Queue Manager name is QM1
Ended with error: Code=0  SubCode=0  Text=MQConnect to QM1 failed with reason MQRC_Q_MGR_NOT_AVAILABLE
exit 1
$ lqm start QM1
absent KELDRIN.CH1
> dazudezuviv -l -pf params.txt -qm
dazudezuviv v@VERSION@
Load State Queues

Queue Manager name is 
QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is CH1
Queue name is KELDRIN.CH1
Max Number of Connections is 5
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.CH1.LOG
Trace logging is inactive
Queue KELDRIN.CH1 did not exist and has been created
KELDRIN.CH1 has been loaded 
 
exit 0
queue KELDRIN.CH1
BCH1|B,5,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.CH1.LOG,,
end
