#include "VaroMint_Pro/panels/ChildPanelWindow.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/panels/PanelBackgroundView.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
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
}

void PanelWindow::removeContentView(QWidget* view) {
    if (!content_ || (view && content_ != view)) return;
    content_->hide();
    content_.clear();
}

void PanelWindow::resizeEvent(QResizeEvent* event) {
    FloatingWindow::resizeEvent(event);
    if (content_) content_->setGeometry(rect());
}

}  // namespace varomint
