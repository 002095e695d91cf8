#include "channel_state.h"

#include "mq/mq_queue.h"
#include "mq/state_queue_identity.h"
#include "mqi/mqi.h"

namespace {

// Every message that carries `id`, from the head of the queue; the reason of
// a browse that fails for another cause than the end of the queue.
int32_t browseAll(MqQueue& queue, const CorrelationId& id, std::vector<std::string>& texts) {
  MqGetOptions options;
  options.options = MQGMO_BROWSE_FIRST | MQGMO_NO_WAIT | MQGMO_NO_SYNCPOINT;
  options.matchOptions = MQMO_MATCH_CORREL_ID;
  for (;;) {
    MqMessage message;
    message.correlId = id;
    if (!queue.get(message, options)) {
      return queue.reasonCode() == MQRC_NO_MSG_AVAILABLE ? 0 : queue.reasonCode();
    }
    texts.push_back(std::move(message.data));
    options.options = MQGMO_BROWSE_NEXT | MQGMO_NO_WAIT | MQGMO_NO_SYNCPOINT;
  }
}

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
  state.reason = browseAll(queue, correlationId(identity.bootstrapCorrelId), state.bootstrapTexts);
  if (state.reason == 0) {
    state.reason = browseAll(queue, correlationId(identity.volatileCorrelId), state.volatileTexts);
  }
  queue.close();
  return state;
}
