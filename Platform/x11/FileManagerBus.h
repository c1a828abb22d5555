#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform::x11 {

// The desktop's file manager interface on the session bus (org.freedesktop.FileManager1), asked
// to show items for one chosen file manager only: when the name's running owner is that file
// manager's process, or, with no owner, when the bus would start that file manager's program.
// Any other file manager may hold the name, and must not be reached in the chosen one's stead.
// Every call is asynchronous and bounded: a bus or owner that does not answer never holds up
// the caller. [main]
class FileManagerBus {
public:
    // Who a file manager is: the bundle identifier of a process, and of a program (an
    // executable's canonical path).
    struct Identities {
        std::function<QString(qint32 pid)> ofProcess;
        std::function<QString(const QString& executable)> ofProgram;
    };

    static constexpr int kBusQueryTimeoutMs = 1000;
    // A running file manager shows items at once: one that has not answered by then is hung, and
    // the folder opens instead. Started by the bus, it has its start-up to go through first.
    static constexpr int kShowItemsTimeoutMs = 3000;
    static constexpr int kShowItemsOnActivationTimeoutMs = 25000;

    // Asks the file manager `bundleIdentifier` to show `urls` selected; `otherwise` runs on the
    // main thread when the interface is not that file manager's, or it refuses or does not answer.
    static void showItems(QDBusConnection bus, const QString& bundleIdentifier, const QList<QUrl>& urls,
                          Identities identities, std::function<void()> otherwise);

    // The canonical path of the program the session bus starts for `service`: the Exec of the
    // first service file naming it in the bus's standard folders (the runtime folder's, then
    // $XDG_DATA_HOME's, then each of $XDG_DATA_DIRS's); none when no file names it or its
    // program is not installed.
    static std::optional<QString> activatedProgram(const QString& service);
};

}  // namespace platform::x11
