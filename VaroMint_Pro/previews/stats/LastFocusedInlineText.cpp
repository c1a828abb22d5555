#include "VaroMint_Pro/previews/stats/LastFocusedInlineText.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/locale/Localizer.h"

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
    : InlineLabel(parent) {
    setContent(isEnabled, std::move(lastInteractionTime));
}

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
    setText(text(isEnabled, lastInteractionTime, platform::Platform::current().clock().now()));
}

}  // namespace varomint
