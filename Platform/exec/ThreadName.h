#pragma once

#include <QByteArray>
#include <QStringView>

namespace platform {

// The name a queue's threads carry in the system's thread lists (/proc/<pid>/task/*/comm):
// the label's last dot-separated part without a "-qos" ending, cut to the 15 bytes Linux keeps.
QByteArray threadNameFor(QStringView label);

// Names the calling thread; a thread already named for this label is left alone.
void nameCurrentThread(QStringView label);

}  // namespace platform
