#pragma once

// "dazudezuviv v" and the version that CMakeLists.txt gives the project.
extern const char kBanner[];

void printUsage();
