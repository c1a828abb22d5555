#include "Corvalle/shell/MinimalSettingsView.h"

#include <QPainter>
#include <QVBoxLayout>

namespace corvalle {

MinimalSettingsView::MinimalSettingsView(QWidget* content, double contentPadding, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    const int padding = int(contentPadding);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->addWidget(content, 1);
}

void MinimalSettingsView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), palette().color(QPalette::Window)); }

}  // namespace corvalle
