/*
 * Encodes and decodes PCF messages: a header of nine 32-bit integers, then one structure per
 * parameter. encodePcf writes only integer and string structures, in host byte order, and pads
 * each string with blanks to a multiple of four. decodePcf reads through Reader, a bounds-checked
 * cursor, and returns nothing on any overrun or negative length or count. Each structure's own
 * length field decides where the next one starts, so structures of unknown types are stepped over.
 */
#include "mq/pcf_message.h"

#include <cstring>

namespace {

size_t padded(size_t length) {
  // Rounds up to a multiple of four: 5 gives 8, 8 stays 8, and 0 stays 0.
  return (length + 3) / 4 * 4;
}

void putLong(std::string& bytes, int32_t value) {
  // The value's bytes are appended in host order, with no conversion.
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads the message's integers in order, failing once past its end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool readLong(int32_t& value) {
    // at_ never passes the size, so this subtraction cannot wrap, and comparing the remainder
    // avoids computing at_ + 4.
    if (bytes_.size() - at_ < sizeof value) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  // Text without the blanks and NULs that pad it.
  bool readText(size_t length, std::string& text) {
    if (bytes_.size() - at_ < length) return false;
    text.assign(bytes_.data() + at_, length);
    // Both trailing blanks and NULs are stripped, so a string of padding alone becomes empty.
    text.erase(text.find_last_not_of(std::string_view(" \0", 2)) + 1);
    at_ += length;
    return true;
  }
  // Moves to `end`, the end of the structure that started at `start`.
  bool skipTo(size_t start, int32_t structureLength) {
    // Refuses a negative length, an end past the data, and an end before what has already been
    // read, so the cursor never moves backwards.
    if (structureLength < 0 || start + static_cast<size_t>(structureLength) > bytes_.size() ||
        start + static_cast<size_t>(structureLength) < at_) {
      return false;
    }
    at_ = start + static_cast<size_t>(structureLength);
    return true;
  }
  size_t offset() const { return at_; }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

bool readParameter(Reader& reader, PcfParameter& parameter) {
  // The start is kept so that the structure's declared length, not the fields actually read,
  // decides where the next parameter begins.
  const size_t start = reader.offset();
  int32_t length = 0;
  if (!reader.readLong(parameter.type) || !reader.readLong(length) ||
      !reader.readLong(parameter.id)) {
    return false;
  }
  int32_t value = 0;
  int32_t count = 1;
  int32_t stringLength = 0;
  switch (parameter.type) {
    case MQCFT_INTEGER:
      if (!reader.readLong(value)) return false;
      parameter.integers.push_back(value);
      break;
    case MQCFT_INTEGER_LIST:
      // A negative count ends decoding; a count of zero gives an empty list.
      if (!reader.readLong(count) || count < 0) return false;
      for (int32_t i = 0; i < count; ++i) {
        if (!reader.readLong(value)) return false;
        parameter.integers.push_back(value);
      }
      break;
    case MQCFT_STRING:
    // A single string reads as a list of one, because count starts at 1.
    case MQCFT_STRING_LIST: {
      int32_t codedCharSetId = 0;
      if (!reader.readLong(codedCharSetId)) return false;
      if (parameter.type == MQCFT_STRING_LIST && !reader.readLong(count)) return false;
      if (!reader.readLong(stringLength) || count < 0 || stringLength < 0) return false;
      for (int32_t i = 0; i < count; ++i) {
        // emplace_back adds the entry before the read fills it, so a failed read leaves an empty
        // string, though the whole message is then discarded.
        if (!reader.readText(static_cast<size_t>(stringLength), parameter.strings.emplace_back())) {
          return false;
        }
      }
      break;
    }
    default:
      // For any other type only the type and id are kept, and skipTo steps over the body.
      break;
  }
  // A declared length shorter than the fields already read fails here.
  return reader.skipTo(start, length);
}

}  // namespace

void PcfMessage::addInteger(int32_t id, int32_t value) {
  // An integer parameter holds its value as the only element of `integers`.
  parameters.push_back({MQCFT_INTEGER, id, {value}, {}});
}

void PcfMessage::addString(int32_t id, const std::string& value) {
  parameters.push_back({MQCFT_STRING, id, {}, {value}});
}

const PcfParameter* PcfMessage::find(int32_t id) const {
  for (const PcfParameter& parameter : parameters) {
    // The first parameter with the id is returned, or null when none has it.
    if (parameter.id == id) return &parameter;
  }
  return nullptr;
}

std::string encodePcf(const PcfMessage& message) {
  std::string bytes;
  // The header always gets MQCFH_STRUC_LENGTH and MQCFH_VERSION_1, and its count is the number of
  // parameters.
  for (const int32_t field : {message.type, MQCFH_STRUC_LENGTH, MQCFH_VERSION_1, message.command,
                              message.msgSeqNumber, message.control, message.compCode,
                              message.reason, static_cast<int32_t>(message.parameters.size())}) {
    putLong(bytes, field);
  }
  for (const PcfParameter& parameter : message.parameters) {
    // Every type other than MQCFT_INTEGER is written as one string taken from strings.at(0), which
    // throws std::out_of_range when the list is empty.
    if (parameter.type == MQCFT_INTEGER) {
      for (const int32_t field :
           {MQCFT_INTEGER, MQCFIN_STRUC_LENGTH, parameter.id, parameter.integers.at(0)}) {
        putLong(bytes, field);
      }
      continue;
    }
    const std::string& text = parameter.strings.at(0);
    // A 5-character text, for example, is padded to 8, so the structure length is
    // MQCFST_STRUC_LENGTH_FIXED + 8 while the string-length field stays 5.
    const size_t length = MQCFST_STRUC_LENGTH_FIXED + padded(text.size());
    // The zero fills the slot that readParameter reads as codedCharSetId.
    for (const int32_t field : {MQCFT_STRING, static_cast<int32_t>(length), parameter.id, 0,
                                static_cast<int32_t>(text.size())}) {
      putLong(bytes, field);
    }
    bytes += text;
    bytes.append(padded(text.size()) - text.size(), ' ');
  }
  return bytes;
}

std::optional<PcfMessage> decodePcf(std::string_view bytes) {
  Reader reader(bytes);
  PcfMessage message;
  int32_t length = 0;
  int32_t version = 0;
  int32_t count = 0;
  for (int32_t* field : {&message.type, &length, &version, &message.command, &message.msgSeqNumber,
                         &message.control, &message.compCode, &message.reason, &count}) {
    if (!reader.readLong(*field)) return std::nullopt;
  }
  // The header's own length decides where the parameters start, so extra header bytes are skipped
  // and a length shorter than the nine fields is refused.
  if (!reader.skipTo(0, length) || count < 0) return std::nullopt;
  for (int32_t i = 0; i < count; ++i) {
    // Bytes after the last declared parameter are ignored.
    if (!readParameter(reader, message.parameters.emplace_back())) return std::nullopt;
  }
  return message;
}
