// MQINQ: the queue manager's name and its limit of uncommitted messages on
// the queue manager object, and a queue's current depth and maximum message
// length.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "attribute_arrays.h"
#include "call.h"

namespace lqm::mqi {
namespace {

// Holds the answers in selector order: integer selectors add to integers, and the one character
// selector adds fixed-width text to characters, which become MQINQ's two output arrays.
struct Answers {
  std::vector<MQLONG> integers;
  std::string characters;
};

// Adds one selector's value. Queue selectors work only on an opened queue, and queue manager
// selectors work only on the queue manager object.
MQLONG answer(const ConnectionEntry& connection, const ObjectEntry& object, MQLONG selector,
              Answers* answers) {
  if (selector == MQIA_CURRENT_Q_DEPTH && object.queue) {
    int32_t depth = 0;
    // A failed lookup on the queue ends the whole inquiry with the queue's reason.
    if (!object.queue->currentDepth(&depth)) return object.queue->reasonCode();
    answers->integers.push_back(depth);
    return MQRC_NONE;
  }
  if (selector == MQIA_MAX_MSG_LENGTH && object.queue) {
    int32_t length = 0;
    if (!object.queue->maxMessageLength(&length)) return object.queue->reasonCode();
    answers->integers.push_back(length);
    return MQRC_NONE;
  }
  if (selector == MQIA_MAX_UNCOMMITTED_MSGS && !object.queue) {
    answers->integers.push_back(QueueManager::kMaxUncommittedMessages);
    return MQRC_NONE;
  }
  if (selector == MQCA_Q_MGR_NAME && !object.queue) {
    std::string name = connection.manager.name();
    // The name is padded with blanks, or cut, to the field length, so each character answer has a
    // fixed width.
    name.resize(MQ_Q_MGR_NAME_LENGTH, ' ');
    answers->characters += name;
    return MQRC_NONE;
  }
  // A known selector asked of the wrong object type is told apart from an unknown one:
  // MQCA_Q_MGR_NAME on a queue gives MQRC_SELECTOR_NOT_FOR_TYPE, and any other value gives
  // MQRC_SELECTOR_ERROR.
  return selector == MQIA_CURRENT_Q_DEPTH || selector == MQIA_MAX_MSG_LENGTH ||
                 selector == MQIA_MAX_UNCOMMITTED_MSGS || selector == MQCA_Q_MGR_NAME
             ? MQRC_SELECTOR_NOT_FOR_TYPE
             : MQRC_SELECTOR_ERROR;
}

MQLONG inquire(MQHCONN hconn, MQHOBJ hobj, MQLONG selectorCount, PMQLONG selectors,
               MQLONG intAttrCount, PMQLONG intAttrs, MQLONG charAttrLength, PMQCHAR charAttrs) {
  ConnectionEntry* connection;
  ObjectEntry* object;
  if (MQLONG reason = handleTable().object(hconn, hobj, &connection, &object)) return reason;
  // The object must have been opened with MQOO_INQUIRE. This is checked before the arrays are
  // looked at.
  if (!(object->options & MQOO_INQUIRE)) return MQRC_NOT_OPEN_FOR_INQUIRE;
  if (MQLONG reason = checkAttributeArrays(selectorCount, selectors, intAttrCount, intAttrs,
                                           charAttrLength, charAttrs)) {
    return reason;
  }

  Answers answers;
  // The first failing selector ends the call before anything is written to the output arrays.
  for (MQLONG i = 0; i < selectorCount; ++i) {
    if (MQLONG reason = answer(*connection, *object, selectors[i], &answers)) return reason;
  }
  // As much as fits is returned, with a warning when not all of it did.
  size_t integers = std::min<size_t>(answers.integers.size(), intAttrCount);
  std::copy_n(answers.integers.begin(), integers, intAttrs);
  size_t characters = std::min<size_t>(answers.characters.size(), charAttrLength);
  // The copy is skipped when nothing is to be copied, so a null character array with zero length
  // is never touched.
  if (characters > 0) std::memcpy(charAttrs, answers.characters.data(), characters);
  // Example: two integer answers with IntAttrCount 1 copy the first and return
  // MQRC_INT_ATTR_COUNT_TOO_SMALL. When both arrays are short, the integer shortfall is the one
  // reported.
  if (integers < answers.integers.size()) return MQRC_INT_ATTR_COUNT_TOO_SMALL;
  if (characters < answers.characters.size()) return MQRC_CHAR_ATTRS_TOO_SHORT;
  return MQRC_NONE;
}

}  // namespace
}  // namespace lqm::mqi

LQM_MQI_EXPORT void MQINQ(MQHCONN Hconn, MQHOBJ Hobj, MQLONG SelectorCount, PMQLONG Selectors,
                          MQLONG IntAttrCount, PMQLONG IntAttrs, MQLONG CharAttrLength,
                          PMQCHAR CharAttrs, PMQLONG CompCode, PMQLONG Reason) {
  lqm::mqi::runConnectionCall(Hconn, CompCode, Reason, [&] {
    return lqm::mqi::inquire(Hconn, Hobj, SelectorCount, Selectors, IntAttrCount, IntAttrs,
                             CharAttrLength, CharAttrs);
  });
}
