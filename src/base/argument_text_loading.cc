#include "base/argument_text_loading.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "base/ascii.h"
#include "base/x_exception.h"

namespace {

const char kFileLoadLocation[] = "X_ArgumentParser::internalFileLoad";
const char kLoadFromStringLocation[] = "X_ArgumentParser::internalLoadFromString";

struct FileCloser {
  // A failure to close a file that was only read changes nothing.
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Drops comments and normalises white space while the file is read, so the
// raw file is never held in memory as well.
class CommentFilter {
 public:
  // Given `lineStarts`, notes where in the text each line after the first
  // begins; a line feed ends a line.
  CommentFilter(char commentChar, bool commentsEnabled, std::vector<size_t>* lineStarts)
      : commentChar_(commentChar), commentsEnabled_(commentsEnabled), lineStarts_(lineStarts) {}

  void feed(const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      char c = data[i];
      if (c == '\0' && firstNulLine_ == 0) firstNulLine_ = line_;
      if (c == '\n') ++line_;
      if (isWhiteSpace(c)) {
        if (c == '\n' || c == '\r') {
          inComment_ = false;
          atLineStart_ = true;
        }
        c = ' ';
      } else {
        if (commentsEnabled_ && atLineStart_ && c == commentChar_) inComment_ = true;
        atLineStart_ = false;
      }
      if (!inComment_) text_.push_back(c);
      if (lineStarts_ && data[i] == '\n') lineStarts_->push_back(text_.size());
    }
  }

  std::string& text() { return text_; }
  // The line, counted from 1, of the first NUL byte fed; 0 while none was.
  int firstNulLine() const { return firstNulLine_; }

 private:
  char commentChar_;
  bool commentsEnabled_;
  std::vector<size_t>* lineStarts_;
  bool inComment_ = false;
  bool atLineStart_ = true;
  int line_ = 1;
  int firstNulLine_ = 0;
  std::string text_;
};

// A place in the cut text and the place of the file text it was copied from;
// the characters after it up to the next anchor follow it one for one.
struct CutAnchor {
  size_t cutOffset;
  size_t textOffset;
};

size_t textOffsetOf(const std::vector<CutAnchor>& anchors, size_t cutOffset) {
  const auto after =
      std::upper_bound(anchors.begin(), anchors.end(), cutOffset,
                       [](size_t offset, const CutAnchor& a) { return offset < a.cutOffset; });
  if (after == anchors.begin()) return 0;
  const CutAnchor& anchor = *(after - 1);
  return anchor.textOffset + (cutOffset - anchor.cutOffset);
}

std::string readFileText(const std::string& fileName, char commentChar, bool commentsEnabled,
                         std::vector<size_t>* lineStarts, int* nulLine) {
  FileHandle file(std::fopen(fileName.c_str(), "rb"));
  if (!file) {
    raiseCheckFailure("Error: file " + fileName + " could not be opened", kFileLoadLocation);
  }
  CommentFilter filter(commentChar, commentsEnabled, lineStarts);
  char buffer[64 * 1024];
  size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    filter.feed(buffer, count);
    // A parameter file is text. Past a NUL byte a value would be one text
    // in the lines printed and a shorter one wherever it goes as a C string,
    // so the run would not do what it says.
    if (filter.firstNulLine() != 0) {
      if (nulLine) *nulLine = filter.firstNulLine();
      raiseCheckFailure("Error - Parameter file " + fileName +
                            " is not text: it holds a NUL byte on line " +
                            std::to_string(filter.firstNulLine()),
                        kFileLoadLocation);
    }
  }
  // A directory opens like a file here but fails on the first read.
  if (std::ferror(file.get()) || !std::feof(file.get())) {
    raiseCheckFailure("Error - read from " + fileName + " failed", kFileLoadLocation);
  }
  return std::move(filter.text());
}

