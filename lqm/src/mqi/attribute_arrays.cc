/*
 * Checks the counts and pointers that MQINQ and MQSET share, in a fixed order: selectors, then
 * integers, then characters, each failing with its own reason.
 */
#include "attribute_arrays.h"

namespace lqm::mqi {
namespace {

// More selectors than any object has attributes.
constexpr MQLONG kMaxSelectors = 256;

}  // namespace

MQLONG checkAttributeArrays(MQLONG selectorCount, PMQLONG selectors, MQLONG intAttrCount,
                            PMQLONG intAttrs, MQLONG charAttrLength, PMQCHAR charAttrs) {
  if (selectorCount < 0 || selectorCount > kMaxSelectors) return MQRC_SELECTOR_COUNT_ERROR;
  // A null array passes only with a zero count or length, so an inquiry of no selectors is valid.
  if (selectors == nullptr && selectorCount > 0) return MQRC_SELECTOR_ERROR;
  if (intAttrCount < 0) return MQRC_INT_ATTR_COUNT_ERROR;
  if (intAttrs == nullptr && intAttrCount > 0) return MQRC_INT_ATTRS_ARRAY_ERROR;
  if (charAttrLength < 0) return MQRC_CHAR_ATTR_LENGTH_ERROR;
  if (charAttrs == nullptr && charAttrLength > 0) return MQRC_CHAR_ATTRS_ERROR;
  return MQRC_NONE;
}

}  // namespace lqm::mqi
