# A queue created from the model beside an existing one, which is cleared of
# all messages; then -s, which keeps foreign messages; then the same channel
# twice in one file, where the second definition wins.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ lqm define KELDRIN.OLD
$ lqm put KELDRIN.OLD --correl-id BOLD --data 'B,1,0,20,0,1,0,0,0,0,c:,old.log,,'
$ lqm put KELDRIN.OLD --correl-id OTHER --data 'foreign'
$ lqm put KELDRIN.OLD --correl-id VOLD --data 'V,1,1,20,0,1,0,0,0,0,c:,old.log,,'
file params.txt
# two channels
ChannelParameters:
  ServerConnChannel NEW MaxConnections 10
ChannelParameters:
  ServerConnChannel OLD MaxConnections 7 TraceLevel INFO
end
> dazudezuviv -l -pf params.txt -qm QM1
dazudezuviv v@VERSION@
Load State Queues

Queue Manager name is QM1
QMgr is QM1
2 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is NEW
Queue name is KELDRIN.NEW
Max Number of Connections is 10
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.NEW.LOG
Trace logging is inactive
Queue KELDRIN.NEW did not exist and has been created
KELDRIN.NEW has been loaded 
 
*******************************************************
Processing ChannelDefinition 2 ...

SvrConn channel name is OLD
Queue name is KELDRIN.OLD
Max Number of Connections is 7
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.OLD.LOG
TraceLevel is info
 
KELDRIN.OLD has been cleared of all messages
KELDRIN.OLD has been loaded 
 
exit 0
queue KELDRIN.NEW
BNEW|B,10,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.NEW.LOG,,
end
queue KELDRIN.OLD
BOLD|B,7,0,20,0,1,0,0,0,1,c:,KELDRIN.QM1.OLD.LOG,,
end

# -s clears only the channel's own Bootstrap and Volatile messages.
$ lqm put KELDRIN.OLD --correl-id OTHER --data 'foreign'
$ lqm put KELDRIN.OLD --correl-id VOLD --data 'V,7,3,20,0,1,0,0,0,1,c:,KELDRIN.QM1.OLD.LOG,,'
$ lqm put KELDRIN.OLD --correl-id BOLDER --data 'another channel'
file same.txt
ChannelParameters: ServerConnChannel OLD MaxConnections 8
ChannelParameters: ServerConnChannel OLD MaxConnections 9 PcfCheckRatio 0
end
> dazudezuviv -l -pf same.txt -s
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
2 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

SvrConn channel name is OLD
Queue name is KELDRIN.OLD
Max Number of Connections is 8
Max Number of In Use Attempts is 20
Frequency of PCF checks is 1
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.OLD.LOG
Trace logging is inactive
 
KELDRIN.OLD has been cleared of relevant messages
KELDRIN.OLD has been loaded 
 
*******************************************************
Processing ChannelDefinition 2 ...

SvrConn channel name is OLD
Queue name is KELDRIN.OLD
Max Number of Connections is 9
Max Number of In Use Attempts is 20
Frequency of PCF checks is 0
LogFile Directory is c:
LogFile Name is KELDRIN.QM1.OLD.LOG
Trace logging is inactive
 
KELDRIN.OLD has been cleared of relevant messages
KELDRIN.OLD has been loaded 
 
exit 0
queue KELDRIN.OLD
OTHER|foreign
BOLDER|another channel
BOLD|B,9,0,20,0,0,0,0,0,0,c:,KELDRIN.QM1.OLD.LOG,,
end
