#include "VaroMint_Pro/weather/tile/WeatherTileText.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/ui/MonospacedDigits.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varomint {

namespace {

// Device pixels per point where `p` draws, so that symbols stay sharp in any picture.
double drawingScale(const QPainter& p) {
    return std::max(1.0, QLineF(p.deviceTransform().map(QPointF(0, 0)), p.deviceTransform().map(QPointF(1, 0))).length());
}

constexpr double kMinimumScale = 0.5;
constexpr double kTallInset = 2;
constexpr double kTallSpacing = 0.08;
constexpr double kLabelIconGap = 2;

QFont styled(SystemTextStyle style, QFont::Weight weight, double scale) {
    return systemFontOfSize(systemFontSize(style) * scale, weight);
}

// One piece of text, or an arrow label (symbol and text), measured at one scale.
struct Piece {
    QString text;
    QFont font;
    QString symbol;  // empty: plain text
    int lines = 1;
    double maxWidth = 0;
    bool digits = false;  // a number: its digits keep one width

    double symbolSide() const { return QFontMetricsF(font).ascent(); }
    double textWidth() const {
        const QFontMetricsF m(font);
        return digits ? monospacedDigitsWidth(text, m) : m.horizontalAdvance(text);
    }
    double naturalWidth() const {
        const double width = textWidth();
        return symbol.isEmpty() ? width : symbolSide() + kLabelIconGap + width;
    }
    double longestWordWidth() const {
        const QFontMetricsF m(font);
        double longest = 0;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) longest = std::max(longest, m.horizontalAdvance(word));
        return longest;
    }
    QSizeF size() const {
        const QFontMetricsF m(font);
        const double w = naturalWidth();
        if (maxWidth <= 0 || w <= maxWidth) return {w, m.height()};
        if (lines == 1) return {maxWidth, m.height()};
        // Wrapped at blanks: a word wider than the room makes the piece wider, and words that
        // need more lines than it has make it taller, so that the texts shrink until they fit
        // rather than lose letters or words.
        const double width = std::max(maxWidth, longestWordWidth());
        const QRectF wrapped = m.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignCenter | Qt::TextWordWrap, text);
        return {width, wrapped.height()};
    }
    void paint(QPainter& p, QRectF frame) const {
        p.setFont(font);
        const QFontMetricsF m(font);
        const double baseline = frame.top() + (frame.height() - m.height()) / 2 + m.ascent();
        if (symbol.isEmpty() && digits) {
            drawMonospacedDigits(p, QPointF(frame.center().x() - textWidth() / 2, baseline), text, m);
            return;
        }
        if (symbol.isEmpty()) {
            const int flags = Qt::AlignCenter | (lines > 1 ? Qt::TextWordWrap : 0);
            const QString shown = lines > 1 ? text : QFontMetricsF(font).elidedText(text, Qt::ElideRight, frame.width());
            p.drawText(frame, flags, shown);
            return;
        }
        const double side = symbolSide();
        const QImage icon = platform::Platform::current().symbols().image(
            symbol, {.pointSize = side, .color = Qt::white, .scale = drawingScale(p)});
        p.drawImage(QRectF(frame.left(), frame.center().y() - side / 2, side, side), icon);
        const QPointF at(frame.left() + side + kLabelIconGap, baseline);
        if (digits) drawMonospacedDigits(p, at, text, m);
        else p.drawText(at, text);
    }
};

// A box of pieces or boxes placed along one axis, centred or leading across it.
struct Box {
    bool horizontal = false;
    bool leading = false;
    double spacing = 0;
    std::vector<Piece> pieces;
    std::vector<Box> boxes;  // drawn after the pieces, in the same stack
    bool boxesFirst = false;

    struct Item {
        const Piece* piece;
        const Box* box;
    };
    std::vector<Item> items() const {
        std::vector<Item> out;
        if (boxesFirst)
            for (const Box& b : boxes) out.push_back({nullptr, &b});
        for (const Piece& piece : pieces) out.push_back({&piece, nullptr});
        if (!boxesFirst)
            for (const Box& b : boxes) out.push_back({nullptr, &b});
        return out;
    }
    static QSizeF sizeOf(const Item& i) { return i.piece ? i.piece->size() : i.box->size(); }
    QSizeF size() const {
        double along = 0, across = 0;
        const auto all = items();
        for (const Item& i : all) {
            const QSizeF s = sizeOf(i);
            along += horizontal ? s.width() : s.height();
            across = std::max(across, horizontal ? s.height() : s.width());
        }
        along += spacing * double(std::max<std::size_t>(all.size(), 1) - 1);
        return horizontal ? QSizeF(along, across) : QSizeF(across, along);
    }
    void paint(QPainter& p, QRectF frame) const {
        double at = horizontal ? frame.left() : frame.top();
        for (const Item& i : items()) {
            const QSizeF s = sizeOf(i);
            QRectF r;
            if (horizontal)
                r = QRectF(at, frame.center().y() - s.height() / 2, s.width(), s.height());
            else
                r = QRectF(leading ? frame.left() : frame.center().x() - s.width() / 2, at, s.width(), s.height());
            if (i.piece) i.piece->paint(p, r);
            else i.box->paint(p, r);
            at += (horizontal ? s.width() : s.height()) + spacing;
        }
    }
};

