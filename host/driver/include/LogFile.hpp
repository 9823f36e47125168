// The log file: every entry of the host's log in order, then summaries
// (alerts, report lines, debug text, beeps, shell calls, undo and redo
// steps, registered menus and palettes).
#pragma once

#include <string>

#include "HeadlessHost.hpp"

namespace driver {

std::string WriteLog(headless::Host& host);

}  // namespace driver
