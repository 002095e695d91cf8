/*
 * A client of the interface library as a language binding is one: it loads
 * the library at run time, resolves every verb of the interface by name
 * before it makes a call, and calls each. Arguments: the lqm command and the
 * interface library. Exit status 0 when every verb is there and answers as
 * it should; otherwise each fault is printed.
 */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "mqi/mqi.h"

/* Counts every failed check; main exits with 1 when it is not zero. */
static int failures = 0;

/* On failure prints file, line and the condition's text, counts it and carries on, so one run
   reports every fault. */
#define CHECK(condition)                                                      \
  do {                                                                        \
    if (!(condition)) {                                                       \
      fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
      ++failures;                                                             \
    }                                                                         \
  } while (0)

/* Completion code and reason must both match; both pairs are printed as numbers when either
   differs. */
#define CHECK_OUTCOME(cc, rc, wantCc, wantRc)                                                   \
  do {                                                                                          \
    if ((cc) != (wantCc) || (rc) != (wantRc)) {                                                 \
      fprintf(stderr, "%s:%d: answered %d/%d, expected %d/%d\n", __FILE__, __LINE__, (int)(cc), \
              (int)(rc), (int)(wantCc), (int)(wantRc));                                         \
      ++failures;                                                                               \
    }                                                                                           \
  } while (0)

/* The verbs, resolved by name as a binding resolves them when it loads. */
static struct {
  /* Each field is filled by resolve from the symbol of the same verb name; none is called unless
     all are found. */
  MQCONN_FN conn;
  MQCONNX_FN connx;
  MQDISC_FN disc;
  MQOPEN_FN open;
  MQCLOSE_FN close;
  MQGET_FN get;
  MQPUT_FN put;
  MQCMIT_FN cmit;
  MQBACK_FN back;
  MQINQ_FN inq;
  MQPUT1_FN put1;
  MQSET_FN set;
  MQBEGIN_FN begin;
  MQSTAT_FN stat;
  MQCB_FN cb;
  MQCTL_FN ctl;
  MQSUB_FN sub;
  MQSUBRQ_FN subrq;
  MQCRTMH_FN crtmh;
  MQDLTMH_FN dltmh;
  MQSETMP_FN setmp;
  MQINQMP_FN inqmp;
  MQDLTMP_FN dltmp;
  MQMHBUF_FN mhbuf;
  MQBUFMH_FN bufmh;
} mq;

/* Looks every verb up by name with dlsym, storing each result through its slot; it reports each
   missing verb instead of stopping at the first, and answers 1 only when none is missing. */
static int resolve(void* library) {
  struct {
    const char* name;
    void** slot;
  } verbs[] = {
      {"MQCONN", (void**)&mq.conn},   {"MQCONNX", (void**)&mq.connx},
      {"MQDISC", (void**)&mq.disc},   {"MQOPEN", (void**)&mq.open},
      {"MQCLOSE", (void**)&mq.close}, {"MQGET", (void**)&mq.get},
      {"MQPUT", (void**)&mq.put},     {"MQCMIT", (void**)&mq.cmit},
      {"MQBACK", (void**)&mq.back},   {"MQINQ", (void**)&mq.inq},
      {"MQPUT1", (void**)&mq.put1},   {"MQSET", (void**)&mq.set},
      {"MQBEGIN", (void**)&mq.begin}, {"MQSTAT", (void**)&mq.stat},
      {"MQCB", (void**)&mq.cb},       {"MQCTL", (void**)&mq.ctl},
      {"MQSUB", (void**)&mq.sub},     {"MQSUBRQ", (void**)&mq.subrq},
      {"MQCRTMH", (void**)&mq.crtmh}, {"MQDLTMH", (void**)&mq.dltmh},
      {"MQSETMP", (void**)&mq.setmp}, {"MQINQMP", (void**)&mq.inqmp},
      {"MQDLTMP", (void**)&mq.dltmp}, {"MQMHBUF", (void**)&mq.mhbuf},
      {"MQBUFMH", (void**)&mq.bufmh},
  };
  int missing = 0;
  for (size_t i = 0; i < sizeof verbs / sizeof verbs[0]; ++i) {
    *verbs[i].slot = dlsym(library, verbs[i].name);
    if (*verbs[i].slot == NULL) {
      fprintf(stderr, "the library lacks %s\n", verbs[i].name);
      ++missing;
    }
  }
  return missing == 0;
}

