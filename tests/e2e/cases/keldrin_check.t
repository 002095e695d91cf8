# keldrin check reads a parameter file as the load does and reports every
# problem with its line: the load's own text for what the load refuses, a
# warning for what it accepts silently but is almost surely a mistake.
file many.txt
# Several mistakes at once.
ChannelParameters:
   ServerConnChannel  PAY.SVRCONN
   MaxConnections     5x
   TraceLvl           debug
   EventFlag          maybe
   TraceLevel         verbose
ChannelParameters:
   ServerConnChannel  PAY.SVRCONN
   MaxConnections 10  maxconnections 12
   EventFlag MQ   EventQueue "BAD QUEUE"
   WarnThreshold 10
ChannelParameters:
   MaxInUseAttempts 0   PcfCheckRatio x
   LogFileName "a,b"
ChannelParameters:
   ServerConnChannel "A#1"   MaxConnections 3
   LogFileDirectory "spans
two lines"
   Channelparameters: x
   MaxInUseAttempts "-"
ChannelParameters:
   ServerConnChannel C  MaxConnections 3  EventQueue "x
ChannelParameters:
   ServerConnChannel  D MaxConnections 4 EventFlag yes WarnThreshold
end
> keldrin check many.txt
many.txt:4: error: Max number of connections parameter is not numeric: 5x
many.txt:5: warning: Parameter TraceLvl is not known and is ignored; did you mean TraceLevel?
many.txt:6: warning: EventFlag maybe is neither yes, mq nor no: events are off
many.txt:7: error: Trace level parameter is invalid: verbose
many.txt:9: warning: ServerConnChannel PAY.SVRCONN is also defined on line 3; the load keeps only this later definition
many.txt:10: error: parameter MaxConnections occurs 2 times, but is required to occur 1 times
many.txt:11: warning: EventQueue BAD QUEUE is not a valid queue name: it holds characters other than A-Z a-z 0-9 . / _ %
many.txt:12: error: Event warn level must be less than max connections and greater than zero
many.txt:13: error: No ServerConnection channel value was specified
many.txt:13: error: No MaxNumberOfConnections value was specified
many.txt:14: error: Max number of in use attempts parameter is zero. 
many.txt:14: error: Frequency of PCF checks is not numeric: x
many.txt:15: error: LogFileName value must not contain a comma: a,b
many.txt:17: error: State queue KELDRIN.A#1 is not a valid queue name: it holds characters other than A-Z a-z 0-9 . / _ %; the load stops at this channel
many.txt:20: warning: Parameter Channelparameters: is not known and is ignored; did you mean ChannelParameters:?
many.txt:21: error: Max number of in use attempts parameter is zero. 
many.txt:23: error: incomplete quotes
many.txt:25: error: invalid number of arguments (incomplete name value pairs)
many.txt: 6 channel definitions, 13 errors, 5 warnings
exit 1

# The load stops at the first of them, after the channels before it.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
> dazudezuviv -l -pf many.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
6 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - Trace level parameter is invalid: verbose
exit 1

# Lines count line feeds, whatever carriage returns and comments stand between.
$ printf '# one\r\n\r\nChannelParameters:\r\n ServerConnChannel CH1\r\n# MaxConnections 2\r\n MaxConnections x\r\n' > crlf.txt
> keldrin check crlf.txt
crlf.txt:6: error: Max number of connections parameter is not numeric: x
crlf.txt: 1 channel definition, 1 error, 0 warnings
exit 1

# A clean file has one summary line; warnings alone pass unless --strict.
file clean.txt
ChannelParameters:
   ServerConnChannel  PAY.SVRCONN  MaxConnections 50
   EventFlag mq  WarnThreshold 40  TraceLevel DEBUG
# Events are off, so the event queue of its own is ignored.
ChannelParameters:
   ServerConnChannel  REPORT.SVRCONN  MaxConnections 200
   EventFlag no  EventQueue "NOT USED"  WarnThreshold x
