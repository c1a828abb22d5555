#include "Corvalle/controls/SettingsDivider.h"

#include <QFrame>
#include <QVBoxLayout>

namespace corvalle {

SettingsDivider::SettingsDivider(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: palette(mid);"));
    layout->addWidget(line);
}
}  // namespace corvalle
