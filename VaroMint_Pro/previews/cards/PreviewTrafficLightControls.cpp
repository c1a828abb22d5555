#include "VaroMint_Pro/previews/cards/PreviewTrafficLightControls.h"

#include "VaroMint_Pro/previews/cards/CardAnimation.h"
#include "VaroMint_Pro/previews/cards/PreviewActionTrafficLightGlyph.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <cmath>

namespace varomint {

namespace {

constexpr SpringCurve kDimSpring{0.2, 1};
constexpr double kPillBorderOpacity = 0.1;

double opacityFor(bool dimmed) { return dimmed ? PreviewTrafficLightControls::kDimmedOpacity : 1.0; }

}  // namespace

PreviewTrafficLightControls::PreviewTrafficLightControls(QList<PreviewAction> actions, bool useMonochrome,
                                                         bool usePill, double buttonSize, bool isDimmed,
                                                         Perform perform, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)), useMonochrome_(useMonochrome), usePill_(usePill),
      buttonSize_(buttonSize), isDimmed_(isDimmed), opacity_(opacityFor(isDimmed)), perform_(std::move(perform)) {
    setAttribute(Qt::WA_TranslucentBackground);
    const QSizeF size = contentSize(actions_.size(), buttonSize_, usePill_);
    setFixedSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

PreviewTrafficLightControls::~PreviewTrafficLightControls() = default;

QSizeF PreviewTrafficLightControls::contentSize(qsizetype count, double buttonSize, bool usePill) {
    const double n = double(std::max<qsizetype>(count, 0));
    double width = n * buttonSize + std::max(0.0, n - 1) * kSpacing;
    double height = n > 0 ? buttonSize : 0;
    if (usePill) {
        width += 2 * kPillHorizontalPadding;
        height += 2 * kPillVerticalPadding;
    }
    return {width, height};
}

QRectF PreviewTrafficLightControls::buttonRect(qsizetype index, double buttonSize, bool usePill) {
    const double x0 = usePill ? kPillHorizontalPadding : 0;
    const double y0 = usePill ? kPillVerticalPadding : 0;
    return {x0 + double(index) * (buttonSize + kSpacing), y0, buttonSize, buttonSize};
}

void PreviewTrafficLightControls::setDimmed(bool dimmed) {
    if (dimmed == isDimmed_) return;
    isDimmed_ = dimmed;
    runCardSpring(fade_, kDimSpring, false, true, opacity_, opacityFor(dimmed), [this](double value) {
        opacity_ = value;
        update();
    });
}

void PreviewTrafficLightControls::setRevealOpacity(double opacity) {
    if (opacity == revealOpacity_) return;
    revealOpacity_ = opacity;
    update();
}

std::optional<PreviewAction> PreviewTrafficLightControls::actionAt(const QPointF& point) const {
    for (qsizetype i = 0; i < actions_.size(); ++i)
        if (buttonRect(i, buttonSize_, usePill_).contains(point)) return actions_[i];
    return std::nullopt;
}

QSize PreviewTrafficLightControls::sizeHint() const { return size(); }

void PreviewTrafficLightControls::paintEvent(QPaintEvent*) {
    const FadedDrawingKey key{drawnOpacity(), systemColorScheme()};
    QPainter painter(this);
    drawing_.paint(painter, size(), key, [this, &key](QPainter& p, const QRectF&) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(key.opacity);
        if (usePill_) {
            const QRectF pill = QRectF(rect());
            QPainterPath capsule;
            capsule.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
            p.fillPath(capsule, materialFill(DockBackgroundMaterial::ultraThin, key.scheme));
            QColor border = primaryColor(key.scheme);
            border.setAlphaF(kPillBorderOpacity);
            p.setPen(QPen(border, 1));
            const QRectF inner = pill.adjusted(0.5, 0.5, -0.5, -0.5);
            p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
        }
        for (qsizetype i = 0; i < actions_.size(); ++i) {
            const PreviewActionTrafficLightGlyph glyph{
                .colorScheme = key.scheme, .action = actions_[i], .useMonochrome = useMonochrome_, .scale = 1.0,
                .size = buttonSize_};
            glyph.paint(p, buttonRect(i, buttonSize_, usePill_));
        }
    });
}

void PreviewTrafficLightControls::mousePressEvent(QMouseEvent* event) {
    // The whole row is the hit shape: a press between buttons stays here and never reaches the card.
    event->accept();
    pressed_ = event->button() == Qt::LeftButton ? actionAt(event->position()) : std::nullopt;
}

void PreviewTrafficLightControls::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const std::optional<PreviewAction> pressed = std::exchange(pressed_, std::nullopt);
    if (event->button() != Qt::LeftButton || !pressed) return;
    if (actionAt(event->position()) == pressed && perform_) perform_(*pressed);
}

bool PreviewTrafficLightControls::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<PreviewAction> action = actionAt(help->pos()))
            QToolTip::showText(help->globalPos(), title(*action), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace varomint
