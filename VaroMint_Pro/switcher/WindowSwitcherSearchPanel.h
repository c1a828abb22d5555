#pragma once

#include "Platform/core/Subscription.h"
#include "VaroMint_Pro/ui/FloatingWindow.h"
#include "VaroMint_Pro/switcher/SwitcherSearchPanel.h"

#include <QRectF>
#include <QSizeF>

#include <optional>

class QLineEdit;

namespace varomint {

class WindowSwitcherSearchFieldChrome;

// The switcher's search panel: a small clear floating panel, one level above the shared panel,
// with one single-line field. It takes key focus without activating the application, reports
// every edit of the field with its whole text, and sits above, below, beside or inside the top
// of the shared panel, whichever fits first. It is made once and only ordered out. Main thread.
class WindowSwitcherSearchPanel final : public FloatingWindow, public SwitcherSearchPanel {
    Q_OBJECT

public:
    static constexpr double kWidth = 300;
    static constexpr double kHeight = 40;
    // Between the panel and the shared panel.
    static constexpr double kGap = 8;
    // Kept from the visible frame's edges when clamped.
    static constexpr double kEdgeInset = 10;

    explicit WindowSwitcherSearchPanel(QueryChange onQueryChange);
    ~WindowSwitcherSearchPanel() override;

    bool canBecomeKeyWindow() const override { return true; }
    bool canBecomeMainWindow() const override { return true; }

    bool isVisible() const override;
    bool isKeyWindow() const override;
    bool isEditing() const override { return editing_; }
    QRectF frame() const override { return FloatingWindow::frame(); }
    QString text() const override;
    void setText(const QString& text) override;
    void updatePlaceholder() override;
    void positionNear(SwitcherPanelHost& sharedPanel) override;
    void makeKeyAndOrderFront() override;
    void focusField() override;
    void endEditing() override;
    void orderOut() override;

    QLineEdit* searchField() const { return searchField_; }
    WindowSwitcherSearchFieldChrome* chrome() const { return chrome_; }
    QString placeholder() const;

    // The frame beside the shared panel's frame on a screen with `visibleFrame`; with no screen
    // the panel goes above the shared panel, unclamped.
    static QRectF placementFrame(const QRectF& sharedFrame, std::optional<QRectF> visibleFrame);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void deferPlacement(SwitcherPanelHost& sharedPanel);

    QLineEdit* searchField_;
    QueryChange onQueryChange_;
    WindowSwitcherSearchFieldChrome* chrome_;
    bool editing_ = false;
    // A placement waiting for the shared panel to show with a real frame.
    platform::Subscription pendingPlacement_;
};

}  // namespace varomint
