#pragma once

namespace varomint {

// Makes the window-tracking library's facade hand its log lines to the debug log
// (forwardLibraryLogLine), the level given as its text. Replaces any earlier handler. The
// library writes lines only while its own switch (Logger::setEnabled) is on.
void installLibraryLogForwarding();

}  // namespace varomint
