# keldrin status browses each channel's state queue and changes nothing: a
# missing queue stays missing, every message stays where it was. The table
# has one line per channel on standard output; the reasons behind the
# findings and a summary line go to standard error.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ lqm define KELDRIN.EVENT.QUEUE
file channels.txt
ChannelParameters:
   ServerConnChannel PAY.SVRCONN  MaxConnections 50  MaxInUseAttempts 10  PcfCheckRatio 5
   EventFlag mq  WarnThreshold 40  TraceLevel debug  LogFileDirectory /var/log/keldrin
ChannelParameters:
   ServerConnChannel ADMIN.SVRCONN  MaxConnections 5  EventFlag yes  WarnThreshold 4
ChannelParameters:
   ServerConnChannel REPORT.SVRCONN  MaxConnections 200  TraceLevel info
end
$ dazudezuviv -l -pf channels.txt
$ lqm put KELDRIN.PAY.SVRCONN --correl-id VPAY.SVRCONN --data 'V,50,42,10,3,5,3,40,8,3,/var/log/keldrin,KELDRIN.QM1.PAY.SVRCONN.LOG,KELDRIN.EVENT.QUEUE,'
> keldrin status -pf channels.txt 2>&1
CHANNEL         CONNECTIONS  STATE  FINDINGS
PAY.SVRCONN     42/50        WARN   ok
ADMIN.SVRCONN   -            -      ok
REPORT.SVRCONN  -            -      ok
3 channels: 3 ok
exit 0
> keldrin status --wide --no-headers -pf channels.txt 2>/dev/null
PAY.SVRCONN     42/50  WARN  ok  present  1  1  50   10  5  mq   40  debug
ADMIN.SVRCONN   -      -     ok  present  1  0  5    20  1  yes  4   no
REPORT.SVRCONN  -      -     ok  present  1  0  200  20  1  no   0   info
exit 0

# The connection state is shown, not judged, unless --fail-on says so.
> keldrin status --fail-on warn --problems -pf channels.txt 2>&1
CHANNEL      CONNECTIONS  STATE  FINDINGS
PAY.SVRCONN  42/50        WARN   at-warn
3 channels: 2 ok, 1 at-warn
exit 1
> keldrin status --fail-on max -pf channels.txt 2>/dev/null
CHANNEL         CONNECTIONS  STATE  FINDINGS
PAY.SVRCONN     42/50        WARN   ok
ADMIN.SVRCONN   -            -      ok
REPORT.SVRCONN  -            -      ok
exit 0

# Missing, duplicated and broken channels, named on the command line.
$ lqm put KELDRIN.ADMIN.SVRCONN --correl-id BADMIN.SVRCONN --data 'B,6,0,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,'
$ lqm put KELDRIN.ADMIN.SVRCONN --correl-id VADMIN.SVRCONN --data 'V,5,5,20,0,1,1,4,16,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,'
$ lqm put KELDRIN.ADMIN.SVRCONN --correl-id VADMIN.SVRCONN --data 'V,5,2,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,'
$ lqm put KELDRIN.REPORT.SVRCONN --correl-id VREPORT.SVRCONN --data 'V,x,'
$ lqm define KELDRIN.EMPTY.SVRCONN
> keldrin status -m QM1 PAY.SVRCONN ADMIN.SVRCONN REPORT.SVRCONN NOPE.SVRCONN EMPTY.SVRCONN --fail-on max 2>&1
CHANNEL         CONNECTIONS  STATE  FINDINGS
PAY.SVRCONN     42/50        WARN   ok
ADMIN.SVRCONN   5/5          MAX    duplicated,at-max
REPORT.SVRCONN  -            -      broken
NOPE.SVRCONN    -            -      missing
EMPTY.SVRCONN   -            -      missing
ADMIN.SVRCONN: 2 Bootstrap messages
ADMIN.SVRCONN: 2 Volatile messages
REPORT.SVRCONN: Volatile message does not read: MaxConnections in delimited state data is not numeric: <x>
NOPE.SVRCONN: state queue KELDRIN.NOPE.SVRCONN does not exist
EMPTY.SVRCONN: no Bootstrap message
5 channels: 1 ok, 2 missing, 1 duplicated, 1 broken, 1 at-max
exit 1
> keldrin status -qm QM1 --wide PAY.SVRCONN ADMIN.SVRCONN REPORT.SVRCONN NOPE.SVRCONN EMPTY.SVRCONN 2>/dev/null
CHANNEL         CONNECTIONS  STATE  FINDINGS    QUEUE    BOOTSTRAP  VOLATILE  MAXCONN  ATTEMPTS  PCF  EVENTS  WARN  TRACE
PAY.SVRCONN     42/50        WARN   ok          present  1          1         50       10        5    mq      40    debug
ADMIN.SVRCONN   5/5          MAX    duplicated  present  2          2         5        20        1    yes     4     no
REPORT.SVRCONN  -            -      broken      present  1          1         200      20        1    no      0     info
NOPE.SVRCONN    -            -      missing     missing  -          -         -        -         -    -       -     -
EMPTY.SVRCONN   -            -      missing     present  0          0         -        -         -    -       -     -

