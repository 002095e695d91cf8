// The time now, as keldrin writes it: UTC, to the second, in ISO 8601.
#pragma once

#include <string>

std::string utcNow();
