// Hands an address to the desktop's opener (xdg-open), which shows it in the
// user's browser. Only whether the opener started is known here: whether a
// browser really came up is for the caller to judge.
#pragma once

#include <string>

namespace vantor {

// Starts the opener with the address as its one argument, no shell in
// between; the opener is reaped in the background. False when it cannot start.
bool LaunchBrowser(const std::string& url);

}  // namespace vantor
