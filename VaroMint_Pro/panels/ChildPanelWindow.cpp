#include "VaroMint_Pro/panels/ChildPanelWindow.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/panels/PanelBackgroundView.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/PanelContentShape.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

namespace varomint {

PanelWindow::PanelWindow(const QString& name) {
    setObjectName(name);
    platform::Platform::current().ownWindows().apply(this, platform::WindowAttributes::panel());
    setWindowOpacity(1);
}

void PanelWindow::setContentView(QWidget* view) {
    if (content_ == view) return;
    content_ = view;
    if (!view) return;
    // A panel shown without a background window still needs one while nothing composes; the
    // background attachment, when there is one, sets the same.
    setOpaqueSurface(PanelBackgroundView::opaqueSurface(DockBackgroundConfiguration::current(), panelColorScheme(),
                                                        Defaults::standard().get(SettingsKeys::panelCornerRadius())));
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
    updateShape();
}

void PanelWindow::removeContentView(QWidget* view) {
    if (!content_ || (view && content_ != view)) return;
    content_->hide();
    content_.clear();
    updateShape();
}

void PanelWindow::contentShapeChanged() {
    if (!isTranslucent()) updateShape();
}

QRegion PanelWindow::opaqueShape() const {
    if (!content_ || content_->parentWidget() != this) return FloatingWindow::opaqueShape();
    QList<QWidget*> views = content_->findChildren<QWidget*>();
    views.prepend(content_);
    bool shaped = false;
    QRegion drawn;
    for (const QWidget* view : views) {
        const auto* shape = dynamic_cast<const PanelContentShape*>(view);
        if (!shape || !view->isVisibleTo(this)) continue;
        shaped = true;
        drawn |= shape->drawnShape().translated(view->mapTo(this, QPoint()));
    }
    if (!shaped) return FloatingWindow::opaqueShape();
    drawn &= rect();
    // An empty shape would leave the window whole: one pixel stands for nothing drawn.
    return drawn.isEmpty() ? QRegion(0, 0, 1, 1) : drawn;
}

void PanelWindow::resizeEvent(QResizeEvent* event) {
    FloatingWindow::resizeEvent(event);
    if (content_) content_->setGeometry(rect());
}

}  // namespace varomint
