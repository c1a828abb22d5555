#include "Corvalle/shell/SettingsScrollArea.h"

#include <QScrollArea>
#include <QScrollBar>

namespace corvalle {

QScrollArea* makeSettingsScrollArea(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    applySettingsScrollBarStyle(*area);
    return area;
}

void applySettingsScrollBarStyle(QScrollArea& area) {
    area.verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 4px 2px 4px 0; }"
        "QScrollBar::handle:vertical { background: rgba(128, 128, 128, 0.45); border-radius: 4px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
}

void setSettingsScrollContent(QScrollArea& area, QWidget* content) {
    area.setWidget(content);
    content->setAutoFillBackground(false);
}

}  // namespace corvalle
