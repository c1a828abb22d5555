#include "VaroMint_Pro/dock/window/DockWindow.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/windows/WindowAttributes.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"

#include <QVBoxLayout>

namespace varomint {

DockWindow::DockWindow(const QRectF& frame) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    platform::Platform::current().ownWindows().apply(this, platform::WindowAttributes::dockWindow(dockWindowLevel()));
    setFrame(frame);
    enablePointerFilter();
}

DockWindow::~DockWindow() = default;

int DockWindow::dockWindowLevel() {
    static const int level =
        platform::Platform::current().windowServer().windowLevelForKey(platform::kCGUtilityWindowLevelKey) - 1;
    return level;
}

void DockWindow::setPointerViews(std::shared_ptr<FloatingWindowEventFilter::Tracker> tracker,
                                 FloatingWindowEventFilter::ClickViews clickViews) {
    tracker_ = std::move(tracker);
    clickViews_ = std::move(clickViews);
}

void DockWindow::setContent(std::unique_ptr<QWidget> content) {
    delete content_;
    content_ = content.release();
    if (content_) layout()->addWidget(content_);
}

}  // namespace varomint
