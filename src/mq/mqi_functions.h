// The ten functions of the procedural interface, as one table: resolved from
// a loaded interface library, or scripted by a test.
#pragma once

#include "mqi/mqi.h"

struct MqiFunctions {
  MQCONN_FN conn = nullptr;
  MQCONNX_FN connx = nullptr;
  MQDISC_FN disc = nullptr;
  MQOPEN_FN open = nullptr;
  MQCLOSE_FN close = nullptr;
  MQGET_FN get = nullptr;
  MQPUT_FN put = nullptr;
  MQCMIT_FN cmit = nullptr;
  MQBACK_FN back = nullptr;
  MQINQ_FN inq = nullptr;
};
