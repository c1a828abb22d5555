#include "VaroMint_Pro/ui/NumericTextLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

QString shown(QString text) {
    if (text.size() > NumericTextLabel::kMaxCharacters) text.truncate(NumericTextLabel::kMaxCharacters);
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
    // A cut through a surrogate pair leaves half a character.
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
    return text;
}

bool atCharacterBoundary(const QString& text, qsizetype position) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    return finder.isAtBoundary();
}

}  // namespace

NumericTextLabel::NumericTextLabel(QFont font, QWidget* parent) : QWidget(parent) {
    setFont(font);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void NumericTextLabel::setText(const QString& text) {
    animation_.stop();
    progress_ = 1;
    outgoing_.clear();
    const QString next = shown(text);
    if (next == text_) return update();
    text_ = next;
    updateGeometry();
    update();
}

void NumericTextLabel::rollTo(const QString& text, platform::Duration base, TimingCurve curve) {
    const QString next = shown(text);
    // The same text again leaves a running roll alone.
    if (next == text_) return;
    const auto duration = scaledAnimationDuration(base, currentAnimationSpeed());
    if (!duration || !isVisible()) return setText(next);

    // Only the characters between the longest unchanged start and end roll; both cuts fall
    // between whole characters of both texts.
    const QString previous = text_;
    const qsizetype shorter = std::min(previous.size(), next.size());
    qsizetype prefix = 0;
    while (prefix < shorter && previous[prefix] == next[prefix]) ++prefix;
    while (prefix > 0 && !(atCharacterBoundary(previous, prefix) && atCharacterBoundary(next, prefix))) --prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && previous[previous.size() - 1 - suffix] == next[next.size() - 1 - suffix])
        ++suffix;
    while (suffix > 0 && !(atCharacterBoundary(previous, previous.size() - suffix) &&
                           atCharacterBoundary(next, next.size() - suffix)))
        --suffix;

    text_ = next;
    outgoing_ = previous.mid(prefix, previous.size() - prefix - suffix);
    prefix_ = prefix;
    suffix_ = suffix;
    progress_ = 0;
    updateGeometry();
    update();
    animation_.start(
        *duration, curve,
        [this](double p) {
            progress_ = p;
            update();
        },
        [this] {
            progress_ = 1;
            outgoing_.clear();
            update();
        });
}

double NumericTextLabel::rollDistance() const { return QFontMetricsF(font()).height(); }

QPointF NumericTextLabel::origin() const {
    const QFontMetricsF metrics(font());
    const double x = (width() - metrics.horizontalAdvance(text_)) / 2;
    const double y = (height() - metrics.height()) / 2 + metrics.ascent();
    return {x, y};
}

std::vector<NumericTextLabel::Piece> NumericTextLabel::pieces() const {
    const QPointF start = origin();
    if (progress_ >= 1 || !isRolling()) return {{text_, start, 1}};

    const QFontMetricsF metrics(font());
    const double distance = rollDistance();
    const qsizetype incoming = text_.size() - prefix_ - suffix_;
    const QPointF middle = start + QPointF(metrics.horizontalAdvance(text_.left(prefix_)), 0);
    std::vector<Piece> drawn;
    if (prefix_ > 0) drawn.push_back({text_.left(prefix_), start, 1});
    const QString incomingText = text_.mid(prefix_, incoming);
    if (!outgoing_.isEmpty()) {
        // A longer outgoing run shrinks into the new run's room rather than overlap the unchanged
        // end or run past the edge.
        const double room =
            suffix_ > 0 ? metrics.horizontalAdvance(incomingText) : std::max(0.0, width() - middle.x());
        const double outgoingWidth = metrics.horizontalAdvance(outgoing_);
        const double scale = outgoingWidth > room && outgoingWidth > 0 ? room / outgoingWidth : 1.0;
        drawn.push_back({outgoing_, middle - QPointF(0, distance * progress_), 1 - progress_, scale});
    }
    if (incoming > 0) drawn.push_back({incomingText, middle + QPointF(0, distance * (1 - progress_)), progress_});
    if (suffix_ > 0)
        drawn.push_back({text_.right(suffix_),
                         start + QPointF(metrics.horizontalAdvance(text_.left(text_.size() - suffix_)), 0), 1});
    return drawn;
}

QSize NumericTextLabel::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(text_))), int(std::ceil(metrics.height()))};
}

void NumericTextLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    for (const Piece& piece : pieces()) {
        if (piece.opacity <= 0) continue;
        p.setOpacity(piece.opacity);
        p.save();
        p.translate(piece.origin);
        p.scale(piece.scale, piece.scale);
        p.drawText(QPointF(0, 0), piece.text);
        p.restore();
    }
}

}  // namespace varomint
