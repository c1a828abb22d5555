#pragma once

#include "Quellarix/model/CapturedWindow.h"
#include "VaroMint_Pro/dock/icons/ReaderWriteBack.h"
#include "VaroMint_Pro/dock/icons/WindowStateSnapshot.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace quellarix {
class AppBadgeState;
class AppWindowState;
class Quellarix;
}  // namespace quellarix

namespace varomint {

// Keeps a tile's WindowStateSnapshot in step with the facade's window and badge state of its
// process, writing the owner's cell only when the snapshot changes. [main]
class WindowStateReader : public QObject {
    Q_OBJECT

public:
    struct Fields {
        std::optional<qint32> pid;
        QString bundleIdentifier;
        bool enableNotificationBadges = false;
        bool tracksFrontWindow = false;
        std::optional<quint32> boundWindowID;
    };

    // Writes the first snapshot at once.
    WindowStateReader(quellarix::Quellarix& facade, Fields fields, ReaderWriteBack<WindowStateSnapshot>::Sink snapshot,
                      QObject* parent = nullptr);

    static WindowStateSnapshot evaluate(quellarix::Quellarix& facade, const Fields& fields);
    // The bound window's title without surrounding white space; none when the window is not
    // listed or its title is missing or blank.
    static std::optional<QString> boundWindowTitle(const QList<quellarix::CapturedWindow>& windows,
                                                   std::optional<quint32> boundWindowID);

    const Fields& fields() const { return fields_; }

private:
    void refresh();
    // Follows the state objects the last evaluation read; the facade may replace them.
    void follow(std::shared_ptr<quellarix::AppWindowState> windows, std::shared_ptr<quellarix::AppBadgeState> badge);

    quellarix::Quellarix& facade_;
    const Fields fields_;
    ReaderWriteBack<WindowStateSnapshot> writeBack_;
    std::shared_ptr<quellarix::AppWindowState> windows_;
    std::shared_ptr<quellarix::AppBadgeState> badge_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace varomint