// "--°" stands for a temperature that cannot be shown: it keeps its own letter widths.
bool isNumber(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
}

Piece arrowLabel(const QString& symbol, const QString& text, double scale) {
    return {.text = text, .font = styled(SystemTextStyle::caption2, QFont::DemiBold, scale), .symbol = symbol,
            .digits = isNumber(text)};
}

// The tile's name over the reason it has no forecast, the reason on up to two lines.
Box noticeBox(const WeatherTileText::Texts& t, QSizeF tile, double scale) {
    Box box{.spacing = 1, .pieces = {Piece{t.title, styled(SystemTextStyle::caption1, QFont::Bold, scale)}}};
    if (!t.reason.isEmpty()) {
        Piece reason{t.reason, styled(SystemTextStyle::caption2, QFont::DemiBold, scale)};
        reason.lines = 2;
        reason.maxWidth = std::max(0.0, tile.width() - 2 * kTallInset);
        box.pieces.push_back(reason);
    }
    return box;
}

Box layoutBox(WeatherTileLayout layout, const WeatherTileText::Texts& t, QSizeF tile, double scale) {
    if (t.temperature.isEmpty()) return noticeBox(t, tile, scale);
    const Piece temperature{.text = t.temperature, .font = styled(SystemTextStyle::title2, QFont::Bold, scale),
                            .digits = isNumber(t.temperature)};
    const Piece high = arrowLabel(QStringLiteral("arrow.up"), t.high, scale);
    const Piece low = arrowLabel(QStringLiteral("arrow.down"), t.low, scale);
    switch (layout.kind) {
    case WeatherTileLayout::Kind::compact:
        return Box{.pieces = {temperature}};
    case WeatherTileLayout::Kind::wide: {
        Box column{.leading = true, .spacing = layout.isLong ? 1.0 : 0.0};
        if (layout.isLong) {
            column.pieces = {Piece{t.condition, styled(SystemTextStyle::caption1, QFont::DemiBold, scale)}};
            column.boxes = {Box{.horizontal = true, .spacing = 6, .pieces = {high, low}}};
        } else {
            column.pieces = {high, low};
        }
        return Box{.horizontal = true, .spacing = layout.isLong ? 8.0 : 4.0, .pieces = {temperature},
                   .boxes = {column}};
    }
    case WeatherTileLayout::Kind::tall: {
        Box box{.spacing = kTallSpacing * std::min(tile.width(), tile.height()), .pieces = {temperature}};
        if (layout.isLong) {
            Piece condition{t.condition, styled(SystemTextStyle::caption2, QFont::DemiBold, scale)};
            condition.lines = 2;
            condition.maxWidth = std::max(0.0, tile.width() - 2 * kTallInset);
            box.pieces.push_back(condition);
        }
        box.boxes = {Box{.pieces = {high, low}}};
        return box;
    }
    }
    return {};
}

}  // namespace

WeatherTileText::WeatherTileText(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void WeatherTileText::setContent(WeatherTileLayout layout, Texts texts) {
    if (layout == layout_ && texts == texts_) return;
    layout_ = layout;
    texts_ = std::move(texts);
    pictures_.reset();
    redraw(*this);
}

void WeatherTileText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    pictures_.reset();
}

void WeatherTileText::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) pictures_.reset();  // the texts' fonts follow the application's
}

void WeatherTileText::setOpacity(double opacity) {
    opacity_ = opacity;
    redraw(*this);
}

