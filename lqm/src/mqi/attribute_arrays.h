// The selector and attribute arrays that MQINQ and MQSET both take, checked
// the same way for both before either looks at a selector.
#pragma once

#include "apis.h"

namespace lqm::mqi {

[[nodiscard]] MQLONG checkAttributeArrays(MQLONG selectorCount, PMQLONG selectors,
                                          MQLONG intAttrCount, PMQLONG intAttrs,
                                          MQLONG charAttrLength, PMQCHAR charAttrs);

}  // namespace lqm::mqi