static void setName(MQCHAR* field, const char* name) {
  /* Object names are fixed-width fields padded with blanks and not NUL-terminated, so the field is
     blanked first and the name copied over its start; the name must not be longer than the field. */
  memset(field, ' ', MQ_Q_NAME_LENGTH);
  memcpy(field, name, strlen(name));
}

/* The handle is returned even when the open fails; the failure is already counted by the outcome
   check. */
static MQHOBJ openQueue(MQHCONN hconn, const char* name, MQLONG options) {
  MQOD od = MQOD_DEFAULT;
  setName(od.ObjectName, name);
  MQHOBJ hobj = MQHO_UNUSABLE_HOBJ;
  MQLONG cc, rc;
  mq.open(hconn, &od, options, &hobj, &cc, &rc);
  CHECK_OUTCOME(cc, rc, MQCC_OK, MQRC_NONE);
  return hobj;
}

/* The handle goes by pointer so the close can change the caller's copy. */
static void closeQueue(MQHCONN hconn, MQHOBJ* hobj) {
  MQLONG cc, rc;
  mq.close(hconn, hobj, MQCO_NONE, &cc, &rc);
  CHECK_OUTCOME(cc, rc, MQCC_OK, MQRC_NONE);
}

/* Gets a message of a queue without syncpoint: what is committed is there. */
static void getOne(MQHCONN hconn, const char* name, MQLONG wantCc, MQLONG wantRc) {
  /* Gets outside any unit of work, so only committed messages are seen, and a message that is got
     is removed; the 16-byte buffer is larger than the 5-byte messages put1 writes. */
  MQHOBJ hobj = openQueue(hconn, name, MQOO_INPUT_SHARED);
  MQMD md = MQMD_DEFAULT;
  MQGMO gmo = MQGMO_DEFAULT;
  gmo.Options = MQGMO_NO_SYNCPOINT;
  char buffer[16];
  MQLONG length = 0, cc, rc;
  mq.get(hconn, hobj, &md, &gmo, sizeof buffer, buffer, &length, &cc, &rc);
  CHECK_OUTCOME(cc, rc, wantCc, wantRc);
  closeQueue(hconn, &hobj);
}

/* Puts the 5-byte "hello" with a default descriptor in one call, without an open handle. */
static void put1(MQHCONN hconn, const char* queue, MQLONG options, MQLONG wantCc, MQLONG wantRc) {
  MQOD od = MQOD_DEFAULT;
  MQMD md = MQMD_DEFAULT;
  MQPMO pmo = MQPMO_DEFAULT;
  setName(od.ObjectName, queue);
  pmo.Options = options;
  MQLONG cc, rc;
  mq.put1(hconn, &od, &md, &pmo, 5, "hello", &cc, &rc);
  CHECK_OUTCOME(cc, rc, wantCc, wantRc);
}

/* The verbs that lqm does not offer: each fails with 2298 and touches
 * nothing, so a pending unit of work is still there afterwards. */
