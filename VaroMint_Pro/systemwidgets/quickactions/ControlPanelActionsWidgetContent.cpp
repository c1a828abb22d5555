#include "VaroMint_Pro/systemwidgets/quickactions/ControlPanelActionsWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dock/interaction/ActionButtonActionRunner.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/systemwidgets/quickactions/QuickActionButton.h"
#include "VaroMint_Pro/systemwidgets/quickactions/QuickActionsLayout.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/widgets/content/WidgetContent.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace varomint {

namespace {

constexpr QLatin1StringView kPlaceholderSymbol{"square.grid.2x2"};
constexpr double kPlaceholderMediumSide = 16;
constexpr double kPlaceholderLargeSide = 21;

}  // namespace

ControlPanelActionsWidgetContent::ControlPanelActionsWidgetContent(Fields fields, QWidget* parent, platform::Queue* main)
    : QWidget(parent),
      fields_(std::move(fields)),
      main_(main ? *main : platform::Platform::current().executor().main()),
      pinned_(fields_.config.priorityButtons()) {
    setObjectName(QStringLiteral("controlPanelActionsWidgetContent"));
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setProperty(kWidgetContentTakesPointerInput, true);
    // A long press on a button is still the stack's, which opens the drawer.
    setProperty(kWidgetContentSharesPresses, true);
    for (const ActionButtonItem& item : pinned_)
        buttons_.append(new QuickActionButton(item, fields_.size, fields_.showBackgrounds, this));
    resize(int(std::ceil(fields_.size.width())), int(std::ceil(fields_.size.height())));
    layoutButtons();
}

ControlPanelActionsWidgetContent::~ControlPanelActionsWidgetContent() { hoverClearTask_.cancel(); }

QList<QuickActionButton*> ControlPanelActionsWidgetContent::buttons() const {
    QList<QuickActionButton*> out;
    for (const QPointer<QuickActionButton>& b : buttons_)
        if (b) out.append(b);
    return out;
}

QSize ControlPanelActionsWidgetContent::sizeHint() const {
    QSizeF hint = fields_.size;
    if (QuickActionsLayout::arrangement(pinned_.size(), fields_.config.slimLayout) ==
        QuickActionsLayout::Arrangement::line)
        hint = QuickActionsLayout::lineExtent(pinned_.size(), fields_.size, fields_.isVertical, fields_.buttonSpacing);
    return {int(std::ceil(hint.width())), int(std::ceil(hint.height()))};
}

void ControlPanelActionsWidgetContent::layoutButtons() {
    const QList<QRectF> frames = QuickActionsLayout::buttonFrames(pinned_.size(), QSizeF(size()), fields_.isVertical,
                                                                 fields_.config.slimLayout, fields_.buttonSpacing);
    for (qsizetype i = 0; i < buttons_.size() && i < frames.size(); ++i)
        if (buttons_[i]) buttons_[i]->setGeometry(frames[i].toAlignedRect());
}

QuickActionButton* ControlPanelActionsWidgetContent::buttonAt(QPointF point) const {
    for (const QPointer<QuickActionButton>& b : buttons_)
        if (b && QRectF(b->geometry()).contains(point)) return b;
    return nullptr;
}

void ControlPanelActionsWidgetContent::handleHover(const QString& id, bool inside) {
    hoverClearTask_.cancel();
    hoverClearTask_ = {};
    if (inside) {
        for (const ActionButtonItem& item : pinned_)
            if (item.id == id) return setHovered(id, item.displayTitle());
        return;
    }
    // Leaving one button for the next within the delay keeps the label from flickering off.
    hoverClearTask_ = main_.postAfterContinuous(seconds(kHoverClearDelay), [self = QPointer(this), alive = std::weak_ptr(alive_)] {
        if (!alive.lock() || !self) return;
        self->hoverClearTask_ = {};
        self->setHovered(std::nullopt, std::nullopt);
    });
}

void ControlPanelActionsWidgetContent::setHovered(std::optional<QString> id, std::optional<QString> name) {
    hoveredId_ = std::move(id);
    for (const QPointer<QuickActionButton>& b : buttons_)
        if (b) b->setHovered(hoveredId_ == b->item().id);
    if (fields_.hoveredButtonName.set) fields_.hoveredButtonName.set(name);
}

void ControlPanelActionsWidgetContent::click(const QString& id) {
    if (fields_.didParentLongPress && fields_.didParentLongPress()) return;
    for (const ActionButtonItem& item : pinned_) {
        if (item.id != id) continue;
        // What the action needs is taken first: an alert it shows may outlive this tile.
        const std::shared_ptr<const ActionButtonActionRunner> runner = fields_.runner;
        const QPointer<DockExpansionController> expansion = fields_.expansionController;
        const ActionButtonAction action = item.action;
        if (runner) runner->perform(action, expansion.data(), item.confirmsDestructiveAction);
        return;
    }
}

void ControlPanelActionsWidgetContent::pointerMoved(QPointF point) {
    QuickActionButton* now = buttonAt(point);
    if (now == underPointer_) return;
    if (underPointer_) handleHover(underPointer_->item().id, false);
    underPointer_ = now;
    if (now) handleHover(now->item().id, true);
}

void ControlPanelActionsWidgetContent::mouseMoveEvent(QMouseEvent* event) {
    pointerMoved(event->position());
    QWidget::mouseMoveEvent(event);
}

void ControlPanelActionsWidgetContent::leaveEvent(QEvent* event) {
    if (underPointer_) handleHover(underPointer_->item().id, false);
    underPointer_ = nullptr;
    QWidget::leaveEvent(event);
}

void ControlPanelActionsWidgetContent::mousePressEvent(QMouseEvent* event) {
    QuickActionButton* button = event->button() == Qt::LeftButton ? buttonAt(event->position()) : nullptr;
    if (!button) {
        // Between the buttons, and for any other button, the press is the stack's alone.
        event->ignore();
        return;
    }
    pointerMoved(event->position());
    pressed_ = button;
    event->accept();
}

void ControlPanelActionsWidgetContent::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return QWidget::mouseReleaseEvent(event);
    const QPointer<QuickActionButton> pressed = std::exchange(pressed_, nullptr);
    event->accept();
    if (pressed && buttonAt(event->position()) == pressed) click(pressed->item().id);
}

bool ControlPanelActionsWidgetContent::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (QuickActionButton* b = buttonAt(help->pos()))
            QToolTip::showText(help->globalPos(), b->toolTip(), this, b->geometry());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void ControlPanelActionsWidgetContent::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutButtons();
}

void ControlPanelActionsWidgetContent::paintEvent(QPaintEvent*) {
    if (!pinned_.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double side =
        QuickActionsLayout::usesLargeScale(fields_.size) ? kPlaceholderLargeSide : kPlaceholderMediumSide;
    const QImage symbol = platform::Platform::current().symbols().image(
        QString(kPlaceholderSymbol),
        {.pointSize = side, .color = tertiaryColor(systemColorScheme()), .scale = devicePixelRatioF()});
    const QPointF centre = QRectF(rect()).center();
    p.drawImage(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), symbol);
}

}  // namespace varomint
