// A queue object: bound to a queue manager, named, opened with open options,
// then read with get (destructive or browse) and written with put. Each open
// object keeps its own browse cursor. Every operation records its reason code.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lqm/message.h"
#include "lqm/message_options.h"

namespace lqm {

class QueueManager;

class Queue {
 public:
  Queue();
  ~Queue();  // closes the queue if it is open
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;

  void setConnectionReference(QueueManager& manager);
  void setName(std::string_view name);
  // When the named queue is a model queue, open() creates a local queue of
  // exactly this name from it and opens that. A name ending in '*' is a
  // prefix, which open() completes to a new unique name.
  void setDynamicQueueName(std::string_view name);
  void setOpenOptions(int32_t options);

  bool open();
  bool close();  // also succeeds when the queue is not open
  bool get(Message& message, GetMessageOptions& options);
  bool put(Message& message, PutMessageOptions& options);

  // The queue that the last successful open() opened: for a model queue, the
  // queue it created. Empty before.
  std::string resolvedName() const;
  // The depth as this connection sees it: committed messages plus its unit
  // of work's puts, less its gets. MQRC_HOBJ_ERROR when not open.
  bool currentDepth(int32_t* depth);
  // Inhibits or allows gets and puts on the queue, for everyone; a flag not
  // given stays as it is. MQRC_HOBJ_ERROR when not open.
  bool setInhibited(std::optional<bool> getInhibited, std::optional<bool> putInhibited);
  // The longest message a put to the queue may carry, in bytes.
  bool maxMessageLength(int32_t* length);

  int32_t reasonCode() const;
  // What went wrong in the last operation, for people (the cause and the
  // system's error text where there is one); empty after a success.
  const std::string& errorText() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lqm
