#pragma once

#include "VaroMint_Pro/dock/icons/AppStateIconFields.h"
#include "VaroMint_Pro/dock/icons/AppStateIconUnits.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockIconState.h"
#include "VaroMint_Pro/dock/icons/WindowStateSnapshot.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"

#include <QWidget>

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class DragToAppDimModifier;

class AppStateReaders;
class OptimisticLaunchGate;
class UngroupedWindowTitleChip;

// The tile of one application: a `DockIcon` configured from the application's state, kept
// current by the window, frontmost and launching readers and the optimistic launch gate; what a
// click, a long press, hover or the middle button does is the units'. [main]
class AppStateIconView : public QWidget, public SelfDrawingView {
    Q_OBJECT

public:
    // The tile's view state that outlives rebuilds of the same tile.
    struct Cells {
        bool isFocused = false;
        bool isLaunching = false;  // as the system reports it
        bool noWindowsTooltip = false;
        // Not windowless until the reader has spoken.
        WindowStateSnapshot windowSnapshot{.hasWindows = true};
    };

    static inline const QString kFinderBundleIdentifier = QStringLiteral("com.apple.finder");

    // idScope + id + "-" + the pinned index, or the id again for a tile that is only running.
    static QString iconId(const AppStateIconFields& fields);
    static QString actionsPanelId(const AppStateIconFields& fields);
    static QString matchedGeometryId(const AppStateIconFields& fields);
    static DockIconState tileState(const AppStateIconFields& fields, const Cells& cells, bool gateLaunching);
    // The name the tile shows: "No Windows" after a preview request found none, else the bound
    // window's title, else the application's name.
    static QString displayName(const AppStateIconFields& fields, const Cells& cells);
    static bool showsTitleChip(const AppStateIconFields& fields);
    // The bound window's title, else (also for a window without one) the application's name.
    static QString titleChipText(const AppStateIconFields& fields, const Cells& cells);
    static bool hasLongPress(const AppStateIconFields& fields);
    static bool hasMiddleClick(const AppStateIconFields& fields);
    // The `DockIcon` value; the actions are left empty for the widget to bind.
    static DockIconInputs dockIconInputs(const AppStateIconFields& fields, const Cells& cells, bool gateLaunching);

    // `main` runs the launch gate's timeout.
    AppStateIconView(AppStateIconFields fields, AppStateIconUnits units, quellarix::Quellarix& facade,
                     platform::Queue& main, DockIconEnvironment environment, QWidget* parent = nullptr);
    ~AppStateIconView() override;

    // A rebuild of the same tile: the cells and the gate carry over; the readers follow a new
    // process or badge switch.
    void setFields(AppStateIconFields fields);
    const AppStateIconFields& fields() const { return fields_; }
    const Cells& cells() const { return cells_; }
    DockIconState tileState() const;
    QString iconId() const { return iconId(fields_); }
    OptimisticLaunchGate& optimisticLaunch() const { return *gate_; }
    DockIcon& dockIcon() const { return *icon_; }
    UngroupedWindowTitleChip* titleChip() const { return chip_; }
    // Written by the previews unit when a request finds no windows.
    void setNoWindowsTooltip(bool on);

    QSize sizeHint() const override;
    // SelfDrawingView: the tile's views draw it, none of it is drawn here.
    void drawSelf(QPainter&, const QRegion&) override {}

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The coordinator's glow tint for this tile: its first card tint while shown, none otherwise.
    void updateGlowTint(bool shown);
    void rebuildReaders();
    void refresh();
    void paintIcon(QPainter& painter, const QRectF& rect) const;
    void updateTitleChip();
    void placeTitleChip();

    AppStateIconFields fields_;
    AppStateIconUnits units_;
    quellarix::Quellarix& facade_;
    Cells cells_;
    OptimisticLaunchGate* gate_;           // child
    AppStateReaders* readers_ = nullptr;  // child
    DockIcon* icon_;                       // child
    DragToAppDimModifier* dim_;            // child of icon_
    UngroupedWindowTitleChip* chip_ = nullptr;  // child, while shown
};

}  // namespace varomint
