#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewContent.h"
#include "VaroMint_Pro/ui/Material.h"

namespace varomint {

WindowFullSizePreviewPanel::WindowFullSizePreviewPanel(platform::Platform& platform)
    : platform_(platform) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::WindowAttributes attributes = platform::WindowAttributes::panel();
    attributes.level = kWindowLevel;
    attributes.canBecomeKey = false;
    attributes.ignoresMouseEvents = true;
    platform_.ownWindows().apply(this, attributes);
    setOpaqueSurface({.color = opaqueMaterialFill(DockBackgroundMaterial::ultraThin, systemColorScheme())});
}

WindowFullSizePreviewPanel::~WindowFullSizePreviewPanel() { orderOut(); }

void WindowFullSizePreviewPanel::present(std::unique_ptr<WindowFullSizePreviewContent> content,
                                         const QRectF& screenFrame) {
    delete content_;
    content_ = content.release();
    content_->setParent(this);
    platform_.ownWindows().setFrame(this, screenFrame);
    content_->setGeometry(rect());
    content_->show();
    platform_.ownWindows().orderFront(this);
}

void WindowFullSizePreviewPanel::orderOut() {
    if (platform_.ownWindows().isVisible(this)) platform_.ownWindows().orderOut(this);
}

void WindowFullSizePreviewPanel::resizeEvent(QResizeEvent* event) {
    FloatingWindow::resizeEvent(event);
    if (content_) content_->setGeometry(rect());
}

}  // namespace varomint
