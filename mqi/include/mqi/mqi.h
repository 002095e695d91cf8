/*
 * The platform's procedural message-queue interface: its types, the fixed
 * structures with their default values, the constants in use, and every
 * function of the interface. Usable from C and C++. Offsets are those of 64-bit Linux; the
 * assertions at the end hold the layout to them.
 */
#ifndef MQI_MQI_H
#define MQI_MQI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Types. */
typedef int32_t MQLONG;
/* Connection and object handles are plain 32-bit integers, taken by value except by the calls that
   get one back (MQCONN, MQCONNX, MQOPEN, MQSUB) and by MQDISC and MQCLOSE, which take theirs by
   pointer. */
typedef MQLONG MQHCONN;
typedef MQLONG MQHOBJ;
typedef char MQCHAR;
typedef unsigned char MQBYTE;
typedef int64_t MQINT64;
/* Message handles alone are 64-bit, held at 8 bytes by the assertions below; that size and
   alignment put MsgHandle in MQGMO and both handles in MQPMO on 8-byte offsets. */
typedef MQINT64 MQHMSG;
typedef void* MQPTR;

/* The P-prefixed names are the pointer forms used in the function parameters; structure arguments
   travel as PMQVOID, so nothing at compile time ties a call to the structure it expects. */
typedef MQCHAR* PMQCHAR;
typedef MQLONG* PMQLONG;
typedef MQHCONN* PMQHCONN;
typedef MQHOBJ* PMQHOBJ;
typedef MQHMSG* PMQHMSG;
typedef void* PMQVOID;

/* Lengths. */
#define MQ_Q_NAME_LENGTH 48
#define MQ_Q_MGR_NAME_LENGTH 48
#define MQ_MSG_ID_LENGTH 24
#define MQ_CORREL_ID_LENGTH 24
#define MQ_FORMAT_LENGTH 8

/* Completion codes. */
#define MQCC_OK 0
#define MQCC_WARNING 1
#define MQCC_FAILED 2

/* Reason codes that the interface's callers meet. */
#define MQRC_NONE 0
#define MQRC_ALREADY_CONNECTED 2002
#define MQRC_BACKED_OUT 2003
#define MQRC_BUFFER_ERROR 2004
#define MQRC_BUFFER_LENGTH_ERROR 2005
#define MQRC_CHAR_ATTR_LENGTH_ERROR 2006
#define MQRC_CHAR_ATTRS_ERROR 2007
#define MQRC_CHAR_ATTRS_TOO_SHORT 2008
#define MQRC_CONNECTION_BROKEN 2009
#define MQRC_DATA_LENGTH_ERROR 2010
#define MQRC_DYNAMIC_Q_NAME_ERROR 2011
#define MQRC_GET_INHIBITED 2016
#define MQRC_HCONN_ERROR 2018
#define MQRC_HOBJ_ERROR 2019
#define MQRC_INT_ATTR_COUNT_ERROR 2021
#define MQRC_INT_ATTR_COUNT_TOO_SMALL 2022
#define MQRC_INT_ATTRS_ARRAY_ERROR 2023
#define MQRC_SYNCPOINT_LIMIT_REACHED 2024
#define MQRC_MD_ERROR 2026
#define MQRC_MSG_TOO_BIG_FOR_Q 2030
#define MQRC_NO_MSG_AVAILABLE 2033
#define MQRC_NO_MSG_UNDER_CURSOR 2034
#define MQRC_NOT_AUTHORIZED 2035
#define MQRC_NOT_OPEN_FOR_BROWSE 2036
#define MQRC_NOT_OPEN_FOR_INPUT 2037
#define MQRC_NOT_OPEN_FOR_INQUIRE 2038
#define MQRC_NOT_OPEN_FOR_OUTPUT 2039
#define MQRC_NOT_OPEN_FOR_SET 2040
#define MQRC_OBJECT_IN_USE 2042
#define MQRC_OBJECT_TYPE_ERROR 2043
#define MQRC_OD_ERROR 2044
#define MQRC_OPTION_NOT_VALID_FOR_TYPE 2045
#define MQRC_OPTIONS_ERROR 2046
#define MQRC_PERSISTENCE_ERROR 2047
#define MQRC_PUT_INHIBITED 2051
#define MQRC_Q_FULL 2053
#define MQRC_Q_MGR_NAME_ERROR 2058
#define MQRC_Q_MGR_NOT_AVAILABLE 2059
#define MQRC_SELECTOR_COUNT_ERROR 2065
#define MQRC_SELECTOR_ERROR 2067
#define MQRC_SELECTOR_NOT_FOR_TYPE 2068
#define MQRC_TRUNCATED_MSG_ACCEPTED 2079
#define MQRC_TRUNCATED_MSG_FAILED 2080
#define MQRC_UNKNOWN_OBJECT_NAME 2085
#define MQRC_UNKNOWN_REMOTE_Q_MGR 2087
#define MQRC_WAIT_INTERVAL_ERROR 2090
#define MQRC_OBJECT_ALREADY_EXISTS 2100
#define MQRC_RESOURCE_PROBLEM 2102
#define MQRC_ANOTHER_Q_MGR_CONNECTED 2103
#define MQRC_NO_EXTERNAL_PARTICIPANTS 2121
#define MQRC_BO_ERROR 2134
#define MQRC_CNO_ERROR 2139
#define MQRC_PMO_ERROR 2173
#define MQRC_GMO_ERROR 2186
#define MQRC_STORAGE_MEDIUM_FULL 2192
#define MQRC_UNEXPECTED_ERROR 2195
#define MQRC_CALL_IN_PROGRESS 2219
#define MQRC_FUNCTION_NOT_SUPPORTED 2298
#define MQRC_STS_ERROR 2426
#define MQRC_STAT_TYPE_ERROR 2430

