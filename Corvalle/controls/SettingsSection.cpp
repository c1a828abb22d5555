#include "Corvalle/controls/SettingsSection.h"

#include "Corvalle/controls/BandedPainting.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsTitleBlock.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvalle {

SettingsSection::SettingsSection(std::optional<QString> title, QWidget* parent)
    : QWidget(parent), card_(new QWidget(this)), rows_(new QVBoxLayout(card_)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    if (title) {
        title_ = settingsLabel(*title, settingsFont(SettingsFont::subheadline, font()), kSecondaryTextOpacity, this);
        title_->setContentsMargins(4, 0, 0, 0);
        stack->addWidget(title_);
    }
    rows_->setContentsMargins(8, 8, 8, 8);
    rows_->setSpacing(8);
    card_->installEventFilter(this);
    stack->addWidget(card_);
}

void SettingsSection::addRow(QWidget* row) { rows_->addWidget(row); }

bool SettingsSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == card_ && event->type() == QEvent::Paint) {
        const SettingsColors colors = SettingsColors::of(*this);
        QPainter p(card_);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The 1-point border lies wholly inside the shape.
        shape.addRoundedRect(QRectF(card_->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 17.5, 17.5);
        p.setPen(QPen(colors.primaryAt(0.11, 0.08), 1));
        paintInBands(p, static_cast<QPaintEvent*>(event)->rect(), [&] {
            p.fillPath(shape, colors.primaryAt(0.05, 0.03));
            p.drawPath(shape);
        });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvalle
