#include "VaroMint_Pro/panels/DrawerActionRow.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

namespace k = SettingsKeys;

// The symbol drawn at the body font's size inside the icon square.
constexpr double kSymbolSize = 15;

// A fixed-size accessory reports no size hint of its own.
QSize accessorySize(const QWidget* trailing) {
    const QSize hint = trailing->sizeHint();
    return hint.isValid() ? hint : trailing->minimumSize();
}

}  // namespace

DrawerActionRow::DrawerActionRow(Options options, std::unique_ptr<QWidget> trailing, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), trailing_(trailing.release()) {
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (trailing_) {
        trailing_->setParent(this);
        trailing_->setVisible(!options_.revealsTrailingOnHover);
    }
}

PanelTextStyle DrawerActionRow::currentTextStyle() {
    const Defaults& settings = Defaults::standard();
    return {.scale = settings.get(k::panelTextScale()), .color = settings.get(k::panelTextColor())};
}

PanelSpacingMetrics DrawerActionRow::currentSpacingMetrics() {
    return {.spacing = Defaults::standard().get(k::panelSpacing())};
}

QFont DrawerActionRow::resolvedTitleFont() const {
    QFont font = options_.titleFont.value_or(systemFontOfSize(13 * options_.panelTextStyle.scale));
    font.setWeight(QFont::Medium);
    return font;
}

QFont DrawerActionRow::resolvedSubtitleFont() const {
    return options_.subtitleFont.value_or(systemFontOfSize(11 * options_.panelTextStyle.scale));
}

QColor DrawerActionRow::foregroundColor() const {
    if (options_.isDestructive) return QColor(255, 59, 48);
    if (options_.panelTextStyle.color) return options_.panelTextStyle.color->color();
    return primaryColor(panelColorScheme());
}

double DrawerActionRow::cardCornerRadius(double panelCornerRadius) { return std::max(panelCornerRadius - 10, 6.0); }

double DrawerActionRow::iconWidth() const { return options_.iconContent.isNone() ? 0 : options_.iconSize + kSpacing; }

double DrawerActionRow::contentHeight() const {
    double text = QFontMetricsF(resolvedTitleFont()).height();
    if (hasSubtitle()) text += kTitleSubtitleSpacing + QFontMetricsF(resolvedSubtitleFont()).height();
    const double icon = options_.iconContent.isNone() ? 0 : options_.iconSize;
    const double accessory = trailing_ ? accessorySize(trailing_).height() : 0;
    return std::max({text, icon, accessory});
}

QSize DrawerActionRow::sizeHint() const {
    const double title = QFontMetricsF(resolvedTitleFont()).horizontalAdvance(options_.title);
    const double subtitle = hasSubtitle() ? QFontMetricsF(resolvedSubtitleFont()).horizontalAdvance(*options_.subtitle) : 0;
    const double accessory = trailing_ ? kMinimumTrailingGap + kSpacing + accessorySize(trailing_).width() : 0;
    const double width = 2 * horizontalPadding() + iconWidth() + std::max(title, subtitle) + accessory;
    return {int(std::ceil(width)), int(std::ceil(contentHeight() + 2 * verticalPadding()))};
}

QSize DrawerActionRow::minimumSizeHint() const {
    const double accessory = trailing_ ? kMinimumTrailingGap + kSpacing + accessorySize(trailing_).width() : 0;
    const double width = 2 * horizontalPadding() + iconWidth() + accessory + 24;
    return {int(std::ceil(width)), sizeHint().height()};
}

QRectF DrawerActionRow::textRect() const {
    const double left = horizontalPadding() + iconWidth();
    double right = width() - horizontalPadding();
    if (trailing_) right -= accessorySize(trailing_).width() + kSpacing + kMinimumTrailingGap;
    return {left, verticalPadding(), std::max(0.0, right - left), height() - 2 * verticalPadding()};
}

void DrawerActionRow::placeTrailing() {
    if (!trailing_) return;
    const QSize size = accessorySize(trailing_);
    const double x = width() - horizontalPadding() - size.width();
    trailing_->setGeometry(int(std::lround(x)), int(std::lround((height() - size.height()) / 2.0)), size.width(),
                           size.height());
}

void DrawerActionRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeTrailing();
}

void DrawerActionRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = panelColorScheme();
    if (hovered_ || pressed_) {
        const double radius = cardCornerRadius(Defaults::standard().get(k::panelCornerRadius()));
        QPainterPath card;
        card.addRoundedRect(QRectF(rect()), radius, radius);
        QColor fill = primaryColor(scheme);
        fill.setAlphaF(pressed_ ? 0.16 : 0.09);
        p.fillPath(card, fill);
    }

    const QColor foreground = foregroundColor();
    const double midY = height() / 2.0;
    if (const auto* symbol = std::get_if<IconContent::SfSymbol>(&options_.iconContent.value)) {
        const double scale = devicePixelRatioF();
        const double size = std::min(kSymbolSize, options_.iconSize);
        const QImage image = platform::Platform::current().symbols().image(
            symbol->name, {.pointSize = size, .color = foreground, .scale = scale});
        const QRectF square(horizontalPadding(), midY - options_.iconSize / 2, options_.iconSize, options_.iconSize);
        p.drawImage(QRectF(square.center().x() - size / 2, square.center().y() - size / 2, size, size), image);
    } else if (const auto* picture = std::get_if<IconContent::Image>(&options_.iconContent.value)) {
        const QRectF square(horizontalPadding(), midY - options_.iconSize / 2, options_.iconSize, options_.iconSize);
        QSizeF fitted = QSizeF(picture->image.size()).scaled(square.size(), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(square.center().x() - fitted.width() / 2, square.center().y() - fitted.height() / 2,
                           fitted.width(), fitted.height()),
                    picture->image);
    } else if (const auto* dock = std::get_if<IconContent::DockIcon>(&options_.iconContent.value)) {
        // As the dock's slot draws it: a custom icon inset, scaled and clipped to its square.
        p.save();
        p.translate(horizontalPadding(), midY - options_.iconSize / 2);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        DockItemIcon::paint(p, dock->presentation, options_.iconSize, DockItemIcon::CustomIconRenderMode::dockSlot,
                            foreground);
        p.restore();
    }

    const QRectF text = textRect();
    const QFont titleFont = resolvedTitleFont();
    const QFontMetricsF titleMetrics(titleFont);
    double textHeight = titleMetrics.height();
    const QFont subtitleFont = resolvedSubtitleFont();
    const QFontMetricsF subtitleMetrics(subtitleFont);
    if (hasSubtitle()) textHeight += kTitleSubtitleSpacing + subtitleMetrics.height();
    double y = midY - textHeight / 2;
    p.setFont(titleFont);
    p.setPen(foreground);
    p.drawText(QRectF(text.x(), y, text.width(), titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               titleMetrics.elidedText(options_.title, Qt::ElideRight, text.width()));
    if (hasSubtitle()) {
        y += titleMetrics.height() + kTitleSubtitleSpacing;
        QColor secondary = foreground;
        secondary.setAlphaF(0.6);
        p.setFont(subtitleFont);
        p.setPen(secondary);
        p.drawText(QRectF(text.x(), y, text.width(), subtitleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   subtitleMetrics.elidedText(*options_.subtitle, Qt::ElideRight, text.width()));
    }
}

void DrawerActionRow::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    hovered_ = true;
    if (trailing_ && options_.revealsTrailingOnHover) trailing_->show();
    update();
}

void DrawerActionRow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    hovered_ = false;
    if (trailing_ && options_.revealsTrailingOnHover) trailing_->hide();
    update();
}

void DrawerActionRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = options_.showsPressedEffect;
    pressOrigin_ = event->position();
    update();
}

void DrawerActionRow::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ && QLineF(pressOrigin_, event->position()).length() > kPressSlop) {
        pressed_ = false;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void DrawerActionRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    pressed_ = false;
    update();
    // A click: released on the row, wherever the press was dropped by moving.
    if (rect().contains(event->position().toPoint()) && options_.action) options_.action();
}

}  // namespace varomint
