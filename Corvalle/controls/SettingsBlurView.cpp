#include "Corvalle/controls/SettingsBlurView.h"

#include <QPainter>

namespace corvalle {

SettingsBlurView::SettingsBlurView(Material material, QWidget* parent) : QWidget(parent), material_(material) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

double SettingsBlurView::coverage(Material material) {
    switch (material) {
    case Material::ultraThin: return 0.35;
    case Material::thin: return 0.5;
    case Material::regular: return 0.65;
    case Material::thick: return 0.8;
    case Material::ultraThick: return 0.9;
    case Material::bar: return 0.75;
    }
    return 0.65;
}

void SettingsBlurView::paintEvent(QPaintEvent*) {
    QColor fill = palette().color(QPalette::Window);
    fill.setAlphaF(float(coverage(material_)));
    QPainter(this).fillRect(rect(), fill);
}

}  // namespace corvalle
