#include "VaroMint_Pro/ui/NamePill.h"

#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockAdornmentFontCache.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kFocusSeconds = 0.15;

using Weight = DockAdornmentFontWeight;

ExactSizeFont adornmentFont(double size, Weight weight) { return DockAdornmentFontCache::cachedFont(weight, size); }

// `text` wrapped into `width`, at most `maxLines`, the last line truncated at the tail.
QStringList wrapped(const QString& text, const ExactSizeFont& font, double width, int maxLines) {
    // Laid out in the whole-size font, whose lines are as much longer as it is larger.
    QTextLayout layout(text, font.layoutFont());
    layout.beginLayout();
    QStringList result;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width / font.scale());
        if (int(result.size()) == maxLines - 1) {
            result.append(font.elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        result.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return result;
}

}  // namespace

NamePill::NamePill(QString name, double textSize, DockBackgroundConfiguration configuration, QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    restart(std::move(name), textSize, std::move(configuration));
}

void NamePill::restart(QString name, double textSize, DockBackgroundConfiguration configuration) {
    name_ = std::move(name);
    textSize_ = textSize;
    configuration_ = std::move(configuration);
    focused_ = false;
    subdued_ = false;
    mediaInfo_.reset();
    maxContentWidth_.reset();
    focusAnimation_.stop();
    focusProgress_ = 0;
    opacity_ = 1;
    scale_ = 1;
    scaleAnchor_ = UnitPoint::center();
    hasMeasuredWidth_ = false;
    remeasure();
}

double NamePill::lineHeight(double textSize) {
    return std::max(14.0, textSize <= 9 ? 12.0 : std::ceil(std::min(textSize, 18.0) + 3));
}

std::optional<QString> NamePill::mediaDetail(const MediaTooltipInfo& info) {
    QStringList parts;
    if (info.duration) parts.append(*info.duration);
    if (info.appName) parts.append(*info.appName);
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QStringLiteral(" \u00B7 "));
}

void NamePill::setName(QString name) {
    if (name == name_) return;
    name_ = std::move(name);
    remeasure();
}

void NamePill::setFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    curveTo(focusAnimation_, seconds(kFocusSeconds), TimingCurve::easeInOut(), focusProgress_, focused ? 1.0 : 0.0,
            [this] { changed(); });
    remeasure();  // the weight changes the width
}

void NamePill::setSubdued(bool subdued) {
    if (subdued == subdued_) return;
    subdued_ = subdued;
    changed();
}

void NamePill::setMediaInfo(std::optional<MediaTooltipInfo> mediaInfo) {
    if (mediaInfo == mediaInfo_) return;
    mediaInfo_ = std::move(mediaInfo);
    remeasure();
}

void NamePill::setMaxContentWidth(std::optional<double> width) {
    if (width == maxContentWidth_) return;
    maxContentWidth_ = width;
    remeasure();
}

void NamePill::setConfiguration(DockBackgroundConfiguration configuration) {
    if (configuration == configuration_) return;
    configuration_ = std::move(configuration);
    changed();
}

void NamePill::setPresentation(double opacity, double scale, UnitPoint anchor) {
    if (opacity == opacity_ && scale == scale_ && anchor == scaleAnchor_) return;
    opacity_ = opacity;
    scale_ = scale;
    scaleAnchor_ = anchor;
    update();  // the picture at rest stays what it is
}

std::vector<NamePill::Line> NamePill::lines() const {
    using Style = Line::Style;
    if (!mediaInfo_) {
        // The name keeps the weight of the focus it ends at, so its width is settled at once.
        return {{name_, adornmentFont(textSize_, focused_ ? Weight::semibold : Weight::regular), textSize_, kMaxNameLines,
                 subdued_ ? Style::secondary : Style::primary}};
    }
    std::vector<Line> result;
    if (mediaInfo_->title)
        result.push_back({*mediaInfo_->title, adornmentFont(textSize_, Weight::semibold), textSize_, kMaxTitleLines});
    if (mediaInfo_->artist)
        result.push_back({*mediaInfo_->artist, adornmentFont(textSize_, Weight::regular), textSize_, 1, Style::secondary});
    if (const auto detail = mediaDetail(*mediaInfo_))
        result.push_back({*detail, adornmentFont(textSize_ - 1, Weight::regular), textSize_ - 1, 1, Style::tertiary});
    return result;
}

