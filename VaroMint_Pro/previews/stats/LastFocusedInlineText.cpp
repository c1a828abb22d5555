#include "VaroMint_Pro/previews/stats/LastFocusedInlineText.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/previews/stats/InlineLabelStyle.h"
#include "VaroMint_Pro/previews/stats/OpacityTransition.h"

#include <QFontMetricsF>
#include <QPainter>

namespace varomint {

namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

// The abbreviated style with one unit, the largest of day, hour and minute that fits; the rest
// is dropped.
QString abbreviatedElapsed(qint64 seconds) {
    if (seconds >= kDay) return QStringLiteral("%1d").arg(seconds / kDay);
    if (seconds >= kHour) return QStringLiteral("%1h").arg(seconds / kHour);
    return QStringLiteral("%1m").arg(seconds / kMinute);
}

}  // namespace

LastFocusedInlineText::LastFocusedInlineText(bool isEnabled, std::optional<QDateTime> lastInteractionTime,
                                             QWidget* parent)
    : QWidget(parent), transition_(new OpacityTransition(this)) {
    setContent(isEnabled, std::move(lastInteractionTime));
}

LastFocusedInlineText::~LastFocusedInlineText() = default;

std::optional<QString> LastFocusedInlineText::text(bool isEnabled, const std::optional<QDateTime>& lastInteractionTime,
                                                   const QDateTime& now) {
    if (!isEnabled || !lastInteractionTime || !lastInteractionTime->isValid()) return std::nullopt;
    const qint64 elapsed = lastInteractionTime->secsTo(now);
    if (elapsed < kMinute)
        return platform::Platform::current().localizer().localized(
            QStringLiteral("now"), QStringLiteral("Window switcher last focused label for under a minute"));
    return abbreviatedElapsed(elapsed);
}

void LastFocusedInlineText::setContent(bool isEnabled, std::optional<QDateTime> lastInteractionTime) {
    const std::optional<QString> next =
        text(isEnabled, lastInteractionTime, platform::Platform::current().clock().now());
    if (next == text_) return;
    const bool wasShown = text_.has_value();
    text_ = next;
    if (text_) drawnText_ = *text_;
    updateGeometry();
    if (text_ && !wasShown) {
        transition_->fadeTo(1);
    } else if (!text_ && wasShown) {
        transition_->fadeTo(0, [this] {
            if (!text_) drawnText_.clear();
            update();
        });
    } else {
        update();
    }
}

QSize LastFocusedInlineText::sizeHint() const {
    if (!text_) return {0, 0};
    const QFontMetricsF metrics(InlineLabelStyle::font(*this));
    return QSizeF(metrics.horizontalAdvance(*text_), metrics.height()).toSize() + QSize(1, 0);
}

void LastFocusedInlineText::paintEvent(QPaintEvent*) {
    if (drawnText_.isEmpty() || transition_->opacity() <= 0) return;
    QPainter painter(this);
    painter.setOpacity(transition_->opacity());
    painter.setFont(InlineLabelStyle::font(*this));
    painter.setPen(InlineLabelStyle::color(*this));
    painter.drawText(rect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(drawnText_, Qt::ElideRight, width()));
}

}  // namespace varomint