static void checkUnsupported(MQHCONN hconn) {
  MQLONG cc, rc, length = 0, type = 0;
  /* hsub and hmsg start at 7, a value neither unusable handle is, so the checks below show the
     failing verbs overwrote them. */
  MQHOBJ hobj = MQHO_NONE, hsub = 7;
  MQHMSG hmsg = 7;
  char buffer[16];
#define CHECK_NOT_SUPPORTED() CHECK_OUTCOME(cc, rc, MQCC_FAILED, MQRC_FUNCTION_NOT_SUPPORTED)
  /* As a binding releases callbacks on close, whether it registered any. */
  mq.cb(hconn, 0x200 /* deregister */, NULL, hobj, NULL, NULL, &cc, &rc);
  CHECK_NOT_SUPPORTED();
  mq.ctl(hconn, 0x20000 /* stop */, NULL, &cc, &rc);
  CHECK_NOT_SUPPORTED();
  mq.sub(hconn, NULL, &hobj, &hsub, &cc, &rc);
  CHECK_NOT_SUPPORTED();
  /* A failed MQSUB must leave the subscription handle unusable. */
  CHECK(hsub == MQHO_UNUSABLE_HOBJ);
  /* The unusable handle from MQSUB is passed on, as a binding would pass what it was given. */
  mq.subrq(hconn, hsub, 1, NULL, &cc, &rc);
  CHECK_NOT_SUPPORTED();
  mq.crtmh(hconn, NULL, &hmsg, &cc, &rc);
  CHECK_NOT_SUPPORTED();
  /* A failed MQCRTMH must likewise leave the message handle unusable; the property verbs after it
     get that handle. */
  CHECK(hmsg == MQHM_UNUSABLE_HMSG);
  mq.setmp(hconn, hmsg, NULL, NULL, NULL, 0, 0, NULL, &cc, &rc);
  CHECK_NOT_SUPPORTED();
  mq.inqmp(hconn, hmsg, NULL, NULL, NULL, &type, sizeof buffer, buffer, &length, &cc, &rc);
  CHECK_NOT_SUPPORTED();
  mq.dltmp(hconn, hmsg, NULL, NULL, &cc, &rc);
  CHECK_NOT_SUPPORTED();
  mq.mhbuf(hconn, hmsg, NULL, NULL, NULL, sizeof buffer, buffer, &length, &cc, &rc);
  CHECK_NOT_SUPPORTED();
  mq.bufmh(hconn, hmsg, NULL, NULL, sizeof buffer, buffer, &length, &cc, &rc);
  CHECK_NOT_SUPPORTED();
  mq.dltmh(hconn, &hmsg, NULL, &cc, &rc);
  CHECK_NOT_SUPPORTED();
#undef CHECK_NOT_SUPPORTED
}

static void checkSet(MQHCONN hconn) {
  MQLONG cc, rc;
  /* MQOO_SET allows the set calls; MQOO_OUTPUT and MQOO_INQUIRE are asked for alongside. */
  MQHOBJ hobj = openQueue(hconn, "Q", MQOO_OUTPUT | MQOO_SET | MQOO_INQUIRE);
  MQLONG selectors[2] = {MQIA_INHIBIT_PUT, MQIA_INHIBIT_GET};
  MQLONG values[2] = {MQQA_PUT_INHIBITED, MQQA_GET_INHIBITED};
  /* One selector with one value: only put is inhibited. */
  mq.set(hconn, hobj, 1, selectors, 1, values, 0, NULL, &cc, &rc);
  CHECK_OUTCOME(cc, rc, MQCC_OK, MQRC_NONE);
  /* The refused put shows the set took effect. */
  put1(hconn, "Q", MQPMO_NO_SYNCPOINT, MQCC_FAILED, MQRC_PUT_INHIBITED);

  /* All or nothing: a bad value after a good one changes neither. */
  MQLONG mixed[2] = {MQQA_PUT_ALLOWED, 5};
  /* Both selectors, with an allowed put and an invalid get value; the put check after it shows the
     valid first value was not applied either. */
  mq.set(hconn, hobj, 2, selectors, 2, mixed, 0, NULL, &cc, &rc);
  /* Only the completion code is checked; the reason is not fixed. */
  CHECK(cc == MQCC_FAILED);
  put1(hconn, "Q", MQPMO_NO_SYNCPOINT, MQCC_FAILED, MQRC_PUT_INHIBITED);

  MQLONG depthSelector = MQIA_CURRENT_Q_DEPTH;
  /* The current depth is not settable, so the selector itself is refused. */
  mq.set(hconn, hobj, 1, &depthSelector, 1, values, 0, NULL, &cc, &rc);
  CHECK_OUTCOME(cc, rc, MQCC_FAILED, MQRC_SELECTOR_ERROR);
  /* Two selectors but a count of one integer value gives the count error. */
  mq.set(hconn, hobj, 2, selectors, 1, values, 0, NULL, &cc, &rc);
  CHECK_OUTCOME(cc, rc, MQCC_FAILED, MQRC_INT_ATTR_COUNT_ERROR);

  MQLONG allowed[2] = {MQQA_PUT_ALLOWED, MQQA_GET_ALLOWED};
  /* Allowing both again lets later puts to "Q" succeed, which the put after it confirms. */
  mq.set(hconn, hobj, 2, selectors, 2, allowed, 0, NULL, &cc, &rc);
  CHECK_OUTCOME(cc, rc, MQCC_OK, MQRC_NONE);
  put1(hconn, "Q", MQPMO_NO_SYNCPOINT, MQCC_OK, MQRC_NONE);
  closeQueue(hconn, &hobj);

  /* Without MQOO_SET nothing may be set, on a queue or the queue manager. */
  hobj = openQueue(hconn, "Q", MQOO_OUTPUT);
  mq.set(hconn, hobj, 1, selectors, 1, values, 0, NULL, &cc, &rc);
  /* The queue was opened without MQOO_SET, so the set is refused. */
  CHECK_OUTCOME(cc, rc, MQCC_FAILED, MQRC_NOT_OPEN_FOR_SET);
  closeQueue(hconn, &hobj);
  /* The put still succeeds, so the refused set changed nothing. */
  put1(hconn, "Q", MQPMO_NO_SYNCPOINT, MQCC_OK, MQRC_NONE);
}

