# keldrin export writes each channel's Bootstrap settings back as a parameter
# file, with only what differs from the defaults; loaded into a fresh queue
# manager it puts the same Bootstrap messages, byte for byte. With --header a
# first line carries the time, so it is shown masked.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
file channels.txt
ChannelParameters:
   ServerConnChannel PAY.SVRCONN  MaxConnections 50  MaxInUseAttempts 10  PcfCheckRatio -5
   EventFlag MQ  WarnThreshold 40  TraceLevel DEBUG  LogFileDirectory /var/log/keldrin
   EventQueue PAY.EVENTS
ChannelParameters:
   ServerConnChannel ADMIN.SVRCONN  MaxConnections 5  EventFlag yes  WarnThreshold 4
   EventQueue IGNORED.EVENTS
ChannelParameters:
   ServerConnChannel REPORT.SVRCONN  MaxConnections 200  TraceLevel info
   LogFileName "report channel.log"  LogFileDirectory ""  EventFlag off  WarnThreshold x
end
$ dazudezuviv -l -pf channels.txt
queue KELDRIN.PAY.SVRCONN
BPAY.SVRCONN|B,50,0,10,0,-5,3,40,0,3,/var/log/keldrin,KELDRIN.QM1.PAY.SVRCONN.LOG,PAY.EVENTS,
end
queue KELDRIN.ADMIN.SVRCONN
BADMIN.SVRCONN|B,5,0,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,
end
queue KELDRIN.REPORT.SVRCONN
BREPORT.SVRCONN|B,200,0,20,0,1,0,0,0,1,,report channel.log,,
end
> keldrin export --header -pf channels.txt > exported.txt; status=$?; sed '1s/ at .*/ at TIME/' exported.txt; exit $status
# keldrin export of queue manager QM1 at TIME

ChannelParameters:
   ServerConnChannel  PAY.SVRCONN
   MaxConnections     50
   MaxInUseAttempts   10
   PcfCheckRatio      -5
   TraceLevel         debug
   EventFlag          mq
   EventQueue         PAY.EVENTS
   WarnThreshold      40
   LogFileDirectory   /var/log/keldrin

ChannelParameters:
   ServerConnChannel  ADMIN.SVRCONN
   MaxConnections     5
   EventFlag          yes
   WarnThreshold      4

ChannelParameters:
   ServerConnChannel  REPORT.SVRCONN
   MaxConnections     200
   TraceLevel         info
   LogFileDirectory   ""
   LogFileName        "report channel.log"
exit 0
> keldrin check exported.txt
exported.txt: 3 channel definitions, no problems
exit 0

# The round trip: a fresh queue manager of the same name, loaded from the
# exported file, holds the same Bootstrap messages.
$ lqm delete QM1
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ dazudezuviv -l -pf exported.txt
queue KELDRIN.PAY.SVRCONN
BPAY.SVRCONN|B,50,0,10,0,-5,3,40,0,3,/var/log/keldrin,KELDRIN.QM1.PAY.SVRCONN.LOG,PAY.EVENTS,
end
queue KELDRIN.ADMIN.SVRCONN
BADMIN.SVRCONN|B,5,0,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,
end
queue KELDRIN.REPORT.SVRCONN
BREPORT.SVRCONN|B,200,0,20,0,1,0,0,0,1,,report channel.log,,
end

# On another queue manager the default log file name is that one's own.
$ lqm create QM2
$ lqm -m QM2 define KELDRIN.MODEL.QUEUE --model
$ dazudezuviv -l -pf exported.txt -qm QM2
queue KELDRIN.ADMIN.SVRCONN
BADMIN.SVRCONN|B,5,0,20,0,1,1,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,
end
$ test "$(lqm -m QM2 browse KELDRIN.ADMIN.SVRCONN --json | grep -c KELDRIN.QM2.ADMIN.SVRCONN.LOG)" = 1

# A channel that cannot be exported is left out, with its reason on standard
# error; the others are still written.
$ lqm put KELDRIN.ADMIN.SVRCONN --correl-id BADMIN.SVRCONN --data 'B,5,0,20,0,1,1,4,0,0,c:,x,,'
$ lqm define KELDRIN.EMPTY.SVRCONN
$ lqm define KELDRIN.COUNTED.SVRCONN
$ lqm put KELDRIN.COUNTED.SVRCONN --correl-id BCOUNTED.SVRCONN --data 'B,5,3,20,0,1,0,0,16,0,c:,x,,'
$ lqm define KELDRIN.TAB.SVRCONN
$ printf 'B,5,0,20,0,1,0,0,0,0,c:,a\tb,,' > tab.txt
$ lqm put KELDRIN.TAB.SVRCONN --correl-id BTAB.SVRCONN --data-file tab.txt
> keldrin export ADMIN.SVRCONN EMPTY.SVRCONN NOPE.SVRCONN COUNTED.SVRCONN TAB.SVRCONN REPORT.SVRCONN 2>&1
keldrin: ADMIN.SVRCONN: 2 Bootstrap messages; which one a load put is not known
keldrin: EMPTY.SVRCONN: no Bootstrap message
keldrin: NOPE.SVRCONN: state queue KELDRIN.NOPE.SVRCONN does not exist
keldrin: COUNTED.SVRCONN: no load puts this Bootstrap message: ExistingConnections 3 (a load puts 0) EventState 16 (a load puts 0)
keldrin: TAB.SVRCONN: no parameter file can give LogFileName the value a	b
ChannelParameters:
   ServerConnChannel  REPORT.SVRCONN
   MaxConnections     200
   TraceLevel         info
   LogFileDirectory   ""
   LogFileName        "report channel.log"
exit 1
absent KELDRIN.NOPE.SVRCONN

# --all: every channel the queue manager holds, by name, without a header, so
# that a backup kept in git changes only when a channel does.
$ lqm remove KELDRIN.EMPTY.SVRCONN
$ lqm remove KELDRIN.COUNTED.SVRCONN
$ lqm remove KELDRIN.TAB.SVRCONN
$ lqm clear KELDRIN.ADMIN.SVRCONN
$ lqm define KELDRIN.EVENT.QUEUE
$ dazudezuviv -l -pf channels.txt
$ keldrin export --all > backup.txt
$ dazudezuviv -l -pf channels.txt
> keldrin export --all | diff backup.txt - && cat backup.txt
ChannelParameters:
   ServerConnChannel  ADMIN.SVRCONN
   MaxConnections     5
   EventFlag          yes
   WarnThreshold      4

ChannelParameters:
   ServerConnChannel  PAY.SVRCONN
   MaxConnections     50
   MaxInUseAttempts   10
   PcfCheckRatio      -5
   TraceLevel         debug
   EventFlag          mq
   EventQueue         PAY.EVENTS
   WarnThreshold      40
   LogFileDirectory   /var/log/keldrin

ChannelParameters:
   ServerConnChannel  REPORT.SVRCONN
   MaxConnections     200
   TraceLevel         info
   LogFileDirectory   ""
   LogFileName        "report channel.log"
exit 0

# A queue manager that cannot be read is exit status 3.
> keldrin export -m NOSUCH.QM --all 2>&1
keldrin: MQConnect to NOSUCH.QM failed with reason MQRC_Q_MGR_NAME_ERROR
exit 3
