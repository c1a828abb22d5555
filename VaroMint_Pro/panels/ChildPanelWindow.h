#pragma once

#include "VaroMint_Pro/ui/FloatingWindow.h"

#include <QPointer>

namespace varomint {

// The window of the shared panel and of each child panel: a borderless, clear, non-activating
// floating panel at the status level on every space, without shadow. It may become key when
// asked, never main. Its content view fills it. While nothing composes it is cut to its filled
// outline, or, when its content draws no background (a PanelContentShape inside it), to what
// that content draws.
class PanelWindow : public FloatingWindow {
    Q_OBJECT

public:
    explicit PanelWindow(const QString& name);
    bool canBecomeKeyWindow() const override { return true; }

    QWidget* contentView() const { return content_; }
    // The window takes the view as its child; the previous one is only detached.
    void setContentView(QWidget* view);
    // Detaches the content view when it is `view` (or any, when null); the caller disposes of it.
    void removeContentView(QWidget* view = nullptr);
    // Cuts the window again after shaped content changed what it draws.
    void contentShapeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    QRegion opaqueShape() const override;

private:
    QPointer<QWidget> content_;
};

using ChildPanelWindow = PanelWindow;

}  // namespace varomint
