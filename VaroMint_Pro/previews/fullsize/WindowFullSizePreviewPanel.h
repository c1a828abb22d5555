#pragma once

#include "VaroMint_Pro/ui/FloatingWindow.h"

#include <QRectF>

#include <memory>

namespace platform {
class Platform;
}

namespace varomint {

class WindowFullSizePreviewContent;

// The click-through, non-activating, borderless window just above normal windows, on every
// space, that carries the full-size image. Without translucency its margins show the material.
class WindowFullSizePreviewPanel : public FloatingWindow {
    Q_OBJECT

public:
    static constexpr int kWindowLevel = 2;

    explicit WindowFullSizePreviewPanel(platform::Platform& platform);
    ~WindowFullSizePreviewPanel() override;

    // Replaces the content, frames the panel to `screenFrame` and orders it front.
    void present(std::unique_ptr<WindowFullSizePreviewContent> content, const QRectF& screenFrame);
    void orderOut();
    WindowFullSizePreviewContent* content() const { return content_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::Platform& platform_;
    WindowFullSizePreviewContent* content_ = nullptr;
};

}  // namespace varomint
