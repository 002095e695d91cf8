/* The platform's command format (PCF): the constants an administration tool
 * needs to put a command to a queue manager's command server and read its
 * replies. Usable from C and C++, like mqi.h. */
#ifndef MQI_MQI_PCF_H
#define MQI_MQI_PCF_H

/* The command queue and the model queue its requesters take reply queues from. */
#define MQ_ADMIN_COMMAND_QUEUE "SYSTEM.ADMIN.COMMAND.QUEUE"
#define MQ_DEFAULT_MODEL_QUEUE "SYSTEM.DEFAULT.MODEL.QUEUE"

/* Structure types. */
#define MQCFT_COMMAND 1
#define MQCFT_RESPONSE 2
#define MQCFT_INTEGER 3
#define MQCFT_STRING 4
#define MQCFT_INTEGER_LIST 5
#define MQCFT_STRING_LIST 6

/* Structure lengths (the fixed part of the variable ones). */
#define MQCFH_STRUC_LENGTH 36
#define MQCFIN_STRUC_LENGTH 16
#define MQCFST_STRUC_LENGTH_FIXED 20
#define MQCFIL_STRUC_LENGTH_FIXED 16
#define MQCFSL_STRUC_LENGTH_FIXED 24
#define MQCFH_VERSION_1 1

#define MQCFC_NOT_LAST 0
#define MQCFC_LAST 1

/* Commands, parameters and values. */
#define MQCMD_INQUIRE_Q 13
#define MQCMD_INQUIRE_Q_NAMES 18
#define MQIA_Q_TYPE 20
#define MQCA_Q_NAME 2016
#define MQCACF_Q_NAMES 3011
#define MQQT_LOCAL 1
#define MQQT_MODEL 2
#define MQQT_ALL 1001

#endif
