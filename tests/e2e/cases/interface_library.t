# Which interface library the program loads. DAZU_MQI_LIBRARY names one: a
# copy of lqm's library in another folder serves as well as the one beside
# the program. A file that is missing, or a library that lacks one of the
# ten functions, ends the run with one error line, before any connect.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ mkdir elsewhere && cp "$(dirname "$(command -v dazudezuviv)")/../lib/liblqm_mqi.so" elsewhere/
$ cp "$(dirname "$(command -v dazudezuviv)")/../lib/libpartial_mqi.so" .
file params.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5
end
> DAZU_MQI_LIBRARY=elsewhere/liblqm_mqi.so dazudezuviv -l -pf params.txt
dazudezuviv v@VERSION@
Load State Queues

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
> DAZU_MQI_LIBRARY=./missing.so dazudezuviv -d -sc CH1
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel CH1

Ended with error: Code=8  SubCode=0  Text=Error - cannot load the MQ interface library ./missing.so: ./missing.so: cannot open shared object file: No such file or directory
exit 1
> DAZU_MQI_LIBRARY=./libpartial_mqi.so dazudezuviv -l -pf params.txt -qm QM1
dazudezuviv v@VERSION@
Load State Queues

Queue Manager name is QM1
Ended with error: Code=8  SubCode=0  Text=Error - the MQ interface library ./libpartial_mqi.so does not provide MQCONNX
exit 1
queue KELDRIN.CH1
BCH1|B,5,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.CH1.LOG,,
end
