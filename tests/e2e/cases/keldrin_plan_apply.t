# keldrin plan compares a parameter file with what the queue manager holds and
# changes nothing; keldrin apply then loads only the channels a load would
# change, as dazudezuviv -l loads them, and leaves the others alone.
$ lqm create QM1 --default
$ lqm define KELDRIN.MODEL.QUEUE --model
$ lqm define KELDRIN.EVENT.QUEUE
file channels.txt
ChannelParameters:
   ServerConnChannel PAY.SVRCONN  MaxConnections 50  TraceLevel debug
ChannelParameters:
   ServerConnChannel ADMIN.SVRCONN  MaxConnections 5  EventFlag yes  WarnThreshold 4
ChannelParameters:
   ServerConnChannel REPORT.SVRCONN  MaxConnections 200
ChannelParameters:
   ServerConnChannel OLD.SVRCONN  MaxConnections 7
end
$ dazudezuviv -l -pf channels.txt
$ lqm put KELDRIN.PAY.SVRCONN --correl-id VPAY.SVRCONN --data 'V,50,12,20,3,1,0,0,8,3,c:,KELDRIN.QM1.PAY.SVRCONN.LOG,,'
$ lqm put KELDRIN.ADMIN.SVRCONN --correl-id VADMIN.SVRCONN --data 'V,5,4,20,1,1,1,4,8,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,'
$ lqm define KELDRIN.STRAY
file changed.txt
# PAY.SVRCONN as it is; ADMIN.SVRCONN with two changes; a new channel; OLD.SVRCONN gone.
ChannelParameters:
   ServerConnChannel PAY.SVRCONN  MaxConnections 50  TraceLevel debug
ChannelParameters:
   ServerConnChannel ADMIN.SVRCONN  MaxConnections 6  EventFlag mq  WarnThreshold 4
ChannelParameters:
   ServerConnChannel REPORT.SVRCONN  MaxConnections 200
ChannelParameters:
   ServerConnChannel NEW.SVRCONN  MaxConnections 3
end
$ lqm queues --json > before.json; for q in PAY.SVRCONN ADMIN.SVRCONN REPORT.SVRCONN OLD.SVRCONN; do lqm browse KELDRIN.$q --json; done >> before.json
> keldrin plan -pf changed.txt
unchanged    PAY.SVRCONN
changed      ADMIN.SVRCONN         MaxConnections 5 -> 6, EventFlag yes -> mq, EventQueue  -> KELDRIN.EVENT.QUEUE
unchanged    REPORT.SVRCONN
new          NEW.SVRCONN           no state queue
not in file  OLD.SVRCONN
not in file  STRAY                 no Bootstrap message
plan for QM1: 1 new, 1 changed, 2 unchanged, 2 not in file
exit 0
$ lqm queues --json > after.json; for q in PAY.SVRCONN ADMIN.SVRCONN REPORT.SVRCONN OLD.SVRCONN; do lqm browse KELDRIN.$q --json; done >> after.json; cmp before.json after.json
# --json: one object per channel per line; the summary goes to standard error.
> keldrin plan -qm QM1 -pf changed.txt --json 2>&1
{"queueManager":"QM1","channel":"PAY.SVRCONN","action":"unchanged","file":"changed.txt","line":2,"changes":[],"note":null}
{"queueManager":"QM1","channel":"ADMIN.SVRCONN","action":"changed","file":"changed.txt","line":4,"changes":[{"field":"MaxConnections","queue":5,"file":6},{"field":"EventFlag","queue":1,"file":3},{"field":"EventQueue","queue":"","file":"KELDRIN.EVENT.QUEUE"}],"note":null}
{"queueManager":"QM1","channel":"REPORT.SVRCONN","action":"unchanged","file":"changed.txt","line":6,"changes":[],"note":null}
{"queueManager":"QM1","channel":"NEW.SVRCONN","action":"new","file":"changed.txt","line":8,"changes":[],"note":"no state queue"}
{"queueManager":"QM1","channel":"OLD.SVRCONN","action":"not in file","file":null,"line":null,"changes":[],"note":null}
{"queueManager":"QM1","channel":"STRAY","action":"not in file","file":null,"line":null,"changes":[],"note":"no Bootstrap message"}
plan for QM1: 1 new, 1 changed, 2 unchanged, 2 not in file
exit 0