ADMIN.SVRCONN: 2 Bootstrap messages
ADMIN.SVRCONN: 2 Volatile messages
REPORT.SVRCONN: Volatile message does not read: MaxConnections in delimited state data is not numeric: <x>
NOPE.SVRCONN: state queue KELDRIN.NOPE.SVRCONN does not exist
EMPTY.SVRCONN: no Bootstrap message
exit 1
absent KELDRIN.NOPE.SVRCONN
queue KELDRIN.ADMIN.SVRCONN
BADMIN.SVRCONN|B,5,0,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,
BADMIN.SVRCONN|B,6,0,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,
VADMIN.SVRCONN|V,5,5,20,0,1,1,4,16,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,
VADMIN.SVRCONN|V,5,2,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,
end

# --all: every channel the queue manager holds, by name, listed by its
# command server; the model and the event queue are none.
> keldrin status --all --problems 2>&1
CHANNEL         CONNECTIONS  STATE  FINDINGS
ADMIN.SVRCONN   5/5          MAX    duplicated
EMPTY.SVRCONN   -            -      missing
REPORT.SVRCONN  -            -      broken
ADMIN.SVRCONN: 2 Bootstrap messages
ADMIN.SVRCONN: 2 Volatile messages
EMPTY.SVRCONN: no Bootstrap message
REPORT.SVRCONN: Volatile message does not read: MaxConnections in delimited state data is not numeric: <x>
4 channels: 1 ok, 1 missing, 1 duplicated, 1 broken
exit 1

# Drift: each field where the queue's Bootstrap message differs from what a
# load of the file would put, with the words of the table. A channel defined
# twice is judged by its later definition, as the load leaves it; a channel
# the queue manager holds but the file lacks is a finding.
$ lqm clear KELDRIN.ADMIN.SVRCONN
$ lqm clear KELDRIN.REPORT.SVRCONN
$ lqm remove KELDRIN.EMPTY.SVRCONN
$ dazudezuviv -l -pf channels.txt
file changed.txt
ChannelParameters:
   ServerConnChannel PAY.SVRCONN  MaxConnections 60  MaxInUseAttempts 10  PcfCheckRatio 5
   EventFlag yes  WarnThreshold 40  TraceLevel debug  LogFileDirectory /var/log/keldrin
ChannelParameters:
   ServerConnChannel REPORT.SVRCONN  MaxConnections 100
ChannelParameters:
   ServerConnChannel REPORT.SVRCONN  MaxConnections 200  TraceLevel info
end
> keldrin status -pf changed.txt 2>&1
CHANNEL         CONNECTIONS  STATE  FINDINGS
PAY.SVRCONN     -            -      drifted
REPORT.SVRCONN  -            -      ok
ADMIN.SVRCONN   -            -      not-in-file
PAY.SVRCONN: drift in MaxConnections: queue 50, file 60
PAY.SVRCONN: drift in EventFlag: queue mq, file yes
PAY.SVRCONN: drift in EventQueue: queue KELDRIN.EVENT.QUEUE, file 
ADMIN.SVRCONN: held by the queue manager, not in the parameter file
3 channels: 1 ok, 1 drifted, 1 not-in-file
exit 1

# A file with errors still shows the channels it can compare; its errors go
# to standard error as check reports them, and they are a finding.
file broken.txt
ChannelParameters: ServerConnChannel PAY.SVRCONN MaxConnections many
ChannelParameters: ServerConnChannel ADMIN.SVRCONN MaxConnections 5  EventFlag yes  WarnThreshold 4
ChannelParameters: ServerConnChannel REPORT.SVRCONN MaxConnections 200  TraceLevel info
end
> keldrin status -pf broken.txt 2>&1
broken.txt:1: error: Max number of connections parameter is not numeric: many
CHANNEL         CONNECTIONS  STATE  FINDINGS
ADMIN.SVRCONN   -            -      ok
REPORT.SVRCONN  -            -      ok
2 channels: 2 ok
exit 1

# Exit status 3: a file, a queue manager or a command server that cannot be
# read, each said as such; 2: a wrong command line.
> keldrin status -pf missing.txt 2>&1
missing.txt: error: file missing.txt could not be opened
exit 3
$ lqm alter KELDRIN.PAY.SVRCONN --get-inhibited
> keldrin status PAY.SVRCONN 2>&1
CHANNEL      CONNECTIONS  STATE  FINDINGS
PAY.SVRCONN  -            -      unreadable
PAY.SVRCONN: state queue KELDRIN.PAY.SVRCONN cannot be browsed: MQRC_GET_INHIBITED
1 channel: 0 ok, 1 unreadable
exit 1
$ lqm alter SYSTEM.DEFAULT.MODEL.QUEUE --put-inhibited
> keldrin status --all --wait 1 2>&1
keldrin: no answer from the command server of queue manager QM1 within 1 seconds: is its command server running?
exit 3
> keldrin status -m NOSUCH.QM PAY.SVRCONN 2>&1
keldrin: MQConnect to NOSUCH.QM failed with reason MQRC_Q_MGR_NAME_ERROR
exit 3
$ lqm stop QM1
> keldrin status PAY.SVRCONN 2>&1
keldrin: MQConnect to  failed with reason MQRC_Q_MGR_NOT_AVAILABLE
exit 3
> keldrin status 2>/dev/null
exit 2
> keldrin status -pf channels.txt PAY.SVRCONN 2>/dev/null
exit 2
> keldrin status --all --fail-on sometimes 2>&1
keldrin: --fail-on: sometimes not in {warn,max}
keldrin: 'keldrin help' lists the commands, 'keldrin COMMAND --help' a command's options
exit 2
