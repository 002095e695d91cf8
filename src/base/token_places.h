// Where the tokens of a parameter file stand in it, so that a report can name
// the line of a problem. Offsets count the characters of the file as its
// comments have been dropped, which is the text the tokens are cut from.
#pragma once

#include <cstddef>
#include <vector>

struct TokenPlaces {
  // One per token, in token order: the offset of its first character.
  std::vector<size_t> tokenStarts;
  // The offsets at which the second, third, ... line of the file begins.
  std::vector<size_t> lineStarts;
  // The line of the first NUL byte when the reading stopped at one, else 0.
  int nulLine = 0;

  // The line, counted from 1, that holds the character at `offset`.
  int lineOf(size_t offset) const;
};