void NamePill::remeasure() {
    double width = 0;
    double height = 0;
    const std::vector<Line> all = lines();
    for (const Line& line : all) {
        width = std::max(width, line.font.horizontalAdvance(line.text));
        height += lineHeight(line.size);
    }
    if (!all.empty()) height += kMediaLineSpacing * double(all.size() - 1);
    measured_ = QSizeF(width, height);
    shownText_.reset();
    shapedText_.reset();
    picture_.reset();  // drawn anew with the new text, also before the width has sprung
    const QSize target = sizeHint();
    const auto apply = [this, h = target.height()] {
        resize(int(std::round(shownWidth_)), h);
        changed();
        emit sizeReported(QSizeF(size()));
    };
    if (hasMeasuredWidth_ && measuredWidth() && target.width() != int(std::round(shownWidth_))) {
        resize(QWidget::width(), target.height());  // only the width springs
        springTo(widthAnimation_, kWidthSpring, shownWidth_, target.width(), apply, {}, 1.0);
    } else {
        widthAnimation_.stop();
        shownWidth_ = target.width();
        apply();
    }
    if (measuredWidth()) hasMeasuredWidth_ = true;
}

std::optional<double> NamePill::measuredWidthFor(QSizeF measured, std::optional<double> maxContentWidth) {
    if (measured.width() <= 0) return std::nullopt;
    const double whole = std::ceil(measured.width());
    return maxContentWidth ? std::min(whole, *maxContentWidth) : whole;
}

bool NamePill::overflowsFor(QSizeF measured, std::optional<double> maxContentWidth) {
    return maxContentWidth && measured.width() > 0 && std::ceil(measured.width()) > *maxContentWidth;
}

std::optional<double> NamePill::measuredWidth() const { return measuredWidthFor(measured_, maxContentWidth_); }

bool NamePill::overflows() const { return overflowsFor(measured_, maxContentWidth_); }

const QList<QStringList>& NamePill::shownText() const {
    if (shownText_) return *shownText_;
    QList<QStringList> result;
    if (const auto width = measuredWidth()) {
        const bool overflow = overflows();
        for (const Line& line : lines())
            result.append(line.maxLines > 1 && overflow
                              ? wrapped(line.text, line.font, *width, line.maxLines)
                              : QStringList{line.font.elidedText(line.text, Qt::ElideRight, *width)});
    }
    return shownText_.emplace(std::move(result));
}

const std::vector<std::vector<ExactSizeText>>& NamePill::shapedText() const {
    if (shapedText_) return *shapedText_;
    std::vector<std::vector<ExactSizeText>> result;
    const std::vector<Line> all = lines();
    const QList<QStringList>& texts = shownText();
    for (size_t i = 0; i < all.size() && qsizetype(i) < texts.size(); ++i) {
        std::vector<ExactSizeText>& shaped = result.emplace_back();
        for (const QString& text : texts.at(qsizetype(i))) shaped.emplace_back(all[i].font, text);
    }
    return shapedText_.emplace(std::move(result));
}

QStringList NamePill::shownLines() const {
    QStringList result;
    for (const QStringList& line : shownText()) result.append(line);
    return result;
}

QSizeF NamePill::textBlockSize() const {
    const auto width = measuredWidth();
    if (!width) return {kPlaceholderWidth, lineHeight(textSize_)};
    const std::vector<Line> all = lines();
    const QList<QStringList>& shown = shownText();
    double height = 0;
    for (size_t i = 0; i < all.size(); ++i) height += double(shown.at(qsizetype(i)).size()) * lineHeight(all[i].size);
    height += kMediaLineSpacing * std::max(0, int(all.size()) - 1);
    return {*width, height};
}

