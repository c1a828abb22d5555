#include "VaroMint_Pro/folders/fanout/FanOutLabelPill.h"

#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundMaterial.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include <cmath>
#include <vector>

namespace varomint {

namespace {

QFont pillFont() { return systemFont(SystemTextStyle::callout, QFont::Medium); }

// Offsets of the grapheme cluster boundaries, so an emoji or an accented letter is never cut.
std::vector<qsizetype> graphemeBoundaries(const QString& text) {
    std::vector<qsizetype> bounds{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1) bounds.push_back(finder.position());
    return bounds;
}

}  // namespace

FanOutLabelPill::FanOutLabelPill(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

QString FanOutLabelPill::displayText(const QString& text) {
    const std::vector<qsizetype> bounds = graphemeBoundaries(text);
    const qsizetype characters = qsizetype(bounds.size()) - 1;
    if (characters < kShortenFrom) return text;
    const qsizetype headEnd = bounds[kKeptPerSide];
    const qsizetype tailStart = bounds[std::size_t(characters - kKeptPerSide)];
    return text.left(headEnd) + QStringLiteral("…") + text.mid(tailStart);
}

QSizeF FanOutLabelPill::pillSize() const {
    const QFontMetricsF metrics(pillFont());
    return {std::ceil(metrics.horizontalAdvance(displayText())) + 2 * kHorizontalPadding,
            std::ceil(metrics.height()) + 2 * kVerticalPadding};
}

double FanOutLabelPill::shadowMargin() { return kShadowRadius + kShadowOffsetY; }

QSize FanOutLabelPill::sizeHint() const {
    const double margin = shadowMargin();
    return (pillSize() + QSizeF(2 * margin, 2 * margin)).toSize();
}

void FanOutLabelPill::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) resize(sizeHint());
    QWidget::changeEvent(event);
}

void FanOutLabelPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double margin = shadowMargin();
    const QRectF pill(QPointF(margin, margin), pillSize());
    const double radius = pill.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(pill, radius, radius);

    // A soft shadow in a few widening, fading rings below the capsule.
    constexpr int kRings = 6;
    for (int ring = kRings; ring >= 1; --ring) {
        const double grow = kShadowRadius * ring / kRings;
        QPainterPath halo;
        const QRectF r = pill.translated(0, kShadowOffsetY).adjusted(-grow, -grow, grow, grow);
        halo.addRoundedRect(r, r.height() / 2, r.height() / 2);
        painter.fillPath(halo, QColor(0, 0, 0, int(255 * kShadowOpacity / (kRings * 1.6))));
    }

    const ColorScheme scheme = panelColorScheme();
    painter.fillPath(capsule, opaqueMaterialFill(DockBackgroundMaterial::regular, scheme));
    QColor stroke = primaryColor(scheme);
    stroke.setAlphaF(float(kStrokeOpacity));
    // The outline lies inside the capsule, as a border does.
    const QRectF border = pill.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(stroke, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(border, border.height() / 2, border.height() / 2);

    painter.setFont(pillFont());
    painter.setPen(primaryColor(scheme));
    painter.drawText(pill, Qt::AlignCenter | Qt::TextSingleLine, displayText());
}

}  // namespace varomint
