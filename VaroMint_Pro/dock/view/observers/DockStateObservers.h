#pragma once

#include "VaroMint_Pro/dock/view/observers/DockStateDebounce.h"

#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/dock/DockHandoffItem.h"
#include "Quellarix/dock/DockMinimizedWindow.h"
#include "Quellarix/model/CapturedWindow.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

// The running applications the window library tracks: their identities in order, the processes
// that own windows and the launching applications, each a change of its own, one debounce for
// all three. [main]
class TrackedAppsObserver : public QObject {
    Q_OBJECT

public:
    TrackedAppsObserver(quellarix::Quellarix& facade, platform::Queue& main, std::function<void()> onChanged,
                        QObject* parent = nullptr);

    // Object identity, not the process: an application that quits and starts again is another.
    static QList<const void*> identities(const QList<platform::RunningApplicationRef>& apps);

private:
    void evaluate();

    quellarix::Quellarix& facade_;
    DockStateDebounce debounce_;
    WatchedValue<QList<const void*>> tracked_;
    WatchedValue<QSet<qint32>> windowed_;
    WatchedValue<QList<const void*>> launching_;
};

// The system Dock's minimized windows, compared by id, title and whether a preview exists;
// watched only while enabled. [main]
class OrphanedWindowsObserver : public QObject {
    Q_OBJECT

public:
    OrphanedWindowsObserver(quellarix::Quellarix& facade, platform::Queue& main, std::function<void()> onChanged,
                            QObject* parent = nullptr);
    // Enabling starts from the current list, which is no change; a pending call still runs.
    void setEnabled(bool enabled);

private:
    void evaluate();

    quellarix::Quellarix& facade_;
    DockStateDebounce debounce_;
    WatchedValue<QList<quellarix::DockMinimizedWindow>> windows_;
    bool enabled_ = false;
};

// The ids of the system Dock's Handoff items, in order; watched only while enabled. [main]
class HandoffItemsObserver : public QObject {
    Q_OBJECT

public:
    HandoffItemsObserver(quellarix::Quellarix& facade, platform::Queue& main, std::function<void()> onChanged,
                         QObject* parent = nullptr);
    void setEnabled(bool enabled);
    static QStringList ids(const QList<quellarix::DockHandoffItem>& items);

private:
    void evaluate();

    quellarix::Quellarix& facade_;
    DockStateDebounce debounce_;
    WatchedValue<QStringList> ids_;
    bool enabled_ = false;
};

// The windows of the tracked applications shown window by window: per application of the set,
// in the tracked order, its window ids ascending. Watches nothing for an empty set. [main]
class UngroupedWindowsObserver : public QObject {
    Q_OBJECT

public:
    using WindowsOf = std::function<QList<quellarix::CapturedWindow>(const platform::RunningApplicationRef&)>;

    UngroupedWindowsObserver(quellarix::Quellarix& facade, platform::Queue& main, std::function<void()> onChanged,
                             QObject* parent = nullptr);
    void setUngroupedWindowApps(const QSet<QString>& bundleIdentifiers);
    static QList<QList<quint32>> windowIdLists(const QList<platform::RunningApplicationRef>& tracked,
                                               const QSet<QString>& bundleIdentifiers, const WindowsOf& windowsOf);

private:
    void evaluate();
    void followWindowStates();

    quellarix::Quellarix& facade_;
    DockStateDebounce debounce_;
    WatchedValue<QList<QList<quint32>>> windows_;
    QSet<QString> bundleIdentifiers_;
    QList<QMetaObject::Connection> windowStateConnections_;
};

}  // namespace varomint