static void checkBeginAndPut1(MQHCONN hconn) {
  MQLONG cc, rc;
  MQBO bo = MQBO_DEFAULT;
  mq.begin(hconn, &bo, &cc, &rc);
  /* With no external participants MQBEGIN answers a warning, and the unit of work still begins, as
     the syncpoint put and commit below show. */
  CHECK_OUTCOME(cc, rc, MQCC_WARNING, MQRC_NO_EXTERNAL_PARTICIPANTS);
  put1(hconn, "UOW", MQPMO_SYNCPOINT, MQCC_OK, MQRC_NONE);
  /* The put under syncpoint is not yet committed, so a get outside the unit of work finds nothing. */
  getOne(hconn, "UOW", MQCC_FAILED, MQRC_NO_MSG_AVAILABLE);
  /* Nothing of the unit of work changes under the verbs lqm lacks. */
  checkUnsupported(hconn);
  mq.cmit(hconn, &cc, &rc);
  CHECK_OUTCOME(cc, rc, MQCC_OK, MQRC_NONE);
  /* After commit the message is there; this get also removes it, so the backout check below starts
     from an empty queue. */
  getOne(hconn, "UOW", MQCC_OK, MQRC_NONE);

  put1(hconn, "UOW", MQPMO_SYNCPOINT, MQCC_OK, MQRC_NONE);
  mq.back(hconn, &cc, &rc);
  CHECK_OUTCOME(cc, rc, MQCC_OK, MQRC_NONE);
  /* Backed out, the second syncpoint put leaves no message. */
  getOne(hconn, "UOW", MQCC_FAILED, MQRC_NO_MSG_AVAILABLE);

  put1(hconn, "NO.SUCH.QUEUE", MQPMO_NO_SYNCPOINT, MQCC_FAILED, MQRC_UNKNOWN_OBJECT_NAME);
  /* A wrong structure identifier makes the begin options invalid. */
  memcpy(bo.StrucId, "XX  ", 4);
  mq.begin(hconn, &bo, &cc, &rc);
  CHECK_OUTCOME(cc, rc, MQCC_FAILED, MQRC_BO_ERROR);
}