/* Handles. */
#define MQHC_DEF_HCONN 0
#define MQHC_UNUSABLE_HCONN (-1)
#define MQHO_NONE 0
#define MQHO_UNUSABLE_HOBJ (-1)
#define MQHM_NONE 0
#define MQHM_UNUSABLE_HMSG (-1)

/* Object types. */
#define MQOT_Q 1
#define MQOT_Q_MGR 5

/* Open options. */
#define MQOO_INPUT_AS_Q_DEF 0x1
#define MQOO_INPUT_SHARED 0x2
#define MQOO_INPUT_EXCLUSIVE 0x4
#define MQOO_BROWSE 0x8
#define MQOO_OUTPUT 0x10
#define MQOO_INQUIRE 0x20
#define MQOO_SET 0x40
#define MQOO_FAIL_IF_QUIESCING 0x2000

/* Close options. */
#define MQCO_NONE 0
#define MQCO_DELETE 1
#define MQCO_DELETE_PURGE 2

/* Get-message options. */
#define MQGMO_NO_WAIT 0x0
#define MQGMO_WAIT 0x1
/* The syncpoint pair are two separate bits with the same values as MQPMO_SYNCPOINT and
   MQPMO_NO_SYNCPOINT, so an options word can carry neither of them or both. */
#define MQGMO_SYNCPOINT 0x2
#define MQGMO_NO_SYNCPOINT 0x4
/* The browse bits combine with others: MQGMO_BROWSE_NEXT | MQGMO_ACCEPT_TRUNCATED_MSG is 0x20 |
   0x40 = 0x60. */
#define MQGMO_BROWSE_FIRST 0x10
#define MQGMO_BROWSE_NEXT 0x20
#define MQGMO_ACCEPT_TRUNCATED_MSG 0x40
/* MQGMO_MSG_UNDER_CURSOR (0x100) and MQGMO_BROWSE_MSG_UNDER_CURSOR (0x800) are distinct bits. */
#define MQGMO_MSG_UNDER_CURSOR 0x100
#define MQGMO_BROWSE_MSG_UNDER_CURSOR 0x800
#define MQGMO_FAIL_IF_QUIESCING 0x2000
#define MQGMO_CONVERT 0x4000
/* MQWI_UNLIMITED is a WaitInterval value, not an option bit; MQGMO_DEFAULT leaves WaitInterval at
   0. */
#define MQWI_UNLIMITED (-1)

/* Match options. */
#define MQMO_NONE 0x0
#define MQMO_MATCH_MSG_ID 0x1
#define MQMO_MATCH_CORREL_ID 0x2

/* Put-message options. */
#define MQPMO_NONE 0x0
#define MQPMO_SYNCPOINT 0x2
#define MQPMO_NO_SYNCPOINT 0x4
#define MQPMO_NEW_MSG_ID 0x40
#define MQPMO_FAIL_IF_QUIESCING 0x2000

/* Connect options. */
#define MQCNO_NONE 0x0
#define MQCNO_HANDLE_SHARE_NONE 0x20
#define MQCNO_HANDLE_SHARE_BLOCK 0x40
#define MQCNO_HANDLE_SHARE_NO_BLOCK 0x80

/* Begin options. */
#define MQBO_NONE 0x0

/* Status types. */
#define MQSTAT_TYPE_ASYNC_ERROR 0
#define MQSTAT_TYPE_RECONNECTION 1
#define MQSTAT_TYPE_RECONNECTION_ERROR 2

/* Message descriptor values. */
#define MQMT_REQUEST 1
#define MQMT_REPLY 2
#define MQMT_DATAGRAM 8
#define MQRO_NONE 0x0
#define MQRO_PASS_CORREL_ID 0x40
/* MQEI_UNLIMITED and MQPRI_PRIORITY_AS_Q_DEF are -1, which the signed MQLONG fields Expiry and
   Priority can hold. */
#define MQEI_UNLIMITED (-1)
#define MQENC_NATIVE 0x222
#define MQCCSI_Q_MGR 0
#define MQPRI_PRIORITY_AS_Q_DEF (-1)
/* Persistence has a third value, 2, beside the two settings; it is the one MQMD_DEFAULT uses. */
#define MQPER_NOT_PERSISTENT 0
#define MQPER_PERSISTENT 1
#define MQPER_PERSISTENCE_AS_Q_DEF 2
/* Each format is eight space-padded characters, so as a string literal it is nine bytes with its
   NUL and fits Format[8] only by copying MQ_FORMAT_LENGTH bytes; MQMD_DEFAULT writes the blank
   format as eight ' ' characters for that reason. */
#define MQFMT_NONE "        "
#define MQFMT_STRING "MQSTR   "
#define MQFMT_ADMIN "MQADMIN "

/* Inquire and set selectors, and their values. */
#define MQIA_CURRENT_Q_DEPTH 3
#define MQIA_INHIBIT_GET 9
#define MQIA_INHIBIT_PUT 10
#define MQIA_MAX_MSG_LENGTH 13
#define MQIA_MAX_UNCOMMITTED_MSGS 33
/* These are values of the MQIA_INHIBIT_GET and MQIA_INHIBIT_PUT attributes: 0 allows and 1
   inhibits, for both. */
