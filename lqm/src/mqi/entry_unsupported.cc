// The verbs of the interface that lqm does not offer: callbacks, publish and
// subscribe, message handles and properties. Each answers that it is not
// supported and changes nothing, so that a client which calls them as a
// matter of course (a binding that releases callbacks on every close) goes on.
// A handle that the call would have made is set unusable, never left to
// look like one.
#include "call.h"

namespace {

void notSupported(PMQLONG compCode, PMQLONG reason) {
  lqm::mqi::report(MQRC_FUNCTION_NOT_SUPPORTED, compCode, reason);
}

}  // namespace

LQM_MQI_EXPORT void MQCB(MQHCONN, MQLONG, PMQVOID, MQHOBJ, PMQVOID, PMQVOID, PMQLONG CompCode,
                         PMQLONG Reason) {
  notSupported(CompCode, Reason);
}

LQM_MQI_EXPORT void MQCTL(MQHCONN, MQLONG, PMQVOID, PMQLONG CompCode, PMQLONG Reason) {
  notSupported(CompCode, Reason);
}

LQM_MQI_EXPORT void MQSUB(MQHCONN, PMQVOID, PMQHOBJ, PMQHOBJ Hsub, PMQLONG CompCode,
                          PMQLONG Reason) {
  if (Hsub != nullptr) *Hsub = MQHO_UNUSABLE_HOBJ;
  notSupported(CompCode, Reason);
}

LQM_MQI_EXPORT void MQSUBRQ(MQHCONN, MQHOBJ, MQLONG, PMQVOID, PMQLONG CompCode, PMQLONG Reason) {
  notSupported(CompCode, Reason);
}

LQM_MQI_EXPORT void MQCRTMH(MQHCONN, PMQVOID, PMQHMSG Hmsg, PMQLONG CompCode, PMQLONG Reason) {
  if (Hmsg != nullptr) *Hmsg = MQHM_UNUSABLE_HMSG;
  notSupported(CompCode, Reason);
}

LQM_MQI_EXPORT void MQDLTMH(MQHCONN, PMQHMSG, PMQVOID, PMQLONG CompCode, PMQLONG Reason) {
  notSupported(CompCode, Reason);
}

LQM_MQI_EXPORT void MQSETMP(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQVOID, MQLONG, MQLONG, PMQVOID,
                            PMQLONG CompCode, PMQLONG Reason) {
  notSupported(CompCode, Reason);
}

LQM_MQI_EXPORT void MQINQMP(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQVOID, PMQLONG, MQLONG, PMQVOID,
                            PMQLONG, PMQLONG CompCode, PMQLONG Reason) {
  notSupported(CompCode, Reason);
}

LQM_MQI_EXPORT void MQDLTMP(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQLONG CompCode, PMQLONG Reason) {
  notSupported(CompCode, Reason);
}

LQM_MQI_EXPORT void MQMHBUF(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG,
                            PMQLONG CompCode, PMQLONG Reason) {
  notSupported(CompCode, Reason);
}

LQM_MQI_EXPORT void MQBUFMH(MQHCONN, MQHMSG, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG,
                            PMQLONG CompCode, PMQLONG Reason) {
  notSupported(CompCode, Reason);
}
