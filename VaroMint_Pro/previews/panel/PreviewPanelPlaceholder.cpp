#include "VaroMint_Pro/previews/panel/PreviewPanelPlaceholder.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace varomint {

namespace {

constexpr double kSpacing = 8;
constexpr double kImageAspect = 0.625;
constexpr double kSpinnerSide = 16;
constexpr int kSpinnerSpokes = 12;
// The tertiary label style: the primary colour at about a quarter.
constexpr double kTertiaryAlpha = 0.3;

// A still frame of the small indeterminate spinner: spokes fading round the circle.
void paintSpinner(QPainter& painter, const QRectF& box, const QColor& color) {
    const QPointF centre = box.center();
    const double outer = box.width() / 2;
    const double inner = outer * 0.45;
    QPen pen(color, box.width() / 9, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < kSpinnerSpokes; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSpinnerSpokes;
        pen.setColor(withAlpha(color, 0.2 + 0.8 * double(i) / kSpinnerSpokes));
        painter.setPen(pen);
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(centre + direction * inner, centre + direction * outer);
    }
}

}  // namespace

PreviewPanelPlaceholder::PreviewPanelPlaceholder(Kind kind, double cardWidth, QWidget* parent)
    : QWidget(parent), kind_(kind), frame_(cardWidth, kImageAspect * cardWidth) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (kind) {
    case Kind::loading: text_ = localizer.localized(QStringLiteral("Loading...")); break;
    case Kind::empty: text_ = localizer.localized(QStringLiteral("No windows")); break;
    case Kind::noMatches: text_ = localizer.localized(QStringLiteral("No matches")); break;
    }
    setFont(systemFont(kind == Kind::loading ? SystemTextStyle::caption1 : SystemTextStyle::subheadline));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(sizeHint());
}

QSize PreviewPanelPlaceholder::sizeHint() const {
    return QSize(int(std::ceil(frame_.width())), int(std::ceil(frame_.height())));
}

void PreviewPanelPlaceholder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = systemColorScheme();
    const QColor secondary = secondaryColor(scheme);
    const bool loading = kind_ == Kind::loading;
    const QFontMetricsF metrics(font());
    const QString shown = metrics.elidedText(text_, Qt::ElideRight, width());

    QImage symbol;
    double markHeight = kSpinnerSide;
    if (!loading) {
        const QFontMetricsF large(systemFont(SystemTextStyle::largeTitle, QFont::Light));
        markHeight = std::round(large.height());
        symbol = platform::Platform::current().symbols().image(
            kind_ == Kind::noMatches ? QStringLiteral("magnifyingglass") : QStringLiteral("macwindow.on.rectangle"),
            {.pointSize = markHeight, .color = secondary, .scale = devicePixelRatioF()});
    }
    const double total = markHeight + kSpacing + metrics.height();
    double y = (height() - total) / 2;
    const QRectF mark((width() - markHeight) / 2, y, markHeight, markHeight);
    if (loading) {
        paintSpinner(painter, mark, secondary);
    } else {
        painter.drawImage(mark, symbol);
    }
    y += markHeight + kSpacing;
    painter.setFont(font());
    painter.setPen(loading ? withAlpha(primaryColor(scheme), kTertiaryAlpha) : secondary);
    painter.drawText(QRectF(0, y, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignVCenter, shown);
}

}  // namespace varomint
