#include "VaroMint_Pro/weather/panel/WeatherPanelFront.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/MonospacedDigits.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/weather/panel/WeatherPanel.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

// Device pixels per point where `p` draws, so that symbols stay sharp in any picture.
double drawingScale(const QPainter& p) {
    return std::max(1.0, QLineF(p.deviceTransform().map(QPointF(0, 0)), p.deviceTransform().map(QPointF(1, 0))).length());
}

QFont styleFont(SystemTextStyle style, QFont::Weight weight) { return systemFont(style, weight); }

QFont temperatureFont() {
    QFont f = systemFontOfSize(48, QFont::Bold);
    return f;
}

double lineHeight(const QFont& f) { return QFontMetricsF(f).height(); }

double cellHeight() {
    return 2 * WeatherPanelFront::kCellPadding + lineHeight(styleFont(SystemTextStyle::caption2, QFont::Medium)) +
           WeatherPanelFront::kCellSpacing + lineHeight(styleFont(SystemTextStyle::body, QFont::Normal)) +
           WeatherPanelFront::kCellSpacing + lineHeight(styleFont(SystemTextStyle::caption1, QFont::DemiBold));
}

double dayRowHeight() {
    return 2 * WeatherPanelFront::kDayRowVerticalPadding + lineHeight(styleFont(SystemTextStyle::body, QFont::DemiBold));
}

QColor white(double alpha) { return QColor::fromRgbF(1, 1, 1, float(alpha)); }

// Text with a soft drop shadow beneath it, cut at the tail when it does not fit.
void shadowedText(QPainter& p, const QRectF& frame, int flags, const QString& text, const QColor& colour,
                  double shadowAlpha, double shadowRadius) {
    const QString shown = QFontMetricsF(p.font()).elidedText(text, Qt::ElideRight, frame.width());
    p.setPen(QColor::fromRgbF(0, 0, 0, float(shadowAlpha * 0.6)));
    p.drawText(frame.translated(0, 1), flags, shown);
    if (shadowRadius > 2) p.drawText(frame.translated(0, 1.5), flags, shown);
    p.setPen(colour);
    p.drawText(frame, flags, shown);
}

// Text wrapped at blanks within `frame`, from its top left, with a soft drop shadow beneath it.
void shadowedWrappedText(QPainter& p, const QRectF& frame, const QString& text, const QColor& colour,
                         double shadowAlpha) {
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    p.setPen(QColor::fromRgbF(0, 0, 0, float(shadowAlpha * 0.6)));
    p.drawText(frame.translated(0, 1), flags, text);
    p.setPen(colour);
    p.drawText(frame, flags, text);
}

// A number whose digits keep one width, placed in `frame` as `flags` say, with its shadow.
void shadowedDigits(QPainter& p, const QRectF& frame, int flags, const QString& text, const QColor& colour,
                    double shadowAlpha) {
    // A placeholder is no number: it keeps its own letter widths.
    if (!std::ranges::any_of(text, [](QChar c) { return c.isDigit(); }))
        return shadowedText(p, frame, flags, text, colour, shadowAlpha, 2);
    const QFontMetricsF m(p.font());
    const double width = monospacedDigitsWidth(text, m);
    const double x = (flags & Qt::AlignRight)     ? frame.right() - width
                     : (flags & Qt::AlignHCenter) ? frame.center().x() - width / 2
                                                  : frame.left();
    const QPointF baseline(x, frame.top() + (frame.height() - m.height()) / 2 + m.ascent());
    p.setPen(QColor::fromRgbF(0, 0, 0, float(shadowAlpha * 0.6)));
    drawMonospacedDigits(p, baseline + QPointF(0, 1), text, m);
    p.setPen(colour);
    drawMonospacedDigits(p, baseline, text, m);
}

void symbol(QPainter& p, const QString& name, const QRectF& frame, const QColor& colour = Qt::white) {
    const double s = std::min(frame.width(), frame.height());
    const QImage image = platform::Platform::current().symbols().image(
        name, {.pointSize = s, .color = colour, .scale = drawingScale(p)});
    if (image.isNull()) return;
    p.drawImage(QRectF(frame.center().x() - s / 2, frame.center().y() - s / 2, s, s), image);
}

void divider(QPainter& p, double x0, double x1, double y) {
    p.fillRect(QRectF(x0, y, x1 - x0, 1), white(0.15));
}

// An arrow symbol and a text, as one label; returns its width.
double arrowLabelWidth(const QFont& f, const QString& text) {
    const QFontMetricsF m(f);
    return m.ascent() + 2 + m.horizontalAdvance(text);
}

