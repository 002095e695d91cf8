# The option checks, in their order; every one ends the run with one error
# line and status 1, before any connection is made.
file params.txt
ChannelParameters: ServerConnChannel CH1 MaxConnections 5
end
> dazudezuviv load
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::setNameValuePairs Code=8  SubCode=0  Text=Error - Expected switch value, found load
exit 1
> dazudezuviv -l -pf params.txt extra
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::setNameValuePairs Code=8  SubCode=0  Text=Error - Expected switch value, found extra
exit 1
> dazudezuviv -s -s -x -X value
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::setNameValuePairs Code=8  SubCode=0  Text=Error. Switch -x cannot occur both with and without values. 
exit 1
> dazudezuviv -l -pf params.txt -d
dazudezuviv v@VERSION@
Ended with error: Code=8  SubCode=0  Text=Error - Only one of Load and Display arguments can be specified
exit 1
> dazudezuviv -qm QM1
dazudezuviv v@VERSION@
Ended with error: Code=8  SubCode=0  Text=Error - Either Load or Display argument must be specified
exit 1
> dazudezuviv -l
dazudezuviv v@VERSION@
Ended with error: Code=8  SubCode=0  Text=Error - No Parameter File value was specified
exit 1
> dazudezuviv -l -pfparams.txt
dazudezuviv v@VERSION@
Ended with error: Code=8  SubCode=0  Text=Error - No Parameter File value was specified
exit 1
> dazudezuviv -L -PF params.txt -pf params.txt
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::getInternal Code=8  SubCode=0  Text=Error: parameter -pf occurs 2 times, but is required to occur 1 times
exit 1
> dazudezuviv -l -pf missing.txt
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::internalFileLoad Code=8  SubCode=0  Text=Error: file missing.txt could not be opened
exit 1
> dazudezuviv -l -pf
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::internalFileLoad Code=8  SubCode=0  Text=Error: file  could not be opened
exit 1
> dazudezuviv -d
dazudezuviv v@VERSION@
Ended with error: Code=8  SubCode=0  Text=Error - ServerConnection channel name must be provided
exit 1
> dazudezuviv -d -sc CH1 -sc CH2
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::getInternal Code=8  SubCode=0  Text=Error: parameter -sc occurs 2 times, but is required to occur 1 times
exit 1
> dazudezuviv -l -pf params.txt -qm QM1 -qm QM2
dazudezuviv v@VERSION@
Load State Queues

Ended with error: X_ArgumentParser::getInternal Code=8  SubCode=0  Text=Error: parameter -qm occurs 2 times, but is required to occur 1 times
exit 1
> dazudezuviv -l -pf params.txt -sc CH1 -q Q1 -Extra
dazudezuviv v@VERSION@
Load State Queues

Ended with error: Code=8  SubCode=0  Text=Error - The following arguments are illegal for a load operation: -extra -q -sc 
exit 1
> dazudezuviv -D -SC CH1 -pf params.txt -qm QM1
dazudezuviv v@VERSION@
Display State Queue for SvrConn Channel CH1

Queue Manager name is QM1
Ended with error: Code=8  SubCode=0  Text=Error - The following arguments are illegal for a display operation: -pf 
exit 1