#define MQQA_GET_ALLOWED 0
#define MQQA_GET_INHIBITED 1
#define MQQA_PUT_ALLOWED 0
#define MQQA_PUT_INHIBITED 1
#define MQCA_Q_MGR_NAME 2015

/* Structure identifiers and versions. */
#define MQOD_STRUC_ID "OD  "
#define MQMD_STRUC_ID "MD  "
#define MQGMO_STRUC_ID "GMO "
#define MQPMO_STRUC_ID "PMO "
#define MQCNO_STRUC_ID "CNO "
#define MQBO_STRUC_ID "BO  "
#define MQSTS_STRUC_ID "STAT"
#define MQ_STRUC_ID_LENGTH 4

/* The CURRENT_VERSION of each structure that has one equals its highest listed version, MQCNO has
   none, and every default macro sets version 1. */
#define MQOD_VERSION_1 1
#define MQOD_VERSION_2 2
#define MQOD_VERSION_3 3
#define MQOD_VERSION_4 4
#define MQOD_CURRENT_VERSION 4
#define MQMD_VERSION_1 1
#define MQMD_VERSION_2 2
#define MQMD_CURRENT_VERSION 2
#define MQGMO_VERSION_1 1
#define MQGMO_VERSION_2 2
#define MQGMO_VERSION_3 3
#define MQGMO_VERSION_4 4
#define MQGMO_CURRENT_VERSION 4
#define MQPMO_VERSION_1 1
#define MQPMO_VERSION_2 2
#define MQPMO_VERSION_3 3
#define MQPMO_CURRENT_VERSION 3
#define MQCNO_VERSION_1 1
#define MQCNO_VERSION_2 2
#define MQBO_VERSION_1 1
#define MQBO_CURRENT_VERSION 1
#define MQSTS_VERSION_1 1
#define MQSTS_VERSION_2 2
#define MQSTS_CURRENT_VERSION 2

/* A variable-length string reference (used by the object descriptor). */
typedef struct tagMQCHARV {
  MQPTR VSPtr;
  MQLONG VSOffset;
  MQLONG VSBufSize;
  MQLONG VSLength;
  MQLONG VSCCSID;
} MQCHARV;

/* Object descriptor. */
typedef struct tagMQOD {
  MQCHAR StrucId[4];
  MQLONG Version;
  MQLONG ObjectType;
  MQCHAR ObjectName[48];
  MQCHAR ObjectQMgrName[48];
  MQCHAR DynamicQName[48];
  MQCHAR AlternateUserId[12];
  /* Version 2. */
  MQLONG RecsPresent;
  MQLONG KnownDestCount;
  MQLONG UnknownDestCount;
  MQLONG InvalidDestCount;
  MQLONG ObjectRecOffset;
  MQLONG ResponseRecOffset;
  MQPTR ObjectRecPtr;
  MQPTR ResponseRecPtr;
  /* Version 3. */
  MQBYTE AlternateSecurityId[40];
  MQCHAR ResolvedQName[48];
  MQCHAR ResolvedQMgrName[48];
  /* Version 4. */
  MQCHARV ObjectString;
  MQCHARV SelectionString;
  MQCHARV ResObjectString;
  MQLONG ResolvedType;
} MQOD;

/* Message descriptor. */
typedef struct tagMQMD {
  MQCHAR StrucId[4];
  MQLONG Version;
  MQLONG Report;
  MQLONG MsgType;
  MQLONG Expiry;
  MQLONG Feedback;
  MQLONG Encoding;
  MQLONG CodedCharSetId;
  MQCHAR Format[8];
  MQLONG Priority;
  MQLONG Persistence;
  MQBYTE MsgId[24];
  MQBYTE CorrelId[24];
  MQLONG BackoutCount;
  MQCHAR ReplyToQ[48];
  MQCHAR ReplyToQMgr[48];
  MQCHAR UserIdentifier[12];
  MQBYTE AccountingToken[32];
  MQCHAR ApplIdentityData[32];
  MQLONG PutApplType;
  MQCHAR PutApplName[28];
  MQCHAR PutDate[8];
  MQCHAR PutTime[8];
  MQCHAR ApplOriginData[4];
  /* Version 2. */
  MQBYTE GroupId[24];
  MQLONG MsgSeqNumber;
  MQLONG Offset;
  MQLONG MsgFlags;
  MQLONG OriginalLength;
} MQMD;

/* Get-message options. */
typedef struct tagMQGMO {
  MQCHAR StrucId[4];
  MQLONG Version;
  MQLONG Options;
  MQLONG WaitInterval;
  MQLONG Signal1;
  MQLONG Signal2;
  MQCHAR ResolvedQName[48];
  /* Version 2. */
  MQLONG MatchOptions;
  MQCHAR GroupStatus;
  MQCHAR SegmentStatus;
  MQCHAR Segmentation;
  MQCHAR Reserved1;
  /* Version 3. */
  MQBYTE MsgToken[16];
  MQLONG ReturnedLength;
  /* Version 4. */
  MQLONG Reserved2;
  /* Reserved2 at 100 fills what would be padding, so MsgHandle starts at 104 on its 8-byte
     boundary and the structure ends at 112. */
  MQHMSG MsgHandle;
} MQGMO;