static void checkStatus(MQHCONN hconn) {
  MQLONG cc, rc;
  MQSTS sts = MQSTS_DEFAULT;
  /* PutFailureCount is preset to 99 so the check below shows the status call overwrote it with 0. */
  sts.PutFailureCount = 99;
  mq.stat(hconn, MQSTAT_TYPE_ASYNC_ERROR, &sts, &cc, &rc);
  CHECK_OUTCOME(cc, rc, MQCC_OK, MQRC_NONE);
  CHECK(sts.CompCode == MQCC_OK && sts.Reason == MQRC_NONE && sts.PutFailureCount == 0);
  mq.stat(hconn, MQSTAT_TYPE_RECONNECTION, &sts, &cc, &rc);
  /* Reconnection status is one the library does not offer. */
  CHECK_OUTCOME(cc, rc, MQCC_FAILED, MQRC_FUNCTION_NOT_SUPPORTED);
  /* Adding 1000 to the handle gives one that names no connection. */
  mq.stat(hconn + 1000, MQSTAT_TYPE_ASYNC_ERROR, &sts, &cc, &rc);
  CHECK_OUTCOME(cc, rc, MQCC_FAILED, MQRC_HCONN_ERROR);
}

/* Logs the wait status of any command that does not exit with 0, and answers true only for 0. */
static int run(const char* command) {
  int status = system(command);
  if (status != 0) fprintf(stderr, "'%s' exited with %d\n", command, status);
  return status == 0;
}

int main(int argc, char** argv) {
  /* Exit status 2 marks a setup problem, apart from 1, which marks failed checks. */
  if (argc != 3) {
    fprintf(stderr, "usage: %s LQM LIBRARY\n", argv[0]);
    return 2;
  }
  const char* tmp = getenv("TMPDIR");
  char root[4096];
  /* TMPDIR is used when set and not empty, otherwise /tmp; mkdtemp fills in the XXXXXX. */
  snprintf(root, sizeof root, "%s/lqm-binding-XXXXXX", tmp != NULL && *tmp ? tmp : "/tmp");
  if (mkdtemp(root) == NULL) return 2;
  /* Set before the commands run and before the library is loaded, so both work against the new
     root. */
  setenv("LQM_ROOT", root, 1);
  char command[8192];
  /* Each path is single-quoted for the shell, and the commands are chained with && so the first
     failure stops the rest; "Q" and "UOW" are the queues the checks use. */
  snprintf(command, sizeof command, "'%s' create QM --default && '%s' define Q && '%s' define UOW",
           argv[1], argv[1], argv[1]);
  if (!run(command)) return 2;

  /* RTLD_NOW resolves the library's own references at load, and RTLD_LOCAL keeps its symbols out
     of the global scope, so the verbs are reachable only through dlsym. */
  void* library = dlopen(argv[2], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  if (resolve(library)) {
    MQHCONN hconn = MQHC_UNUSABLE_HCONN;
    MQLONG cc, rc;
    MQCHAR name[MQ_Q_MGR_NAME_LENGTH];
    memset(name, ' ', sizeof name);
    /* Connects with a blank-filled queue manager name field. */
    mq.conn(name, &hconn, &cc, &rc);
    CHECK_OUTCOME(cc, rc, MQCC_OK, MQRC_NONE);
    /* The unsupported verbs are checked here outside a unit of work, and again inside one in
       checkBeginAndPut1. */
    checkUnsupported(hconn);
    checkSet(hconn);
    checkBeginAndPut1(hconn);
    checkStatus(hconn);
    mq.disc(&hconn, &cc, &rc);
    CHECK_OUTCOME(cc, rc, MQCC_OK, MQRC_NONE);
  } else {
    /* Missing verbs count as a failure, and no verb is called. */
    ++failures;
  }

  /* The data root is removed whether or not the checks passed; a failed removal is only logged. */
  snprintf(command, sizeof command, "rm -rf '%s'", root);
  run(command);
  if (failures == 0) printf("every verb resolved and answered as expected\n");
  return failures == 0 ? 0 : 1;
}
