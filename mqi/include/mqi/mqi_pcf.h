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
#define MQCFH_CURRENT_VERSION 3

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

/* Queue attributes a command server reports, and their values. */
#define MQIA_DEFINITION_TYPE 7
#define MQIA_MAX_Q_DEPTH 15
#define MQIACF_Q_ATTRS 1002
#define MQIACF_ALL 1009
#define MQQDT_PREDEFINED 1
#define MQQDT_PERMANENT_DYNAMIC 2
#define MQQDT_TEMPORARY_DYNAMIC 3

/* Reasons of a reply whose command was not well formed. */
#define MQRCCF_CFH_TYPE_ERROR 3001
#define MQRCCF_CFH_LENGTH_ERROR 3002
#define MQRCCF_CFH_VERSION_ERROR 3003
#define MQRCCF_CFH_MSG_SEQ_NUMBER_ERR 3004
#define MQRCCF_CFH_CONTROL_ERROR 3005
#define MQRCCF_CFH_PARM_COUNT_ERROR 3006
#define MQRCCF_CFH_COMMAND_ERROR 3007
#define MQRCCF_CFIN_LENGTH_ERROR 3009
#define MQRCCF_CFST_LENGTH_ERROR 3010
#define MQRCCF_CFST_STRING_LENGTH_ERR 3011
#define MQRCCF_STRUCTURE_TYPE_ERROR 3013
#define MQRCCF_CFIN_PARM_ID_ERROR 3014
#define MQRCCF_CFST_PARM_ID_ERROR 3015
#define MQRCCF_MSG_LENGTH_ERROR 3016
#define MQRCCF_CFIN_DUPLICATE_PARM 3017
#define MQRCCF_CFST_DUPLICATE_PARM 3018
#define MQRCCF_PARM_COUNT_TOO_SMALL 3019
#define MQRCCF_Q_TYPE_ERROR 3022
#define MQRCCF_MD_FORMAT_ERROR 3023
#define MQRCCF_CFSL_LENGTH_ERROR 3024
#define MQRCCF_CFIL_COUNT_ERROR 3027
#define MQRCCF_CFIL_LENGTH_ERROR 3028
#define MQRCCF_CFSL_PARM_ID_ERROR 3033
#define MQRCCF_CFIL_PARM_ID_ERROR 3047
#define MQRCCF_CFSL_COUNT_ERROR 3068
#define MQRCCF_CFSL_STRING_LENGTH_ERR 3069

#endif
