# Defaults, case-insensitive names, quoted values, the event settings and their
# summary lines, the record's text form, and correlation identifiers cut to 24
# bytes. A '#' inside a line is data, but the platform rejects it in a queue
# name.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
file params.txt
# pairs before the first keyword are ignored
ServerConnChannel IGNORED MaxConnections 1
ChannelParameters:
   serverconnchannel "  QUOTED  "
   MAXCONNECTIONS +7
   EventFlag Yes  EventQueue NOT.STORED  WarnThreshold 6
   TraceLevel DEBUG
   PcfCheckRatio -3
   LogFileDirectory "/var/log/my dir"
   UnknownName ignored
     # an indented comment ChannelParameters: ServerConnChannel COMMENTED
ChannelParameters:
   ServerConnChannel EVENTS.MQ MaxConnections 10 EventFlag MQ
ChannelParameters:
   ServerConnChannel OFF MaxConnections 3 EventFlag off WarnThreshold notanumber TraceLevel No
ChannelParameters:ServerConnChannel ABCDEFGHIJKLMNOPQRSTUVWXYZ1234 MaxConnections 1 EventFlag mq EventQueue ""
ChannelParameters: ServerConnChannel A#1 MaxConnections 2
end
> dazudezuviv -l -pf params.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
5 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is QUOTED
Queue name is KELDRIN.QUOTED
Max Number of Connections is 7
Max Number of In Use Attempts is 20
Frequency of PCF checks is -3
LogFile Directory is /var/log/my dir
LogFile Name is KELDRIN.QM1.QUOTED.LOG
TraceLevel is debug
Event reporting is active
Event reporting to event queue is inactive
Queue KELDRIN.QUOTED did not exist and has been created
KELDRIN.QUOTED has been loaded 
 
*******************************************************
Processing ChannelDefinition 2 ...

SvrConn channel name is EVENTS.MQ
Queue name is KELDRIN.EVENTS.MQ
Max Number of Connections is 10
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.EVENTS.MQ.LOG
Trace logging is inactive
Event reporting is active
Event reporting to event queue is active.
Event Queue is KELDRIN.EVENT.QUEUE
Queue KELDRIN.EVENTS.MQ did not exist and has been created
KELDRIN.EVENTS.MQ has been loaded 
 
*******************************************************
Processing ChannelDefinition 3 ...

SvrConn channel name is OFF
Queue name is KELDRIN.OFF
Max Number of Connections is 3
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.OFF.LOG
Trace logging is inactive
Queue KELDRIN.OFF did not exist and has been created
KELDRIN.OFF has been loaded 
 
*******************************************************
Processing ChannelDefinition 4 ...

SvrConn channel name is ABCDEFGHIJKLMNOPQRSTUVWXYZ1234
Queue name is KELDRIN.ABCDEFGHIJKLMNOPQRSTUVWXYZ1234
Max Number of Connections is 1
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.ABCDEFGHIJKLMNOPQRSTUVWXYZ1234.LOG
Trace logging is inactive
Event reporting is active
Event reporting to event queue is active.
Event Queue is 
Queue KELDRIN.ABCDEFGHIJKLMNOPQRSTUVWXYZ1234 did not exist and has been created
KELDRIN.ABCDEFGHIJKLMNOPQRSTUVWXYZ1234 has been loaded 
 
*******************************************************
Processing ChannelDefinition 5 ...

SvrConn channel name is A#1
Queue name is KELDRIN.A#1
Max Number of Connections is 2
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.A#1.LOG
Trace logging is inactive
Ended with error: Code=8  SubCode=0  Text=MQOpen for model queue KELDRIN.MODEL.QUEUE failed with reason MQRC_DYNAMIC_Q_NAME_ERROR
exit 1
queue KELDRIN.QUOTED
BQUOTED|B,7,0,20,0,-3,1,6,0,3,/var/log/my dir,KELDRIN.QM1.QUOTED.LOG,,
end
queue KELDRIN.EVENTS.MQ
BEVENTS.MQ|B,10,0,20,0,1,3,0,0,0,c:,KELDRIN.QM1.EVENTS.MQ.LOG,KELDRIN.EVENT.QUEUE,
end
queue KELDRIN.OFF
BOFF|B,3,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.OFF.LOG,,
end
queue KELDRIN.ABCDEFGHIJKLMNOPQRSTUVWXYZ1234
BABCDEFGHIJKLMNOPQRSTUVW|B,1,0,20,0,1,3,0,0,0,c:,KELDRIN.QM1.ABCDEFGHIJKLMNOPQRSTUVWXYZ1234.LOG,,
end
