#pragma once

#include "Platform/exec/Task.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/model/CapturedWindow.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <expected>
#include <optional>

namespace platform {
class Platform;
}

namespace quellarix {
struct ProcessEvent;
class Quellarix;
}

namespace varomint {

// Hides the focused window of the frontmost application by moving it onto a private stash
// space (off every desktop), brings another window forward, and later puts hidden windows back
// on the current desktop: when their application is activated, when the dock stops, or at the
// next start after an unclean end ("stashedWindowIDs" lists them). A hidden window is never
// forgotten while it still stands on no space: only the windows that were moved back leave the
// list, and the stash space goes only once the list is empty. Main thread.
class ActiveWindowHider : public QObject {
    Q_OBJECT

public:
    struct HiddenWindow {
        quint32 windowID = 0;
        qint32 ownerPID = 0;
        bool operator==(const HiddenWindow&) const = default;
    };

    struct HideFailure {
        enum class Kind { stashFailed, noFrontmostApp, noVisibleWindow, notOnDesktop, stashUnavailable };
        Kind kind = Kind::stashFailed;
        QString stashError;  // for stashFailed

        QString errorDescription() const;
        bool operator==(const HideFailure&) const = default;
    };

    // Brings back the windows an earlier run left stashed.
    explicit ActiveWindowHider(quellarix::Quellarix& facade, QObject* parent = nullptr);
    ~ActiveWindowHider() override;

    [[nodiscard]] std::expected<quellarix::CapturedWindow, HideFailure> hideActiveWindow();
    void restoreHiddenWindows(qint32 pid);
    QList<quint32> hiddenWindowIDs(qint32 pid) const;
    void restoreAll();

    const QList<HiddenWindow>& hiddenWindows() const { return hiddenWindows_; }
    std::optional<quint64> stashSpaceID() const { return stashSpaceID_; }
    bool isObservingActivations() const { return bool(activationConnection_); }

    // Moves one window to the current desktop space; true when it moved. A failure is only
    // logged.
    static bool restoreWindow(quint32 windowID);
    // Every window of the process that stands on no space goes to the current desktop space.
    static void restoreStashedWindows(qint32 pid);

private:
    void persistHiddenWindows() const;
    void observeActivations();
    void stopObservingActivations();
    void handleProcessEvent(const quellarix::ProcessEvent& event);
    void forgetWindows(qint32 pid);
    // Moves the entries back; the ones that moved leave the list, then the space goes when the
    // list is empty.
    void restoreEntries(const QList<HiddenWindow>& entries);
    void destroyStashSpaceIfEmpty();
    std::optional<quint64> ensureStashSpace(quint32 windowID);
    void restorePersistedWindows();
    void verifyStash(quint32 windowID);

    static platform::Task<void> afterHide(QPointer<ActiveWindowHider> self, quellarix::Quellarix& facade,
                                          platform::RunningApplicationRef application,
                                          quellarix::CapturedWindow target);
    static platform::Task<void> focusNextWindow(quellarix::Quellarix& facade, platform::RunningApplicationRef application,
                                                quellarix::CapturedWindow target);

    platform::Platform& platform_;
    quellarix::Quellarix& facade_;
    QList<HiddenWindow> hiddenWindows_;
    std::optional<quint64> stashSpaceID_;
    QMetaObject::Connection activationConnection_;
};

}  // namespace varomint
