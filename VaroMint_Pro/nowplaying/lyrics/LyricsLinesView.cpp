#include "VaroMint_Pro/nowplaying/lyrics/LyricsLinesView.h"

#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kBoxMargin = 8;       // around the box, left, right and above
constexpr double kBoxPaddingX = 12;
constexpr double kBoxPaddingY = 10;
constexpr double kBoxRadius = 8;
constexpr double kBoxTint = 0.06;
constexpr double kListPaddingX = 20;
constexpr double kListPaddingTop = 6;
constexpr double kRowSpacing = 6;
constexpr int kRowLineLimit = 2;
constexpr double kEndOpacity = 0.4;
constexpr double kFadeStart = 0.7;  // of the list's height
const SpringCurve kLineSpring(0.3, 1.0);

double lerp(double a, double b, double p) { return a + (b - a) * p; }

QRectF lerp(const QRectF& a, const QRectF& b, double p) {
    return QRectF(lerp(a.x(), b.x(), p), lerp(a.y(), b.y(), p), lerp(a.width(), b.width(), p),
                  lerp(a.height(), b.height(), p));
}

// `text` broken to `width`; with a limit, the last kept line ends in an ellipsis when text is cut.
QStringList wrapped(const QString& text, const QFont& font, double width, int limit) {
    QStringList out;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qsizetype cutAt = -1;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1.0, width));
        if (limit > 0 && out.size() == limit - 1) {
            cutAt = line.textStart();
            out.append(text.mid(line.textStart(), line.textLength()));
            break;
        }
        out.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    if (cutAt >= 0) {
        const QString rest = text.mid(cutAt).trimmed();
        out.last() = QFontMetricsF(font).elidedText(rest, Qt::ElideRight, std::max(1.0, width));
    }
    for (QString& line : out) line = line.trimmed();
    return out;
}

}  // namespace

LyricsLinesView::LyricsLinesView(QWidget* parent)
    : QWidget(parent), boxFont_(systemFont(SystemTextStyle::body, QFont::Bold)),
      rowFont_(systemFont(SystemTextStyle::subheadline, QFont::Medium)) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void LyricsLinesView::setLines(const QList<LyricLine>& lines, int current, bool animate) {
    const bool sameLines = lines == lines_;
    if (sameLines && current == current_) return;
    from_ = drawnLayout();
    lines_ = lines;
    current_ = current;
    if (!sameLines) scroll_ = 0;
    to_ = layoutFor(current_);
    if (!animate || !sameLines) {
        motion_.stop();
        progress_ = 1;
        update();
        return;
    }
    progress_ = 0;
    springTo(motion_, kLineSpring, progress_, 1, [this] { update(); });
}

void LyricsLinesView::setPrimaryColor(const QColor& primary) {
    primary_ = primary;
    update();
}

QString LyricsLinesView::boxText() const {
    for (const Placed& item : to_.items)
        if (item.role == Role::box) return lines_.value(item.key).text;
    return {};
}

QStringList LyricsLinesView::rowTexts() const {
    QStringList out;
    for (const Placed& item : to_.items)
        if (item.role != Role::box) out.append(item.shownLines.join(u'\n'));
    return out;
}

QList<double> LyricsLinesView::rowOpacities() const {
    QList<double> out;
    for (const Placed& item : to_.items)
        if (item.role != Role::box) out.append(item.opacity);
    return out;
}

const QFont& LyricsLinesView::fontOf(Role role) const { return role == Role::box ? boxFont_ : rowFont_; }

LyricsLinesView::Layout LyricsLinesView::layoutFor(int current) const {
    Layout layout;
    const double width = this->width();
    double listTop = 0;
    if (current >= 0 && current < lines_.size()) {
        Placed box;
        box.key = current;
        box.role = Role::box;
        const double textWidth = width - 2 * kBoxMargin - 2 * kBoxPaddingX;
        box.shownLines = wrapped(lines_[current].text, boxFont_, textWidth, 0);
        const double textHeight = box.shownLines.size() * QFontMetricsF(boxFont_).lineSpacing();
        box.rect = QRectF(kBoxMargin, kBoxMargin, width - 2 * kBoxMargin, textHeight + 2 * kBoxPaddingY);
        box.textSize = QSizeF(textWidth, textHeight);
        listTop = box.rect.bottom();
        layout.items.append(box);
    }
    layout.listTop = listTop;

    const double rowWidth = width - 2 * kListPaddingX;
    const double lineHeight = QFontMetricsF(rowFont_).lineSpacing();
    double y = listTop + kListPaddingTop;
    const qsizetype first = std::max(0, current + 1);
    for (qsizetype i = first; i < lines_.size(); ++i) {
        Placed row;
        row.key = int(i);
        row.shownLines = wrapped(lines_[i].text, rowFont_, rowWidth, kRowLineLimit);
        row.rect = QRectF(kListPaddingX, y - scroll_, rowWidth, row.shownLines.size() * lineHeight);
        row.textSize = row.rect.size();
        row.opacity = upcomingOpacity(i - first);
        layout.items.append(row);
        y += row.rect.height() + kRowSpacing;
    }
    if (first >= lines_.size()) {
        Placed end;
        end.role = Role::end;
        end.shownLines = {localizedText(u"(End)", u"Shown in the lyrics view after the last line of a song")};
        end.rect = QRectF(kListPaddingX, y - scroll_, rowWidth, lineHeight);
        end.textSize = end.rect.size();
        end.opacity = kEndOpacity;
        layout.items.append(end);
        y += lineHeight + kRowSpacing;
    }
    layout.contentBottom = y - kRowSpacing;
    return layout;
}