# apply loads the changed and the new channel only: the unchanged ones keep
# their Volatile messages byte for byte, and OLD.SVRCONN keeps its queue.
> keldrin apply -pf changed.txt
loaded       ADMIN.SVRCONN         changed
loaded       NEW.SVRCONN           new
not in file  OLD.SVRCONN           left as it is
not in file  STRAY                 no Bootstrap message; left as it is
2 loaded, 2 unchanged, 0 failed
exit 0
queue KELDRIN.PAY.SVRCONN
BPAY.SVRCONN|B,50,0,20,0,1,0,0,0,3,c:,KELDRIN.QM1.PAY.SVRCONN.LOG,,
VPAY.SVRCONN|V,50,12,20,3,1,0,0,8,3,c:,KELDRIN.QM1.PAY.SVRCONN.LOG,,
end
queue KELDRIN.ADMIN.SVRCONN
BADMIN.SVRCONN|B,6,0,20,0,1,3,4,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,KELDRIN.EVENT.QUEUE,
end
queue KELDRIN.NEW.SVRCONN
BNEW.SVRCONN|B,3,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.NEW.SVRCONN.LOG,,
end
queue KELDRIN.OLD.SVRCONN
BOLD.SVRCONN|B,7,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.OLD.SVRCONN.LOG,,
end
> keldrin apply -pf changed.txt
not in file  OLD.SVRCONN           left as it is
not in file  STRAY                 no Bootstrap message; left as it is
0 loaded, 4 unchanged, 0 failed
exit 0

# --all loads every channel of the file, as dazudezuviv -l does.
> keldrin apply --all -m QM1 -pf changed.txt
loaded       PAY.SVRCONN           unchanged
loaded       ADMIN.SVRCONN         unchanged
loaded       REPORT.SVRCONN        unchanged
loaded       NEW.SVRCONN           unchanged
not in file  OLD.SVRCONN           left as it is
not in file  STRAY                 no Bootstrap message; left as it is
4 loaded, 0 unchanged, 0 failed
exit 0
queue KELDRIN.PAY.SVRCONN
BPAY.SVRCONN|B,50,0,20,0,1,0,0,0,3,c:,KELDRIN.QM1.PAY.SVRCONN.LOG,,
end

# A failed channel names its definition's file and line; apply stops there
# unless --keep-going.
file failing.txt
ChannelParameters:
   ServerConnChannel PAY.SVRCONN  MaxConnections 51
ChannelParameters:
   ServerConnChannel ADMIN.SVRCONN  MaxConnections 7
ChannelParameters:
   ServerConnChannel REPORT.SVRCONN  MaxConnections 201
end
$ lqm alter KELDRIN.PAY.SVRCONN --get-inhibited
> keldrin apply -pf failing.txt
failed       PAY.SVRCONN           failing.txt:1: MQGet for queue KELDRIN.PAY.SVRCONN failed with reason MQRC_GET_INHIBITED
not in file  NEW.SVRCONN           left as it is
not in file  OLD.SVRCONN           left as it is
not in file  STRAY                 no Bootstrap message; left as it is
stopped at the first failure: 2 channels not tried (--keep-going goes on)
0 loaded, 0 unchanged, 1 failed
exit 1
> keldrin apply -pf failing.txt --keep-going
failed       PAY.SVRCONN           failing.txt:1: MQGet for queue KELDRIN.PAY.SVRCONN failed with reason MQRC_GET_INHIBITED
loaded       ADMIN.SVRCONN         changed
loaded       REPORT.SVRCONN        changed
not in file  NEW.SVRCONN           left as it is
not in file  OLD.SVRCONN           left as it is
not in file  STRAY                 no Bootstrap message; left as it is
2 loaded, 0 unchanged, 1 failed
exit 1
$ lqm alter KELDRIN.PAY.SVRCONN --get-enabled
queue KELDRIN.PAY.SVRCONN
BPAY.SVRCONN|B,50,0,20,0,1,0,0,0,3,c:,KELDRIN.QM1.PAY.SVRCONN.LOG,,
end

# A file with an error: nothing else happens, not even a connection.
file broken.txt
ChannelParameters:
   ServerConnChannel PAY.SVRCONN  MaxConnections 52
ChannelParameters:
   ServerConnChannel ADMIN.SVRCONN  MaxConnections many
end
> keldrin apply -m NOSUCH.QM -pf broken.txt 2>&1
broken.txt:4: error: Max number of connections parameter is not numeric: many
exit 1
> keldrin plan -pf broken.txt 2>&1
broken.txt:4: error: Max number of connections parameter is not numeric: many
exit 1

# A queue manager that cannot be read is exit status 3: stopped, unknown, or
# one whose command server does not answer.
> keldrin plan -m NOSUCH.QM -pf changed.txt 2>&1
keldrin: MQConnect to NOSUCH.QM failed with reason MQRC_Q_MGR_NAME_ERROR
exit 3
$ lqm alter SYSTEM.DEFAULT.MODEL.QUEUE --put-inhibited
> keldrin apply --wait 1 -pf changed.txt 2>&1
keldrin: no answer from the command server of queue manager QM1 within 1 seconds: is its command server running?
exit 3
$ lqm alter SYSTEM.DEFAULT.MODEL.QUEUE --put-enabled
$ lqm stop QM1
> keldrin plan -pf changed.txt 2>&1
keldrin: MQConnect to  failed with reason MQRC_Q_MGR_NOT_AVAILABLE
exit 3