// keyword, wrapped block, keyword, wrapped block, ...; everything before the
// first keyword is dropped. A last keyword with nothing after it gets no
// block, which the pairing then reports as an incomplete pair.
// Given `anchors`, notes where each keyword and block came from.
std::string cutByKeyword(const std::string& text, const std::string& keyword,
                         const std::string& fileName, std::vector<CutAnchor>* anchors) {
  size_t p = text.find(keyword);
  if (p == std::string::npos) {
    raiseCheckFailure("Error - Parameter file " + fileName + " is empty", kFileLoadLocation);
  }
  const size_t n = keyword.size();
  std::string cut;
  cut.reserve(text.size() + 8);
  while (p != std::string::npos) {
    const size_t q = text.find(keyword, p + 1);
    const size_t blockStart = std::min(p + n, text.size());
    cut += ' ';
    if (anchors) anchors->push_back({cut.size(), p});
    cut += keyword;
    if (q != std::string::npos) {
      cut += kBlockWrappingChar;
      if (anchors) anchors->push_back({cut.size(), blockStart});
      // A keyword that overlaps itself can start again inside the previous
      // occurrence; its block is then empty.
      cut.append(text, blockStart, q > blockStart ? q - blockStart : 0);
      cut += kBlockWrappingChar;
      cut += ' ';
    } else {
      cut += ' ';
      if (blockStart < text.size()) {
        cut += kBlockWrappingChar;
        if (anchors) anchors->push_back({cut.size(), blockStart});
        cut.append(text, blockStart, std::string::npos);
        cut += kBlockWrappingChar;
        cut += ' ';
      }
    }
    p = q;
  }
  return cut;
}

// `base` is the offset of `text` in the text being tokenized.
void splitAtBlanks(std::string_view text, size_t base, std::vector<std::string>& tokens,
                   std::vector<size_t>* starts) {
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = text.find_first_not_of(' ', pos);
    if (start == std::string_view::npos) return;
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    tokens.emplace_back(text.substr(start, end - start));
    if (starts) starts->push_back(base + start);
    pos = end;
  }
}

}  // namespace

void internalFileLoad(const std::string& fileName, const std::optional<std::string>& splitKeyword,
                      char commentChar, bool commentsEnabled, char quoteChar,
                      std::vector<std::string>& tokens, TokenPlaces* places) {
  const std::string text =
      readFileText(fileName, commentChar, commentsEnabled, places ? &places->lineStarts : nullptr,
                   places ? &places->nulLine : nullptr);
  std::vector<size_t>* starts = places ? &places->tokenStarts : nullptr;
  if (!splitKeyword) {
    internalLoadFromString(text, tokens, quoteChar, starts);
    return;
  }
  std::vector<CutAnchor> anchors;
  const std::string cut = cutByKeyword(text, *splitKeyword, fileName, places ? &anchors : nullptr);
  const size_t first = starts ? starts->size() : 0;
  internalLoadFromString(cut, tokens, kBlockWrappingChar, starts);
  if (!starts) return;
  for (size_t i = first; i < starts->size(); ++i) {
    (*starts)[i] = textOffsetOf(anchors, (*starts)[i]);
  }
}

void internalLoadFromString(std::string_view text, std::vector<std::string>& tokens, char quoteChar,
                            std::vector<size_t>* starts) {
  size_t pos = 0;
  while (true) {
    const size_t open = text.find(quoteChar, pos);
    if (open == std::string_view::npos) {
      splitAtBlanks(text.substr(pos), pos, tokens, starts);
      return;
    }
    const size_t close = text.find(quoteChar, open + 1);
    if (close == std::string_view::npos) {
      raiseCheckFailure("Error - incomplete quotes", kLoadFromStringLocation);
    }
    splitAtBlanks(text.substr(pos, open - pos), pos, tokens, starts);
    tokens.emplace_back(text.substr(open + 1, close - open - 1));
    if (starts) starts->push_back(open + 1);
    pos = close + 1;
  }
}
