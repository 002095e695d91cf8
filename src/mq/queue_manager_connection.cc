/*
 * Keeps one connection handle and the function table it is reached through, either given by the
 * caller or taken from a library loaded on the first connect and kept in library_ for the object's
 * life. Connecting raises on any nonzero reason, while commit and backout hand the reason back.
 * The queue manager's name is inquired once and cached. The destructor backs out and disconnects
 * only while the handle is usable.
 */
#include "mq/queue_manager_connection.h"

#include "base/x_exception.h"
#include "mq/mqi_functions.h"
#include "mq/mqi_library.h"
#include "mq/mqi_library_path.h"
#include "mq/mqi_text.h"
#include "mq/reason_text.h"

QueueManagerConnection::QueueManagerConnection() = default;

QueueManagerConnection::QueueManagerConnection(const MqiFunctions& functions)
    : functions_(&functions) {}

QueueManagerConnection::~QueueManagerConnection() {
  if (!connected()) return;
  MQLONG completion = 0;
  MQLONG reason = 0;
  // Backout comes first so that uncommitted gets and puts are undone rather than left to the
  // disconnect; both results are ignored.
  functions_->back(hconn_, &completion, &reason);
  functions_->disc(&hconn_, &completion, &reason);
}

void QueueManagerConnection::connectQueueManager(const std::string& queueManagerName) {
  if (functions_ == nullptr) {
    library_ = MqiLibrary::load(mqiLibraryPath());
    functions_ = &library_->functions();
  }
  MQCHAR name[MQ_Q_MGR_NAME_LENGTH];
  MQLONG completion = MQCC_FAILED;
  // These stand when the name does not fit and conn is never called, so that case reports the name
  // error.
  MQLONG reason = MQRC_Q_MGR_NAME_ERROR;
  // A name longer than the interface's field cannot name any queue manager.
  if (fillField(name, sizeof name, queueManagerName)) {
    functions_->conn(name, &hconn_, &completion, &reason);
  }
  if (reason != 0) {
    // A warning (already connected) still leaves a usable connection; the
    // run fails all the same, and the destructor lets it go.
    if (completion == MQCC_FAILED) hconn_ = MQHC_UNUSABLE_HCONN;
    throw X_Exception("MQConnect to " + queueManagerName + " failed with reason " +
                      reasonText(reason));
  }
}

void QueueManagerConnection::disconnectQueueManager() {
  MQLONG completion = 0;
  MQLONG reason = 0;
  functions_->disc(&hconn_, &completion, &reason);
  if (reason != 0) {
    raiseCheckFailure("Error - MQDisconnect failed with reason " + reasonText(reason));
  }
  hconn_ = MQHC_UNUSABLE_HCONN;
}

std::string QueueManagerConnection::queueManagerName() {
  // Cached after the first success, so later calls make no interface calls.
  if (name_) return *name_;
  MQOD descriptor = MQOD_DEFAULT;
  descriptor.ObjectType = MQOT_Q_MGR;
  MQHOBJ object = MQHO_UNUSABLE_HOBJ;
  MQLONG completion = 0;
  MQLONG reason = 0;
  functions_->open(hconn_, &descriptor, MQOO_INQUIRE, &object, &completion, &reason);
  MQCHAR name[MQ_Q_MGR_NAME_LENGTH];
  // The inquire runs only after a good open; its reason or the open's decides the raise, while the
  // close's reason is ignored.
  if (reason == 0) {
    MQLONG selector = MQCA_Q_MGR_NAME;
    functions_->inq(hconn_, object, 1, &selector, 0, nullptr, sizeof name, name, &completion,
                    &reason);
    MQLONG closeCompletion = 0;
    MQLONG closeReason = 0;
    functions_->close(hconn_, &object, MQCO_NONE, &closeCompletion, &closeReason);
  }
  if (reason != 0) {
    raiseCheckFailure("MQInquire of the queue manager name failed with reason " +
                      reasonText(reason));
  }
  name_ = fieldText(name, sizeof name);
  return *name_;
}

int32_t QueueManagerConnection::commit() {
  MQLONG completion = 0;
  MQLONG reason = 0;
  functions_->cmit(hconn_, &completion, &reason);
  return reason;
}

int32_t QueueManagerConnection::backout() {
  MQLONG completion = 0;
  MQLONG reason = 0;
  functions_->back(hconn_, &completion, &reason);
  return reason;
}
