/*
 * Formats the current time as UTC through gmtime_r and strftime.
 */
#include "utc_time.h"

#include <time.h>

std::string utcNow() {
  const time_t now = time(nullptr);
  struct tm utc;
  gmtime_r(&now, &utc);
  char text[32];
  strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}
