# A queue held for exclusive input elsewhere: the load opens it once and
# retries MaxInUseAttempts times, then gives up; the queue keeps its messages.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ lqm define KELDRIN.HELD
$ lqm put KELDRIN.HELD --correl-id BHELD --data 'B,2,0,20,0,1,0,0,0,0,c:,held.log,,'
& lqm hold KELDRIN.HELD
file held.txt
ChannelParameters: ServerConnChannel HELD MaxConnections 5 MaxInUseAttempts 3
end
> dazudezuviv -l -pf held.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is HELD
Queue name is KELDRIN.HELD
Max Number of Connections is 5
Max Number of In Use Attempts is 3
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.HELD.LOG
Trace logging is inactive
Ended with error: Code=8  SubCode=0  Text=MQOpen for queue KELDRIN.HELD returned MQRC_OBJECT_IN_USE for max attempts count of 3
exit 1
queue KELDRIN.HELD
BHELD|B,2,0,20,0,1,0,0,0,0,c:,held.log,,
end
