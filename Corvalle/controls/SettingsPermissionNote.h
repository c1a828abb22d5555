#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/SettingsPermissionState.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QMenu;

namespace corvalle {

// A line of permission chips (green when granted, orange when missing) with an "Allow…"
// control for the missing ones; once a grant was started for a feature that needs a restart, a
// restart hint with an optional "Restart" button stays below for the note's life. [main]
class SettingsPermissionNote : public QWidget {
    Q_OBJECT

public:
    SettingsPermissionNote(QList<SettingsPermissionState> permissions, bool requiresRestart,
                           std::function<void()> onRestart, QWidget* parent = nullptr);

    // Null when nothing is missing.
    QAbstractButton* allowControl() const { return allow_; }
    // The grant choices of the "Allow…" menu; null unless two or more are missing.
    QMenu* allowMenu() const { return menu_; }
    bool showsRestartNote() const { return restartLine_ && !restartLine_->isHidden(); }
    QAbstractButton* restartButton() const { return restart_; }
    // 0 before the restart hint comes, 1 once it has grown and faded in.
    double restartNotePresence() const { return restartPresence_.value(); }
    // Runs the grant step for the missing permission at `index` of the missing ones.
    void grant(qsizetype index);
    // Shows the permissions as they are now; when that turns all of them granted, or no longer
    // all, the line changes on the state spring.
    void setPermissions(QList<SettingsPermissionState> permissions);
    // How far the line has come from its previous look after such a change, 0 to 1.
    double allGrantedChangeProgress() const { return allGrantedChange_.value(); }

private:
    QWidget* buildPermissionLine(const QList<SettingsPermissionState>& permissions);
    void crossFadeFrom(const QPixmap& previous);

    QList<SettingsPermissionState> missing_;
    bool allGranted_;
    QWidget* line_ = nullptr;
    bool requiresRestart_;
    QAbstractButton* allow_ = nullptr;
    QMenu* menu_ = nullptr;
    QWidget* restartLine_ = nullptr;
    QAbstractButton* restart_ = nullptr;
    SettingsMotion restartPresence_;
    SettingsMotion allGrantedChange_{1};
    // The previous line's picture while it fades out.
    QPointer<QWidget> cover_;
};

}  // namespace corvalle
