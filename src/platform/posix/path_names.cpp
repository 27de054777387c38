/*
 * Short and long path names and file versions are always empty here.
 */
#include "platform/path_names.h"

namespace tavrix {

std::string ShortPathName(const std::string&) { return {}; }

std::string LongPathName(const std::string&) { return {}; }

std::string FileVersion(const std::string&) { return {}; }

}  // namespace tavrix
