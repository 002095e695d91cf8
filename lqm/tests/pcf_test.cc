// The command format codec: what it writes it reads back, byte for byte
// where the layout is fixed.
#include "pcf.h"

#include <gtest/gtest.h>

#include <cstring>

namespace lqm::pcf {
namespace {

// Reads a 32-bit field in host byte order; memcpy avoids reading at an unaligned address.
int32_t at(const std::string& bytes, size_t offset) {
  int32_t value;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

TEST(PcfTest, EveryParameterTypeIsWrittenAndReadBack) {
  Message written;
  written.type = MQCFT_RESPONSE;
  written.command = MQCMD_INQUIRE_Q;
  written.msgSeqNumber = 3;
  written.control = MQCFC_NOT_LAST;
  written.compCode = MQCC_FAILED;
  written.reason = 2085;
  written.parameters = {Parameter::integer(MQIA_Q_TYPE, MQQT_LOCAL),
                        Parameter::string(MQCA_Q_NAME, "ABCDE"),
                        Parameter::integerList(MQIACF_Q_ATTRS, {3, 15}),
                        Parameter::stringList(MQCACF_Q_NAMES, 6, {"A", "BB.CC"})};
  std::string bytes = encode(written);
  // Header 36, integer 16, string 20 + 5 padded to 28, list 16 + 8, names 24 + 12.
  ASSERT_EQ(bytes.size(), 36u + 16 + 28 + 24 + 36);
  // The header's own length, then at offset 32 its parameter count.
  EXPECT_EQ(at(bytes, 4), 36);
  EXPECT_EQ(at(bytes, 32), 4);
  EXPECT_EQ(at(bytes, 52 + 4), 28);  // the string's structure length
  EXPECT_EQ(at(bytes, 52 + 16), 5);  // and its string length
  // Each name is padded to the list's string length of 6.
  EXPECT_EQ(bytes.substr(128, 12), "A     BB.CC ");

  Message read;
  // 0 on success, otherwise the reason code, as the next test shows.
  ASSERT_EQ(decode(bytes, &read), 0);
  EXPECT_EQ(read.type, MQCFT_RESPONSE);
  EXPECT_EQ(read.command, MQCMD_INQUIRE_Q);
  EXPECT_EQ(read.msgSeqNumber, 3);
  EXPECT_EQ(read.control, MQCFC_NOT_LAST);
  EXPECT_EQ(read.reason, 2085);
  ASSERT_EQ(read.parameters.size(), 4u);
  EXPECT_EQ(read.find(MQIA_Q_TYPE)->integers, std::vector<int32_t>{MQQT_LOCAL});
  EXPECT_EQ(read.find(MQCA_Q_NAME)->strings, std::vector<std::string>{"ABCDE"});
  EXPECT_EQ(read.find(MQIACF_Q_ATTRS)->integers, (std::vector<int32_t>{3, 15}));
  EXPECT_EQ(read.find(MQCACF_Q_NAMES)->strings, (std::vector<std::string>{"A", "BB.CC"}));
}

TEST(PcfTest, ListsWhoseCountsDisagreeWithTheirLengthAreRefused) {
  Message message;
  message.parameters = {Parameter::integerList(MQIACF_Q_ATTRS, {1, 2})};
  std::string intList = encode(message);
  // Offset 12 of the integer list is its count.
  std::memcpy(intList.data() + 36 + 12, "\x05\0\0\0", 4);  // count 5 in 24 bytes
  message.parameters = {Parameter::stringList(MQCACF_Q_NAMES, 8, {"A"})};
  std::string stringList = encode(message);
  std::memcpy(stringList.data() + 36 + 16, "\x09\0\0\0", 4);  // 9 strings in 32 bytes

  Message read;
  // The two mismatches are told apart: a count error for the integer list and a length error for
  // the string list.
  EXPECT_EQ(decode(intList, &read), MQRCCF_CFIL_COUNT_ERROR);
  EXPECT_EQ(decode(stringList, &read), MQRCCF_CFSL_LENGTH_ERROR);
}

}  // namespace
}  // namespace lqm::pcf
