#include "VaroMint_Pro/previews/drag/WindowDragPreviewPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/Constants.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/previews/drag/WindowDragPreviewView.h"
#include "VaroMint_Pro/ui/Material.h"

#include <algorithm>

namespace varomint {

namespace {

// Joins all spaces, transient, stationary, ignored by window cycling, full-screen auxiliary.
constexpr quint64 kDragPanelCollectionBehavior =
    platform::kNSWindowCollectionBehaviorCanJoinAllSpaces | platform::kNSWindowCollectionBehaviorTransient |
    platform::kNSWindowCollectionBehaviorStationary | platform::kNSWindowCollectionBehaviorIgnoresCycle |
    platform::kNSWindowCollectionBehaviorFullScreenAuxiliary;

}  // namespace

WindowDragPreviewPanel::WindowDragPreviewPanel(platform::Platform& platform, std::optional<QImage> image, QSizeF size,
                                               double cornerRadius)
    : platform_(platform),
      size_(std::max(size.width(), 1.0), std::max(size.height(), 1.0)),
      view_(new WindowDragPreviewView(std::move(image), cornerRadius, this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::WindowAttributes attributes = platform::WindowAttributes::panel();
    attributes.level = platform::kNSScreenSaverWindowLevel;
    attributes.collectionBehavior = kDragPanelCollectionBehavior;
    attributes.canBecomeKey = false;
    attributes.ignoresMouseEvents = true;
    platform_.ownWindows().apply(this, attributes);
    setOpaqueSurface({.cornerRadius = cornerRadius,
                      .color = opaqueMaterialFill(DockBackgroundMaterial::ultraThin, systemColorScheme())});
    resize(size_.toSize());
    view_->setGeometry(rect());
}

WindowDragPreviewPanel::~WindowDragPreviewPanel() {
    if (platform_.ownWindows().isVisible(this)) platform_.ownWindows().orderOut(this);
}

void WindowDragPreviewPanel::placeTopLeft(QPointF point) {
    platform_.ownWindows().setFrame(this, QRectF(QPointF(point.x(), point.y() - size_.height()), size_));
    view_->setGeometry(rect());
}

}  // namespace varomint
