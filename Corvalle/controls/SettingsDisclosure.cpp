#include "Corvalle/controls/SettingsDisclosure.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFoldBody.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/shell/SettingsNewBadgeDot.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVBoxLayout>

#include <utility>

namespace corvalle {

namespace {
constexpr double kPressSlop = 10;
}  // namespace

SettingsDisclosure::SettingsDisclosure(std::shared_ptr<ValueBinding<bool>> isExpanded, double cornerRadius,
                                       QWidget* summary, QWidget* content, QWidget* parent)
    : QWidget(parent), state_(new SettingsFoldState(std::move(isExpanded), this)), header_(new QWidget(this)),
      chevron_(new SettingsGlyphButton(QStringLiteral("chevron.right"), 10, {}, header_)), body_(new SettingsFoldBody(content, this)), dot_(new SettingsNewBadgeDot(header_)),
      cornerRadius_(cornerRadius) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);
    if (summary) row->addWidget(summary);
    row->addStretch(1);
    chevron_->setAttribute(Qt::WA_TransparentForMouseEvents);
    chevron_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(chevron_, 0, Qt::AlignVCenter);
    header_->setAttribute(Qt::WA_Hover);
    header_->installEventFilter(this);
    layout->addWidget(header_);
    layout->addWidget(body_);
    body_->follow(*state_, [this] { refresh(); });
}

void SettingsDisclosure::refresh() {
    const bool expanded = state_->isExpanded();
    body_->setFolded(!expanded, std::exchange(animateFold_, false));
    dot_->setVisible(state_->showsHeaderDot());
    chevron_->setRotation(expanded ? 90 : 0);
    header_->update();
}

bool SettingsDisclosure::eventFilter(QObject* watched, QEvent* event) {
    if (watched != header_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::HoverEnter: hovered_ = true; header_->update(); break;
    case QEvent::HoverLeave: hovered_ = false; header_->update(); break;
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton) break;
        pressed_ = true;
        pressOrigin_ = e->position();
        header_->update();
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (pressed_ && QLineF(pressOrigin_, e->position()).length() > kPressSlop) {
            pressed_ = false;
            header_->update();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const bool click = pressed_ && header_->rect().contains(e->position().toPoint());
        pressed_ = false;
        header_->update();
        if (click) {
            animateFold_ = true;  // a click folds with motion; a reveal opens at once
            state_->setExpanded(!state_->isExpanded());
        }
        return true;
    }
    case QEvent::Paint: paintHeader(); return true;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsDisclosure::paintHeader() {
    if (!hovered_ && !pressed_) return;
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(header_);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r = QRectF(header_->rect());
    if (pressed_) {
        // Pressed: the header shrinks to 0.98 about its centre.
        const QPointF c = r.center();
        r = QRectF(c.x() - r.width() * 0.49, c.y() - r.height() * 0.49, r.width() * 0.98, r.height() * 0.98);
    }
    QPainterPath shape;
    shape.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius_, cornerRadius_);
    p.fillPath(shape, colors.primaryAt(pressed_ ? 0.14 : 0.10));
    p.setPen(QPen(colors.primaryAt(0.18), 1));
    p.drawPath(shape);
}

}  // namespace corvalle
