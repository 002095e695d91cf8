/*
 * Encodes and decodes PCF messages as raw bytes in the machine's byte order. encode writes the
 * header fields and then each Parameter through Writer, which appends four-byte integers,
 * blank-padded text and zero alignment. decode checks the fixed header through Reader, then calls
 * decodeParameter once for each declared parameter; each call checks one structure's length
 * against the bytes left and moves past it. Decoding stops at the first fault with its MQRCCF
 * reason, and bytes left after the last parameter are a fault too.
 */
#include "pcf.h"

#include <cstring>

namespace lqm::pcf {
namespace {

class Writer {
 public:
  // Appends the integer's bytes as they lie in memory, which gives the machine's byte order.
  void integer(int32_t value) { bytes_.append(reinterpret_cast<const char*>(&value), 4); }
  // Cuts the text to `length` or pads it with blanks: "AB" with length 4 becomes "AB  ", and
  // "ABCDEF" becomes "ABCD".
  void text(std::string_view text, size_t length) {
    bytes_.append(text.substr(0, length));
    if (text.size() < length) bytes_.append(length - text.size(), ' ');
  }
  // Zero bytes up to the next multiple of four.
  void align() { bytes_.append((4 - bytes_.size() % 4) % 4, '\0'); }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// integerAt and bytes read at absolute offsets and ignore at_; only skip moves at_. Callers
// therefore take offsets from at() and must check them against left() before reading.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  size_t left() const { return bytes_.size() - at_; }
  size_t at() const { return at_; }
  int32_t integerAt(size_t offset) const {
    int32_t value;
    // memcpy reads the integer from any offset without an aligned access. There is no bounds check
    // here; the caller has already made sure four bytes are there.
    std::memcpy(&value, bytes_.data() + offset, 4);
    return value;
  }
  std::string_view bytes(size_t offset, size_t length) const {
    return bytes_.substr(offset, length);
  }
  void skip(size_t length) { at_ += length; }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// A string's text: up to the first NUL, without the blanks that pad it.
std::string trimmed(std::string_view text) {
  // For example "Q1\0  xx" becomes "Q1", "AB  " becomes "AB", and all blanks become the empty
  // string.
  text = text.substr(0, text.find('\0'));
  size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// Returns 0 and moves the reader past one structure, or returns a reason and leaves the reader
// where it was.
int32_t decodeParameter(Reader& reader, Parameter* parameter) {
  // The type and length words must both be present before either can be read.
  if (reader.left() < 8) return MQRCCF_CFH_PARM_COUNT_ERROR;
  size_t start = reader.at();
  parameter->type = reader.integerAt(start);
  int32_t length = reader.integerAt(start + 4);
  // The declared length must cover the fixed part, be a multiple of four and not run past the
  // bytes left; a length of 20 with 16 bytes left fails.
  auto fits = [&](int32_t fixed) {
    return length >= fixed && length % 4 == 0 && static_cast<size_t>(length) <= reader.left();
  };
  switch (parameter->type) {
    case MQCFT_INTEGER:
      // An integer structure has no variable part, so its length must match exactly.
      if (length != MQCFIN_STRUC_LENGTH || !fits(MQCFIN_STRUC_LENGTH)) {
        return MQRCCF_CFIN_LENGTH_ERROR;
      }
      parameter->id = reader.integerAt(start + 8);
      parameter->integers = {reader.integerAt(start + 12)};
      break;
    case MQCFT_STRING: {
      if (!fits(MQCFST_STRUC_LENGTH_FIXED)) return MQRCCF_CFST_LENGTH_ERROR;
      parameter->id = reader.integerAt(start + 8);
      parameter->codedCharSetId = reader.integerAt(start + 12);
      int32_t stringLength = reader.integerAt(start + 16);
      // The string must fit in the bytes that follow the fixed part of this structure.
      if (stringLength < 0 || stringLength > length - MQCFST_STRUC_LENGTH_FIXED) {
        return MQRCCF_CFST_STRING_LENGTH_ERR;
      }
      parameter->stringLength = stringLength;
      parameter->strings = {trimmed(reader.bytes(start + 20, stringLength))};
      break;
    }
    case MQCFT_INTEGER_LIST: {
      if (!fits(MQCFIL_STRUC_LENGTH_FIXED)) return MQRCCF_CFIL_LENGTH_ERROR;
      parameter->id = reader.integerAt(start + 8);
      int32_t count = reader.integerAt(start + 12);
      // Bounding count first keeps 4 * count below from overflowing.
      if (count < 0 || count > (length - MQCFIL_STRUC_LENGTH_FIXED) / 4) {
        return MQRCCF_CFIL_COUNT_ERROR;
      }
      // Unlike a string, an integer list may carry no padding: its length must be exactly the
      // fixed part plus four bytes per value.
      if (length != MQCFIL_STRUC_LENGTH_FIXED + 4 * count) return MQRCCF_CFIL_LENGTH_ERROR;
      for (int32_t i = 0; i < count; ++i) {
        parameter->integers.push_back(reader.integerAt(start + 16 + 4 * i));
      }
      break;
    }
    case MQCFT_STRING_LIST: {
      if (!fits(MQCFSL_STRUC_LENGTH_FIXED)) return MQRCCF_CFSL_LENGTH_ERROR;
      parameter->id = reader.integerAt(start + 8);
      parameter->codedCharSetId = reader.integerAt(start + 12);
      int32_t count = reader.integerAt(start + 16);
      int32_t stringLength = reader.integerAt(start + 20);
      if (count < 0) return MQRCCF_CFSL_COUNT_ERROR;
      if (stringLength < 0) return MQRCCF_CFSL_STRING_LENGTH_ERR;
      // Computed in 64 bits so that count * stringLength cannot overflow. With count 2 and
      // stringLength 48, the fixed part plus 96 must not exceed length.
      int64_t needed = MQCFSL_STRUC_LENGTH_FIXED + int64_t{count} * stringLength;
      if (needed > length) return MQRCCF_CFSL_LENGTH_ERROR;
      parameter->stringLength = stringLength;
      for (int32_t i = 0; i < count; ++i) {
        parameter->strings.push_back(trimmed(reader.bytes(
            start + 24 + size_t{static_cast<uint32_t>(i)} * stringLength, stringLength)));
      }
      break;
    }
    default:
      return MQRCCF_STRUCTURE_TYPE_ERROR;
  }
  // The reader moves by the declared length, which includes any padding after the text.
  reader.skip(length);
  return 0;
}

}  // namespace

Parameter Parameter::integer(int32_t id, int32_t value) {
  Parameter parameter;
  parameter.type = MQCFT_INTEGER;
  parameter.id = id;
  parameter.integers = {value};
  return parameter;
}

// stringLength is taken from the value, so encode writes it unpadded apart from the alignment that
// follows.
Parameter Parameter::string(int32_t id, std::string value) {
  Parameter parameter;
  parameter.type = MQCFT_STRING;
  parameter.id = id;
  parameter.stringLength = static_cast<int32_t>(value.size());
  parameter.strings = {std::move(value)};
  return parameter;
}

Parameter Parameter::integerList(int32_t id, std::vector<int32_t> values) {
  Parameter parameter;
  parameter.type = MQCFT_INTEGER_LIST;
  parameter.id = id;
  parameter.integers = std::move(values);
  return parameter;
}

// Every string is written at `length`: a longer one is cut and a shorter one padded.
Parameter Parameter::stringList(int32_t id, int32_t length, std::vector<std::string> values) {
  Parameter parameter;
  parameter.type = MQCFT_STRING_LIST;
  parameter.id = id;
  parameter.stringLength = length;
  parameter.strings = std::move(values);
  return parameter;
}

const Parameter* Message::find(int32_t id) const {
  for (const Parameter& parameter : parameters) {
    if (parameter.id == id) return &parameter;
  }
  return nullptr;
}

// The header length is written as the constant, and the parameter count as the size of the vector.
std::string encode(const Message& message) {
  Writer out;
  for (int32_t field : {message.type, MQCFH_STRUC_LENGTH, message.version, message.command,
                        message.msgSeqNumber, message.control, message.compCode, message.reason,
                        static_cast<int32_t>(message.parameters.size())}) {
    out.integer(field);
  }
  // Rounds up to a multiple of four: a fixed part plus 5 bytes of text, for instance 20 + 5 = 25,
  // is declared as 28. align() then writes the 3 zero bytes, so the declared length matches the
  // bytes written.
  auto padded = [](int64_t length) { return static_cast<int32_t>((length + 3) / 4 * 4); };
  for (const Parameter& parameter : message.parameters) {
    int32_t count = 0;
    switch (parameter.type) {
      case MQCFT_INTEGER:
        for (int32_t field : {MQCFT_INTEGER, MQCFIN_STRUC_LENGTH, parameter.id,
                              parameter.integers.empty() ? 0 : parameter.integers.front()}) {
          out.integer(field);
        }
        break;
      case MQCFT_STRING:
        for (int32_t field :
             {MQCFT_STRING, padded(MQCFST_STRUC_LENGTH_FIXED + parameter.stringLength),
              parameter.id, parameter.codedCharSetId, parameter.stringLength}) {
          out.integer(field);
        }
        out.text(parameter.strings.empty() ? "" : parameter.strings.front(),
                 parameter.stringLength);
        break;
      case MQCFT_INTEGER_LIST:
        count = static_cast<int32_t>(parameter.integers.size());
        for (int32_t field :
             {MQCFT_INTEGER_LIST, MQCFIL_STRUC_LENGTH_FIXED + 4 * count, parameter.id, count}) {
          out.integer(field);
        }
        for (int32_t value : parameter.integers) out.integer(value);
        break;
      case MQCFT_STRING_LIST:
        count = static_cast<int32_t>(parameter.strings.size());
        for (int32_t field :
             {MQCFT_STRING_LIST,
              padded(MQCFSL_STRUC_LENGTH_FIXED + int64_t{count} * parameter.stringLength),
              parameter.id, parameter.codedCharSetId, count, parameter.stringLength}) {
          out.integer(field);
        }
        for (const std::string& value : parameter.strings) out.text(value, parameter.stringLength);
        break;
    }
    // Each structure ends on a four-byte boundary, as the lengths declared above assume.
    out.align();
  }
  return out.take();
}

int32_t decode(std::string_view bytes, Message* message) {
  *message = Message();
  Reader reader(bytes);
  if (reader.left() < static_cast<size_t>(MQCFH_STRUC_LENGTH)) return MQRCCF_CFH_LENGTH_ERROR;
  message->type = reader.integerAt(0);
  if (message->type != MQCFT_COMMAND && message->type != MQCFT_RESPONSE) {
    return MQRCCF_CFH_TYPE_ERROR;
  }
  // The header's own length field must equal the fixed header size.
  if (reader.integerAt(4) != MQCFH_STRUC_LENGTH) return MQRCCF_CFH_LENGTH_ERROR;
  message->version = reader.integerAt(8);
  if (message->version < MQCFH_VERSION_1 || message->version > MQCFH_CURRENT_VERSION) {
    return MQRCCF_CFH_VERSION_ERROR;
  }
  message->command = reader.integerAt(12);
  message->msgSeqNumber = reader.integerAt(16);
  if (message->msgSeqNumber < 1) return MQRCCF_CFH_MSG_SEQ_NUMBER_ERR;
  message->control = reader.integerAt(20);
  if (message->control != MQCFC_LAST && message->control != MQCFC_NOT_LAST) {
    return MQRCCF_CFH_CONTROL_ERROR;
  }
  message->compCode = reader.integerAt(24);
  message->reason = reader.integerAt(28);
  int32_t count = reader.integerAt(32);
  if (count < 0) return MQRCCF_CFH_PARM_COUNT_ERROR;
  reader.skip(MQCFH_STRUC_LENGTH);
  for (int32_t i = 0; i < count; ++i) {
    Parameter parameter;
    // The first failing parameter's reason is returned as it is.
    if (int32_t reason = decodeParameter(reader, &parameter)) return reason;
    message->parameters.push_back(std::move(parameter));
  }
  // The header's count must account for every byte; anything left over is a length fault.
  if (reader.left() != 0) return MQRCCF_MSG_LENGTH_ERROR;
  return 0;
}

}  // namespace lqm::pcf
