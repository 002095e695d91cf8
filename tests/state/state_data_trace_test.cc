/*
 * Tests appendStateDataTrace, which appends the line "delim ,\n" to a trace path only when that
 * path is, or can be created as, a regular file. Each fixture test works in its own mkdtemp
 * directory, which TearDown removes with everything in it. It is checked that links, dangling
 * links, FIFOs, directories and missing folders get nothing written and nothing created. The last
 * test uses the fixed kStateDataTracePath and TraceFileRestorer. It checks that parseStateData
 * appends a trace line for each call, whether the parse fails or succeeds.
 */
#include "state/state_data_trace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "state/state_data_text.h"
#include "support/trace_file_restorer.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

class StateDataTraceTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer must be passed,
    // and the result is read back from it.
    std::string pattern = (fs::temp_directory_path() / "dazu-state-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

}  // namespace

TEST_F(StateDataTraceTest, AppendsOneLinePerCallToARegularFile) {
  const fs::path trace = dir_ / "exitfile.txt";
  appendStateDataTrace(trace.c_str());
  // A missing file is created, and later calls append after whatever other writers added.
  EXPECT_EQ(contentOf(trace), "delim ,\n") << "created when absent";
  std::ofstream(trace, std::ios::app) << "other\n";
  appendStateDataTrace(trace.c_str());
  EXPECT_EQ(contentOf(trace), "delim ,\nother\ndelim ,\n");
}

TEST_F(StateDataTraceTest, SkipsAnythingButARegularFile) {
  const fs::path target = dir_ / "target.txt";
  std::ofstream(target) << "kept\n";
  const fs::path link = dir_ / "link.txt";
  fs::create_symlink(target, link);
  const fs::path danglingLink = dir_ / "dangling.txt";
  fs::create_symlink(dir_ / "absent.txt", danglingLink);
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path directory = dir_ / "directory";
  fs::create_directory(directory);

  // The last path has a missing parent folder, so nothing can be created there.
  for (const fs::path& path : {link, danglingLink, fifo, directory, dir_ / "no" / "such"}) {
    appendStateDataTrace(path.c_str());
  }
  EXPECT_EQ(contentOf(target), "kept\n") << "a link is never followed";
  // Following the link would have created absent.txt, so its absence shows the link was not
  // followed.
  EXPECT_FALSE(fs::exists(dir_ / "absent.txt")) << "a dangling link creates nothing";
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_empty(directory));
}

TEST_F(StateDataTraceTest, FifoWithAReaderGetsNothing) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // With a reader present the open succeeds; only the file type stops the write.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  appendStateDataTrace(fifo.c_str());
  char buffer[16];
  const ssize_t got = read(reader, buffer, sizeof buffer);
  close(reader);
  // A non-blocking read of an empty FIFO returns -1 with EAGAIN, or 0, so any positive count means
  // bytes were written.
  EXPECT_LE(got, 0);
}

// The fixed trace path is shared by every process of the machine, so only the
// growth of a regular file there is checked, not its content.
TEST(StateDataTraceFileTest, EveryParseAppendsAlsoWhenItFails) {
  const TraceFileRestorer restorer(kStateDataTracePath);
  KeldrinStateData record;
  std::string error;
  // This first parse only makes sure the trace file exists, so its size can be taken as a
  // baseline.
  parseStateData(record, "B", 1, error);
  std::error_code code;
  const fs::path trace = kStateDataTracePath;
  if (!fs::is_regular_file(fs::symlink_status(trace, code))) {
    GTEST_SKIP() << kStateDataTracePath << " is not a regular file here";
  }
  const auto before = fs::file_size(trace);
  ASSERT_EQ(parseStateData(record, "B,x,", 4, error), 8);
  ASSERT_EQ(parseStateData(record, "B,1,2,3,4,5,6,7,8,9,d,f,q,", 26, error), 0);
  // GE rather than an exact size, because other processes may append to the same file meanwhile.
  EXPECT_GE(fs::file_size(trace), before + 2 * std::string("delim ,\n").size());
}
