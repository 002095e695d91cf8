/*
 * Checks queue and queue manager names, and converts them to and from their file-system form.
 * encodeName keeps [A-Za-z0-9_] and writes every other byte as % followed by two uppercase hex
 * digits. decodeName accepts only text that encodeName could produce, so each name has exactly one
 * encoded form.
 */
#include "name.h"

namespace lqm {
namespace {

bool isPlain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool isValidName(std::string_view name) {
  // The length limit counts bytes.
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (unsigned char c : name) {
    if (!isPlain(c) && c != '.' && c != '/' && c != '%') return false;
  }
  return true;
}

std::string encodeName(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // The worst case is every byte escaped, at three characters each.
  encoded.reserve(name.size() * 3);
  for (unsigned char c : name) {
    if (isPlain(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      // For example, "A.b" encodes to "A%2Eb".
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xF];
    }
  }
  return encoded;
}

std::optional<std::string> decodeName(std::string_view encoded) {
  std::string name;
  for (size_t i = 0; i < encoded.size(); ++i) {
    unsigned char c = encoded[i];
    if (isPlain(c)) {
      name += static_cast<char>(c);
      continue;
    }
    // A '%' needs two more characters after it: "%2" (size 2, i + 2 == 2) is rejected.
    if (c != '%' || i + 2 >= encoded.size()) return std::nullopt;
    int high = hexValue(encoded[i + 1]);
    int low = hexValue(encoded[i + 2]);
    // Lowercase hex digits are rejected, since encodeName writes only uppercase ones.
    if (high < 0 || low < 0) return std::nullopt;
    unsigned char decoded = static_cast<unsigned char>(high * 16 + low);
    if (isPlain(decoded)) return std::nullopt;  // encodeName never escapes these
    name += static_cast<char>(decoded);
    i += 2;
  }
  return name;
}

}  // namespace lqm
