// Reading the messages of one correlation identifier without removing any:
// the first from the head of the queue, each next from the queue object's
// browse cursor. Nothing here prints, raises or creates a queue; the caller
// judges the reason, so the state queue's operations and keldrin's browse-only
// reading share it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mq/correlation_id.h"
#include "mq/mq_message.h"
#include "mq/mq_queue.h"

// Where a browse for one correlation identifier starts.
enum class BrowseFrom { kStart, kCursor };

// Browses the next message that carries `correlId` into `message`, with
// `options` added to the browse option. The reason: 0 when a message was
// browsed, MQRC_NO_MSG_AVAILABLE when no further message carries the
// identifier, else that of the failed get.
[[nodiscard]] int32_t browseMessage(MqQueue& queue, const CorrelationId& correlId,
                                    MqMessage& message, BrowseFrom from, int32_t options);

// Appends the data of every message that carries `correlId`, in queue order,
// to `texts`. The reason: 0 when the end was reached, else that of the get
// that failed.
[[nodiscard]] int32_t browseAllMessages(MqQueue& queue, const CorrelationId& correlId,
                                        int32_t options, std::vector<std::string>& texts);
