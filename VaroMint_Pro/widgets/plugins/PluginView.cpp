#include "VaroMint_Pro/widgets/plugins/PluginView.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/widgets/plugins/PluginCanvas.h"
#include "VaroMint_Pro/widgets/plugins/PluginInstance.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace varomint {

PluginView::PluginView(std::shared_ptr<PluginInstance> instance, VmpView* view, QWidget* parent)
    : QWidget(parent), instance_(std::move(instance)), view_(view),
      viewHost_{this, [](void* context) { static_cast<PluginView*>(context)->update(); }} {
    setAttribute(Qt::WA_TranslucentBackground);
}

PluginView::~PluginView() {
    if (view_ && view_->destroy) view_->destroy(view_->self);
}

void PluginView::adopt(VmpView* view) { view_ = view; }

void* PluginView::setHidePanel(std::function<void()> hidePanel) {
    hidePanel_ = std::move(hidePanel);
    return this;
}

void PluginView::hidePanelCallback(void* context) {
    auto* view = static_cast<PluginView*>(context);
    if (view && view->hidePanel_) view->hidePanel_();
}

QSize PluginView::sizeHint() const {
    if (view_ && view_->preferred_size) {
        double width = 0;
        double height = 0;
        view_->preferred_size(view_->self, &width, &height);
        if (std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0 && width < 4096 && height < 4096)
            return QSize(int(std::ceil(width)), int(std::ceil(height)));
    }
    return QWidget::sizeHint();
}

void PluginView::paintEvent(QPaintEvent*) {
    if (!view_ || !view_->paint) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const PluginCanvas canvas(painter, platform::Platform::current().symbols(), devicePixelRatioF());
    view_->paint(view_->self, canvas.canvas(), width(), height());
}

void PluginView::mouseReleaseEvent(QMouseEvent* event) {
    if (view_ && view_->click && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        view_->click(view_->self, event->position().x(), event->position().y());
    QWidget::mouseReleaseEvent(event);
}

}  // namespace varomint
