# No arguments, "?" first, and "-?" with otherwise valid options print the
# banner and the usage text, connect to nothing and end with status 0.
> dazudezuviv
dazudezuviv v@VERSION@
dazudezuviv v@VERSION@
This program loads and displays the State queue messages used by the keldrin security exit

Syntax for load: keldrinutil -l  -pf ParameterFile <-qm QmgrName>  <-s>
Syntax for display: keldrinutil -d  -sc ChannelName <-qm QmgrName>  <-q QueueName>
exit 0
> dazudezuviv ? -l -pf missing.txt
dazudezuviv v@VERSION@
dazudezuviv v@VERSION@
This program loads and displays the State queue messages used by the keldrin security exit

Syntax for load: keldrinutil -l  -pf ParameterFile <-qm QmgrName>  <-s>
Syntax for display: keldrinutil -d  -sc ChannelName <-qm QmgrName>  <-q QueueName>
exit 0
> dazudezuviv -l -d -? -qm NOSUCH.QM
dazudezuviv v@VERSION@
dazudezuviv v@VERSION@
This program loads and displays the State queue messages used by the keldrin security exit

Syntax for load: keldrinutil -l  -pf ParameterFile <-qm QmgrName>  <-s>
Syntax for display: keldrinutil -d  -sc ChannelName <-qm QmgrName>  <-q QueueName>
exit 0

# --help as the first argument is "-?"; --version prints the banner alone.
> dazudezuviv --help
dazudezuviv v@VERSION@
dazudezuviv v@VERSION@
This program loads and displays the State queue messages used by the keldrin security exit

Syntax for load: keldrinutil -l  -pf ParameterFile <-qm QmgrName>  <-s>
Syntax for display: keldrinutil -d  -sc ChannelName <-qm QmgrName>  <-q QueueName>
exit 0
> dazudezuviv --version
dazudezuviv v@VERSION@
exit 0
