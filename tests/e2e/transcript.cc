/*
 * Turns transcript text into a list of steps. Lines hands out the text one line at a time.
 * parseTranscript picks the step kind from each line's prefix; for file, run and queue steps it
 * lets takeUntil collect the following lines up to the closing one. Blank and '#' lines are
 * skipped only between steps, not inside blocks.
 */
#include "transcript.h"

#include <sstream>
#include <stdexcept>

namespace {

class Lines {
 public:
  explicit Lines(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
  }
  bool done() const { return next_ >= lines_.size(); }
  // Zero-based index of the next line, which is also the one-based number of the line just taken.
  int number() const { return static_cast<int>(next_); }
  const std::string& take() { return lines_.at(next_++); }

  // The lines up to (not including) the first that is `terminator`, or that
  // starts with it when it ends with a blank.
  std::vector<std::string> takeUntil(const std::string& terminator, std::string& last) {
    // 'exit ' ends in a blank, so it matches by prefix and its line carries the status; 'end' must
    // match the whole line.
    const bool prefix = terminator.back() == ' ';
    std::vector<std::string> block;
    while (!done()) {
      const std::string& line = take();
      if (prefix ? line.rfind(terminator, 0) == 0 : line == terminator) {
        last = line;
        return block;
      }
      block.push_back(line);
    }
    throw std::runtime_error("transcript: missing '" + terminator + "' after line " +
                             std::to_string(number()));
  }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

// Empty when nothing follows the prefix, so a bare '$ ' gives an empty command.
std::string after(const std::string& line, size_t prefixLength) {
  return line.size() > prefixLength ? line.substr(prefixLength) : std::string();
}

}  // namespace

std::vector<TranscriptStep> parseTranscript(const std::string& text) {
  std::vector<TranscriptStep> steps;
  Lines lines(text);
  std::string last;
  while (!lines.done()) {
    const int lineNumber = lines.number() + 1;
    const std::string line = lines.take();
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("$ ", 0) == 0) {
      steps.push_back(ShellStep{after(line, 2), false});
    } else if (line.rfind("& ", 0) == 0) {
      steps.push_back(ShellStep{after(line, 2), true});
    } else if (line.rfind("file ", 0) == 0) {
      std::string content;
      for (const std::string& l : lines.takeUntil("end", last)) content += l + "\n";
      steps.push_back(FileStep{after(line, 5), content});
    } else if (line.rfind("> ", 0) == 0) {
      RunStep run{after(line, 2), lines.takeUntil("exit ", last), 0, lineNumber};
      // last holds the 'exit N' line found above, so 'exit 1' gives status 1; a status that is not
      // a number makes stoi throw.
      run.expectedStatus = std::stoi(after(last, 5));
      steps.push_back(run);
    } else if (line.rfind("queue ", 0) == 0) {
      steps.push_back(QueueStep{after(line, 6), lines.takeUntil("end", last), false, lineNumber});
    } else if (line.rfind("absent ", 0) == 0) {
      steps.push_back(QueueStep{after(line, 7), {}, true, lineNumber});
    } else {
      throw std::runtime_error("transcript: cannot read line " + std::to_string(lineNumber) + ": " +
                               line);
    }
  }
  return steps;
}
