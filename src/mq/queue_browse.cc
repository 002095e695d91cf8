/*
 * Browses a queue for the messages that carry one correlation identifier without removing them,
 * the first call starting at the head and later ones at the cursor, and returns reason codes
 * rather than raising.
 */
#include "mq/queue_browse.h"

#include "mqi/mqi.h"

int32_t browseMessage(MqQueue& queue, const CorrelationId& correlId, MqMessage& message,
                      BrowseFrom from, int32_t options) {
  MqGetOptions getOptions;
  // BROWSE_FIRST restarts at the head whatever the cursor holds, so repeated kStart calls return
  // the same message again.
  getOptions.options =
      (from == BrowseFrom::kStart ? MQGMO_BROWSE_FIRST : MQGMO_BROWSE_NEXT) | options;
  getOptions.matchOptions = MQMO_MATCH_CORREL_ID;
  message.correlId = correlId;
  return queue.get(message, getOptions) ? 0 : queue.reasonCode();
}

int32_t browseAllMessages(MqQueue& queue, const CorrelationId& correlId, int32_t options,
                          std::vector<std::string>& texts) {
  for (BrowseFrom from = BrowseFrom::kStart;; from = BrowseFrom::kCursor) {
    MqMessage message;
    if (const int32_t reason = browseMessage(queue, correlId, message, from, options);
        reason != 0) {
      // Running out of matches is the normal end and becomes 0; texts appended before a failing
      // get stay in `texts`.
      return reason == MQRC_NO_MSG_AVAILABLE ? 0 : reason;
    }
    texts.push_back(std::move(message.data));
  }
}
