// Compiles the interface header as C++, with its default initializers.
#include "mqi/mqi.h"

#include <type_traits>

namespace {

// Each default macro is a positional brace list, so C++ checks it against its structure here: one
// value too many, a narrowing conversion, or a string literal in a char array with no room for its
// NUL stops the build.
[[maybe_unused]] MQOD od = MQOD_DEFAULT;
[[maybe_unused]] MQMD md = MQMD_DEFAULT;
[[maybe_unused]] MQGMO gmo = MQGMO_DEFAULT;
[[maybe_unused]] MQPMO pmo = MQPMO_DEFAULT;
[[maybe_unused]] MQCNO cno = MQCNO_DEFAULT;
[[maybe_unused]] MQBO bo = MQBO_DEFAULT;
[[maybe_unused]] MQSTS sts = MQSTS_DEFAULT;

// Each pointer type is the type of its function.
#define MQI_SAME_TYPE(verb) static_assert(std::is_same_v<verb##_FN, decltype(&verb)>, #verb)
// Expands to a static_assert that MQCONN_FN names exactly the type of &MQCONN, with the verb's
// name as the message, so a pointer typedef whose parameters drift from the declaration fails to
// compile.
MQI_SAME_TYPE(MQCONN);
MQI_SAME_TYPE(MQCONNX);
MQI_SAME_TYPE(MQDISC);
MQI_SAME_TYPE(MQOPEN);
MQI_SAME_TYPE(MQCLOSE);
MQI_SAME_TYPE(MQGET);
MQI_SAME_TYPE(MQPUT);
MQI_SAME_TYPE(MQCMIT);
MQI_SAME_TYPE(MQBACK);
MQI_SAME_TYPE(MQINQ);
MQI_SAME_TYPE(MQPUT1);
MQI_SAME_TYPE(MQSET);
MQI_SAME_TYPE(MQBEGIN);
MQI_SAME_TYPE(MQSTAT);
MQI_SAME_TYPE(MQCB);
MQI_SAME_TYPE(MQCTL);
MQI_SAME_TYPE(MQSUB);
MQI_SAME_TYPE(MQSUBRQ);
MQI_SAME_TYPE(MQCRTMH);
MQI_SAME_TYPE(MQDLTMH);
MQI_SAME_TYPE(MQSETMP);
MQI_SAME_TYPE(MQINQMP);
MQI_SAME_TYPE(MQDLTMP);
MQI_SAME_TYPE(MQMHBUF);
MQI_SAME_TYPE(MQBUFMH);
#undef MQI_SAME_TYPE

}  // namespace
