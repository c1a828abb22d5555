#include "Corvalle/shell/SettingsScrollArea.h"

#include <QScrollArea>

namespace corvalle {

QScrollArea* makeSettingsScrollArea(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

void setSettingsScrollContent(QScrollArea& area, QWidget* content) {
    area.setWidget(content);
    content->setAutoFillBackground(false);
}

}  // namespace corvalle
