#pragma once

inline constexpr const char* kBanner = "dazudezuviv v1.0.1";

void printUsage();
