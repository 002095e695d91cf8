// MQCONN, MQCONNX and MQDISC.
#include <memory>
#include <string>

#include "call.h"
#include "connect_options.h"
#include "field.h"

namespace lqm::mqi {
namespace {

// The handle is set to unusable before anything else, so every failure after the null check still
// writes a handle to the caller.
MQLONG connect(PMQCHAR name, PMQHCONN hconn, Sharing sharing) {
  if (hconn == nullptr) return MQRC_HCONN_ERROR;
  *hconn = MQHC_UNUSABLE_HCONN;
  if (name == nullptr) return MQRC_Q_MGR_NAME_ERROR;
  std::string wanted = readText(name, 0, MQ_Q_MGR_NAME_LENGTH);
  HandleTable& table = handleTable();
  // A thread has one connection of its own: a second connect without a share
  // option answers with it. A shared connection is a new one every time.
  if (MQHCONN existing = table.current();
      sharing == Sharing::kNone && existing != MQHC_UNUSABLE_HCONN) {
    // An empty name matches whatever manager the thread is connected to; a different name fails
    // rather than opening a second connection.
    if (!wanted.empty() && wanted != table.connection(existing)->manager.name()) {
      return MQRC_ANOTHER_Q_MGR_CONNECTED;
    }
    *hconn = existing;
    return MQRC_ALREADY_CONNECTED;
  }
  auto connection = std::make_shared<ConnectionEntry>();
  connection->manager.setName(wanted);
  // A failed connect drops the new entry here, so it never reaches the handle table.
  if (!connection->manager.connect()) return connection->manager.reasonCode();
  *hconn = table.add(std::move(connection), sharing);
  return MQRC_NONE;
}

MQLONG disconnect(PMQHCONN hconn) {
  // The handle leaves the table first; the returned shared pointer keeps the entry alive for this
  // call and for any call that entered before the removal.
  std::shared_ptr<ConnectionEntry> connection = handleTable().remove(*hconn);
  if (!connection) return MQRC_HCONN_ERROR;
  // The connection is gone whatever the commit does.
  *hconn = MQHC_UNUSABLE_HCONN;
  // Open objects are destroyed before the manager disconnects, because their queues were given a
  // reference to it at open.
  connection->objects.clear();
  return connection->manager.disconnect() ? MQRC_NONE : connection->manager.reasonCode();
}

}  // namespace
}  // namespace lqm::mqi

using lqm::mqi::runCall;

LQM_MQI_EXPORT void MQCONN(PMQCHAR QMgrName, PMQHCONN Hconn, PMQLONG CompCode, PMQLONG Reason) {
  runCall(CompCode, Reason,
          [&] { return lqm::mqi::connect(QMgrName, Hconn, lqm::mqi::Sharing::kNone); });
}

LQM_MQI_EXPORT void MQCONNX(PMQCHAR QMgrName, PMQVOID ConnectOpts, PMQHCONN Hconn, PMQLONG CompCode,
                            PMQLONG Reason) {
  runCall(CompCode, Reason, [&] {
    lqm::mqi::Sharing sharing = lqm::mqi::Sharing::kNone;
    // A nonzero reason ends the call with the handle written as unusable, the same way connect
    // leaves it on failure.
    if (MQLONG reason = lqm::mqi::readConnectOptions(ConnectOpts, &sharing)) {
      if (Hconn != nullptr) *Hconn = MQHC_UNUSABLE_HCONN;
      return reason;
    }
    return lqm::mqi::connect(QMgrName, Hconn, sharing);
  });
}

LQM_MQI_EXPORT void MQDISC(PMQHCONN Hconn, PMQLONG CompCode, PMQLONG Reason) {
  // A null handle pointer has no connection to enter, so it is reported through the plain call
  // frame.
  if (Hconn == nullptr) {
    runCall(CompCode, Reason, [] { return MQRC_HCONN_ERROR; });
    return;
  }
  // *Hconn is read here, before the body runs, so the call holds the very connection that
  // disconnect then removes.
  lqm::mqi::runConnectionCall(*Hconn, CompCode, Reason,
                              [&] { return lqm::mqi::disconnect(Hconn); });
}
