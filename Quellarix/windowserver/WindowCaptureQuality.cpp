#include "Quellarix/windowserver/WindowCaptureQuality.h"

namespace quellarix {

QList<WindowCaptureQuality> allWindowCaptureQualities() {
    return {WindowCaptureQuality::nominal, WindowCaptureQuality::best};
}

QString toRaw(WindowCaptureQuality quality) {
    return quality == WindowCaptureQuality::best ? QStringLiteral("best") : QStringLiteral("nominal");
}

std::optional<WindowCaptureQuality> windowCaptureQualityFromRaw(QStringView raw) {
    for (const WindowCaptureQuality q : allWindowCaptureQualities())
        if (raw == toRaw(q)) return q;
    return std::nullopt;
}

CaptureOptions captureOptions(WindowCaptureQuality quality) {
    const CaptureOptions grade =
        quality == WindowCaptureQuality::best ? CaptureOptions::bestQuality : CaptureOptions::nominalQuality;
    return {CaptureOptions::windowServerFlag11, grade, CaptureOptions::windowServerFlag19};
}

}  // namespace quellarix
