/* An interface library that provides only MQCONN: the program must name the
 * first function it lacks instead of failing later. */
#include "mqi/mqi.h"

void MQCONN(PMQCHAR name, PMQHCONN hconn, PMQLONG completion, PMQLONG reason) {
  (void)name;
  *hconn = MQHC_UNUSABLE_HCONN;
  *completion = MQCC_FAILED;
  *reason = MQRC_Q_MGR_NOT_AVAILABLE;
}
