// How the reading of a ChannelDefinition reports what is wrong with it. The
// load stops at the first error (ThrowFirstError); a check collects every
// problem and reads on.
#pragma once

#include <string>
#include <string_view>

#include "base/x_exception.h"

// What a problem is about: the value of `parameter`, its second occurrence
// when `repeated`, or the ChannelDefinition as a whole when `parameter` is
// empty.
struct ProblemPlace {
  std::string_view parameter;
  bool repeated = false;
};

class ChannelProblems {
 public:
  virtual ~ChannelProblems() = default;
  // `error` carries the load's own text (and location, if any).
  virtual void error(const X_Exception& error, const ProblemPlace& place) = 0;
  // What the load accepts silently but is almost surely a mistake.
  virtual void warning(const std::string& text, const ProblemPlace& place) = 0;
  // What the load reads without a word but the queue manager refuses when
  // the load reaches it, so that the load stops there with the queue
  // manager's reason.
  virtual void refused(const std::string& text, const ProblemPlace& place) = 0;
};

// The load's way: the first error ends the run; warnings are not its concern,
// and what the queue manager refuses fails when the load reaches it.
class ThrowFirstError : public ChannelProblems {
 public:
  void error(const X_Exception& error, const ProblemPlace&) override { throw error; }
  void warning(const std::string&, const ProblemPlace&) override {}
  void refused(const std::string&, const ProblemPlace&) override {}
};
