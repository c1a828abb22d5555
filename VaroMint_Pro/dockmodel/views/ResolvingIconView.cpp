#include "VaroMint_Pro/dockmodel/views/ResolvingIconView.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

#include <QEvent>

namespace varomint {

ResolvingIconView::ResolvingIconView(const DockProfileManager& profiles, QWidget* parent)
    : QWidget(parent), profiles_(profiles) {
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&profiles_, &DockProfileManager::customIconVersionChanged, this,
            &ResolvingIconView::reresolve);
}

void ResolvingIconView::setMetrics(const DockItemIconMetrics& metrics) {
    if (metrics == metrics_) return;
    metrics_ = metrics;
    reresolve();
}

bool ResolvingIconView::darkColorScheme() const { return palette().color(QPalette::Window).lightness() < 128; }

void ResolvingIconView::reresolve() {
    presentation_ = resolvePresentation(darkColorScheme(), profiles_.customIconVersion());
    update();
}

void ResolvingIconView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) reresolve();
    QWidget::changeEvent(event);
}

}  // namespace varomint
