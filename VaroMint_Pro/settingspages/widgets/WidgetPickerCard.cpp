#include "VaroMint_Pro/settingspages/widgets/WidgetPickerCard.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>

namespace varomint {

namespace {

const SpringCurve kHoverSpring(0.15, 0.85);
constexpr double kRadius = 10;
constexpr int kInset = 12;
constexpr int kSpacing = 6;
constexpr int kSymbolRowHeight = 26;
constexpr double kSymbolSize = 22;
constexpr double kSymbolOpacity = 0.68;
constexpr int kNameSize = 13;
constexpr int kMinimumWidth = 60;

QFont nameFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(kNameSize);
    font.setWeight(QFont::DemiBold);
    return font;
}

}  // namespace

WidgetPickerCard::WidgetPickerCard(WidgetDefinition definition, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), definition_(std::move(definition)), action_(std::move(action)) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(definition_.name);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_) action_();
    });
}

double WidgetPickerCard::fillOpacity() const { return kRestingFill + (kHoveredFill - kRestingFill) * progress_; }
double WidgetPickerCard::borderOpacity() const {
    return kRestingBorder + (kHoveredBorder - kRestingBorder) * progress_;
}

QSize WidgetPickerCard::sizeHint() const {
    const QFontMetrics metrics(nameFont(font()));
    return {kInset * 2 + std::max(kMinimumWidth, metrics.horizontalAdvance(definition_.name)),
            kInset * 2 + kSymbolRowHeight + kSpacing + metrics.height()};
}

QSize WidgetPickerCard::minimumSizeHint() const { return {kInset * 2 + kMinimumWidth, sizeHint().height()}; }

QPainterPath WidgetPickerCard::cardShape() const {
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    return path;
}

bool WidgetPickerCard::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void WidgetPickerCard::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    setHovered(true);
}

void WidgetPickerCard::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    setHovered(false);
}

void WidgetPickerCard::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    springTo(animation_, kHoverSpring, progress_, hovered ? 1 : 0, [this] { update(); });
}

void WidgetPickerCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    const QPainterPath shape = cardShape();
    painter.fillPath(shape, colors.primaryAt(fillOpacity()));
    painter.setPen(QPen(colors.primaryAt(borderOpacity()), 1));
    painter.drawPath(shape);

    const QRect content = rect().adjusted(kInset, kInset, -kInset, -kInset);
    const platform::Symbols& symbols = platform::Platform::current().symbols();
    if (symbols.exists(definition_.iconSymbol)) {
        const qreal ratio = devicePixelRatioF();
        const QImage image = symbols.image(
            definition_.iconSymbol,
            {.pointSize = kSymbolSize, .color = colors.primaryAt(kSymbolOpacity), .scale = ratio});
        const QSizeF size = QSizeF(image.size()) / ratio;
        const QRectF target(content.left(), content.top() + (kSymbolRowHeight - size.height()) / 2, size.width(),
                            size.height());
        painter.drawImage(target, image);
    }

    const QFont font = nameFont(this->font());
    painter.setFont(font);
    painter.setPen(colors.primary);
    const QFontMetrics metrics(font);
    const QRect nameRect(content.left(), content.top() + kSymbolRowHeight + kSpacing, content.width(), metrics.height());
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(definition_.name, Qt::ElideRight, content.width()));
}

}  // namespace varomint