LyricsLinesView::Layout LyricsLinesView::drawnLayout() const {
    if (progress_ >= 1) return to_;
    // Lines on show before and after move between their places; the others fade.
    Layout out;
    out.listTop = lerp(from_.listTop, to_.listTop, progress_);
    out.contentBottom = to_.contentBottom;
    for (const Placed& target : to_.items) {
        Placed item = target;
        const auto was = std::find_if(from_.items.begin(), from_.items.end(),
                                      [&](const Placed& old) { return old.key == target.key; });
        if (was != from_.items.end()) {
            item.rect = lerp(was->rect, target.rect, progress_);
            item.opacity = lerp(was->opacity, target.opacity, progress_);
        } else {
            item.opacity *= progress_;
        }
        out.items.append(item);
    }
    for (const Placed& old : from_.items) {
        const bool stays = std::any_of(to_.items.begin(), to_.items.end(),
                                       [&](const Placed& target) { return target.key == old.key; });
        if (stays) continue;
        Placed item = old;
        item.opacity *= 1 - progress_;
        out.items.append(item);
    }
    return out;
}

double LyricsLinesView::upcomingOpacity(qsizetype position) { return std::max(0.15, 0.5 - 0.1 * double(position)); }

double LyricsLinesView::mostScroll() const { return std::max(0.0, to_.contentBottom - height()); }

void LyricsLinesView::relayout() {
    to_ = layoutFor(current_);
    if (scroll_ > mostScroll()) {
        scroll_ = mostScroll();
        to_ = layoutFor(current_);
    }
    from_ = to_;
    update();
}

void LyricsLinesView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    motion_.stop();
    progress_ = 1;
    relayout();
}

void LyricsLinesView::wheelEvent(QWheelEvent* event) {
    const double next = std::clamp(scroll_ - event->angleDelta().y() / 4.0, 0.0, mostScroll());
    event->setAccepted(next != scroll_);
    if (next == scroll_) return;
    scroll_ = next;
    motion_.stop();
    progress_ = 1;
    to_ = layoutFor(current_);
    update();
}

void LyricsLinesView::paintItem(QPainter& painter, const Placed& item, double alpha) const {
    if (alpha <= 0) return;
    if (item.role == Role::box) {
        QColor tint = primary_;
        tint.setAlphaF(float(kBoxTint * alpha));
        painter.fillPath(geometry::continuousRoundedRect(item.rect, kBoxRadius), tint);
    }
    QColor ink = primary_;
    ink.setAlphaF(float(alpha));
    painter.setPen(ink);
    const QFont& font = fontOf(item.role);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF text(item.rect.center() - QPointF(item.textSize.width() / 2, item.textSize.height() / 2),
                      item.textSize);
    double baseline = text.top() + metrics.ascent();
    for (const QString& line : item.shownLines) {
        painter.drawText(QPointF(text.left(), baseline), line);
        baseline += metrics.lineSpacing();
    }
}

void LyricsLinesView::paintEvent(QPaintEvent*) {
    const Layout layout = drawnLayout();
    const qreal ratio = devicePixelRatioF();
    QImage canvas((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QRectF list(0, layout.listTop, width(), height() - layout.listTop);
        for (const Placed& item : layout.items) {
            painter.save();
            // Rows stay inside the list; a line on its way into the box may leave it.
            if (item.role != Role::box) painter.setClipRect(list);
            paintItem(painter, item, item.opacity);
            painter.restore();
        }
        if (list.height() > 0) {
            QLinearGradient fade(list.topLeft(), list.bottomLeft());
            fade.setColorAt(0, Qt::black);
            fade.setColorAt(kFadeStart, Qt::black);
            fade.setColorAt(1, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(list, fade);
        }
    }
    QPainter(this).drawImage(QPointF(0, 0), canvas);
}

}  // namespace varomint