/* Put-message options. */
typedef struct tagMQPMO {
  MQCHAR StrucId[4];
  MQLONG Version;
  MQLONG Options;
  MQLONG Timeout;
  MQHOBJ Context;
  MQLONG KnownDestCount;
  MQLONG UnknownDestCount;
  MQLONG InvalidDestCount;
  MQCHAR ResolvedQName[48];
  MQCHAR ResolvedQMgrName[48];
  /* Version 2. */
  MQLONG RecsPresent;
  MQLONG PutMsgRecFields;
  MQLONG PutMsgRecOffset;
  MQLONG ResponseRecOffset;
  MQPTR PutMsgRecPtr;
  MQPTR ResponseRecPtr;
  /* Version 3. */
  MQHMSG OriginalMsgHandle;
  MQHMSG NewMsgHandle;
  MQLONG Action;
  MQLONG PubLevel;
} MQPMO;

/* Connect options: versions 1 and 2. Later versions are longer; an
 * implementation reads only what it knows of them. */
typedef struct tagMQCNO {
  /* Version 1 is this 12-byte header; ClientConnOffset fills 12 to 16, so ClientConnPtr sits
     8-aligned at 16 and version 2 ends at 24. */
  MQCHAR StrucId[4];
  MQLONG Version;
  MQLONG Options;
  /* Version 2. */
  MQLONG ClientConnOffset;
  MQPTR ClientConnPtr;
} MQCNO;

/* Begin options (MQBEGIN). */
typedef struct tagMQBO {
  /* Past its id and version MQBO carries only Options, 12 bytes in all; MQBEGIN takes it as
     PMQVOID. */
  MQCHAR StrucId[4];
  MQLONG Version;
  MQLONG Options;
} MQBO;

/* Status (MQSTAT): the outcome of earlier calls of a kind. */
typedef struct tagMQSTS {
  /* Eight 4-byte fields reach 32 and four 48-byte names end version 1 at 224, an 8-byte boundary;
     version 2 adds two MQCHARVs to 272 and two MQLONGs to 280. */
  MQCHAR StrucId[4];
  MQLONG Version;
  MQLONG CompCode;
  MQLONG Reason;
  MQLONG PutSuccessCount;
  MQLONG PutWarningCount;
  MQLONG PutFailureCount;
  MQLONG ObjectType;
  MQCHAR ObjectName[48];
  MQCHAR ObjectQMgrName[48];
  MQCHAR ResolvedObjectName[48];
  MQCHAR ResolvedQMgrName[48];
  /* Version 2. */
  MQCHARV ObjectString;
  MQCHARV SubName;
  MQLONG OpenOptions;
  MQLONG SubOptions;
} MQSTS;

/* The length of each version of each structure. */
#define MQOD_LENGTH_1 168
#define MQOD_LENGTH_2 208
#define MQOD_LENGTH_3 344
#define MQOD_LENGTH_4 424
#define MQMD_LENGTH_1 324
#define MQMD_LENGTH_2 364
#define MQGMO_LENGTH_1 72
#define MQGMO_LENGTH_2 80
#define MQGMO_LENGTH_3 100
#define MQGMO_LENGTH_4 112
#define MQPMO_LENGTH_1 128
#define MQPMO_LENGTH_2 160
#define MQPMO_LENGTH_3 184
#define MQCNO_LENGTH_1 12
#define MQCNO_LENGTH_2 24
#define MQBO_LENGTH_1 12
#define MQSTS_LENGTH_1 224
#define MQSTS_LENGTH_2 280

/* Default values, as initializers. Names and ids start zero-filled, which
 * reads as an empty (blank) name and as "no id". */
#define MQCHARV_DEFAULT \
  { NULL, 0, 0, 0, 0 }
/* The initializers are positional, one per field in declaration order, with {0} for the name and
   id arrays and NULL for the pointers; a field added to MQOD needs a value at the same place here. */
#define MQOD_DEFAULT                                                                          \
  {                                                                                           \
    {'O', 'D', ' ', ' '}, MQOD_VERSION_1, MQOT_Q, {0}, {0}, {0}, {0}, 0, 0, 0, 0, 0, 0, NULL, \
        NULL, {0}, {0}, {0}, MQCHARV_DEFAULT, MQCHARV_DEFAULT, MQCHARV_DEFAULT, 0             \
  }
/* Format is eight ' ' characters, the blank format, and the version 2 tail sets MsgSeqNumber 1,
   Offset 0, MsgFlags 0 and OriginalLength -1, though the default Version is 1. */
