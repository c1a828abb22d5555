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

#include <algorithm>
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
    // A summary that asks to grow (a slider, say) takes the row up to the chevron.
    const bool grows = summary && (summary->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag);
    if (summary) row->addWidget(summary, grows ? 1 : 0);
    if (!grows) row->addStretch(1);
    chevron_->setAttribute(Qt::WA_TransparentForMouseEvents);
    chevron_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(chevron_, 0, Qt::AlignVCenter);
    header_->setAttribute(Qt::WA_Hover);
    header_->installEventFilter(this);
    layout->addWidget(header_);
    layout->addWidget(body_);
    turn_.setChanged([this] { chevron_->setRotation(turn_.value()); });
    ground_.setChanged([this] { header_->update(); });
    press_.setChanged([this] { header_->update(); });
    body_->follow(*state_, [this] { refresh(); });
}

void SettingsDisclosure::setHeaderState(bool hovered, bool pressed) {
    hovered_ = hovered;
    pressed_ = pressed;
    ground_.animateTo(hovered || pressed ? 1 : 0, kHoverSpring);
    press_.animateTo(pressed ? 1 : 0, kPressSpring);
    header_->update();
}

void SettingsDisclosure::refresh() {
    const bool expanded = state_->isExpanded();
    body_->setFolded(!expanded, std::exchange(foldSpring_, std::nullopt));
    dot_->setVisible(state_->showsHeaderDot());
    // The chevron turns on its own spring, also when a reveal opens the body at once.
    turn_.moveTo(expanded ? 90 : 0, kFoldSpring, *this);
    header_->update();
}

void SettingsDisclosure::setExpanded(bool expanded, std::optional<SettingsSpring> fold) {
    foldSpring_ = fold;
    state_->setExpanded(expanded);
    foldSpring_.reset();  // unchanged, the state announced nothing
}

bool SettingsDisclosure::eventFilter(QObject* watched, QEvent* event) {
    if (watched != header_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::HoverEnter: setHeaderState(true, pressed_); break;
    case QEvent::HoverLeave: setHeaderState(false, pressed_); break;
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton) break;
        pressOrigin_ = e->position();
        setHeaderState(hovered_, true);
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (pressed_ && QLineF(pressOrigin_, e->position()).length() > kPressSlop) setHeaderState(hovered_, false);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const bool click = pressed_ && header_->rect().contains(e->position().toPoint());
        setHeaderState(hovered_, false);
        if (click) {
            setExpanded(!state_->isExpanded(), kFoldSpring);  // a click folds with motion
        }
        return true;
    }
    case QEvent::Paint: paintHeader(); return true;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsDisclosure::paintHeader() {
    const double shown = std::clamp(ground_.value(), 0.0, 1.0);
    if (shown <= 0) return;
    const double press = press_.value();
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(header_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(shown);
    QRectF r = QRectF(header_->rect());
    // Pressed, the header shrinks to 0.98 about its centre.
    const double scale = 1 - 0.02 * press;
    const QPointF c = r.center();
    r = QRectF(c.x() - r.width() * scale / 2, c.y() - r.height() * scale / 2, r.width() * scale, r.height() * scale);
    QPainterPath shape;
    shape.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius_, cornerRadius_);
    p.fillPath(shape, colors.primaryAt(0.10 + 0.04 * std::clamp(press, 0.0, 1.0)));
    p.setPen(QPen(colors.primaryAt(0.18), 1));
    p.drawPath(shape);
}

}  // namespace corvalle
