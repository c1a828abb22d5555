#pragma once

#include "VaroMint_Pro/panels/PanelMouseTrackingView.h"

#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class PanelCoordinator;

// A dock-anchored panel content with the pointer tracking that dismisses the panel once the
// pointer has left the panel and its anchor for "panelDismissDelay". The tracker sits behind
// the content and always has its size.
class DismissalContainer : public QWidget {
    Q_OBJECT

public:
    DismissalContainer(PanelCoordinator& coordinator, std::optional<QRectF> anchorRect,
                       std::function<bool()> isAnchorStillHovered, bool retainOriginalFrame,
                       std::function<void()> onDismiss, std::unique_ptr<QWidget> content, QWidget* parent = nullptr);

    PanelMouseTrackingView& tracker() const { return *tracker_; }
    QWidget* content() const { return content_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    PanelMouseTrackingView* tracker_;
    QWidget* content_ = nullptr;
};

}  // namespace varomint
