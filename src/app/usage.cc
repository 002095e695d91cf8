#include "app/usage.h"

#include "base/print_line.h"

const char kBanner[] = "dazudezuviv v" DAZU_VERSION;

// The syntax lines keep their double blanks and the name keldrinutil, as
// they have always been printed.
void printUsage() {
  printLine(kBanner);
  printLine(
      "This program loads and displays the State queue messages used by the keldrin security "
      "exit");
  printLine("");
  printLine("Syntax for load: keldrinutil -l  -pf ParameterFile <-qm QmgrName>  <-s>");
  printLine("Syntax for display: keldrinutil -d  -sc ChannelName <-qm QmgrName>  <-q QueueName>");
}