void arrowLabel(QPainter& p, QPointF topLeft, const QString& name, const QString& text) {
    const QFontMetricsF m(p.font());
    symbol(p, name, QRectF(topLeft.x(), topLeft.y() + (m.height() - m.ascent()) / 2, m.ascent(), m.ascent()),
           white(0.7));
    shadowedText(p, QRectF(topLeft.x() + m.ascent() + 2, topLeft.y(), m.horizontalAdvance(text) + 1, m.height()),
                 Qt::AlignLeft | Qt::AlignVCenter, text, white(0.7), 0.5, 2);
}

int hourRows(qsizetype cells) { return int((cells + WeatherPanel::kHourColumns - 1) / WeatherPanel::kHourColumns); }

}  // namespace

WeatherPanelFront::WeatherPanelFront(WeatherPanel& panel) : QWidget(&panel), panel_(panel) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

double WeatherPanelFront::heightFor(const WeatherPanel& panel) {
    const int rows = std::max(1, hourRows(panel.hourCells().size()));
    double area = 2 * kAreaPadding + rows * cellHeight() + (rows - 1) * kRowSpacing;
    const qsizetype days = panel.dayRows().size();
    if (!panel.showHourly()) area += 1 + 2 * 2 + double(days) * dayRowHeight() + double(std::max<qsizetype>(days - 1, 0));
    return WeatherPanel::kHeaderHeight + 1 + area;
}

