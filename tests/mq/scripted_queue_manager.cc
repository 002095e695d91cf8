/*
 * Serves the function table's queue-manager calls from whichever ScriptedQueueManager was
 * constructed last and still lives, reached through current. Most handlers append a line to calls
 * before they answer. Open draws on openReasons or the model settings. Get serves messages with
 * correlation matching and a browse cursor. Puts are staged in pendingPuts until a commit moves
 * them to committed or a backout drops them. answer derives each completion code from its reason.
 */
#include "scripted_queue_manager.h"

#include <algorithm>
#include <cstring>

namespace {

// Null until a script is constructed; every handler except conn, connx and inq dereferences it.
ScriptedQueueManager* current = nullptr;

// Reads at most 48 characters, stopping at a zero byte, and trims trailing blanks; for an
// all-blank field npos + 1 wraps to 0, so the erase leaves it empty.
std::string name(const MQCHAR* field) {
  std::string text(field, strnlen(field, 48));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string correlText(const MQBYTE* id) {
  const char* text = reinterpret_cast<const char*>(id);
  return std::string(text, strnlen(text, 24));
}

void answer(PMQLONG completion, PMQLONG reason, MQLONG code) {
  *reason = code;
  *completion = code == 0                                                        ? MQCC_OK
                : (code == MQRC_TRUNCATED_MSG_FAILED || code == MQRC_BACKED_OUT) ? MQCC_WARNING
                                                                                 : MQCC_FAILED;
}

void conn(PMQCHAR, PMQHCONN hconn, PMQLONG completion, PMQLONG reason) {
  *hconn = 1;
  answer(completion, reason, 0);
}

void connx(PMQCHAR name, PMQVOID, PMQHCONN hconn, PMQLONG completion, PMQLONG reason) {
  conn(name, hconn, completion, reason);
}

void disc(PMQHCONN hconn, PMQLONG completion, PMQLONG reason) {
  current->calls.push_back("MQDISC");
  *hconn = MQHC_UNUSABLE_HCONN;
  answer(completion, reason, 0);
}

void open(MQHCONN, PMQVOID descriptor, MQLONG options, PMQHOBJ hobj, PMQLONG completion,
          PMQLONG reason) {
  auto* od = static_cast<MQOD*>(descriptor);
  current->calls.push_back("MQOPEN " + name(od->ObjectName) + " " + std::to_string(options));
  MQLONG code = 0;
  // Queue-manager objects always open; the model name uses modelOpenReason; any other open takes
  // the next scripted reason, or 0 once openReasons is empty.
  if (od->ObjectType == MQOT_Q_MGR) {
    code = 0;
  } else if (name(od->ObjectName) == "KELDRIN.MODEL.QUEUE") {
    code = current->modelOpenReason;
    // A model answers with the name of the queue it created.
    if (code == 0 && !current->modelIsLocalQueue) {
      std::memcpy(od->ObjectName, od->DynamicQName, sizeof od->ObjectName);
    }
  } else if (!current->openReasons.empty()) {
    code = current->openReasons.front();
    current->openReasons.pop_front();
  }
  // Any open, even a failed one, restarts browsing at the front.
  current->browseCursor = 0;
  *hobj = code == 0 ? 7 : MQHO_UNUSABLE_HOBJ;
  answer(completion, reason, code);
}

void close(MQHCONN, PMQHOBJ hobj, MQLONG, PMQLONG completion, PMQLONG reason) {
  current->calls.push_back("MQCLOSE");
  *hobj = MQHO_UNUSABLE_HOBJ;
  answer(completion, reason, 0);
}

void get(MQHCONN, MQHOBJ, PMQVOID descriptor, PMQVOID options, MQLONG bufferLength, PMQVOID buffer,
         PMQLONG dataLength, PMQLONG completion, PMQLONG reason) {
  auto* md = static_cast<MQMD*>(descriptor);
  const auto* gmo = static_cast<const MQGMO*>(options);
  current->calls.push_back("MQGET " + std::to_string(bufferLength));
  // gets counts calls from 1, so brokenAtGet 0 never matches; the broken answer comes before any
  // search or copy.
  if (++current->gets == current->brokenAtGet) return answer(completion, reason, 2009);
  const bool browse = (gmo->Options & (MQGMO_BROWSE_FIRST | MQGMO_BROWSE_NEXT)) != 0;
  const std::string wanted = correlText(md->CorrelId);
  // With the match option but a zero-filled CorrelId, any message matches.
  const bool match = (gmo->MatchOptions & MQMO_MATCH_CORREL_ID) != 0 && !wanted.empty();
  size_t from = 0;
  // Only BROWSE_NEXT resumes after the last browsed message; min keeps a cursor that is past a
  // shrunken queue at end().
  if (gmo->Options & MQGMO_BROWSE_NEXT) from = current->browseCursor;
  auto& queue = current->messages;
  auto found =
      std::find_if(queue.begin() + static_cast<long>(std::min(from, queue.size())), queue.end(),
                   [&](const ScriptedMessage& m) { return !match || m.correlId == wanted; });
  if (found == queue.end()) return answer(completion, reason, MQRC_NO_MSG_AVAILABLE);
  std::memset(md->CorrelId, 0, sizeof md->CorrelId);
  std::memcpy(md->CorrelId, found->correlId.data(), found->correlId.size());
  *dataLength = static_cast<MQLONG>(found->data.size());
  std::memcpy(buffer, found->data.data(),
              std::min<size_t>(found->data.size(), static_cast<size_t>(bufferLength)));
  // A short buffer still receives its first bufferLength bytes and the full length, but the
  // message stays queued and the cursor does not move: a 10000-byte message got with 4096 copies
  // 4096 and warns truncated, and a retry with 10000 then removes or browses it.
  if (*dataLength > bufferLength) return answer(completion, reason, MQRC_TRUNCATED_MSG_FAILED);
  if (browse) {
    current->browseCursor = static_cast<size_t>(found - queue.begin()) + 1;
  } else {
    queue.erase(found);
  }
  answer(completion, reason, 0);
}

void put(MQHCONN, MQHOBJ, PMQVOID descriptor, PMQVOID, MQLONG bufferLength, PMQVOID buffer,
         PMQLONG completion, PMQLONG reason) {
  const auto* md = static_cast<const MQMD*>(descriptor);
  const std::string data(static_cast<const char*>(buffer), static_cast<size_t>(bufferLength));
  current->calls.push_back("MQPUT " + data);
  if (current->putReason != 0) return answer(completion, reason, current->putReason);
  current->pendingPuts.push_back({correlText(md->CorrelId), data});
  answer(completion, reason, 0);
}

void cmit(MQHCONN, PMQLONG completion, PMQLONG reason) {
  current->calls.push_back("MQCMIT");
  // Staged puts reach committed only on a successful commit, and are dropped either way.
  if (current->commitReason == 0) {
    current->committed.insert(current->committed.end(), current->pendingPuts.begin(),
                              current->pendingPuts.end());
  }
  current->pendingPuts.clear();
  answer(completion, reason, current->commitReason);
}

void back(MQHCONN, PMQLONG completion, PMQLONG reason) {
  current->calls.push_back("MQBACK");
  // Messages already removed by gets are not restored.
  current->pendingPuts.clear();
  answer(completion, reason, 0);
}

void inq(MQHCONN, MQHOBJ, MQLONG, PMQLONG, MQLONG, PMQLONG, MQLONG length, PMQCHAR attributes,
         PMQLONG completion, PMQLONG reason) {
  std::memset(attributes, ' ', static_cast<size_t>(length));
  std::memcpy(attributes, "SCRIPTED.QM", 11);
  answer(completion, reason, 0);
}

const MqiFunctions kFunctions{conn, connx, disc, open, close, get, put, cmit, back, inq};

}  // namespace

// Scripts nest: a newer one answers until it is destroyed, then the one it replaced answers again,
// so they must be destroyed in reverse order of construction.
ScriptedQueueManager::ScriptedQueueManager() : replaced_(current) {
  current = this;
}

ScriptedQueueManager::~ScriptedQueueManager() {
  current = replaced_;
}

const MqiFunctions& ScriptedQueueManager::functions() {
  return kFunctions;
}
