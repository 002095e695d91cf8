# A model queue that is a local queue opens itself, whatever dynamic name is
# asked for. Neither a load nor a display takes it for the state queue: the
# run ends with one line saying what to fix, the model queue keeps what it
# held, no state queue appears, and the queue manager is usable after it.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE
$ lqm put KELDRIN.MODEL.QUEUE --correl-id OTHER --data 'kept'
file m1.txt
ChannelParameters: ServerConnChannel M1 MaxConnections 4
end
> dazudezuviv -l -pf m1.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is M1
Queue name is KELDRIN.M1
Max Number of Connections is 4
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.M1.LOG
Trace logging is inactive
Ended with error: Code=8  SubCode=0  Text=Error - KELDRIN.MODEL.QUEUE is not a model queue: the open returned queue KELDRIN.MODEL.QUEUE
exit 1
> dazudezuviv -d -sc M1
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel M1

QMgr is QM1
State Queue name is KELDRIN.M1
Ended with error: Code=8  SubCode=0  Text=Error - KELDRIN.MODEL.QUEUE is not a model queue: the open returned queue KELDRIN.MODEL.QUEUE
exit 1
queue KELDRIN.MODEL.QUEUE
OTHER|kept
end
absent KELDRIN.M1

# Once the model queue is a model, the same load creates the state queue.
$ lqm remove KELDRIN.MODEL.QUEUE
$ lqm define KELDRIN.MODEL.QUEUE --model
> dazudezuviv -l -pf m1.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is M1
Queue name is KELDRIN.M1
Max Number of Connections is 4
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.M1.LOG
Trace logging is inactive
Queue KELDRIN.M1 did not exist and has been created
KELDRIN.M1 has been loaded 
 
exit 0
queue KELDRIN.M1
BM1|B,4,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.M1.LOG,,
end