WeatherTileText::Pictures WeatherTileText::drawPictures() const {
    // Tall tiles and the notice keep clear of the sides.
    const bool inset = layout_.kind == WeatherTileLayout::Kind::tall || texts_.temperature.isEmpty();
    const QRectF area = QRectF(rect()).adjusted(inset ? kTallInset : 0, 0, inset ? -kTallInset : 0, 0);
    // Every text may shrink to half its size to fit the tile.
    const QSizeF natural = layoutBox(layout_, texts_, size(), 1).size();
    double scale = 1;
    if (natural.width() > area.width() || natural.height() > area.height())
        scale = std::max(kMinimumScale, std::min(area.width() / std::max(natural.width(), 1.0),
                                                 area.height() / std::max(natural.height(), 1.0)));
    Box box = layoutBox(layout_, texts_, size(), scale);
    // Fonts come in whole pixels: shrink on until the texts fit.
    while (scale > kMinimumScale && (box.size().width() > area.width() || box.size().height() > area.height())) {
        scale = std::max(kMinimumScale, scale - 0.05);
        box = layoutBox(layout_, texts_, size(), scale);
    }
    const QSizeF s = box.size().boundedTo(area.size());
    const QRectF placed(area.center().x() - s.width() / 2, area.center().y() - s.height() / 2, s.width(), s.height());
    // The texts are drawn once into a picture, which casts their shadow and is then copied:
    // drawn by the widget itself, not by an effect, so that it draws inside the tile's effects.
    const double dpr = devicePixelRatioF();
    QImage texts((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    texts.setDevicePixelRatio(dpr);
    texts.fill(Qt::transparent);
    {
        QPainter t(&texts);
        t.setRenderHint(QPainter::Antialiasing);
        t.setRenderHint(QPainter::TextAntialiasing);
        t.setPen(Qt::white);
        box.paint(t, placed);
    }
    QImage shadow = texts;
    {
        QPainter tint(&shadow);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(QRectF(QPointF(), QSizeF(size())), Qt::black);
    }
    return {std::move(texts), std::move(shadow), dpr};
}

WeatherTileText::Composed WeatherTileText::compose(const Pictures& pictures, double scale, QPointF phase) const {
    // Drawn at the device's scale and sub-pixel place, so each pass lands on the same pixels as
    // when drawn straight onto the sky.
    QImage image((QSizeF(size()) * scale).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter c(&image);
    c.translate(phase);
    c.scale(scale, scale);
    paintShadowedTexts(c, pictures.texts, pictures.shadow, 1);
    c.end();
    return {std::move(image), scale, phase};
}

void WeatherTileText::paintShadowedTexts(QPainter& p, const QImage& texts, const QImage& shadow, double opacity) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A soft shadow 1 point down: the shape spread over a small disc, darkest (60 %) beneath it.
    constexpr int kSpread = 2;
    constexpr double kShadowOpacity = 0.6;
    int samples = 0;
    for (int dx = -kSpread; dx <= kSpread; ++dx)
        for (int dy = -kSpread; dy <= kSpread; ++dy) samples += dx * dx + dy * dy <= kSpread * kSpread;
    p.setOpacity(opacity * (1 - std::pow(1 - kShadowOpacity, 1.0 / samples)));
    for (int dx = -kSpread; dx <= kSpread; ++dx)
        for (int dy = -kSpread; dy <= kSpread; ++dy)
            if (dx * dx + dy * dy <= kSpread * kSpread) p.drawImage(QPointF(dx, dy + 1), shadow);
    p.setOpacity(opacity);
    p.drawImage(QPointF(), texts);
}

void WeatherTileText::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    drawSelf(p, event->region());
}

void WeatherTileText::drawSelf(QPainter& p, const QRegion&) {
    if (texts_.temperature.isEmpty() && texts_.title.isEmpty()) return;
    // Laid out and drawn once for its texts and size: the sky beneath plays its frames.
    if (!pictures_ || pictures_->scale != devicePixelRatioF()) {
        pictures_ = drawPictures();
        composed_.reset();
    }
    const QTransform device = p.deviceTransform();
    // Shown fully, the shadow and the texts over it are one picture, copied pixel for pixel; while
    // they fade, the shadow shows through the texts as much as they let it.
    if (opacity_ < 1 || device.type() > QTransform::TxScale || device.m11() != device.m22() || !(device.m11() > 0)) {
        paintShadowedTexts(p, pictures_->texts, pictures_->shadow, opacity_);
        return;
    }
    const double scale = device.m11();
    const QPointF origin(device.dx(), device.dy());
    const QPointF pixel(std::floor(origin.x()), std::floor(origin.y()));
    const QPointF phase = origin - pixel;
    if (!composed_ || composed_->scale != scale || composed_->phase != phase) composed_ = compose(*pictures_, scale, phase);
    // Undoes the device's scale: the picture's pixels are the device's. Combined with the world
    // transform there is, as a painter handed in (a picture of the tile) may stand translated.
    p.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale) *
                            QTransform::fromTranslate((pixel.x() - origin.x()) / scale, (pixel.y() - origin.y()) / scale),
                        true);
    p.drawImage(QPointF(), composed_->image);
}

}  // namespace varomint