void WeatherPanelFront::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double w = width();
    const double radius = Defaults::standard().get(SettingsKeys::panelCornerRadius());
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), radius, radius);
    p.setClipPath(card);

    // Header.
    const double headerTop = kHeaderPadding;
    const QRectF left(kHeaderPadding, headerTop, w * 0.62, WeatherPanel::kHeaderHeight - 2 * kHeaderPadding);
    double y = left.top();
    p.setFont(styleFont(SystemTextStyle::caption1, QFont::Medium));
    shadowedText(p, QRectF(left.left(), y, left.width(), lineHeight(p.font())), Qt::AlignLeft | Qt::AlignVCenter,
                 panel_.headerTitle(), white(0.7), 0.5, 2);
    y += lineHeight(p.font()) + 2;
    p.setFont(temperatureFont());
    shadowedDigits(p, QRectF(left.left(), y, left.width(), lineHeight(p.font())), Qt::AlignLeft | Qt::AlignVCenter,
                   panel_.temperatureText(), Qt::white, 0.5);
    y += lineHeight(p.font()) + 2;
    if (const std::optional<QString> feels = panel_.feelsLikeText()) {
        p.setFont(styleFont(SystemTextStyle::caption1, QFont::Medium));
        shadowedText(p, QRectF(left.left(), y, left.width(), lineHeight(p.font())), Qt::AlignLeft | Qt::AlignVCenter,
                     *feels, white(0.7), 0.5, 2);
    } else if (const std::optional<QString> hint = panel_.placeHintText()) {
        // Below the condition column: the hint takes the header's whole width, on up to two lines.
        p.setFont(styleFont(SystemTextStyle::caption1, QFont::Medium));
        const QRectF frame(left.left(), y, w - 2 * kHeaderPadding, WeatherPanel::kHeaderHeight - kHeaderPadding - y);
        shadowedWrappedText(p, frame, *hint, white(0.85), 0.5);
    }

    const double right = w - kHeaderPadding;
    double ry = headerTop;
    const double symbolSide = systemFontSize(SystemTextStyle::title2) * 1.2;
    symbol(p, panel_.conditionSymbol(), QRectF(right - symbolSide, ry, symbolSide, symbolSide));
    ry += symbolSide + 4;
    p.setFont(styleFont(SystemTextStyle::caption1, QFont::Medium));
    const double textWidth = w * 0.45;
    shadowedText(p, QRectF(right - textWidth, ry, textWidth, lineHeight(p.font())), Qt::AlignRight | Qt::AlignVCenter,
                 panel_.conditionText(), white(0.85), 0.5, 2);
    ry += lineHeight(p.font()) + 4;
    p.setFont(styleFont(SystemTextStyle::caption2, QFont::Medium));
    const double lowWidth = arrowLabelWidth(p.font(), panel_.lowText());
    const double highWidth = arrowLabelWidth(p.font(), panel_.highText());
    double x = right - lowWidth - 4 - highWidth;
    arrowLabel(p, QPointF(x, ry), QStringLiteral("arrow.down"), panel_.lowText());
    arrowLabel(p, QPointF(x + lowWidth + 4, ry), QStringLiteral("arrow.up"), panel_.highText());

    // Divider, then the forecast area over its darkening gradients.
    const double areaTop = WeatherPanel::kHeaderHeight;
    divider(p, 0, w, areaTop);
    const double bodyTop = areaTop + 1;
    QLinearGradient upper(0, bodyTop, 0, bodyTop + 130);
    upper.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.1f));
    upper.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.3f));
    p.fillRect(QRectF(0, bodyTop, w, std::min(130.0, height() - bodyTop)), upper);
    if (height() > bodyTop + 130) {
        QLinearGradient lower(0, bodyTop + 130, 0, height());
        lower.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.3f));
        lower.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.8f));
        p.fillRect(QRectF(0, bodyTop + 130, w, height() - bodyTop - 130), lower);
    }

    // Hourly grid: five flexible columns.
    const double inner = w - 2 * kAreaPadding;
    const double column = (inner - 4 * kColumnSpacing) / WeatherPanel::kHourColumns;
    const QList<WeatherPanel::HourCell> cells = panel_.hourCells();
    const QFont labelFont = styleFont(SystemTextStyle::caption2, QFont::Medium);
    const QFont symbolFont = styleFont(SystemTextStyle::body, QFont::Normal);
    const QFont valueFont = styleFont(SystemTextStyle::caption1, QFont::DemiBold);
    double top = bodyTop + kAreaPadding;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const int row = int(i / WeatherPanel::kHourColumns), col = int(i % WeatherPanel::kHourColumns);
        const double cx = kAreaPadding + col * (column + kColumnSpacing);
        double cy = top + row * (cellHeight() + kRowSpacing) + kCellPadding;
        p.setFont(labelFont);
        shadowedText(p, QRectF(cx, cy, column, lineHeight(labelFont)), Qt::AlignCenter, cells[i].label, white(0.6), 0.4, 2);
        cy += lineHeight(labelFont) + kCellSpacing;
        const double side = QFontMetricsF(symbolFont).ascent();
        symbol(p, cells[i].symbol, QRectF(cx + column / 2 - side / 2, cy + (lineHeight(symbolFont) - side) / 2, side, side));
        cy += lineHeight(symbolFont) + kCellSpacing;
        p.setFont(valueFont);
        shadowedDigits(p, QRectF(cx, cy, column, lineHeight(valueFont)), Qt::AlignCenter, cells[i].temperature, Qt::white,
                       0.4);
    }
    const int rows = std::max(1, hourRows(cells.size()));
    top += rows * cellHeight() + (rows - 1) * kRowSpacing;

    // Daily list, in the default mode only.
    if (panel_.showHourly()) return;
    top += 2;
    divider(p, 0, w, top);
    top += 1 + 2;
    const QList<WeatherPanel::DayRow> days = panel_.dayRows();
    const QFont dayFont = styleFont(SystemTextStyle::body, QFont::DemiBold);
    const QFont bodyFont = styleFont(SystemTextStyle::body, QFont::Normal);
    for (qsizetype i = 0; i < days.size(); ++i) {
        if (i > 0) {
            divider(p, kAreaPadding, w - kAreaPadding, top);
            top += 1;
        }
        const double rowTop = top + kDayRowVerticalPadding;
        const double lh = lineHeight(dayFont);
        double rx = kAreaPadding + kDayRowHorizontalPadding;
        // A long weekday name in a wide font gets a little smaller before it is cut.
        QFont labelFit = dayFont;
        while (labelFit.pixelSize() > dayFont.pixelSize() * 0.8 &&
               QFontMetricsF(labelFit).horizontalAdvance(days[i].label) > kDayLabelWidth)
            labelFit.setPixelSize(labelFit.pixelSize() - 1);
        p.setFont(labelFit);
        shadowedText(p, QRectF(rx, rowTop, kDayLabelWidth, lh), Qt::AlignLeft | Qt::AlignVCenter, days[i].label,
                     Qt::white, 0.4, 2);
        rx += kDayLabelWidth;
        const double side = QFontMetricsF(bodyFont).ascent();
        symbol(p, days[i].symbol, QRectF(rx + (kDaySymbolWidth - side) / 2, rowTop + (lh - side) / 2, side, side));
        p.setFont(bodyFont);
        const QFontMetricsF m(bodyFont);
        const double rowRight = w - kAreaPadding - kDayRowHorizontalPadding;
        const double dayHighWidth = monospacedDigitsWidth(days[i].high, m) + 1;
        const double dayLowWidth = monospacedDigitsWidth(days[i].low, m) + 1;
        shadowedDigits(p, QRectF(rowRight - dayHighWidth, rowTop, dayHighWidth, lh), Qt::AlignRight | Qt::AlignVCenter,
                       days[i].high, Qt::white, 0.4);
        shadowedDigits(p, QRectF(rowRight - dayHighWidth - 8 - dayLowWidth, rowTop, dayLowWidth, lh),
                       Qt::AlignRight | Qt::AlignVCenter, days[i].low, white(0.6), 0.4);
        top += dayRowHeight();
    }
}

}  // namespace varomint
