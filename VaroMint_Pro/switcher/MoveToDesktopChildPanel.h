#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/switcher/DesktopSpaces.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace varomint {

class DrawerActionRow;

// The child panel beside an application's actions panel that lists the desktops, numbered, the
// current ones marked; a tap on one moves the application's windows there and closes the panels.
class MoveToDesktopChildPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidth = 200;
    static constexpr double kMaxWidth = 360;

    // `library` holds the application's windows and outlives the panel.
    MoveToDesktopChildPanel(quellarix::Quellarix& library, platform::RunningApplicationRef runningApp,
                            QList<DesktopSpace> desktops, std::function<void()> onDismiss, QWidget* parent = nullptr);

    const QList<DrawerActionRow*>& rows() const { return rows_; }

    // The title and subtitle of a desktop's row.
    static QString rowTitle(const DesktopSpace& desktop);
    static std::optional<QString> rowSubtitle(const DesktopSpace& desktop);

private:
    quellarix::Quellarix& library_;
    platform::RunningApplicationRef runningApp_;
    QList<DesktopSpace> desktops_;
    std::function<void()> onDismiss_;
    QList<DrawerActionRow*> rows_;
};

}  // namespace varomint
