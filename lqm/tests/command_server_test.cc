// The command server, asked as an administration tool asks a production
// queue manager: PCF requests put to the command queue through the interface
// library, with a temporary reply queue made from the default model. The
// requests are built and the replies read here, field by field, without
// lqm's own codec.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data_root.h"
#include "mqi_test_support.h"
#include "store.h"

namespace lqm::test {
namespace {

// PCF command and parameter ids, used to build requests and to key the fields read from replies.
constexpr MQLONG kInquireQ = 13;
constexpr MQLONG kInquireQNames = 18;
constexpr MQLONG kQName = 2016;
constexpr MQLONG kQNames = 3011;
constexpr MQLONG kQType = 20;
constexpr MQLONG kQAttrs = 1002;
constexpr MQLONG kCurrentDepth = 3;
constexpr MQLONG kDefinitionType = 7;
constexpr MQLONG kInhibitGet = 9;
constexpr MQLONG kInhibitPut = 10;
constexpr MQLONG kMaxDepth = 15;
constexpr MQLONG kMaxMsgLength = 13;

// A request body, built as raw fields.
class Request {
 public:
  // Nine 4-byte header values in host order: type, length 36, version, command, sequence number,
  // control, completion code, reason and parameter count. Each parameter added raises index 8, and
  // header() can overwrite any index to make a bad request.
  explicit Request(MQLONG command) { fields_ = {1, 36, 1, command, 1, 1, 0, 0, 0}; }
  Request& header(size_t index, MQLONG value) {
    fields_[index] = value;
    return *this;
  }
  Request& string(MQLONG id, const std::string& value) {
    // A string parameter is a 20-byte head plus the text, padded with blanks to a multiple of 4.
    // For example, "A.*" gives (20 + 3 + 3) / 4 * 4 = 24, so one blank follows the text.
    MQLONG length = static_cast<MQLONG>((20 + value.size() + 3) / 4 * 4);
    // The head holds type 4, the total length, the parameter id, character set 0 and the length of
    // the text without padding.
    append({4, length, id, 0, static_cast<MQLONG>(value.size())});
    std::string padded = value;
    padded.resize(length - 20, ' ');
    bytes_ += padded;
    ++fields_[8];
    return *this;
  }
  Request& integer(MQLONG id, MQLONG value) {
    // An integer parameter is always 16 bytes: type 3, length, id and value.
    append({3, 16, id, value});
    ++fields_[8];
    return *this;
  }
  Request& integers(MQLONG id, const std::vector<MQLONG>& values) {
    // An integer list has type 5, a length of 16 plus 4 per value, the id and the count, followed
    // by the values; {kCurrentDepth} makes 20 bytes.
    append(
        {5, static_cast<MQLONG>(16 + 4 * values.size()), id, static_cast<MQLONG>(values.size())});
    append(values);
    ++fields_[8];
    return *this;
  }
  std::string bytes() const {
    // The 36 header bytes are read at call time, so the parameter count at index 8 includes every
    // parameter added before it.
    std::string header(reinterpret_cast<const char*>(fields_.data()), 36);
    return header + bytes_;
  }

