#include "base/token_places.h"

#include <algorithm>

int TokenPlaces::lineOf(size_t offset) const {
  const auto later = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
  return static_cast<int>(later - lineStarts.begin()) + 1;
}
