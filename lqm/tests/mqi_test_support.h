// Driving liblqm_mqi through its C functions: a fresh data root per test
// (queue manager "QM", the default), short forms of the calls, and
// structures in buffers with guard bytes.
#pragma once

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {

// A call's completion code and reason.
struct Outcome {
  MQLONG compCode = -1;
  MQLONG reason = -1;
  bool operator==(const Outcome&) const = default;
};
void PrintTo(const Outcome& outcome, std::ostream* out);

inline constexpr Outcome kOk{MQCC_OK, MQRC_NONE};
inline Outcome failed(MQLONG reason) {
  return {MQCC_FAILED, reason};
}
inline Outcome warning(MQLONG reason) {
  return {MQCC_WARNING, reason};
}

class MqiTest : public DataRootTest {
 protected:
  void TearDown() override;  // disconnects what the test left connected

  // Connects to the default queue manager (into hconn_); fails the test
  // otherwise.
  void connect();
  // Opens a queue of hconn_; MQHO_UNUSABLE_HOBJ (and a test failure) if not.
  MQHOBJ open(const std::string& name, MQLONG options);
  // Puts `data` with a string format, the correlation id (zero padded) and
  // the put options, through `md` if given.
  Outcome put(MQHOBJ hobj, const std::string& data, const std::string& correlId = "",
              MQLONG options = MQPMO_NO_SYNCPOINT, MQMD* md = nullptr);
  // Gets (or browses) into a buffer of `bufferLength` bytes, matching on
  // nothing; `data` receives what the buffer holds, `length` the data length.
  Outcome get(MQHOBJ hobj, MQLONG options, MQLONG bufferLength, std::string* data = nullptr,
              MQLONG* length = nullptr, MQMD* md = nullptr);

  MQHCONN hconn_ = MQHC_UNUSABLE_HCONN;
};

// A 48-character name field's text, blank padding included.
std::string field(const char* chars, size_t length);
template <size_t N>
std::string field(const char (&chars)[N]) {
  return field(chars, N);
}

// One structure of a given version and length, in a buffer whose bytes past
// the part this library knows (the version's length, or the whole structure
// for a version above the highest) hold a pattern that no call may change.
class Guarded {
 public:
  template <typename Structure>
  Guarded(const Structure& defaults, MQLONG version, size_t length)
      : known_(std::min(sizeof(Structure), length)), bytes_(length + kGuard, kPattern) {
    std::memcpy(bytes_.data(), &defaults, known_);
    std::memcpy(bytes_.data() + 4, &version, sizeof version);
  }
  void* get() { return bytes_.data(); }
  template <typename Structure>
  Structure& as() {
    return *reinterpret_cast<Structure*>(bytes_.data());
  }
  // Whether the bytes past the known part are as they were.
  bool untouched() const;

 private:
  static constexpr size_t kGuard = 64;
  static constexpr unsigned char kPattern = 0xA5;
  size_t known_;
  std::vector<unsigned char> bytes_;
};

}  // namespace lqm::test
