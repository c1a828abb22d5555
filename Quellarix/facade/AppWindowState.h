#pragma once

#include "Quellarix/model/CapturedWindow.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace quellarix {

class DockBadgeStore;
class WindowRepository;

// One process's windows and Dock badge as views ask for them. Holds no copies: every answer
// reads the window store or the badge store at the moment of the question. The facade bumps the
// version counters when an answer may have changed; a view re-reads on the ...Changed signals.
// Main thread.
class AppWindowState : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint64 windowVersion READ windowVersion NOTIFY windowVersionChanged)
    Q_PROPERTY(quint64 badgeVersion READ badgeVersion NOTIFY badgeVersionChanged)

public:
    AppWindowState(qint32 pid, std::shared_ptr<const WindowRepository> repository,
                   std::shared_ptr<const DockBadgeStore> badgeStore);

    qint32 pid() const { return pid_; }
    quint64 windowVersion() const { return windowVersion_; }
    quint64 badgeVersion() const { return badgeVersion_; }

    // Most recent interaction first; equal times keep the store's order.
    QList<CapturedWindow> windows() const;
    int windowCount() const;
    bool hasWindows() const;
    // False without windows.
    bool allWindowsMinimized() const;
    // False without windows.
    bool allWindowsHidden() const;
    // Neither minimized nor owner-hidden.
    int activeWindowCount() const;

    // None when the Dock shows no badge.
    std::optional<QString> badgeLabel() const;
    bool hasBadge() const;
    // None without a label or when the label is not a number.
    std::optional<qint64> badgeCount() const;

    void bumpWindowVersion();
    void bumpBadgeVersion();

signals:
    void windowVersionChanged(quint64 version);
    void badgeVersionChanged(quint64 version);

private:
    const qint32 pid_;
    const std::shared_ptr<const WindowRepository> repository_;
    const std::shared_ptr<const DockBadgeStore> badgeStore_;
    quint64 windowVersion_ = 0;
    quint64 badgeVersion_ = 0;
};

}  // namespace quellarix
