# keldrin status browses each channel's state queue and changes nothing: a
# missing queue stays missing, every message stays where it was.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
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
$ lqm put KELDRIN.PAY.SVRCONN --correl-id VPAY.SVRCONN --data 'V,50,12,10,3,5,3,40,8,3,/var/log/keldrin,KELDRIN.QM1.PAY.SVRCONN.LOG,KELDRIN.EVENT.QUEUE,'
> keldrin status -pf channels.txt
CHANNEL         QUEUE    BOOTSTRAP  VOLATILE  MAXCONN  ATTEMPTS  PCF  EVENTS  WARN  TRACE  CONNECTIONS  STATE  FINDINGS
PAY.SVRCONN     present  1          1         50       10        5    mq      40    debug  12/50        WARN   ok
ADMIN.SVRCONN   present  1          0         5        20        1    yes     4     no     -            -      ok
REPORT.SVRCONN  present  1          0         200      20        1    no      0     info   -            -      ok
exit 0

# Missing, duplicated and broken channels, named on the command line.
$ lqm put KELDRIN.ADMIN.SVRCONN --correl-id BADMIN.SVRCONN --data 'B,6,0,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,'
$ lqm put KELDRIN.ADMIN.SVRCONN --correl-id VADMIN.SVRCONN --data 'V,5,1,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,'
$ lqm put KELDRIN.ADMIN.SVRCONN --correl-id VADMIN.SVRCONN --data 'V,5,2,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,'
$ lqm put KELDRIN.REPORT.SVRCONN --correl-id VREPORT.SVRCONN --data 'V,x,'
$ lqm define KELDRIN.EMPTY.SVRCONN
> keldrin status -m QM1 PAY.SVRCONN ADMIN.SVRCONN REPORT.SVRCONN NOPE.SVRCONN EMPTY.SVRCONN
CHANNEL         QUEUE    BOOTSTRAP  VOLATILE  MAXCONN  ATTEMPTS  PCF  EVENTS  WARN  TRACE  CONNECTIONS  STATE  FINDINGS
PAY.SVRCONN     present  1          1         50       10        5    mq      40    debug  12/50        WARN   ok
ADMIN.SVRCONN   present  2          2         5        20        1    yes     4     no     1/5          OK     duplicated
REPORT.SVRCONN  present  1          1         200      20        1    no      0     info   -            -      broken
NOPE.SVRCONN    missing  -          -         -        -         -    -       -     -      -            -      missing
EMPTY.SVRCONN   present  0          0         -        -         -    -       -     -      -            -      missing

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
VADMIN.SVRCONN|V,5,1,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,
VADMIN.SVRCONN|V,5,2,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,
end

# Drift: each field where the queue's Bootstrap message differs from what a
# load of the file would put. A channel defined twice is judged by its later
# definition, as the load leaves it.
$ lqm clear KELDRIN.ADMIN.SVRCONN
$ lqm clear KELDRIN.REPORT.SVRCONN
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
> keldrin status -pf changed.txt
CHANNEL         QUEUE    BOOTSTRAP  VOLATILE  MAXCONN  ATTEMPTS  PCF  EVENTS  WARN  TRACE  CONNECTIONS  STATE  FINDINGS
PAY.SVRCONN     present  1          0         50       10        5    mq      40    debug  -            -      drifted
REPORT.SVRCONN  present  1          0         200      20        1    no      0     info   -            -      ok

PAY.SVRCONN: drift in MaxConnections: queue 50, file 60
PAY.SVRCONN: drift in EventFlag: queue 3, file 1
PAY.SVRCONN: drift in EventQueue: queue KELDRIN.EVENT.QUEUE, file 
exit 1

# A file with errors is not compared: its errors, as check reports them.
file broken.txt
ChannelParameters: ServerConnChannel PAY.SVRCONN MaxConnections many
end
> keldrin status -pf broken.txt 2>&1
broken.txt:1: error: Max number of connections parameter is not numeric: many
exit 1

# A queue that cannot be browsed, and a queue manager that is not there.
$ lqm alter KELDRIN.PAY.SVRCONN --get-inhibited
> keldrin status PAY.SVRCONN
CHANNEL      QUEUE       BOOTSTRAP  VOLATILE  MAXCONN  ATTEMPTS  PCF  EVENTS  WARN  TRACE  CONNECTIONS  STATE  FINDINGS
PAY.SVRCONN  unreadable  -          -         -        -         -    -       -     -      -            -      unreadable

PAY.SVRCONN: state queue KELDRIN.PAY.SVRCONN cannot be browsed: MQRC_GET_INHIBITED
exit 1
> keldrin status -m NOSUCH.QM PAY.SVRCONN 2>&1
keldrin: MQConnect to NOSUCH.QM failed with reason MQRC_Q_MGR_NAME_ERROR
exit 1
> keldrin status 2>/dev/null
exit 2
> keldrin status -pf channels.txt PAY.SVRCONN 2>/dev/null
exit 2
