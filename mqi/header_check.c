/* Compiles the interface header as C, with its default initializers. */
#include "mqi/mqi.h"

MQOD mqi_check_od = MQOD_DEFAULT;
MQMD mqi_check_md = MQMD_DEFAULT;
MQGMO mqi_check_gmo = MQGMO_DEFAULT;
MQPMO mqi_check_pmo = MQPMO_DEFAULT;
MQCNO mqi_check_cno = MQCNO_DEFAULT;
MQBO mqi_check_bo = MQBO_DEFAULT;
MQSTS mqi_check_sts = MQSTS_DEFAULT;
