// The argument parser over token lists in both modes. The first byte chooses
// the mode; mode 2 takes the rest as NUL-separated program arguments, mode 1
// as a text to tokenize.
#include <cstdint>
#include <string>
#include <vector>

#include "base/x_argument_parser.h"
#include "base/x_exception.h"

namespace {

// A name that getValue rejects throws, and is caught here so the remaining names are still looked
// up; an exception from getValues or isPresent ends lookUp instead.
void lookUp(X_ArgumentParser& parser) {
  for (const char* name : {"-l", "-d", "-pf", "-qm", "-s", "-sc", "-q", "-?",
                           "ServerConnChannel", "MaxConnections", "channelparameters:"}) {
    try {
      std::string value;
      parser.getValue(name, value);
    } catch (const X_Exception&) {
    }
    std::vector<std::string> values;
    parser.getValues(name, values);
    parser.isPresent(name);
  }
  std::vector<std::string> stray;
  parser.getStrayNames(&stray);
  parser.hasStrayNames();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // An even first byte gives mode 2, where the rest is treated as program arguments; an odd byte
  // gives mode 1, where it is treated as text to tokenize.
  const bool commandLine = data[0] % 2 == 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);

  X_ArgumentParser parser(commandLine ? 2 : 1, '#');
  try {
    if (commandLine) {
      // The fixed first entry stands as the program name; the NUL split then adds the pieces, so
      // "a\0b" gives {"dazudezuviv", "a", "b"}.
      std::vector<std::string> arguments{"dazudezuviv"};
      size_t start = 0;
      for (size_t end; (end = rest.find('\0', start)) != std::string::npos; start = end + 1) {
        arguments.push_back(rest.substr(start, end - start));
      }
      arguments.push_back(rest.substr(start));
      std::vector<const char*> argv;
      // The pointers stay valid only while arguments lives, which covers the load call.
      for (const std::string& argument : arguments) argv.push_back(argument.c_str());
      parser.loadFromMainArguments(static_cast<int>(argv.size()), argv.data());
    } else {
      parser.loadFromString(rest);
    }
    // lookUp runs even when loading throws, probing a parser that is only partly filled.
    parser.setNameValuePairs(true, true);
  } catch (const X_Exception&) {
  }
  try {
    lookUp(parser);
  } catch (const X_Exception&) {
  }
  return 0;
}
