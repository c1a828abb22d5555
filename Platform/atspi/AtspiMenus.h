#pragma once

#include "Platform/atspi/AtspiClient.h"
#include "Platform/atspi/AtspiNode.h"
#include "Platform/atspi/AtspiObject.h"
#include "Platform/ax/AXElement.h"
#include "Platform/ax/AXError.h"
#include "Platform/ax/AXValue.h"
#include "Platform/core/Types.h"

#include <QHash>
#include <QString>

#include <expected>
#include <memory>
#include <mutex>
#include <optional>

namespace platform::atspi {

// An application's menu bar read through AT-SPI, answered as accessibility elements: the
// application's "AXMenuBar", whose "AXChildren" are the menu-bar items, each holding one menu
// ("AXMenu") of items, which may hold a menu again. The first menu-bar entry stands for the
// system's own menu, which Linux menu bars do not have; the application's menus follow it.
//
// Reading "AXMenuBar" reads the whole menu bar at once, level by level, every call of a level
// sent before any answer is awaited; the attributes of its elements then answer from that
// read. An element read before none of that answers from a read of its own. Pressing calls
// into the application each time. Elements get ids with the top bit set, apart from those of
// windows and their buttons. Thread-safe; no lock is held while a call waits.
class AtspiMenus {
public:
    static constexpr quint64 kElementBit = 1ull << 63;
    // Below the menu bar: the items of depth 4 lie at level 9 and their menus at level 10.
    static constexpr int kMaxMenuLevel = 10;
    static constexpr qsizetype kMaxMenuNodes = 20'000;
    // Where the menu bar is looked for under the application's windows.
    static constexpr int kMaxSearchLevel = 4;
    static constexpr qsizetype kMaxSearchNodes = 512;
    // Elements are forgotten all at once past this many.
    static constexpr qsizetype kMaxElements = 50'000;

    explicit AtspiMenus(std::unique_ptr<AtspiClient> client);
    ~AtspiMenus();
    AtspiMenus(const AtspiMenus&) = delete;
    AtspiMenus& operator=(const AtspiMenus&) = delete;

    // Elements of applications only: the system-wide element (pid 0) has the top bit too.
    static bool owns(const AXElement& element) { return element.pid() > 0 && (element.id() & kElementBit) != 0; }

    // The application's menu bar element; no value when it has none or is not on the
    // accessibility bus (or there is no such bus), cannot complete when it does not answer.
    [[nodiscard]] std::expected<AXValue, AXError> menuBar(qint32 pid, Duration timeout);
    [[nodiscard]] std::expected<AXValue, AXError> copyAttributeValue(const AXElement& element, const QString& attribute,
                                                       Duration timeout);
    // "AXPress": the element's first action.
    AXError performAction(const AXElement& element, const QString& action, Duration timeout);

private:
    struct Record {
        qint32 pid = 0;
        AtspiObject object;
        quint32 parentRole = 0;
        std::optional<AtspiNode> node;  // once read
        bool childrenRead = false;
        QString applicationName;  // of a menu bar: the title of the entry standing for the system's menu
    };
    enum class View { node, systemMenu, menuOf };
    struct Decoded {
        View view;
        quint64 serial;
    };

    static Decoded decode(quint64 id);
    static quint64 idOf(View view, quint64 serial);

    [[nodiscard]] std::expected<AtspiObject, AXError> findMenuBar(const AtspiObject& application, Duration timeout,
                                                    QString& applicationName);
    std::optional<Record> record(quint64 serial, qint32 pid);
    // Reads the records that have not been read; they stay unread when that fails.
    std::optional<AXError> readMissing(const QList<quint64>& serials, Duration timeout);
    quint64 internLocked(qint32 pid, const AtspiObject& object, quint32 parentRole);
    QList<AXElement> elementsOf(qint32 pid, const QList<AtspiObject>& objects, quint32 parentRole);
    [[nodiscard]] std::expected<AXValue, AXError> answer(const Record& record, quint64 serial, const QString& attribute,
                                           Duration timeout);

    const std::unique_ptr<AtspiClient> client_;
    std::mutex mutex_;  // guards the three below
    QHash<quint64, Record> records_;
    QHash<AtspiObject, quint64> serials_;
    quint64 nextSerial_ = 1;
};

}  // namespace platform::atspi
