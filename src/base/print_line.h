// Every line the program prints goes through printLine: the text, a line end,
// then a flush of standard output.
#pragma once

#include <string_view>

void printLine(std::string_view text);
