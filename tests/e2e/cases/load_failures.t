# A failure ends the load: earlier channels stay loaded, later ones are not
# touched, and the failing channel's queue keeps what it held.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
file three.txt
ChannelParameters: ServerConnChannel ONE MaxConnections 5
ChannelParameters: ServerConnChannel TWO MaxConnections 0
ChannelParameters: ServerConnChannel THREE MaxConnections 5
end
> dazudezuviv -l -pf three.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
3 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is ONE
Queue name is KELDRIN.ONE
Max Number of Connections is 5
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.ONE.LOG
Trace logging is inactive
Queue KELDRIN.ONE did not exist and has been created
KELDRIN.ONE has been loaded 
 
*******************************************************
Processing ChannelDefinition 2 ...

Ended with error: Code=8  SubCode=0  Text=Error - Max number of connections is zero. 
exit 1
queue KELDRIN.ONE
BONE|B,5,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.ONE.LOG,,
end
absent KELDRIN.TWO
absent KELDRIN.THREE

# A put that fails after the clear: the clear and the put are one unit of
# work, so the old Bootstrap message and the foreign message are still there.
$ lqm define KELDRIN.PI
$ lqm put KELDRIN.PI --correl-id BPI --data 'B,3,0,20,0,1,0,0,0,0,c:,old.log,,'
$ lqm put KELDRIN.PI --correl-id FOREIGN --data 'foreign'
$ lqm alter KELDRIN.PI --put-inhibited
file pi.txt
ChannelParameters: ServerConnChannel PI MaxConnections 4
end
> dazudezuviv -l -pf pi.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is PI
Queue name is KELDRIN.PI
Max Number of Connections is 4
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.PI.LOG
Trace logging is inactive
 
KELDRIN.PI has been cleared of all messages
Ended with error: Code=8  SubCode=0  Text=MQPut failed for queue KELDRIN.PI with reason MQRC_PUT_INHIBITED
exit 1
queue KELDRIN.PI
BPI|B,3,0,20,0,1,0,0,0,0,c:,old.log,,
FOREIGN|foreign
end

# A get-inhibited queue cannot be cleared.
$ lqm define KELDRIN.GI --get-inhibited
file gi.txt
ChannelParameters: ServerConnChannel GI MaxConnections 4
end
> dazudezuviv -l -pf gi.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is GI
Queue name is KELDRIN.GI
Max Number of Connections is 4
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.GI.LOG
Trace logging is inactive
Ended with error: Code=8  SubCode=0  Text=MQGet for queue KELDRIN.GI failed with reason MQRC_GET_INHIBITED
exit 1

# Without the model queue a missing state queue cannot be created.
$ lqm create QM2
> dazudezuviv -l -pf pi.txt -qm QM2
dazudezuviv v@VERSION@
Load State Queues

Queue Manager name is QM2
QMgr is QM2
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is PI
Queue name is KELDRIN.PI
Max Number of Connections is 4
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM2.PI.LOG
Trace logging is inactive
Ended with error: Code=8  SubCode=0  Text=MQOpen for model queue KELDRIN.MODEL.QUEUE failed with reason MQRC_UNKNOWN_OBJECT_NAME
exit 1
