# Each invalid ChannelDefinition ends the load with its one error line,
# before any queue is touched.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
file p1.txt
ChannelParameters: MaxConnections 5
end
> dazudezuviv -l -pf p1.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - No ServerConnection channel value was specified
exit 1
file p2.txt
ChannelParameters: ServerConnChannel "   " MaxConnections 5
end
> dazudezuviv -l -pf p2.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - No ServerConnection channel value was specified
exit 1
file p3.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 TraceLevel verbose
end
> dazudezuviv -l -pf p3.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Trace level parameter is invalid: verbose
exit 1
file p4.txt
ChannelParameters: ServerConnChannel CH1
end
> dazudezuviv -l -pf p4.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - No MaxNumberOfConnections value was specified
exit 1
file p5.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 7x
end
> dazudezuviv -l -pf p5.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Max number of connections parameter is not numeric: 7x
exit 1
file p6.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections ""
end
> dazudezuviv -l -pf p6.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Max number of connections parameter is not numeric: 
exit 1
file p7.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 2147483648
end
> dazudezuviv -l -pf p7.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Max number of connections parameter is not numeric: 2147483648
exit 1
file p8.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections -4
end
> dazudezuviv -l -pf p8.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Max number of connections is zero. 
exit 1
file p9.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections -
end
> dazudezuviv -l -pf p9.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Max number of connections is zero. 
exit 1
file p10.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 MaxInUseAttempts abc
end
> dazudezuviv -l -pf p10.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Max number of in use attempts parameter is not numeric: abc
exit 1
file p11.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 MaxInUseAttempts 0
end
> dazudezuviv -l -pf p11.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Max number of in use attempts parameter is zero. 
exit 1
file p12.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 PcfCheckRatio -2147483649
end
> dazudezuviv -l -pf p12.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Frequency of PCF checks is not numeric: -2147483649
exit 1
file p13.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 EventFlag YES WarnThreshold x
end
> dazudezuviv -l -pf p13.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Event warn level is not numeric
exit 1
file p14.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 EventFlag mq WarnThreshold 5
end
> dazudezuviv -l -pf p14.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Event warn level must be less than max connections and greater than zero
exit 1
file p15.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 EventFlag mq WarnThreshold 0
end
> dazudezuviv -l -pf p15.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Event warn level must be less than max connections and greater than zero
exit 1
file p16.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 EventFlag mq EventQueue EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE
end
> dazudezuviv -l -pf p16.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - eventQueue value is 49 characters long. Maximum allowed is 48
exit 1
file p17.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 EventFlag mq EventQueue EVENTS,Q
end
> dazudezuviv -l -pf p17.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - EventQueue value must not contain a comma: EVENTS,Q
exit 1
file p18.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 LogFileDirectory /var/log,old
end
> dazudezuviv -l -pf p18.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - LogFileDirectory value must not contain a comma: /var/log,old
exit 1
file p19.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 LogFileName a,b.log
end
> dazudezuviv -l -pf p19.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - LogFileName value must not contain a comma: a,b.log
exit 1
file p19a.txt
ChannelParameters: ServerConnChannel A,B MaxConnections 5
end
> dazudezuviv -l -pf p19a.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - ServerConnChannel value must not contain a comma: A,B
exit 1
file p20.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 LogFileDirectory ddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd
end
> dazudezuviv -l -pf p20.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=KeldrinStateData::setLogFileDirectory. Error - logFileDirectory value is 257 characters long. Maximum allowed is 256
exit 1
file p21.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 LogFileName nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
end
> dazudezuviv -l -pf p21.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=KeldrinStateData::setLogFileName. Error - logFileName value is 257 characters long. Maximum allowed is 256
exit 1
file p22.txt
ChannelParameters: ServerConnChannel CH1 maxconnections 5 MAXCONNECTIONS 6
end
> dazudezuviv -l -pf p22.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: X_ArgumentParser::getInternal Code=8  SubCode=0  Text=Error: parameter MaxConnections occurs 2 times, but is required to occur 1 times
exit 1
file p23.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections
end
> dazudezuviv -l -pf p23.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: X_ArgumentParser::setNameValuePairs Code=8  SubCode=0  Text=Error: invalid number of arguments (incomplete name value pairs)
exit 1
file p24.txt
ChannelParameters: ServerConnChannel "CH1 MaxConnections 5
end
> dazudezuviv -l -pf p24.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
1 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: X_ArgumentParser::internalLoadFromString Code=8  SubCode=0  Text=Error - incomplete quotes
exit 1
absent KELDRIN.CH1