QSize NamePill::sizeHint() const {
    const QSizeF text = textBlockSize();
    return {int(std::ceil(text.width() + 2 * kHorizontalPadding)), int(std::ceil(text.height() + 2 * kVerticalPadding))};
}

void NamePill::changed() {
    picture_.reset();
    update();
}

// Fully shown at its own size on whole device pixels, as it is for most frames it moves with
// the pointer, the pill comes from a picture kept until its drawing changes.
void NamePill::paintEvent(QPaintEvent*) {
    const double opacity = effectiveOpacity();
    if (opacity <= 0) return;
    QPainter p(this);
    const ColorScheme scheme = systemColorScheme();
    const double dpr = devicePixelRatioF();
    const QTransform t = p.deviceTransform();
    // Unscaled on whole device pixels the kept picture is the pill's drawing; a fade draws it
    // with the fade's opacity, as one layer (which is also how the fade should look: the
    // background does not show through the text).
    const bool whole = scale_ == 1 && t.type() <= QTransform::TxScale && t.m11() == dpr && t.m22() == dpr &&
                       t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy());
    p.setOpacity(opacity);
    if (!whole) {
        const QPointF anchor(width() * scaleAnchor_.x, height() * scaleAnchor_.y);
        p.translate(anchor);
        p.scale(scale_, scale_);
        p.translate(-anchor);
        drawPill(p, scheme);
        return;
    }
    const QRgb accent = resolvedAccentColor().rgba();
    if (!picture_ || picture_->size != size() || picture_->devicePixelRatio != dpr || picture_->scheme != scheme ||
        picture_->accent != accent) {
        QImage image((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter drawn(&image);
        drawPill(drawn, scheme);
        drawn.end();
        picture_ = Picture{size(), dpr, scheme, accent, std::move(image)};
    }
    p.drawImage(QPointF(0, 0), picture_->image);
}

void NamePill::drawPill(QPainter& p, ColorScheme scheme) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintDockBackground(p, pill, kCornerRadius, configuration_, DockBackgroundSurface::panel, scheme);
    if (focusProgress_ > 0) {
        const QColor accent = resolvedAccentColor();
        QColor fill = accent;
        fill.setAlphaF(float(kFocusFillOpacity * focusProgress_));
        QPainterPath shape;
        shape.addRoundedRect(pill, kCornerRadius, kCornerRadius);
        p.fillPath(shape, fill);
        QColor border = accent;
        border.setAlphaF(float(kFocusBorderOpacity * focusProgress_));
        p.setPen(QPen(border, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5, kCornerRadius - 0.5);
    }

    const auto width = measuredWidth();
    if (!width) return;
    const double left = (rect().width() - *width) / 2;
    double y = kVerticalPadding;
    const std::vector<Line> all = lines();
    const std::vector<std::vector<ExactSizeText>>& texts = shapedText();
    for (size_t i = 0; i < all.size() && i < texts.size(); ++i) {
        const Line& line = all[i];
        QColor colour = line.style == Line::Style::primary     ? primaryColor(scheme)
                        : line.style == Line::Style::secondary ? secondaryColor(scheme)
                                                               : tertiaryColor(scheme);
        const double h = lineHeight(line.size);
        for (const ExactSizeText& text : texts[i]) {
            const QRectF box(left, y, *width, h);
            if (mediaInfo_) {
                // Media lines carry a soft shadow: black at 0.45 spread over a 1 pt blur, here
                // approximated by a faint copy on either side below.
                p.setPen(QColor(0, 0, 0, 40));
                text.drawCentred(p, box.translated(-0.5, 0.5));
                text.drawCentred(p, box.translated(0.5, 0.5));
            }
            p.setPen(colour);
            text.drawCentred(p, box);
            y += h;
        }
        y += kMediaLineSpacing;
    }
}

}  // namespace varomint