end
file warned.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5 Tracelevl info
end
> keldrin check clean.txt warned.txt
clean.txt: 2 channel definitions, no problems
warned.txt:1: warning: Parameter Tracelevl is not known and is ignored; did you mean TraceLevel?
warned.txt: 1 channel definition, 0 errors, 1 warning
exit 0
> keldrin check --strict clean.txt warned.txt
clean.txt: 2 channel definitions, no problems
warned.txt:1: warning: Parameter Tracelevl is not known and is ignored; did you mean TraceLevel?
warned.txt: 1 channel definition, 0 errors, 1 warning
exit 1
> keldrin check - < warned.txt
-:1: warning: Parameter Tracelevl is not known and is ignored; did you mean TraceLevel?
-: 1 channel definition, 0 errors, 1 warning
exit 0

# A file that cannot be read, or has no ChannelDefinition, or ends with a
# keyword without a block, is one error line; the other files are still read.
$ mkdir adirectory
file empty.txt
# ChannelParameters: ServerConnChannel CH1 MaxConnections 5
end
$ printf 'ChannelParameters: ServerConnChannel CH1 MaxConnections 5\n\nChannelParameters:' > trailing.txt
> keldrin check missing.txt adirectory empty.txt trailing.txt clean.txt
missing.txt: error: file missing.txt could not be opened
adirectory: error: read from adirectory failed
empty.txt: error: Parameter file empty.txt is empty
trailing.txt:3: error: invalid number of arguments (incomplete name value pairs)
clean.txt: 2 channel definitions, no problems
exit 1

# A NUL byte is an error at the line of the first one, as the load reports it.
$ printf 'ChannelParameters: ServerConnChannel CH1\n# a \000 in a comment\n MaxConnections x\000\n' > nul.txt
> keldrin check nul.txt clean.txt
nul.txt:2: error: Parameter file nul.txt is not text: it holds a NUL byte on line 2
clean.txt: 2 channel definitions, no problems
exit 1

# Channel names the queue manager would refuse only when the load reaches it.
$ printf 'ChannelParameters: ServerConnChannel CHANNEL.NAME.OF.FORTY.ONE.CHARACTERS.LONG MaxConnections 5\nChannelParameters: ServerConnChannel "X,Y" MaxConnections 5 EventFlag Mq EventQueue ""\n' > names.txt
> keldrin check names.txt
names.txt:1: warning: ServerConnChannel CHANNEL.NAME.OF.FORTY.ONE.CHARACTERS.LONG is 41 characters long: no channel has a name longer than 20
names.txt:1: error: State queue KELDRIN.CHANNEL.NAME.OF.FORTY.ONE.CHARACTERS.LONG is not a valid queue name: it is 49 characters long, more than 48; the load stops at this channel
names.txt:2: error: State queue KELDRIN.X,Y is not a valid queue name: it holds characters other than A-Z a-z 0-9 . / _ %; the load stops at this channel
names.txt:2: error: ServerConnChannel value must not contain a comma: X,Y
names.txt:2: warning: EventQueue  is not a valid queue name: it is empty
names.txt: 2 channel definitions, 3 errors, 2 warnings
exit 1
file comma.txt
ChannelParameters:
   ServerConnChannel A,B
   MaxConnections    5
end
> keldrin check comma.txt
comma.txt:2: error: State queue KELDRIN.A,B is not a valid queue name: it holds characters other than A-Z a-z 0-9 . / _ %; the load stops at this channel
comma.txt:2: error: ServerConnChannel value must not contain a comma: A,B
comma.txt: 1 channel definition, 2 errors, 0 warnings
exit 1

# A wrong command line exits with 2.
> keldrin check 2>/dev/null
exit 2
> keldrin check --no-such-option clean.txt 2>/dev/null
exit 2
> keldrin --version
keldrin @VERSION@
exit 0
