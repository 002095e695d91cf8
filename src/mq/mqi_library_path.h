// Which interface library the program loads: the one that DAZU_MQI_LIBRARY
// names, else lqm's, found beside the running executable (in the build tree
// and in an installed package alike).
#pragma once

#include <string>

std::string mqiLibraryPath();
