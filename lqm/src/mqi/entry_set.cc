// MQSET: allowing or inhibiting gets and puts on a local queue.
#include <optional>

#include "attribute_arrays.h"
#include "call.h"

namespace lqm::mqi {
namespace {

// Gives whether a queue attribute value means inhibited (true) or allowed (false), and nothing for
// any other value, which set() turns into MQRC_INT_ATTRS_ARRAY_ERROR.
std::optional<bool> inhibited(MQLONG value) {
  if (value == MQQA_GET_ALLOWED) return false;  // the same values for puts
  if (value == MQQA_GET_INHIBITED) return true;
  return std::nullopt;
}

MQLONG set(MQHCONN hconn, MQHOBJ hobj, MQLONG selectorCount, PMQLONG selectors, MQLONG intAttrCount,
           PMQLONG intAttrs, MQLONG charAttrLength, PMQCHAR charAttrs) {
  ConnectionEntry* connection;
  ObjectEntry* object;
  if (MQLONG reason = handleTable().object(hconn, hobj, &connection, &object)) return reason;
  // The queue manager object has no queue, so opening it with MQOO_SET still fails here.
  if (!(object->options & MQOO_SET) || !object->queue) return MQRC_NOT_OPEN_FOR_SET;
  if (MQLONG reason = checkAttributeArrays(selectorCount, selectors, intAttrCount, intAttrs,
                                           charAttrLength, charAttrs)) {
    return reason;
  }

  // Every selector is checked before anything changes: a call sets all or nothing.
  std::optional<bool> getInhibited;
  std::optional<bool> putInhibited;
  MQLONG integers = 0;
  // Each selector takes the next integer attribute in order. For example, selectors {INHIBIT_PUT,
  // INHIBIT_GET} with intAttrs {GET_INHIBITED, GET_ALLOWED} inhibit puts and allow gets. One
  // selector with intAttrCount 0 fails with MQRC_INT_ATTR_COUNT_ERROR.
  for (MQLONG i = 0; i < selectorCount; ++i) {
    MQLONG selector = selectors[i];
    if (selector != MQIA_INHIBIT_GET && selector != MQIA_INHIBIT_PUT) return MQRC_SELECTOR_ERROR;
    if (integers >= intAttrCount) return MQRC_INT_ATTR_COUNT_ERROR;
    std::optional<bool> value = inhibited(intAttrs[integers++]);
    // A selector named twice keeps its later value.
    if (!value) return MQRC_INT_ATTRS_ARRAY_ERROR;
    (selector == MQIA_INHIBIT_GET ? getInhibited : putInhibited) = value;
  }
  // With no selectors, the call succeeds without touching the queue.
  if (!getInhibited && !putInhibited) return MQRC_NONE;
  // On failure, the reason comes from the queue itself.
  return object->queue->setInhibited(getInhibited, putInhibited) ? MQRC_NONE
                                                                 : object->queue->reasonCode();
}

}  // namespace
}  // namespace lqm::mqi

LQM_MQI_EXPORT void MQSET(MQHCONN Hconn, MQHOBJ Hobj, MQLONG SelectorCount, PMQLONG Selectors,
                          MQLONG IntAttrCount, PMQLONG IntAttrs, MQLONG CharAttrLength,
                          PMQCHAR CharAttrs, PMQLONG CompCode, PMQLONG Reason) {
  lqm::mqi::runConnectionCall(Hconn, CompCode, Reason, [&] {
    return lqm::mqi::set(Hconn, Hobj, SelectorCount, Selectors, IntAttrCount, IntAttrs,
                         CharAttrLength, CharAttrs);
  });
}
