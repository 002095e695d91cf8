/*
 * Checks encodePcf and decodePcf on raw bytes read as native 32-bit integers. A built inquiry is
 * compared field by field. A hand-built reply is decoded, then cut short and given a bad length,
 * and must be refused.
 */
#include "mq/pcf_message.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<int32_t> longs(const std::string& bytes, size_t from, size_t count) {
  std::vector<int32_t> values(count);
  std::memcpy(values.data(), bytes.data() + from, count * sizeof(int32_t));
  return values;
}

std::string withLongs(std::string bytes, const std::vector<int32_t>& values) {
  bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(int32_t));
  return bytes;
}

TEST(PcfMessageTest, AnInquiryIsAHeaderThenAPaddedStringThenAnInteger) {
  PcfMessage request;
  request.command = MQCMD_INQUIRE_Q_NAMES;
  request.addString(MQCA_Q_NAME, "KELDRIN.*");
  request.addInteger(MQIA_Q_TYPE, MQQT_LOCAL);
  const std::string bytes = encodePcf(request);
  // Sizes: a 36-byte header, then 20 bytes of string fields plus 'KELDRIN.*' padded with blanks
  // from 9 to 12, then a 16-byte integer parameter; the header's last field counts 2 parameters.
  ASSERT_EQ(bytes.size(), 36u + 20 + 12 + 16);
  EXPECT_EQ(longs(bytes, 0, 9), (std::vector<int32_t>{1, 36, 1, 18, 1, 1, 0, 0, 2}));
  EXPECT_EQ(longs(bytes, 36, 5), (std::vector<int32_t>{4, 32, 2016, 0, 9}));
  EXPECT_EQ(bytes.substr(56, 12), "KELDRIN.*   ");
  EXPECT_EQ(longs(bytes, 68, 4), (std::vector<int32_t>{3, 16, 20, 1}));
}

TEST(PcfMessageTest, ReadsAReplyAndRefusesOneCutShort) {
  const std::string reply =
      withLongs({}, {2, 36, 1, 18, 1, 1, 0, 0, 1, 6, 24 + 2 * 48, 3011, 0, 2, 48}) +
      std::string("KELDRIN.A") + std::string(39, ' ') + "KELDRIN.B" + std::string(39, ' ');
  const std::optional<PcfMessage> read = decodePcf(reply);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->type, MQCFT_RESPONSE);
  EXPECT_EQ(read->control, MQCFC_LAST);
  ASSERT_NE(read->find(MQCACF_Q_NAMES), nullptr);
  EXPECT_EQ(read->find(MQCACF_Q_NAMES)->strings,
            (std::vector<std::string>{"KELDRIN.A", "KELDRIN.B"}));
  // Every seventh prefix, from empty up, must be refused.
  for (size_t length = 0; length < reply.size(); length += 7) {
    EXPECT_FALSE(decodePcf(reply.substr(0, length))) << length;
  }
  // A structure length that points back into what was read already.
  std::string looping = reply;
  // Offset 40 is the first parameter's length field, just after its 4-byte type.
  const int32_t tooShort = 8;
  std::memcpy(looping.data() + 40, &tooShort, sizeof tooShort);
  EXPECT_FALSE(decodePcf(looping));
}

}  // namespace
