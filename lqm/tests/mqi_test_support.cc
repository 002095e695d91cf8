/*
 * Gives MqiTest its short forms of connect, open, put and get, all on the fixture's hconn_, along
 * with gtest printing for Outcome and the guard check of Guarded. connect() must run before
 * open(), put() or get(), and TearDown disconnects whatever hconn_ still holds before the data
 * root's own teardown.
 */
#include "mqi_test_support.h"

#include <algorithm>

namespace lqm::test {

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "{compCode " << outcome.compCode << ", reason " << outcome.reason << "}";
}

void MqiTest::TearDown() {
  if (hconn_ != MQHC_UNUSABLE_HCONN) {
    MQLONG compCode, reason;
    // The outcome is ignored; the disconnect must come before DataRootTest::TearDown.
    MQDISC(&hconn_, &compCode, &reason);
  }
  DataRootTest::TearDown();
}

void MqiTest::connect() {
  MQLONG compCode, reason;
  char name[MQ_Q_MGR_NAME_LENGTH] = {};
  MQCONN(name, &hconn_, &compCode, &reason);
  ASSERT_EQ((Outcome{compCode, reason}), kOk);
}

MQHOBJ MqiTest::open(const std::string& name, MQLONG options) {
  MQOD od = MQOD_DEFAULT;
  // A name longer than the 48-byte field is cut off; the rest of the field keeps MQOD_DEFAULT's
  // bytes.
  std::memcpy(od.ObjectName, name.data(), std::min(name.size(), sizeof od.ObjectName));
  MQHOBJ hobj = MQHO_UNUSABLE_HOBJ;
  MQLONG compCode, reason;
  MQOPEN(hconn_, &od, options, &hobj, &compCode, &reason);
  EXPECT_EQ((Outcome{compCode, reason}), kOk) << "open " << name;
  return hobj;
}

Outcome MqiTest::put(MQHOBJ hobj, const std::string& data, const std::string& correlId,
                     MQLONG options, MQMD* md) {
  MQMD defaults = MQMD_DEFAULT;
  if (md == nullptr) md = &defaults;
  std::memcpy(md->Format, MQFMT_STRING, MQ_FORMAT_LENGTH);
  // A caller's descriptor has its Format and CorrelId overwritten; the id is zeroed first, so
  // "CORREL" fills 6 bytes and leaves the other 18 zero.
  std::memset(md->CorrelId, 0, sizeof md->CorrelId);
  std::memcpy(md->CorrelId, correlId.data(), std::min(correlId.size(), sizeof md->CorrelId));
  MQPMO pmo = MQPMO_DEFAULT;
  pmo.Options = options;
  Outcome outcome;
  MQPUT(hconn_, hobj, md, &pmo, static_cast<MQLONG>(data.size()), const_cast<char*>(data.data()),
        &outcome.compCode, &outcome.reason);
  return outcome;
}

Outcome MqiTest::get(MQHOBJ hobj, MQLONG options, MQLONG bufferLength, std::string* data,
                     MQLONG* length, MQMD* md) {
  MQMD defaults = MQMD_DEFAULT;
  if (md == nullptr) md = &defaults;
  MQGMO gmo = MQGMO_DEFAULT;
  // Version 2 is needed for the MatchOptions field.
  gmo.Version = MQGMO_VERSION_2;
  gmo.Options = options;
  gmo.MatchOptions = MQMO_NONE;
  std::string buffer(bufferLength, '\0');
  // If the call leaves the length unset, -1 clamps to an empty string below.
  MQLONG dataLength = -1;
  Outcome outcome;
  MQGET(hconn_, hobj, md, &gmo, bufferLength, buffer.data(), &dataLength, &outcome.compCode,
        &outcome.reason);
  // E.g. a 20-byte message in a 16-byte buffer reports 20, and `data` gets the 16 bytes the buffer
  // holds.
  if (data != nullptr) *data = buffer.substr(0, std::clamp(dataLength, 0, bufferLength));
  if (length != nullptr) *length = dataLength;
  return outcome;
}

std::string field(const char* chars, size_t length) {
  return std::string(chars, length);
}

bool Guarded::untouched() const {
  // Only the bytes from known_ to the end of the buffer are checked.
  return std::all_of(bytes_.begin() + known_, bytes_.end(),
                     [](unsigned char b) { return b == kPattern; });
}

}  // namespace lqm::test
