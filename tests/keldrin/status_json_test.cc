// keldrin status --json against a queue manager prepared with lqm and the
// program's load: each line is read back as JSON, never compared as text.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/process.h"
#include "support/scratch_directory.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Only PAY.SVRCONN sets EventFlag, WarnThreshold and TraceLevel, on a second line of the same
// entry, so the drift test has non-default values to compare.
const char kChannels[] =
    "ChannelParameters: ServerConnChannel PAY.SVRCONN MaxConnections 50 EventFlag mq\n"
    "   WarnThreshold 40 TraceLevel debug\n"
    "ChannelParameters: ServerConnChannel ADMIN.SVRCONN MaxConnections 5\n"
    "ChannelParameters: ServerConnChannel REPORT.SVRCONN MaxConnections 200\n";

class StatusJsonTest : public testing::Test {
 protected:
  // Every test starts in a fresh data root, with queue manager QM1, the model queue and the three
  // channels loaded by dazudezuviv -l, in that order.
  void SetUp() override {
    const fs::path root = scratch_.path() / "lqm-root";
    fs::create_directory(root);
    setenv("LQM_ROOT", root.c_str(), 1);
    const std::string path = fs::path(KELDRIN_BIN).parent_path().string() + ":" +
                             fs::path(LQM_BIN).parent_path().string() + ":" + getenv("PATH");
    setenv("PATH", path.c_str(), 1);
    write("channels.txt", kChannels);
    run("lqm create QM1 --default");
    run("lqm define KELDRIN.MODEL.QUEUE --model");
    run("dazudezuviv -l -pf channels.txt");
  }

  void write(const std::string& name, const std::string& content) {
    std::ofstream(scratch_.path() / name, std::ios::binary) << content;
  }

  void run(const std::string& command) {
    const CommandResult result = runShell(command, scratch_.path());
    ASSERT_EQ(result.status, 0) << command << "\n" << result.err;
  }

  // The objects of `keldrin status --json ARGUMENTS` by channel.
  std::map<std::string, json> status(const std::string& arguments, int expectedStatus) {
    // The status is checked non-fatally. Each output line must be a JSON object with a channel
    // member; a later line for the same channel replaces an earlier one.
    const CommandResult result = runShell("keldrin status --json " + arguments, scratch_.path());
    EXPECT_EQ(result.status, expectedStatus) << arguments << "\n" << result.err;
    std::map<std::string, json> channels;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
      const json object = json::parse(line);
      channels[object.at("channel").get<std::string>()] = object;
    }
    return channels;
  }

  ScratchDirectory scratch_;
};

