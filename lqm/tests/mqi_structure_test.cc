// The interface's structures: every version is read and written only as far
// as it reaches, a wrong header answers the structure's reason, and a
// missing structure or buffer fails without a crash.
#include <functional>
#include <string>
#include <vector>

#include "mqi_test_support.h"

namespace lqm::test {
namespace {

// Defines queue "Q" before each test, so every open in these tests finds it.
class MqiStructureTest : public MqiTest {
 protected:
  void SetUp() override {
    MqiTest::SetUp();
    defineQueue("Q");
  }
};

// The order must match the names array in describe(), which indexes it by the enumerator's integer
// value.
enum class Kind { kCno, kOd, kMd, kGmo, kPmo };

// One structure kind, the value written into its Version field, and the buffer length it is handed
// in. The last case of each kind is a version above the highest, with 32 bytes past the last known
// length, so those bytes must stay as Guarded filled them.
struct VersionCase {
  Kind kind;
  MQLONG version;
  size_t length;
};

// Builds the trace label by casting the kind to an index, e.g. {kGmo, 3, ...} gives "MQGMO version
// 3".
std::string describe(const VersionCase& c) {
  const char* names[] = {"MQCNO", "MQOD", "MQMD", "MQGMO", "MQPMO"};
  return std::string(names[static_cast<int>(c.kind)]) + " version " + std::to_string(c.version);
}

// A connect, open, put and get, each with the structure of the case in the
// place of its default (of the highest version otherwise): all succeed, and
// nothing past the structure's known part is touched.
TEST_F(MqiStructureTest, EveryVersionWorksAndNothingPastItIsTouched) {
  // One case for every version of each structure plus one above the highest; the MQCNO lengths
  // from version 3 on are written as literal byte counts.
  const std::vector<VersionCase> cases = {
      {Kind::kCno, 1, MQCNO_LENGTH_1},
      {Kind::kCno, 2, MQCNO_LENGTH_2},
      {Kind::kCno, 3, 152},
      {Kind::kCno, 4, 168},
      {Kind::kCno, 5, 200},
      {Kind::kCno, 6, 224},
      {Kind::kCno, 9, 400},
      {Kind::kOd, 1, MQOD_LENGTH_1},
      {Kind::kOd, 2, MQOD_LENGTH_2},
      {Kind::kOd, 3, MQOD_LENGTH_3},
      {Kind::kOd, 4, MQOD_LENGTH_4},
      {Kind::kOd, 5, MQOD_LENGTH_4 + 32},
      {Kind::kMd, 1, MQMD_LENGTH_1},
      {Kind::kMd, 2, MQMD_LENGTH_2},
      {Kind::kMd, 3, MQMD_LENGTH_2 + 32},
      {Kind::kGmo, 1, MQGMO_LENGTH_1},
      {Kind::kGmo, 2, MQGMO_LENGTH_2},
      {Kind::kGmo, 3, MQGMO_LENGTH_3},
      {Kind::kGmo, 4, MQGMO_LENGTH_4},
      {Kind::kGmo, 5, MQGMO_LENGTH_4 + 32},
      {Kind::kPmo, 1, MQPMO_LENGTH_1},
      {Kind::kPmo, 2, MQPMO_LENGTH_2},
      {Kind::kPmo, 3, MQPMO_LENGTH_3},
      {Kind::kPmo, 4, MQPMO_LENGTH_3 + 32},
  };
  // Each case runs a whole connect, open, put, get, close and disconnect, so every structure kind
  // is passed to the call that reads it, with only the case's structure varied.
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(describe(c));
    MQCNO cnoDefault = MQCNO_DEFAULT;
    cnoDefault.Options = MQCNO_HANDLE_SHARE_BLOCK;
    MQOD odDefault = MQOD_DEFAULT;
    // The structures not under test run at their highest version, as the test's comment says.
    odDefault.Version = MQOD_CURRENT_VERSION;
    std::memcpy(odDefault.ObjectName, "Q", 1);
    MQMD mdDefault = MQMD_DEFAULT;
    mdDefault.Version = MQMD_CURRENT_VERSION;
    // A string format on the put, so the get's descriptor can be checked for MQFMT_STRING.
    std::memcpy(mdDefault.Format, MQFMT_STRING, MQ_FORMAT_LENGTH);
    MQGMO gmoDefault = MQGMO_DEFAULT;
    gmoDefault.Version = MQGMO_CURRENT_VERSION;
    MQPMO pmoDefault = MQPMO_DEFAULT;
    pmoDefault.Version = MQPMO_CURRENT_VERSION;

    // Guarded copies at most sizeof(MQCNO) bytes of the default and then writes the version at
    // offset 4; unlike the others, an MQCNO not under test falls back to version 1 and
    // MQCNO_LENGTH_1.
    Guarded cno(cnoDefault, c.kind == Kind::kCno ? c.version : 1,
                c.kind == Kind::kCno ? c.length : MQCNO_LENGTH_1);
    Guarded od(odDefault, c.kind == Kind::kOd ? c.version : MQOD_CURRENT_VERSION,
               c.kind == Kind::kOd ? c.length : MQOD_LENGTH_4);
    // The put and the get each get their own descriptor buffer, so each one's guard bytes are
    // checked apart and the MsgId the put returns can be compared with the one the get returns.
    Guarded putMd(mdDefault, c.kind == Kind::kMd ? c.version : MQMD_CURRENT_VERSION,
                  c.kind == Kind::kMd ? c.length : MQMD_LENGTH_2);
    Guarded getMd(mdDefault, c.kind == Kind::kMd ? c.version : MQMD_CURRENT_VERSION,
                  c.kind == Kind::kMd ? c.length : MQMD_LENGTH_2);
    Guarded gmo(gmoDefault, c.kind == Kind::kGmo ? c.version : MQGMO_CURRENT_VERSION,
                c.kind == Kind::kGmo ? c.length : MQGMO_LENGTH_4);
    Guarded pmo(pmoDefault, c.kind == Kind::kPmo ? c.version : MQPMO_CURRENT_VERSION,
                c.kind == Kind::kPmo ? c.length : MQPMO_LENGTH_3);

    Outcome outcome;
    char name[MQ_Q_MGR_NAME_LENGTH];
    // A blank-filled name, which must reach the queue manager just as the zeroed names elsewhere
    // do.
    std::memset(name, ' ', sizeof name);
    // The handle goes into hconn_, so if a later assertion stops the loop, TearDown still
    // disconnects it.
    MQCONNX(name, cno.get(), &hconn_, &outcome.compCode, &outcome.reason);
    ASSERT_EQ(outcome, kOk);
    MQHOBJ hobj = MQHO_UNUSABLE_HOBJ;
    MQOPEN(hconn_, od.get(), MQOO_INPUT_SHARED | MQOO_OUTPUT, &hobj, &outcome.compCode,
           &outcome.reason);
    ASSERT_EQ(outcome, kOk);
    char data[] = "payload";
    // Seven bytes: the data without its terminating NUL.
    MQPUT(hconn_, hobj, putMd.get(), pmo.get(), 7, data, &outcome.compCode, &outcome.reason);
    ASSERT_EQ(outcome, kOk);
    char buffer[16];
    MQLONG length = 0;
    MQGET(hconn_, hobj, getMd.get(), gmo.get(), sizeof buffer, buffer, &length, &outcome.compCode,
          &outcome.reason);
    ASSERT_EQ(outcome, kOk);
    EXPECT_EQ(std::string(buffer, length), "payload");
    // The array overload of field() takes the whole Format field, blanks included.
    EXPECT_EQ(field(getMd.as<MQMD>().Format), MQFMT_STRING);
    // MsgId is part of version 1, so in every case the put's output id must be the one the get
    // reads back.
    EXPECT_EQ(std::memcmp(getMd.as<MQMD>().MsgId, putMd.as<MQMD>().MsgId, MQ_MSG_ID_LENGTH), 0);
    MQCLOSE(hconn_, &hobj, MQCO_NONE, &outcome.compCode, &outcome.reason);
    ASSERT_EQ(outcome, kOk);
    MQDISC(&hconn_, &outcome.compCode, &outcome.reason);
    ASSERT_EQ(outcome, kOk);

    // After the disconnect, every buffer's bytes past its known part must still hold the pattern,
    // including those of the structures at their default versions.
    for (Guarded* structure : {&cno, &od, &putMd, &getMd, &gmo, &pmo}) {
      EXPECT_TRUE(structure->untouched());
    }
  }
}

// A get overwrites every field of the caller's descriptor version with the
// message's, or with the default for what lqm does not keep.
TEST_F(MqiStructureTest, AGetOverwritesTheWholeDescriptorOfItsVersion) {
  connect();
  MQHOBJ hobj = open("Q", MQOO_INPUT_SHARED | MQOO_BROWSE | MQOO_OUTPUT);
  // A persistent message with a correlation id gives the get values that differ from the defaults
  // to write.
  MQMD sent = MQMD_DEFAULT;
  sent.Persistence = MQPER_PERSISTENT;
  ASSERT_EQ(put(hobj, "data", "CORREL", MQPMO_NO_SYNCPOINT, &sent), kOk);

  for (MQLONG version : {MQMD_VERSION_1, MQMD_VERSION_2}) {
    SCOPED_TRACE(version);
    MQMD md;
    // Every byte starts as 'x', so any field the get leaves unwritten makes the memcmp below fail.
    std::memset(&md, 'x', sizeof md);
    std::memcpy(md.StrucId, MQMD_STRUC_ID, 4);
    md.Version = version;
    std::memset(md.MsgId, 0, sizeof md.MsgId);
    std::memset(md.CorrelId, 0, sizeof md.CorrelId);
    // A browse leaves the message on the queue, and BROWSE_FIRST starts again from the top, so
    // both versions read the same message.
    ASSERT_EQ(get(hobj, MQGMO_BROWSE_FIRST, 16, nullptr, nullptr, &md), kOk);

    MQMD expected = MQMD_DEFAULT;
    expected.Version = version;
    // Built from the defaults, then overwritten with what the message carries; Priority is
    // expected as 0.
    expected.Priority = 0;
    expected.Persistence = MQPER_PERSISTENT;
    std::memcpy(expected.Format, MQFMT_STRING, MQ_FORMAT_LENGTH);
    std::memcpy(expected.MsgId, sent.MsgId, MQ_MSG_ID_LENGTH);
    std::memcpy(expected.CorrelId, "CORREL", 6);
    // sizeof on the array reference blanks each field over its full length.
    auto blank = [](auto& text) { std::memset(text, ' ', sizeof text); };
    blank(expected.ReplyToQ);
    blank(expected.ReplyToQMgr);
    blank(expected.UserIdentifier);
    blank(expected.ApplIdentityData);
    blank(expected.PutApplName);
    blank(expected.PutDate);
    blank(expected.PutTime);
    blank(expected.ApplOriginData);
    // Only the part of the caller's version is compared; e.g. for version 1, MQMD_LENGTH_1 bytes.
    size_t length = version == MQMD_VERSION_1 ? MQMD_LENGTH_1 : MQMD_LENGTH_2;
    EXPECT_EQ(std::memcmp(&md, &expected, length), 0);
    // For version 1, every byte from MQMD_LENGTH_1 to the end of the MQMD must still be 'x', so
    // the get wrote nothing of version 2.
    if (version == MQMD_VERSION_1) {
      EXPECT_EQ(std::string(reinterpret_cast<char*>(&md) + length, sizeof md - length),
                std::string(sizeof md - length, 'x'));
    }
  }
}

enum class Fault { kStrucId, kVersionZero, kNegativeVersion, kMissing };

// A wrong StrucId, a version below 1 or no structure at all: the call fails
// with the reason of that structure, and does nothing.
TEST_F(MqiStructureTest, AWrongHeaderAnswersTheStructuresReason) {
  connect();
  MQHOBJ hobj = open("Q", MQOO_INPUT_SHARED | MQOO_OUTPUT);
  ASSERT_EQ(put(hobj, "kept"), kOk);

  // Each call with the structure under test spoiled by `fault`.
  using Call = std::function<Outcome(Fault)>;
  // kMissing returns null before anything is touched; kStrucId writes "XX  " over the first four
  // bytes and leaves the version as it is; the other faults write 0 or -1 into the version at
  // offset 4, just after the StrucId.
  auto spoil = [](void* structure, Fault fault) -> void* {
    if (fault == Fault::kMissing) return nullptr;
    if (fault == Fault::kStrucId) std::memcpy(structure, "XX  ", 4);
    MQLONG version = fault == Fault::kVersionZero ? 0 : fault == Fault::kNegativeVersion ? -1 : 1;
    if (fault != Fault::kStrucId) std::memcpy(static_cast<char*>(structure) + 4, &version, 4);
    return structure;
  };
  struct Case {
    const char* name;
    MQLONG reason;
    Call call;
  };
  // Six calls, each tried with all four faults below, 24 checks in all.
  const std::vector<Case> cases = {
      {"MQCONNX MQCNO", MQRC_CNO_ERROR,
       [&](Fault fault) {
         MQCNO cno = MQCNO_DEFAULT;
         // The handle starts at 12345, so the check below shows that the failing connect overwrote
         // it with the unusable value.
         MQHCONN other = 12345;
         Outcome outcome;
         char name[48] = {};
         MQCONNX(name, spoil(&cno, fault), &other, &outcome.compCode, &outcome.reason);
         EXPECT_EQ(other, MQHC_UNUSABLE_HCONN);
         return outcome;
       }},
      {"MQOPEN MQOD", MQRC_OD_ERROR,
       [&](Fault fault) {
         MQOD od = MQOD_DEFAULT;
         std::memcpy(od.ObjectName, "Q", 1);
         // The same for the object handle: a failing open must still set it to MQHO_UNUSABLE_HOBJ.
         MQHOBJ other = 12345;
         Outcome outcome;
         MQOPEN(hconn_, spoil(&od, fault), MQOO_OUTPUT, &other, &outcome.compCode, &outcome.reason);
         EXPECT_EQ(other, MQHO_UNUSABLE_HOBJ);
         return outcome;
       }},
      {"MQPUT MQMD", MQRC_MD_ERROR,
       [&](Fault fault) {
         MQMD md = MQMD_DEFAULT;
         MQPMO pmo = MQPMO_DEFAULT;
         Outcome outcome;
         char data[] = "new";
         // A put that fails must add nothing, which the check on "kept" at the end bears out.
         MQPUT(hconn_, hobj, spoil(&md, fault), &pmo, 3, data, &outcome.compCode, &outcome.reason);
         return outcome;
       }},
      {"MQPUT MQPMO", MQRC_PMO_ERROR,
       [&](Fault fault) {
         MQMD md = MQMD_DEFAULT;
         MQPMO pmo = MQPMO_DEFAULT;
         Outcome outcome;
         char data[] = "new";
         MQPUT(hconn_, hobj, &md, spoil(&pmo, fault), 3, data, &outcome.compCode, &outcome.reason);
         return outcome;
       }},
      {"MQGET MQMD", MQRC_MD_ERROR,
       [&](Fault fault) {
         MQMD md = MQMD_DEFAULT;
         MQGMO gmo = MQGMO_DEFAULT;
         char buffer[8];
         MQLONG length;
         Outcome outcome;
         // A get that fails must not remove "kept".
         MQGET(hconn_, hobj, spoil(&md, fault), &gmo, sizeof buffer, buffer, &length,
               &outcome.compCode, &outcome.reason);
         return outcome;
       }},
      {"MQGET MQGMO", MQRC_GMO_ERROR,
       [&](Fault fault) {
         MQMD md = MQMD_DEFAULT;
         MQGMO gmo = MQGMO_DEFAULT;
         char buffer[8];
         MQLONG length;
         Outcome outcome;
         MQGET(hconn_, hobj, &md, spoil(&gmo, fault), sizeof buffer, buffer, &length,
               &outcome.compCode, &outcome.reason);
         return outcome;
       }},
  };
  for (const Case& c : cases) {
    for (Fault fault :
         {Fault::kStrucId, Fault::kVersionZero, Fault::kNegativeVersion, Fault::kMissing}) {
      // The fault is shown as its enumerator's number: 0 for kStrucId up to 3 for kMissing.
      SCOPED_TRACE(std::string(c.name) + " fault " + std::to_string(static_cast<int>(fault)));
      EXPECT_EQ(c.call(fault), failed(c.reason));
    }
  }
  // Only the first message remains: no spoiled put added a message and no spoiled get removed one.
  EXPECT_EQ(committedData("Q"), std::vector<std::string>{"kept"});
}

// Pointers that are missing or lengths that are wrong, where the call needs
// them: a failure reason, never a crash.
TEST_F(MqiStructureTest, MissingPointersAndBadLengthsFailWithoutACrash) {
  connect();
  // MQOO_INQUIRE is needed for the MQINQ cases.
  MQHOBJ hobj = open("Q", MQOO_INPUT_SHARED | MQOO_OUTPUT | MQOO_INQUIRE);
  ASSERT_EQ(put(hobj, "kept"), kOk);
  MQMD md = MQMD_DEFAULT;
  MQGMO gmo = MQGMO_DEFAULT;
  MQPMO pmo = MQPMO_DEFAULT;
  MQOD od = MQOD_DEFAULT;
  std::memcpy(od.ObjectName, "Q", 1);
  char buffer[8];
  MQLONG length;
  // A valid selector, so in each MQINQ case only the argument the case names is wrong.
  MQLONG selector = MQIA_CURRENT_Q_DEPTH;
  MQLONG depth;
  struct Case {
    const char* name;
    MQLONG reason;
    // The call takes the outcome pointers as arguments, so the same case can run both with and
    // without them.
    std::function<void(PMQLONG, PMQLONG)> call;
  };
  const std::vector<Case> cases = {
      {"MQCONN without a name", MQRC_Q_MGR_NAME_ERROR,
       [&](PMQLONG cc, PMQLONG rc) {
         MQHCONN other;
         MQCONN(nullptr, &other, cc, rc);
       }},
      {"MQCONN without a handle", MQRC_HCONN_ERROR,
       [&](PMQLONG cc, PMQLONG rc) {
         char name[48] = {};
         MQCONN(name, nullptr, cc, rc);
       }},
      {"MQDISC without a handle", MQRC_HCONN_ERROR,
       [&](PMQLONG cc, PMQLONG rc) { MQDISC(nullptr, cc, rc); }},
      {"MQOPEN without a handle", MQRC_HOBJ_ERROR,
       [&](PMQLONG cc, PMQLONG rc) { MQOPEN(hconn_, &od, MQOO_OUTPUT, nullptr, cc, rc); }},
      {"MQCLOSE without a handle", MQRC_HOBJ_ERROR,
       [&](PMQLONG cc, PMQLONG rc) { MQCLOSE(hconn_, nullptr, MQCO_NONE, cc, rc); }},
      {"MQPUT without a buffer", MQRC_BUFFER_ERROR,
       [&](PMQLONG cc, PMQLONG rc) { MQPUT(hconn_, hobj, &md, &pmo, 4, nullptr, cc, rc); }},
      {"MQPUT with a negative length", MQRC_BUFFER_LENGTH_ERROR,
       [&](PMQLONG cc, PMQLONG rc) { MQPUT(hconn_, hobj, &md, &pmo, -1, buffer, cc, rc); }},
      {"MQGET without a buffer", MQRC_BUFFER_ERROR,
       [&](PMQLONG cc, PMQLONG rc) {
         MQGET(hconn_, hobj, &md, &gmo, 8, nullptr, &length, cc, rc);
       }},
      {"MQGET with a negative length", MQRC_BUFFER_LENGTH_ERROR,
       [&](PMQLONG cc, PMQLONG rc) {
         MQGET(hconn_, hobj, &md, &gmo, -1, buffer, &length, cc, rc);
       }},
      {"MQGET without a data length", MQRC_DATA_LENGTH_ERROR,
       [&](PMQLONG cc, PMQLONG rc) {
         MQGET(hconn_, hobj, &md, &gmo, sizeof buffer, buffer, nullptr, cc, rc);
       }},
      {"MQINQ without selectors", MQRC_SELECTOR_ERROR,
       [&](PMQLONG cc, PMQLONG rc) {
         MQINQ(hconn_, hobj, 1, nullptr, 1, &depth, 0, nullptr, cc, rc);
       }},
      {"MQINQ with a negative selector count", MQRC_SELECTOR_COUNT_ERROR,
       [&](PMQLONG cc, PMQLONG rc) {
         MQINQ(hconn_, hobj, -1, &selector, 1, &depth, 0, nullptr, cc, rc);
       }},
      {"MQINQ without integer attributes", MQRC_INT_ATTRS_ARRAY_ERROR,
       [&](PMQLONG cc, PMQLONG rc) {
         MQINQ(hconn_, hobj, 1, &selector, 1, nullptr, 0, nullptr, cc, rc);
       }},
      {"MQINQ with a negative integer count", MQRC_INT_ATTR_COUNT_ERROR,
       [&](PMQLONG cc, PMQLONG rc) {
         MQINQ(hconn_, hobj, 1, &selector, -1, &depth, 0, nullptr, cc, rc);
       }},
      {"MQINQ without character attributes", MQRC_CHAR_ATTRS_ERROR,
       [&](PMQLONG cc, PMQLONG rc) {
         // A character length of 48 together with a null buffer.
         MQINQ(hconn_, hobj, 1, &selector, 1, &depth, 48, nullptr, cc, rc);
       }},
      {"MQINQ with a negative character length", MQRC_CHAR_ATTR_LENGTH_ERROR,
       [&](PMQLONG cc, PMQLONG rc) {
         MQINQ(hconn_, hobj, 1, &selector, 1, &depth, -1, buffer, cc, rc);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome outcome;
    // Each case runs twice; the second run passes null for both outcome pointers, and the test
    // only needs it to return.
    c.call(&outcome.compCode, &outcome.reason);
    EXPECT_EQ(outcome, failed(c.reason));
    // Without places for the outcome, the call still returns.
    c.call(nullptr, nullptr);
  }
  // None of the failing puts or gets changed the queue.
  EXPECT_EQ(committedData("Q"), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace lqm::test
