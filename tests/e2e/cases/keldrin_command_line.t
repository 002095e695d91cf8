# One command line across keldrin's commands: every error line starts with
# "keldrin:", an unknown command is named with the closest known one, and
# each command's help describes its own options.
> keldrin stat 2>&1
keldrin: unknown command 'stat'; did you mean 'status'?
keldrin: 'keldrin help' lists the commands
exit 2
> keldrin aply -pf x.txt 2>&1
keldrin: unknown command 'aply'; did you mean 'apply'?
keldrin: 'keldrin help' lists the commands
exit 2
> keldrin frobnicate 2>&1
keldrin: unknown command 'frobnicate'
keldrin: 'keldrin help' lists the commands
exit 2
> keldrin 2>&1
keldrin: A subcommand is required
keldrin: 'keldrin help' lists the commands, 'keldrin COMMAND --help' a command's options
exit 2
> keldrin plan 2>&1
keldrin: --parameter-file is required
keldrin: 'keldrin help' lists the commands, 'keldrin COMMAND --help' a command's options
exit 2
> keldrin help | grep -E '^  [a-z]+ ' | cut -c1-30
  check                       
  status                      
  export                      
  plan                        
  apply                       
  help                        
exit 0
> keldrin help export | grep -e --parameter-file
    --parameter-file TEXT       -pf FILE: the channels of this parameter file, in its order
exit 0
> keldrin status --help | grep -e --parameter-file
    --parameter-file TEXT       -pf FILE: the channels of this parameter file, compared with what its load would put; channels the queue manager holds but the file lacks are a finding
exit 0
> keldrin help nosuch 2>&1
keldrin: COMMAND: nosuch not in {check,status,export,plan,apply}
keldrin: 'keldrin help' lists the commands, 'keldrin COMMAND --help' a command's options
exit 2
> keldrin --version
keldrin @VERSION@
exit 0

# -m, --queue-manager and the program's own -qm are one option.
$ lqm create QM1
$ lqm create QM2 --default
$ lqm -m QM1 define KELDRIN.CH1
> keldrin status --all --no-headers -qm QM1 2>/dev/null
CH1  -  -  missing
exit 1
> keldrin status --all --no-headers --queue-manager QM1 2>/dev/null
CH1  -  -  missing
exit 1
> keldrin status --all --no-headers 2>&1
0 channels: 0 ok
exit 0
