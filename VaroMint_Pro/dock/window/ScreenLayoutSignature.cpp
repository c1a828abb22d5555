#include "VaroMint_Pro/dock/window/ScreenLayoutSignature.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kHalfPoints = 2;
constexpr double kScaleMillis = 1000;
// Beyond this a double no longer holds every integer; display geometry never gets there, but a
// broken display report must not make the rounding overflow.
constexpr double kLargestExact = 9007199254740992.0;  // 2^53

QString roundedText(double value) {
    if (std::isnan(value)) value = 0;
    value = std::clamp(value, -kLargestExact, kLargestExact);
    return QString::number(static_cast<qint64>(std::llround(value)));  // halves away from zero
}

}  // namespace

QString layoutSignatureKey(const QRectF& rect) {
    return QStringList{roundedText(rect.x() * kHalfPoints), roundedText(rect.y() * kHalfPoints),
                       roundedText(rect.width() * kHalfPoints), roundedText(rect.height() * kHalfPoints)}
        .join(QLatin1Char(','));
}

QString layoutSignature(DockScreenMode mode, const QList<SignatureScreen>& screens) {
    QStringList parts;
    parts.reserve(screens.size());
    for (const SignatureScreen& s : screens)
        parts.append(QStringList{s.stableIdentifier, layoutSignatureKey(s.frame), layoutSignatureKey(s.visibleFrame),
                                 roundedText(s.backingScaleFactor * kScaleMillis)}
                         .join(QLatin1Char(',')));
    std::sort(parts.begin(), parts.end());
    return QString(toRaw(mode)) + QLatin1Char(':') + parts.join(QLatin1Char('|'));
}

}  // namespace varomint