TEST_F(StatusJsonTest, ShowsEachChannelsMessagesAndFindings) {
  // PAY gains a Volatile message beside its loaded Bootstrap, ADMIN a second Bootstrap, and REPORT
  // a Volatile message whose MaxConnections is not numeric. NOPE has no queue. Each correl id is
  // the type letter followed by the channel name.
  run("lqm put KELDRIN.PAY.SVRCONN --correl-id VPAY.SVRCONN --data "
      "'V,50,12,20,3,1,3,40,8,3,c:,KELDRIN.QM1.PAY.SVRCONN.LOG,KELDRIN.EVENT.QUEUE,'");
  run("lqm put KELDRIN.ADMIN.SVRCONN --correl-id BADMIN.SVRCONN --data "
      "'B,5,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.ADMIN.SVRCONN.LOG,,'");
  run("lqm put KELDRIN.REPORT.SVRCONN --correl-id VREPORT.SVRCONN --data 'V,x,'");
  // A byte that is not UTF-8 still gives a line of valid JSON.
  run("lqm define KELDRIN.BYTES.SVRCONN");
  // The file carries byte 0xff into the message; status shows it as U+FFFD (EF BF BD) and raises
  // no finding for it.
  write("bytes.txt", "B,5,0,20,0,1,0,0,0,0,c:,log\xff,,");
  run("lqm put KELDRIN.BYTES.SVRCONN --correl-id BBYTES.SVRCONN --data-file bytes.txt");
  // One of the five channels is missing, so status exits 1 but still prints a line for each.
  auto channels = status("PAY.SVRCONN ADMIN.SVRCONN REPORT.SVRCONN NOPE.SVRCONN BYTES.SVRCONN", 1);
  ASSERT_EQ(channels.size(), 5u);
  EXPECT_EQ(channels["BYTES.SVRCONN"]["bootstrap"]["LogFileName"], "log\xef\xbf\xbd");
  EXPECT_EQ(channels["BYTES.SVRCONN"]["findings"], json::array());

  const json& pay = channels["PAY.SVRCONN"];
  EXPECT_EQ(pay["queueManager"], "QM1");
  // Only readAt's length, 20 characters, is compared, since the read time varies.
  EXPECT_EQ(pay["readAt"].get<std::string>().size(), std::string("2026-12-13T07:30:00Z").size());
  EXPECT_EQ(pay["queue"], "KELDRIN.PAY.SVRCONN");
  EXPECT_EQ(pay["queueExists"], true);
  EXPECT_EQ(pay["bootstrapCount"], 1);
  EXPECT_EQ(pay["volatileCount"], 1);
  EXPECT_EQ(pay["bootstrap"]["MaxConnections"], 50);
  EXPECT_EQ(pay["bootstrap"]["EventFlag"], 3);
  EXPECT_EQ(pay["bootstrap"]["TraceLevelWord"], "DEBUG");
  EXPECT_EQ(pay["bootstrap"]["LogFileName"], "KELDRIN.QM1.PAY.SVRCONN.LOG");
  EXPECT_EQ(pay["volatile"]["ExistingConnections"], 12);
  EXPECT_EQ(pay["volatile"]["EventStateWord"], "WARN");
  EXPECT_EQ(pay["comparedWithFile"], false);
  EXPECT_EQ(pay["findings"], json::array());
  EXPECT_EQ(pay["ok"], true);

  const json& admin = channels["ADMIN.SVRCONN"];
  EXPECT_EQ(admin["bootstrapCount"], 2);
  EXPECT_EQ(admin["volatile"], nullptr);
  EXPECT_EQ(admin["findings"], json::array({"duplicated"}));

  const json& report = channels["REPORT.SVRCONN"];
  EXPECT_EQ(report["volatile"], nullptr);
  // An unreadable Volatile message gives null volatile, its parse error in volatileError, and the
  // finding 'broken'.
  EXPECT_EQ(report["volatileError"], "MaxConnections in delimited state data is not numeric: <x>");
  EXPECT_EQ(report["findings"], json::array({"broken"}));

  const json& nope = channels["NOPE.SVRCONN"];
  EXPECT_EQ(nope["queueExists"], false);
  EXPECT_EQ(nope["reasonName"], "MQRC_UNKNOWN_OBJECT_NAME");
  EXPECT_EQ(nope["bootstrap"], nullptr);
  EXPECT_EQ(nope["findings"], json::array({"missing"}));
  EXPECT_EQ(nope["ok"], false);
  // Asking about a missing queue must leave it missing.
  EXPECT_NE(runShell("lqm browse KELDRIN.NOPE.SVRCONN", scratch_.path()).status, 0)
      << "status created the missing queue";
}

TEST_F(StatusJsonTest, DriftNamesEveryDifferingFieldWithBothValues) {
  // Against the file that was loaded, every channel shows an empty drift list and the exit status
  // is 0.
  auto same = status("-pf channels.txt", 0);
  ASSERT_EQ(same.size(), 3u);
  for (const auto& [channel, object] : same) {
    EXPECT_EQ(object["comparedWithFile"], true) << channel;
    EXPECT_EQ(object["drift"], json::array()) << channel;
  }

  // The file raises PAY to 60 connections and sets EventFlag yes, read as 1 against the queue's 3.
  // It gives no EventQueue, so the queue's KELDRIN.EVENT.QUEUE drifts against "".
  write("changed.txt",
        "ChannelParameters: ServerConnChannel PAY.SVRCONN MaxConnections 60 EventFlag yes\n"
        "   WarnThreshold 40 TraceLevel debug\n");
  auto changed = status("-pf changed.txt", 1);
  ASSERT_EQ(changed.size(), 3u);
  const json& pay = changed["PAY.SVRCONN"];
  EXPECT_EQ(pay["drift"], json::parse(R"([
      {"field": "MaxConnections", "queue": 50, "file": 60},
      {"field": "EventFlag", "queue": 3, "file": 1},
      {"field": "EventQueue", "queue": "KELDRIN.EVENT.QUEUE", "file": ""}])"));
  EXPECT_EQ(pay["findings"], json::array({"drifted"}));
  // Loaded, but no longer in the file.
  EXPECT_EQ(changed["ADMIN.SVRCONN"]["findings"], json::array({"not-in-file"}));
  EXPECT_EQ(changed["ADMIN.SVRCONN"]["comparedWithFile"], false);
}

}  // namespace
