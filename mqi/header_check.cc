// Compiles the interface header as C++, with its default initializers.
#include "mqi/mqi.h"

namespace {

[[maybe_unused]] MQOD od = MQOD_DEFAULT;
[[maybe_unused]] MQMD md = MQMD_DEFAULT;
[[maybe_unused]] MQGMO gmo = MQGMO_DEFAULT;
[[maybe_unused]] MQPMO pmo = MQPMO_DEFAULT;
[[maybe_unused]] MQCNO cno = MQCNO_DEFAULT;

}  // namespace
