// Opening and closing the objects of a connection: the bodies of MQOPEN and
// MQCLOSE, which MQPUT1 runs too. Called under the call lock.
#pragma once

#include "apis.h"

namespace lqm::mqi {

MQLONG openObject(MQHCONN hconn, PMQVOID od, MQLONG options, PMQHOBJ hobj);
MQLONG closeObject(MQHCONN hconn, PMQHOBJ hobj, MQLONG options);

}  // namespace lqm::mqi
