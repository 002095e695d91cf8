// The interface library exports every function of the interface and no
// other symbol: nothing of lqm, of C++ or of the libraries it links.
#include <gtest/gtest.h>
#include <stdio.h>

#include <set>
#include <sstream>
#include <string>

namespace {

TEST(MqiExportsTest, TheLibraryExportsExactlyTheInterfaceFunctions) {
  std::string command = std::string("nm -D --defined-only ") + LQM_MQI_LIBRARY;
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string listing;
  char chunk[4096];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) listing.append(chunk, n);
  ASSERT_EQ(::pclose(pipe), 0) << command;

  std::set<std::string> exported;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    exported.insert(line.substr(line.find_last_of(' ') + 1));
  }
  EXPECT_EQ(exported, (std::set<std::string>{
                          "MQBACK",  "MQBEGIN", "MQBUFMH", "MQCB",   "MQCLOSE", "MQCMIT",  "MQCONN",
                          "MQCONNX", "MQCRTMH", "MQCTL",   "MQDISC", "MQDLTMH", "MQDLTMP", "MQGET",
                          "MQINQ",   "MQINQMP", "MQMHBUF", "MQOPEN", "MQPUT",   "MQPUT1",  "MQSET",
                          "MQSETMP", "MQSTAT",  "MQSUB",   "MQSUBRQ"}))
      << listing;
}

}  // namespace
