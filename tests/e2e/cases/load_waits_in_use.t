# A queue held for a moment by another program, as the exit holds a state
# queue while a connection comes or goes: the load pauses between its
# attempts, so a hold of a second is outlasted by 40 attempts (2 s of
# pauses at least), and the queue is cleared and loaded.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ lqm define KELDRIN.BRIEF
$ lqm put KELDRIN.BRIEF --correl-id BBRIEF --data 'B,2,0,20,0,1,0,0,0,0,c:,old.log,,'
& lqm hold KELDRIN.BRIEF --seconds 1
file brief.txt
ChannelParameters: ServerConnChannel BRIEF MaxConnections 5 MaxInUseAttempts 40
end
> dazudezuviv -l -pf brief.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is BRIEF
Queue name is KELDRIN.BRIEF
Max Number of Connections is 5
Max Number of In Use Attempts is 40
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.BRIEF.LOG
Trace logging is inactive
 
KELDRIN.BRIEF has been cleared of all messages
KELDRIN.BRIEF has been loaded 
 
exit 0
queue KELDRIN.BRIEF
BBRIEF|B,5,0,40,0,1,0,0,0,0,c:,KELDRIN.QM1.BRIEF.LOG,,
end