#define MQMD_DEFAULT                                                                             \
  {                                                                                              \
    {'M', 'D', ' ', ' '}, MQMD_VERSION_1, 0, MQMT_DATAGRAM, MQEI_UNLIMITED, 0, MQENC_NATIVE,     \
        MQCCSI_Q_MGR, {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, MQPRI_PRIORITY_AS_Q_DEF,         \
        MQPER_PERSISTENCE_AS_Q_DEF, {0}, {0}, 0, {0}, {0}, {0}, {0}, {0}, 0, {0}, {0}, {0}, {0}, \
        {0}, 1, 0, 0, -1                                                                         \
  }
/* MatchOptions lies past MQGMO_LENGTH_1, in the version 2 part, yet the default sets it to 0x3
   while leaving Version at 1. */
#define MQGMO_DEFAULT                                                      \
  {                                                                        \
    {'G', 'M', 'O', ' '}, MQGMO_VERSION_1, MQGMO_NO_WAIT, 0, 0, 0, {0},    \
        MQMO_MATCH_MSG_ID | MQMO_MATCH_CORREL_ID, 0, 0, 0, 0, {0}, 0, 0, 0 \
  }
/* Past the id and version, the default is zero or NULL throughout, Options, Context and both
   message handles included. */
#define MQPMO_DEFAULT                                                                             \
  {                                                                                               \
    {'P', 'M', 'O', ' '}, MQPMO_VERSION_1, MQPMO_NONE, 0, 0, 0, 0, 0, {0}, {0}, 0, 0, 0, 0, NULL, \
        NULL, 0, 0, 0, 0                                                                          \
  }
/* Version 1, with the version 2 fields zeroed. */
#define MQCNO_DEFAULT \
  { {'C', 'N', 'O', ' '}, MQCNO_VERSION_1, MQCNO_NONE, 0, NULL }
/* MQBO_NONE is the only begin option defined here. */
#define MQBO_DEFAULT \
  { {'B', 'O', ' ', ' '}, MQBO_VERSION_1, MQBO_NONE }
/* Starts at MQCC_OK and MQRC_NONE with zero counts, ObjectType MQOT_Q, and the version 2 strings
   empty. */
#define MQSTS_DEFAULT                                                                          \
  {                                                                                            \
    {'S', 'T', 'A', 'T'}, MQSTS_VERSION_1, MQCC_OK, MQRC_NONE, 0, 0, 0, MQOT_Q, {0}, {0}, {0}, \
        {0}, MQCHARV_DEFAULT, MQCHARV_DEFAULT, 0, 0                                            \
  }

/* The functions. Each reports through its last two arguments. */
void MQCONN(PMQCHAR QMgrName, PMQHCONN Hconn, PMQLONG CompCode, PMQLONG Reason);
/* ConnectOpts is untyped, so an MQCNO of either version here, or a longer later one, passes
   without a cast. */
void MQCONNX(PMQCHAR QMgrName, PMQVOID ConnectOpts, PMQHCONN Hconn, PMQLONG CompCode,
             PMQLONG Reason);
/* MQDISC, like MQCLOSE, takes its handle by pointer, unlike the calls that only use a handle. */
void MQDISC(PMQHCONN Hconn, PMQLONG CompCode, PMQLONG Reason);
/* Hobj is written by the call; ObjDesc is untyped and points at an MQOD. */
void MQOPEN(MQHCONN Hconn, PMQVOID ObjDesc, MQLONG Options, PMQHOBJ Hobj, PMQLONG CompCode,
            PMQLONG Reason);
void MQCLOSE(MQHCONN Hconn, PMQHOBJ Hobj, MQLONG Options, PMQLONG CompCode, PMQLONG Reason);
/* MsgDesc and GetMsgOpts are untyped, pointing at an MQMD and an MQGMO; BufferLength is an MQLONG,
   so a buffer length has to fit in 32 signed bits. */
void MQGET(MQHCONN Hconn, MQHOBJ Hobj, PMQVOID MsgDesc, PMQVOID GetMsgOpts, MQLONG BufferLength,
           PMQVOID Buffer, PMQLONG DataLength, PMQLONG CompCode, PMQLONG Reason);
void MQPUT(MQHCONN Hconn, MQHOBJ Hobj, PMQVOID MsgDesc, PMQVOID PutMsgOpts, MQLONG BufferLength,
           PMQVOID Buffer, PMQLONG CompCode, PMQLONG Reason);
/* MQCMIT and MQBACK take only the connection, with no object handle: they act on the connection as
   a whole. */
void MQCMIT(MQHCONN Hconn, PMQLONG CompCode, PMQLONG Reason);
void MQBACK(MQHCONN Hconn, PMQLONG CompCode, PMQLONG Reason);
/* SelectorCount sizes Selectors, while IntAttrCount and CharAttrLength size the two output areas;
   MQSET takes the same arguments. */
void MQINQ(MQHCONN Hconn, MQHOBJ Hobj, MQLONG SelectorCount, PMQLONG Selectors, MQLONG IntAttrCount,
           PMQLONG IntAttrs, MQLONG CharAttrLength, PMQCHAR CharAttrs, PMQLONG CompCode,
           PMQLONG Reason);

/* MQPUT1 takes an object descriptor in place of an object handle. */
void MQPUT1(MQHCONN Hconn, PMQVOID ObjDesc, PMQVOID MsgDesc, PMQVOID PutMsgOpts,
            MQLONG BufferLength, PMQVOID Buffer, PMQLONG CompCode, PMQLONG Reason);
void MQSET(MQHCONN Hconn, MQHOBJ Hobj, MQLONG SelectorCount, PMQLONG Selectors, MQLONG IntAttrCount,
           PMQLONG IntAttrs, MQLONG CharAttrLength, PMQCHAR CharAttrs, PMQLONG CompCode,
           PMQLONG Reason);
/* BeginOptions points at an MQBO. */
void MQBEGIN(MQHCONN Hconn, PMQVOID BeginOptions, PMQLONG CompCode, PMQLONG Reason);
/* Type is one of the MQSTAT_TYPE_ values and Status points at an MQSTS. */
void MQSTAT(MQHCONN Hconn, MQLONG Type, PMQVOID Status, PMQLONG CompCode, PMQLONG Reason);
void MQCB(MQHCONN Hconn, MQLONG Operation, PMQVOID CallbackDesc, MQHOBJ Hobj, PMQVOID MsgDesc,
          PMQVOID GetMsgOpts, PMQLONG CompCode, PMQLONG Reason);
void MQCTL(MQHCONN Hconn, MQLONG Operation, PMQVOID ControlOpts, PMQLONG CompCode, PMQLONG Reason);
void MQSUB(MQHCONN Hconn, PMQVOID SubDesc, PMQHOBJ Hobj, PMQHOBJ Hsub, PMQLONG CompCode,
           PMQLONG Reason);
void MQSUBRQ(MQHCONN Hconn, MQHOBJ Hsub, MQLONG Action, PMQVOID SubRqOpts, PMQLONG CompCode,
             PMQLONG Reason);
/* MQCRTMH writes a new message handle through Hmsg and MQDLTMH takes it by pointer, while the
   property calls take it by value. */
void MQCRTMH(MQHCONN Hconn, PMQVOID CrtMsgHOpts, PMQHMSG Hmsg, PMQLONG CompCode, PMQLONG Reason);
void MQDLTMH(MQHCONN Hconn, PMQHMSG Hmsg, PMQVOID DltMsgHOpts, PMQLONG CompCode, PMQLONG Reason);
void MQSETMP(MQHCONN Hconn, MQHMSG Hmsg, PMQVOID SetPropOpts, PMQVOID Name, PMQVOID PropDesc,
             MQLONG Type, MQLONG ValueLength, PMQVOID Value, PMQLONG CompCode, PMQLONG Reason);
void MQINQMP(MQHCONN Hconn, MQHMSG Hmsg, PMQVOID InqPropOpts, PMQVOID Name, PMQVOID PropDesc,
             PMQLONG Type, MQLONG ValueLength, PMQVOID Value, PMQLONG DataLength, PMQLONG CompCode,
             PMQLONG Reason);
void MQDLTMP(MQHCONN Hconn, MQHMSG Hmsg, PMQVOID DltPropOpts, PMQVOID Name, PMQLONG CompCode,
             PMQLONG Reason);
void MQMHBUF(MQHCONN Hconn, MQHMSG Hmsg, PMQVOID MsgHBufOpts, PMQVOID Name, PMQVOID MsgDesc,
             MQLONG BufferLength, PMQVOID Buffer, PMQLONG DataLength, PMQLONG CompCode,
             PMQLONG Reason);
void MQBUFMH(MQHCONN Hconn, MQHMSG Hmsg, PMQVOID BufMsgHOpts, PMQVOID MsgDesc, MQLONG BufferLength,
             PMQVOID Buffer, PMQLONG DataLength, PMQLONG CompCode, PMQLONG Reason);

/* The same functions as pointer types, for a caller that loads them at run time. */
typedef void (*MQCONN_FN)(PMQCHAR, PMQHCONN, PMQLONG, PMQLONG);
typedef void (*MQCONNX_FN)(PMQCHAR, PMQVOID, PMQHCONN, PMQLONG, PMQLONG);
typedef void (*MQDISC_FN)(PMQHCONN, PMQLONG, PMQLONG);
typedef void (*MQOPEN_FN)(MQHCONN, PMQVOID, MQLONG, PMQHOBJ, PMQLONG, PMQLONG);
typedef void (*MQCLOSE_FN)(MQHCONN, PMQHOBJ, MQLONG, PMQLONG, PMQLONG);
typedef void (*MQGET_FN)(MQHCONN, MQHOBJ, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG, PMQLONG,
                         PMQLONG);
typedef void (*MQPUT_FN)(MQHCONN, MQHOBJ, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG, PMQLONG);
typedef void (*MQCMIT_FN)(MQHCONN, PMQLONG, PMQLONG);
typedef void (*MQBACK_FN)(MQHCONN, PMQLONG, PMQLONG);
typedef void (*MQINQ_FN)(MQHCONN, MQHOBJ, MQLONG, PMQLONG, MQLONG, PMQLONG, MQLONG, PMQCHAR,
                         PMQLONG, PMQLONG);
typedef void (*MQPUT1_FN)(MQHCONN, PMQVOID, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG, PMQLONG);
typedef void (*MQSET_FN)(MQHCONN, MQHOBJ, MQLONG, PMQLONG, MQLONG, PMQLONG, MQLONG, PMQCHAR,
                         PMQLONG, PMQLONG);
typedef void (*MQBEGIN_FN)(MQHCONN, PMQVOID, PMQLONG, PMQLONG);
typedef void (*MQSTAT_FN)(MQHCONN, MQLONG, PMQVOID, PMQLONG, PMQLONG);
typedef void (*MQCB_FN)(MQHCONN, MQLONG, PMQVOID, MQHOBJ, PMQVOID, PMQVOID, PMQLONG, PMQLONG);
typedef void (*MQCTL_FN)(MQHCONN, MQLONG, PMQVOID, PMQLONG, PMQLONG);
typedef void (*MQSUB_FN)(MQHCONN, PMQVOID, PMQHOBJ, PMQHOBJ, PMQLONG, PMQLONG);
typedef void (*MQSUBRQ_FN)(MQHCONN, MQHOBJ, MQLONG, PMQVOID, PMQLONG, PMQLONG);
typedef void (*MQCRTMH_FN)(MQHCONN, PMQVOID, PMQHMSG, PMQLONG, PMQLONG);
typedef void (*MQDLTMH_FN)(MQHCONN, PMQHMSG, PMQVOID, PMQLONG, PMQLONG);
typedef void (*MQSETMP_FN)(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQVOID, MQLONG, MQLONG, PMQVOID,
                           PMQLONG, PMQLONG);
typedef void (*MQINQMP_FN)(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQVOID, PMQLONG, MQLONG, PMQVOID,
                           PMQLONG, PMQLONG, PMQLONG);
typedef void (*MQDLTMP_FN)(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQLONG, PMQLONG);
typedef void (*MQMHBUF_FN)(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG,
                           PMQLONG, PMQLONG);
typedef void (*MQBUFMH_FN)(MQHCONN, MQHMSG, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG, PMQLONG,
                           PMQLONG);

/* The layout of 64-bit Linux, field by field. */
#ifdef __cplusplus
#define MQI_ASSERT(condition) static_assert(condition, #condition)
#else
/* C uses the C11 _Static_assert and C++ static_assert; either way the message is the condition's
   text, naming the field and offset that failed. */
#define MQI_ASSERT(condition) _Static_assert(condition, #condition)
#endif

/* The basic sizes come first, as every offset below depends on them. */
MQI_ASSERT(sizeof(MQLONG) == 4);
MQI_ASSERT(sizeof(MQHCONN) == 4);
MQI_ASSERT(sizeof(MQHOBJ) == 4);
MQI_ASSERT(sizeof(MQHMSG) == 8);
MQI_ASSERT(sizeof(MQCHARV) == 24);

/* The offsets follow MQOD's field order, with the version boundaries tied to the MQOD_LENGTH_
   macros. */
MQI_ASSERT(offsetof(MQOD, StrucId) == 0);
MQI_ASSERT(offsetof(MQOD, Version) == 4);
MQI_ASSERT(offsetof(MQOD, ObjectType) == 8);
MQI_ASSERT(offsetof(MQOD, ObjectName) == 12);
MQI_ASSERT(offsetof(MQOD, ObjectQMgrName) == 60);
MQI_ASSERT(offsetof(MQOD, DynamicQName) == 108);
MQI_ASSERT(offsetof(MQOD, AlternateUserId) == 156);
MQI_ASSERT(offsetof(MQOD, RecsPresent) == MQOD_LENGTH_1);
MQI_ASSERT(offsetof(MQOD, ResponseRecOffset) == 188);
MQI_ASSERT(offsetof(MQOD, ObjectRecPtr) == 192);
MQI_ASSERT(offsetof(MQOD, ResponseRecPtr) == 200);
MQI_ASSERT(offsetof(MQOD, AlternateSecurityId) == MQOD_LENGTH_2);
MQI_ASSERT(offsetof(MQOD, ResolvedQName) == 248);
MQI_ASSERT(offsetof(MQOD, ResolvedQMgrName) == 296);
MQI_ASSERT(offsetof(MQOD, ObjectString) == MQOD_LENGTH_3);
MQI_ASSERT(offsetof(MQOD, SelectionString) == 368);
MQI_ASSERT(offsetof(MQOD, ResObjectString) == 392);
MQI_ASSERT(offsetof(MQOD, ResolvedType) == 416);
MQI_ASSERT(sizeof(MQOD) == MQOD_LENGTH_4);

/* MQMD's StrucId and Version sit at 0 and 4 as in the other structures, so its checks start at
   Report. */
MQI_ASSERT(offsetof(MQMD, Report) == 8);
MQI_ASSERT(offsetof(MQMD, MsgType) == 12);
MQI_ASSERT(offsetof(MQMD, Expiry) == 16);
MQI_ASSERT(offsetof(MQMD, Feedback) == 20);
MQI_ASSERT(offsetof(MQMD, Encoding) == 24);
MQI_ASSERT(offsetof(MQMD, CodedCharSetId) == 28);
MQI_ASSERT(offsetof(MQMD, Format) == 32);
MQI_ASSERT(offsetof(MQMD, Priority) == 40);
MQI_ASSERT(offsetof(MQMD, Persistence) == 44);
MQI_ASSERT(offsetof(MQMD, MsgId) == 48);
MQI_ASSERT(offsetof(MQMD, CorrelId) == 72);
MQI_ASSERT(offsetof(MQMD, BackoutCount) == 96);
MQI_ASSERT(offsetof(MQMD, ReplyToQ) == 100);
MQI_ASSERT(offsetof(MQMD, ReplyToQMgr) == 148);
MQI_ASSERT(offsetof(MQMD, UserIdentifier) == 196);
MQI_ASSERT(offsetof(MQMD, AccountingToken) == 208);
MQI_ASSERT(offsetof(MQMD, ApplIdentityData) == 240);
MQI_ASSERT(offsetof(MQMD, PutApplType) == 272);
MQI_ASSERT(offsetof(MQMD, PutApplName) == 276);
MQI_ASSERT(offsetof(MQMD, PutDate) == 304);
MQI_ASSERT(offsetof(MQMD, PutTime) == 312);
MQI_ASSERT(offsetof(MQMD, ApplOriginData) == 320);
MQI_ASSERT(offsetof(MQMD, GroupId) == MQMD_LENGTH_1);
MQI_ASSERT(offsetof(MQMD, MsgSeqNumber) == 348);
MQI_ASSERT(offsetof(MQMD, Offset) == 352);
MQI_ASSERT(offsetof(MQMD, MsgFlags) == 356);
MQI_ASSERT(offsetof(MQMD, OriginalLength) == 360);
MQI_ASSERT(sizeof(MQMD) == MQMD_LENGTH_2);

MQI_ASSERT(offsetof(MQGMO, Options) == 8);
MQI_ASSERT(offsetof(MQGMO, WaitInterval) == 12);
MQI_ASSERT(offsetof(MQGMO, Signal1) == 16);
MQI_ASSERT(offsetof(MQGMO, Signal2) == 20);
MQI_ASSERT(offsetof(MQGMO, ResolvedQName) == 24);
MQI_ASSERT(offsetof(MQGMO, MatchOptions) == MQGMO_LENGTH_1);
MQI_ASSERT(offsetof(MQGMO, GroupStatus) == 76);
/* Reserved1 at 79 shows the four single characters pack with no padding. */
MQI_ASSERT(offsetof(MQGMO, Reserved1) == 79);
MQI_ASSERT(offsetof(MQGMO, MsgToken) == MQGMO_LENGTH_2);
MQI_ASSERT(offsetof(MQGMO, ReturnedLength) == 96);
MQI_ASSERT(offsetof(MQGMO, Reserved2) == MQGMO_LENGTH_3);
/* MsgHandle at 104 shows Reserved2 keeps the 8-byte handle aligned with no hidden padding. */
MQI_ASSERT(offsetof(MQGMO, MsgHandle) == 104);
MQI_ASSERT(sizeof(MQGMO) == MQGMO_LENGTH_4);

MQI_ASSERT(offsetof(MQPMO, Options) == 8);
MQI_ASSERT(offsetof(MQPMO, Timeout) == 12);
MQI_ASSERT(offsetof(MQPMO, Context) == 16);
MQI_ASSERT(offsetof(MQPMO, InvalidDestCount) == 28);
MQI_ASSERT(offsetof(MQPMO, ResolvedQName) == 32);
MQI_ASSERT(offsetof(MQPMO, ResolvedQMgrName) == 80);
MQI_ASSERT(offsetof(MQPMO, RecsPresent) == MQPMO_LENGTH_1);
MQI_ASSERT(offsetof(MQPMO, ResponseRecOffset) == 140);
MQI_ASSERT(offsetof(MQPMO, PutMsgRecPtr) == 144);
MQI_ASSERT(offsetof(MQPMO, ResponseRecPtr) == 152);
/* OriginalMsgHandle at 160 needs no padding, as the pointers before it end on an 8-byte boundary. */
MQI_ASSERT(offsetof(MQPMO, OriginalMsgHandle) == MQPMO_LENGTH_2);
MQI_ASSERT(offsetof(MQPMO, NewMsgHandle) == 168);
MQI_ASSERT(offsetof(MQPMO, Action) == 176);
MQI_ASSERT(offsetof(MQPMO, PubLevel) == 180);
MQI_ASSERT(sizeof(MQPMO) == MQPMO_LENGTH_3);

MQI_ASSERT(offsetof(MQCNO, Options) == 8);
MQI_ASSERT(offsetof(MQCNO, ClientConnOffset) == MQCNO_LENGTH_1);
MQI_ASSERT(offsetof(MQCNO, ClientConnPtr) == 16);
MQI_ASSERT(sizeof(MQCNO) == MQCNO_LENGTH_2);

MQI_ASSERT(offsetof(MQBO, Version) == 4);
MQI_ASSERT(offsetof(MQBO, Options) == 8);
MQI_ASSERT(sizeof(MQBO) == MQBO_LENGTH_1);

MQI_ASSERT(offsetof(MQSTS, Version) == 4);
MQI_ASSERT(offsetof(MQSTS, CompCode) == 8);
MQI_ASSERT(offsetof(MQSTS, Reason) == 12);
MQI_ASSERT(offsetof(MQSTS, PutSuccessCount) == 16);
MQI_ASSERT(offsetof(MQSTS, PutWarningCount) == 20);
MQI_ASSERT(offsetof(MQSTS, PutFailureCount) == 24);
MQI_ASSERT(offsetof(MQSTS, ObjectType) == 28);
MQI_ASSERT(offsetof(MQSTS, ObjectName) == 32);
MQI_ASSERT(offsetof(MQSTS, ObjectQMgrName) == 80);
MQI_ASSERT(offsetof(MQSTS, ResolvedObjectName) == 128);
MQI_ASSERT(offsetof(MQSTS, ResolvedQMgrName) == 176);
/* ObjectString at 224: the four names end on an 8-byte boundary, so the MQCHARV needs no padding. */
MQI_ASSERT(offsetof(MQSTS, ObjectString) == MQSTS_LENGTH_1);
MQI_ASSERT(offsetof(MQSTS, SubName) == 248);
MQI_ASSERT(offsetof(MQSTS, OpenOptions) == 272);
MQI_ASSERT(offsetof(MQSTS, SubOptions) == 276);
/* 280 has no tail padding, as SubOptions ends at 280, a multiple of 8. */
MQI_ASSERT(sizeof(MQSTS) == MQSTS_LENGTH_2);

#undef MQI_ASSERT

#ifdef __cplusplus
}
#endif

#endif /* MQI_MQI_H */
