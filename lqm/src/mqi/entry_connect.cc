// MQCONN, MQCONNX and MQDISC.
#include <memory>
#include <string>

#include "call.h"
#include "connect_options.h"
#include "field.h"

namespace lqm::mqi {
namespace {

MQLONG connect(PMQCHAR name, PMQHCONN hconn) {
  if (hconn == nullptr) return MQRC_HCONN_ERROR;
  *hconn = MQHC_UNUSABLE_HCONN;
  if (name == nullptr) return MQRC_Q_MGR_NAME_ERROR;
  std::string wanted = readText(name, 0, MQ_Q_MGR_NAME_LENGTH);
  HandleTable& table = handleTable();
  if (MQHCONN existing = table.current(); existing != MQHC_UNUSABLE_HCONN) {
    // One connection per process, as the platform has one per thread: a
    // second connect answers with it.
    if (!wanted.empty() && wanted != table.connection(existing)->manager.name()) {
      return MQRC_ANOTHER_Q_MGR_CONNECTED;
    }
    *hconn = existing;
    return MQRC_ALREADY_CONNECTED;
  }
  auto connection = std::make_unique<ConnectionEntry>();
  connection->manager.setName(wanted);
  if (!connection->manager.connect()) return connection->manager.reasonCode();
  *hconn = table.add(std::move(connection));
  return MQRC_NONE;
}

MQLONG disconnect(PMQHCONN hconn) {
  if (hconn == nullptr) return MQRC_HCONN_ERROR;
  std::unique_ptr<ConnectionEntry> connection = handleTable().remove(*hconn);
  if (!connection) return MQRC_HCONN_ERROR;
  // The connection is gone whatever the commit does.
  *hconn = MQHC_UNUSABLE_HCONN;
  connection->objects.clear();
  return connection->manager.disconnect() ? MQRC_NONE : connection->manager.reasonCode();
}

}  // namespace
}  // namespace lqm::mqi

using lqm::mqi::runCall;

LQM_MQI_EXPORT void MQCONN(PMQCHAR QMgrName, PMQHCONN Hconn, PMQLONG CompCode, PMQLONG Reason) {
  runCall(CompCode, Reason, [&] { return lqm::mqi::connect(QMgrName, Hconn); });
}

LQM_MQI_EXPORT void MQCONNX(PMQCHAR QMgrName, PMQVOID ConnectOpts, PMQHCONN Hconn, PMQLONG CompCode,
                            PMQLONG Reason) {
  runCall(CompCode, Reason, [&] {
    if (MQLONG reason = lqm::mqi::checkConnectOptions(ConnectOpts)) {
      if (Hconn != nullptr) *Hconn = MQHC_UNUSABLE_HCONN;
      return reason;
    }
    return lqm::mqi::connect(QMgrName, Hconn);
  });
}

LQM_MQI_EXPORT void MQDISC(PMQHCONN Hconn, PMQLONG CompCode, PMQLONG Reason) {
  runCall(CompCode, Reason, [&] { return lqm::mqi::disconnect(Hconn); });
}
