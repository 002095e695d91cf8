/*
 * Sets a message's format to exactly eight characters, cutting or blank-padding it, and copies its
 * data.
 */
#include "lqm/message.h"

namespace lqm {

void Message::setFormat(std::string_view format) {
  format_.assign(format.substr(0, 8));
  format_.resize(8, ' ');
}

void Message::setData(const void* data, size_t length) {
  // A zero length clears the data without reading the pointer, so a null buffer with no length
  // passes.
  if (length == 0) {
    data_.clear();
  } else {
    data_.assign(static_cast<const char*>(data), length);
  }
}

}  // namespace lqm