 private:
  void append(const std::vector<MQLONG>& values) {
    // Appends each value's raw host-order bytes, 4 per MQLONG.
    bytes_.append(reinterpret_cast<const char*>(values.data()), 4 * values.size());
  }
  std::vector<MQLONG> fields_;
  std::string bytes_;
};

// One reply, read field by field.
struct Reply {
  // Header fields read from offsets 0, 12, 16, 20, 24 and 28. Control 1 marks a request's last
  // reply.
  MQLONG type = 0, command = 0, seq = 0, control = 0, compCode = 0, reason = 0;
  std::map<MQLONG, MQLONG> integers;
  std::map<MQLONG, std::string> strings;
  std::vector<std::string> names;  // the string list, blanks trimmed
  // These three come from the message descriptor, not from the body.
  MQLONG msgType = 0;
  std::string format;
  std::string correlId;
};

// Reads 4 bytes at offset, or gives 0 if they would run past the end, so a short reply yields
// zeros instead of a read beyond the string.
MQLONG at(const std::string& bytes, size_t offset) {
  MQLONG value = 0;
  if (offset + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

std::string trim(std::string text) {
  // For an all-blank text find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
  // text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

Reply parse(const std::string& bytes) {
  Reply reply;
  reply.type = at(bytes, 0);
  // Every reply header must be 36 bytes, because parameters are read from offset 36 on.
  EXPECT_EQ(at(bytes, 4), 36);
  reply.command = at(bytes, 12);
  reply.seq = at(bytes, 16);
  reply.control = at(bytes, 20);
  reply.compCode = at(bytes, 24);
  reply.reason = at(bytes, 28);
  size_t offset = 36;
  // Stops at the declared parameter count or at the end of the bytes, whichever comes first.
  for (MQLONG i = 0, count = at(bytes, 32); i < count && offset < bytes.size(); ++i) {
    MQLONG type = at(bytes, offset), length = at(bytes, offset + 4), id = at(bytes, offset + 8);
    if (type == 3) reply.integers[id] = at(bytes, offset + 12);
    // The length at +16 says how many bytes from +20 are text; any padding after them is not read.
    if (type == 4) reply.strings[id] = trim(bytes.substr(offset + 20, at(bytes, offset + 16)));
    // A string list has its count at +16, the width of each name at +20, and the fixed-width names
    // from +24, each trimmed.
    if (type == 6) {
      MQLONG names = at(bytes, offset + 16), each = at(bytes, offset + 20);
      for (MQLONG n = 0; n < names; ++n) {
        reply.names.push_back(trim(bytes.substr(offset + 24 + n * each, each)));
      }
    }
    // Each parameter's length moves offset to the next parameter; a length of 0 would leave it in
    // place.
    EXPECT_GT(length, 0);
    offset += length;
  }
  // The lengths must add up to the whole message, with no bytes left over and none missing.
  EXPECT_EQ(offset, bytes.size());
  return reply;
}

// Each test starts connected on hconn_, and requests are put and replies got on that one
// connection.
class CommandServerTest : public MqiTest {
 protected:
  void SetUp() override {
    MqiTest::SetUp();
    connect();
  }

  // A temporary reply queue, made from the default model.
  std::string openReplyQueue(MQHOBJ* hobj) {
    MQOD od = MQOD_DEFAULT;
    std::memcpy(od.ObjectName, "SYSTEM.DEFAULT.MODEL.QUEUE", 26);
    // The trailing star asks the queue manager to make a unique name, and the name it chose is
    // returned in od.ObjectName.
    std::memcpy(od.DynamicQName, "TOOL.REPLY.*", 12);
    Outcome opened;
    // Opened for exclusive input, because the replies are read through this handle.
    MQOPEN(hconn_, &od, MQOO_INPUT_EXCLUSIVE, hobj, &opened.compCode, &opened.reason);
    EXPECT_EQ(opened, kOk);
    return trim(field(od.ObjectName));
  }

  // Puts a request for replies to `replyQueue`; the request's message id.
  std::string send(const std::string& body, const std::string& replyQueue,
                   MQLONG options = MQPMO_NO_SYNCPOINT, const char* format = "MQADMIN ",
                   MQLONG report = MQRO_NONE, const std::string& correlId = "") {
    MQOD od = MQOD_DEFAULT;
    std::memcpy(od.ObjectName, "SYSTEM.ADMIN.COMMAND.QUEUE", 26);
    MQMD md = MQMD_DEFAULT;
    // Format is 8 bytes with no terminator, so callers pass it padded with blanks, for example
    // "MQADMIN ".
    std::memcpy(md.Format, format, 8);
    md.MsgType = MQMT_REQUEST;
    md.Report = report;
    // The correlation id and reply queue are copied without terminators into the default fields,
    // so they must fit in 24 and 48 bytes.
    std::memcpy(md.CorrelId, correlId.data(), correlId.size());
    std::memcpy(md.ReplyToQ, replyQueue.data(), replyQueue.size());
    MQPMO pmo = MQPMO_DEFAULT;
    pmo.Options = options;
    Outcome put;
    // MQPUT1 opens, puts and closes in one call, so no handle to the command queue is kept.
    MQPUT1(hconn_, &od, &md, &pmo, static_cast<MQLONG>(body.size()), const_cast<char*>(body.data()),
           &put.compCode, &put.reason);
    EXPECT_EQ(put, kOk);
    // This is the message id the put filled in. ask() checks the replies' correlation id against
    // it.
    return std::string(reinterpret_cast<char*>(md.MsgId), 24);
  }

  // The replies waiting on the reply queue, up to the one marked last.
  std::vector<Reply> replies(MQHOBJ hobj) {
    std::vector<Reply> got;
    for (;;) {
      MQMD md = MQMD_DEFAULT;
      MQGMO gmo = MQGMO_DEFAULT;
      // There is no wait option, so a get on an empty queue fails at once and the loop returns
      // what it has.
      gmo.Options = MQGMO_NO_SYNCPOINT;
      // Each message may be up to 1 MiB.
      std::string buffer(1 << 20, '\0');
      MQLONG length = 0;
      Outcome outcome;
      MQGET(hconn_, hobj, &md, &gmo, static_cast<MQLONG>(buffer.size()), buffer.data(), &length,
            &outcome.compCode, &outcome.reason);
      // Any failure, an empty queue included, ends the read. For a request not yet committed this
      // gives an empty list.
      if (outcome != kOk) return got;
      Reply reply = parse(buffer.substr(0, length));
      reply.msgType = md.MsgType;
      reply.format = field(md.Format);
      reply.correlId = std::string(reinterpret_cast<char*>(md.CorrelId), 24);
      got.push_back(reply);
      // Stops at the reply marked last, even if more messages are waiting.
      if (reply.control == 1) return got;
    }
  }

  // Sends a request and reads its replies.
  std::vector<Reply> ask(const Request& request) {
    MQHOBJ hobj;
    // A new reply queue for each request, so replies to an earlier request cannot be mixed in.
    std::string queue = openReplyQueue(&hobj);
    std::string msgId = send(request.bytes(), queue);
    std::vector<Reply> got = replies(hobj);
    for (const Reply& reply : got) {
      EXPECT_EQ(reply.type, 2);
      EXPECT_EQ(reply.msgType, MQMT_REPLY);
      EXPECT_EQ(reply.format, "MQADMIN ");
      // With no report option, a reply's correlation id is the request's message id.
      EXPECT_EQ(reply.correlId, msgId);
    }
    MQLONG compCode, reason;
    // Closing the temporary reply queue deletes it, which the later counts of TOOL.* queues depend
    // on.
    MQCLOSE(hconn_, &hobj, MQCO_NONE, &compCode, &reason);
    return got;
  }

  // The default type 1001 lists queues of every type: the first test's "*" listing has local and
  // model queues and the asker's reply queue.
  std::vector<std::string> queueNames(const std::string& name, MQLONG type = 1001) {
    std::vector<Reply> got =
        ask(Request(kInquireQNames).string(kQName, name).integer(kQType, type));
    // A name inquiry gets exactly one reply, marked last, however many names match.
    EXPECT_EQ(got.size(), 1u);
    if (got.empty()) return {};
    EXPECT_EQ(got[0].compCode, 0) << got[0].reason;
    EXPECT_EQ(got[0].control, 1);
    return got[0].names;
  }
};

TEST_F(CommandServerTest, TenThousandQueuesAreListedByNameTypeAndGenericName) {
  {
    // Defined in one transaction, directly: ten thousand lqm commands would
    // take minutes.
    Store store;
    // The definitions go straight into the store inside one begin and commit, and the block closes
    // the store before the server is asked.
    DataRoot root = DataRoot::fromEnvironment();
    ASSERT_TRUE(Store::open(DataRoot::databaseFile(root.managerDir("QM")), &store).ok());
    ASSERT_TRUE(store.begin().ok());
    for (int i = 0; i < 10000; ++i) {
      QueueDefinition queue;
      queue.name = "APP.Q" + std::to_string(10000 + i);
      ASSERT_TRUE(store.defineQueue(&queue).ok());
    }
    ASSERT_TRUE(store.commit().ok());
  }
  defineQueue("APP.MODEL", {"--model"});

  // The listing has the asker's own reply queue too, as a production queue
  // manager's has.
  std::vector<std::string> all = queueNames("*");
  // The count is the 10000 queues written here, plus APP.MODEL, the two system queues and the
  // asker's reply queue, giving 10004.
  ASSERT_EQ(all.size(), 10004u);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  // APP.MODEL sorts before APP.Q10000 because M comes before Q. The queues 10000 to 19999 follow,
  // then the two SYSTEM queues at 10001 and 10002, and the TOOL.REPLY. queue last.
  EXPECT_EQ(all.front(), "APP.MODEL");
  EXPECT_EQ(all[1], "APP.Q10000");
  EXPECT_EQ(all[10002], "SYSTEM.DEFAULT.MODEL.QUEUE");
  EXPECT_TRUE(all.back().starts_with("TOOL.REPLY.")) << all.back();

  // APP.Q1999* matches APP.Q19990 to APP.Q19999, ten names.
  EXPECT_EQ(queueNames("APP.Q1999*").size(), 10u);
  // Type 2 gives only model queues and type 1 only local ones.
  EXPECT_EQ(queueNames("*", 2),
            (std::vector<std::string>{"APP.MODEL", "SYSTEM.DEFAULT.MODEL.QUEUE"}));
  EXPECT_EQ(queueNames("SYSTEM.*", 1), (std::vector<std::string>{"SYSTEM.ADMIN.COMMAND.QUEUE"}));
  EXPECT_EQ(queueNames("APP.Q12345"), (std::vector<std::string>{"APP.Q12345"}));
  EXPECT_TRUE(queueNames("NOTHING.*").empty());
  EXPECT_TRUE(queueNames("APP.Q1*", 3).empty());  // lqm has no alias queues

  // Nothing is left behind: no earlier reply queue, no request.
  EXPECT_EQ(queueNames("TOOL.*").size(), 1u);
  // Every request was taken off the command queue once it was answered.
  EXPECT_TRUE(committedData("SYSTEM.ADMIN.COMMAND.QUEUE").empty());
}

TEST_F(CommandServerTest, InquireQueueAnswersEachQueueWithItsAttributes) {
  defineQueue("A.ONE", {"--max-depth", "7", "--max-msg-length", "99", "--get-inhibited"});
  defineQueue("A.TWO");
  defineQueue("A.TEMPORARY.MODEL", {"--model", "--temporary"});
  // Two messages, so A.ONE reports a current depth of 2.
  ASSERT_EQ(runLqm({"put", "A.ONE", "--correl-id", "C", "--data", "x", "--repeat", "2"}).status, 0);

  // The generic name matches three queues, each answered by its own reply, in name order.
  std::vector<Reply> got = ask(Request(kInquireQ).string(kQName, "A.*"));
  ASSERT_EQ(got.size(), 3u);
  for (size_t i = 0; i < got.size(); ++i) {
    // Sequence numbers count from 1, and only the last reply has control 1.
    EXPECT_EQ(got[i].seq, static_cast<MQLONG>(i + 1));
    EXPECT_EQ(got[i].control, i + 1 == got.size() ? 1 : 0);
    EXPECT_EQ(got[i].command, kInquireQ);
  }
  EXPECT_EQ(got[0].strings[kQName], "A.ONE");
  EXPECT_EQ(got[0].integers, (std::map<MQLONG, MQLONG>{{kQType, 1},
                                                       {kCurrentDepth, 2},
                                                       {kDefinitionType, 1},
                                                       {kInhibitGet, 1},
                                                       {kInhibitPut, 0},
                                                       {kMaxMsgLength, 99},
                                                       {kMaxDepth, 7}}));
  EXPECT_EQ(got[1].strings[kQName], "A.TEMPORARY.MODEL");
  // The model queue's reply has no current depth, and its definition type differs from A.ONE's.
  EXPECT_EQ(got[1].integers, (std::map<MQLONG, MQLONG>{{kQType, 2},
                                                       {kDefinitionType, 3},
                                                       {kInhibitGet, 0},
                                                       {kInhibitPut, 0},
                                                       {kMaxMsgLength, 4194304},
                                                       {kMaxDepth, 5000}}));
  EXPECT_EQ(got[2].strings[kQName], "A.TWO");

  // Only the attributes asked for, besides the name and type.
  got = ask(Request(kInquireQ).string(kQName, "A.ONE").integers(kQAttrs, {kCurrentDepth}));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].integers, (std::map<MQLONG, MQLONG>{{kQType, 1}, {kCurrentDepth, 2}}));

  // A generic name that matches nothing: one reply, no queue.
  got = ask(Request(kInquireQ).string(kQName, "NONE.*"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].compCode, 0);
  EXPECT_TRUE(got[0].strings.empty());
}

TEST_F(CommandServerTest, ARequestThatIsNotWellFormedIsAnsweredWithItsReason) {
  struct Case {
    std::string what;
    std::string body;
    MQLONG reason;
  };
  // Dropping the last 4 bytes leaves the string parameter shorter than its declared length.
  std::string truncated = Request(kInquireQNames).string(kQName, "*").bytes();
  truncated.resize(truncated.size() - 4);
  // Each body breaks one rule and is paired with the reason the server must give. header(index,
  // value) overwrites one header field: index 1 is the length and index 8 the parameter count.
  const std::vector<Case> cases = {
      {"unknown command", Request(999).string(kQName, "*").bytes(), 3007},
      {"header type", Request(kInquireQNames).header(0, 7).string(kQName, "*").bytes(), 3001},
      {"a response as request", Request(kInquireQNames).header(0, 2).bytes(), 3001},
      {"header length", Request(kInquireQNames).header(1, 40).string(kQName, "*").bytes(), 3002},
      {"shorter than a header", std::string(20, '\0'), 3002},
      {"header version", Request(kInquireQNames).header(2, 9).string(kQName, "*").bytes(), 3003},
      {"sequence number", Request(kInquireQNames).header(4, 0).string(kQName, "*").bytes(), 3004},
      {"control", Request(kInquireQNames).header(5, 5).string(kQName, "*").bytes(), 3005},
      {"parameter count", Request(kInquireQNames).header(8, -1).bytes(), 3006},
      {"parameter cut short", truncated, 3010},
      {"bytes after the parameters", Request(kInquireQNames).string(kQName, "*").bytes() + "xxxx",
       3016},
      {"unknown integer parameter",
       Request(kInquireQNames).string(kQName, "*").integer(4242, 1).bytes(), 3014},
      {"unknown string parameter", Request(kInquireQNames).string(4242, "x").bytes(), 3015},
      {"no queue name", Request(kInquireQNames).bytes(), 3019},
      {"queue type", Request(kInquireQNames).string(kQName, "*").integer(kQType, 77).bytes(), 3022},
      {"unknown queue", Request(kInquireQ).string(kQName, "NO.SUCH.QUEUE").bytes(), 2085},
      {"unknown queue name", Request(kInquireQNames).string(kQName, "NO.SUCH.QUEUE").bytes(), 2085},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MQHOBJ hobj;
    // A new reply queue for each case, so each case reads only its own single reply; the trace
    // names the case that fails.
    std::string queue = openReplyQueue(&hobj);
    send(c.body, queue);
    std::vector<Reply> got = replies(hobj);
    ASSERT_EQ(got.size(), 1u);
    // Every rejected request gets completion code 2 in one reply marked last.
    EXPECT_EQ(got[0].compCode, 2);
    EXPECT_EQ(got[0].reason, c.reason);
    EXPECT_EQ(got[0].control, 1);
    MQLONG compCode, reason;
    MQCLOSE(hconn_, &hobj, MQCO_NONE, &compCode, &reason);
  }

  // A message that is not a command at all.
  MQHOBJ hobj;
  std::string queue = openReplyQueue(&hobj);
  // A message that is not in the admin format still gets a reply, with its own reason.
  send("hello", queue, MQPMO_NO_SYNCPOINT, "MQSTR   ");
  std::vector<Reply> got = replies(hobj);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].reason, 3023);
}

TEST_F(CommandServerTest, ARequestUnderSyncpointIsAnsweredAtItsCommit) {
  MQHOBJ hobj;
  std::string queue = openReplyQueue(&hobj);
  std::string body = Request(kInquireQNames).string(kQName, "SYSTEM.*").bytes();
  // Under syncpoint the request is not yet visible to the server, so no reply has been made.
  send(body, queue, MQPMO_SYNCPOINT);
  EXPECT_TRUE(replies(hobj).empty());
  Outcome done;
  // After the backout the request is gone and is never answered.
  MQBACK(hconn_, &done.compCode, &done.reason);
  ASSERT_EQ(done, kOk);
  EXPECT_TRUE(replies(hobj).empty());

  // With MQRO_PASS_CORREL_ID the reply carries the request's own correlation id instead of its
  // message id.
  send(body, queue, MQPMO_SYNCPOINT, "MQADMIN ", MQRO_PASS_CORREL_ID, "MY.CORREL");
  EXPECT_TRUE(replies(hobj).empty());
  MQCMIT(hconn_, &done.compCode, &done.reason);
  ASSERT_EQ(done, kOk);
  std::vector<Reply> got = replies(hobj);
  ASSERT_EQ(got.size(), 1u);
  // SYSTEM.* matches the two SYSTEM queues.
  EXPECT_EQ(got[0].names.size(), 2u) << ::testing::PrintToString(got[0].names);
  // "MY.CORREL" is 9 bytes, so the 24-byte field holds it followed by 15 zero bytes.
  EXPECT_EQ(got[0].correlId, std::string("MY.CORREL") + std::string(15, '\0'));
}

TEST_F(CommandServerTest, ARequestWithoutAReplyQueueStaysOnTheCommandQueue) {
  // When the reply-to queue does not exist, the request is not answered and stays committed on the
  // command queue.
  send(Request(kInquireQNames).string(kQName, "*").bytes(), "NO.SUCH.REPLY.QUEUE");
  EXPECT_EQ(committedData("SYSTEM.ADMIN.COMMAND.QUEUE").size(), 1u);
}

TEST_F(CommandServerTest, ATemporaryQueueGoesWithItsCloseItsDisconnectAndItsProcess) {
  MQHOBJ hobj;
  // closed goes away when it is closed.
  std::string closed = openReplyQueue(&hobj);
  MQLONG compCode, reason;
  MQCLOSE(hconn_, &hobj, MQCO_NONE, &compCode, &reason);
  // disconnected is still open when the connection ends, and connect() then makes a new
  // connection.
  std::string disconnected = openReplyQueue(&hobj);
  MQDISC(&hconn_, &compCode, &reason);
  ASSERT_EQ(compCode, MQCC_OK);
  connect();

  // A requester killed after its request, before it read the reply.
  int channel[2];
  ASSERT_EQ(::pipe(channel), 0);
  pid_t child = ::fork();
  if (child == 0) {
    // After the fork the child must not use the parent's connection, so the handle is marked
    // unusable and connect() makes a new one.
    hconn_ = MQHC_UNUSABLE_HCONN;
    connect();
    MQHOBJ reply;
    std::string queue = openReplyQueue(&reply);
    // The child's request has its reply sent to the child's own temporary queue. The child passes
    // that queue's name through the pipe and then waits until killed, never reading the reply.
    send(Request(kInquireQNames).string(kQName, "*").bytes(), queue);
    (void)!::write(channel[1], queue.data(), queue.size());
    ::pause();
    ::_exit(0);
  }
  ::close(channel[1]);
  // 48 bytes, the length of an object name.
  char name[48];
  ssize_t length = ::read(channel[0], name, sizeof name);
  ::close(channel[0]);
  // The parent has closed its write end, so read returns 0 if the child ends without writing. The
  // child is then killed so that no paused process is left.
  if (length <= 0) ::kill(child, SIGKILL);
  ASSERT_GT(length, 0);
  // The name the child sent is taken as read, without trimming.
  std::string killed(name, length);
  // Its queue holds the reply until the death is noticed.
  EXPECT_EQ(committedData(killed).size(), 1u);
  ::kill(child, SIGKILL);
  // The killed child is reaped before its queue is checked.
  int status = 0;
  ::waitpid(child, &status, 0);

  // The next connect notices; the lqm command's listing does too.
  MQDISC(&hconn_, &compCode, &reason);
  // It is the new connect that notices the dead process and removes its queue.
  connect();
  std::vector<std::string> listed = queueNames("*");
  CommandResult command = runLqm({"queues"});
  // None of the three temporary queues may appear in the PCF listing or in the output of lqm
  // queues.
  for (const std::string& gone : {closed, disconnected, killed}) {
    EXPECT_EQ(std::count(listed.begin(), listed.end(), gone), 0) << gone;
    EXPECT_EQ(command.out.find(gone), std::string::npos) << gone;
  }
  // All three requests were taken off the command queue.
  EXPECT_TRUE(committedData("SYSTEM.ADMIN.COMMAND.QUEUE").empty());
}

}  // namespace
}  // namespace lqm::test
