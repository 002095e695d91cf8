#include "channel_state.h"

#include "mq/mq_queue.h"
#include "mq/queue_browse.h"
#include "mq/state_queue_identity.h"
#include "mqi/mqi.h"

namespace {

constexpr int32_t kBrowseOptions = MQGMO_NO_WAIT | MQGMO_NO_SYNCPOINT;

}  // namespace

ChannelState browseChannelState(QueueManagerConnection& connection, const std::string& channel) {
  ChannelState state;
  state.channel = channel;
  const StateQueueIdentity identity = stateQueueIdentity(channel);
  state.queue = identity.queueName;
  MqQueue queue(connection);
  queue.setName(state.queue);
  // Browse only: no dynamic queue name either, so a model queue of this name
  // fails to open instead of creating a queue.
  queue.setOpenOptions(MQOO_BROWSE | MQOO_FAIL_IF_QUIESCING);
  if (!queue.open()) {
    state.reason = queue.reasonCode();
    return state;
  }
  state.reason = browseAllMessages(queue, correlationId(identity.bootstrapCorrelId), kBrowseOptions,
                                   state.bootstrapTexts);
  if (state.reason == 0) {
    state.reason = browseAllMessages(queue, correlationId(identity.volatileCorrelId),
                                     kBrowseOptions, state.volatileTexts);
  }
  // Nothing was changed, so a failed close has nothing to report; the queue
  // object closes the queue as it goes.
  return state;
}
