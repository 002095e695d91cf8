# Errors of the parameter file as a whole end the run while the command line
# is read, before the queue manager is connected.
file comments.txt
# ChannelParameters: ServerConnChannel CH1 MaxConnections 5
   #ChannelParameters: ServerConnChannel CH2 MaxConnections 5
channelparameters: ServerConnChannel CH3 MaxConnections 5
end
> dazudezuviv -l -pf comments.txt -qm NOSUCH.QM
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::internalFileLoad Code=8  SubCode=0  Text=Error - Parameter file comments.txt is empty
exit 1
$ printf 'ChannelParameters: ServerConnChannel CH1 MaxConnections 5\nChannelParameters:' > trailing.txt
> dazudezuviv -l -pf trailing.txt -qm NOSUCH.QM
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::setNameValuePairs Code=8  SubCode=0  Text=Error: invalid number of arguments (incomplete name value pairs)
exit 1
file empty.txt
end
> dazudezuviv -l -pf empty.txt
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::internalFileLoad Code=8  SubCode=0  Text=Error - Parameter file empty.txt is empty
exit 1

# A parameter file is text: a NUL byte anywhere, in a comment too, ends the
# run with the line of the first one, before the channels before it are read.
$ printf 'ChannelParameters: ServerConnChannel C\000D MaxConnections 1' > nul.txt
> dazudezuviv -l -pf nul.txt -qm NOSUCH.QM
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::internalFileLoad Code=8  SubCode=0  Text=Error - Parameter file nul.txt is not text: it holds a NUL byte on line 1
exit 1
$ printf 'ChannelParameters: ServerConnChannel CH1 MaxConnections 1\r\n# a \000 in a comment\nChannelParameters: ServerConnChannel CH2\000 MaxConnections 1\n' > nul-comment.txt
> dazudezuviv -l -pf nul-comment.txt -qm NOSUCH.QM
dazudezuviv v@VERSION@
Ended with error: X_ArgumentParser::internalFileLoad Code=8  SubCode=0  Text=Error - Parameter file nul-comment.txt is not text: it holds a NUL byte on line 2
exit 1

# A keyword followed at once by another gives a ChannelDefinition without
# tokens, which fails when the load reaches it.
$ lqm create QM1 --default
file double.txt
ChannelParameters:ChannelParameters: ServerConnChannel CH1 MaxConnections 5
end
> dazudezuviv -l -pf double.txt
dazudezuviv v@VERSION@
Load State Queues

QMgr is QM1
2 ChannelDefinitions will be processed

*******************************************************
Processing ChannelDefinition 1 ...

Ended with error: Code=8  SubCode=0  Text=Error - No ServerConnection channel value was specified
exit 1
