#pragma once
// The network addresses of the computer's host name, through Winsock.

#include <string>
#include <vector>

namespace tavrix {

// Starts Winsock, looks up the host name and gives every IPv4 address in dotted form. False
// when Winsock does not start or a look-up fails.
bool LookUpHostAddresses(std::vector<std::string>& addresses);

}  // namespace tavrix
