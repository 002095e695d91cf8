// An end-to-end case written as a transcript: lqm commands that prepare the
// data root, files the run reads, runs of the program with their whole
// expected standard output and exit status, and the queue contents expected
// afterwards.
//
//   # free text
//   $ lqm define KELDRIN.MODEL.QUEUE --model     a shell command that must succeed
//   & lqm hold KELDRIN.CH1                       started in the background; waits for "held"
//   file params.txt                              a file, up to the line "end"
//   ...
//   end
//   > dazudezuviv -l -pf params.txt              a run: its output lines, then "exit N"
//   ...
//   exit 1
//   queue KELDRIN.CH1                            messages in queue order as correlId|data,
//   BCH1|B,5,0,20,0,1,0,0,0,0,c:,x,,             up to "end"
//   end
//   absent KELDRIN.CH2                           the queue must not exist
//
// Lines are compared exactly, trailing blanks included.
#pragma once

#include <string>
#include <variant>
#include <vector>

struct ShellStep {
  std::string command;
  bool background = false;
};

struct FileStep {
  std::string name;
  std::string content;
};

struct RunStep {
  std::string command;
  std::vector<std::string> expectedOutput;
  int expectedStatus = 0;
  int line = 0;
};

struct QueueStep {
  std::string queue;
  std::vector<std::string> expectedMessages;
  bool absent = false;
  int line = 0;
};

using TranscriptStep = std::variant<ShellStep, FileStep, RunStep, QueueStep>;

// Throws std::runtime_error naming the line of a malformed transcript.
std::vector<TranscriptStep> parseTranscript(const std::string& text);
