#pragma once

#include "Quellarix/windowserver/CaptureOptions.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace quellarix {

// The preview capture quality, stored in the settings under its raw value.
enum class WindowCaptureQuality { nominal, best };

QList<WindowCaptureQuality> allWindowCaptureQualities();
// "nominal", "best".
QString toRaw(WindowCaptureQuality quality);
std::optional<WindowCaptureQuality> windowCaptureQualityFromRaw(QStringView raw);
// best 0x80900, nominal 0x80a00.
CaptureOptions captureOptions(WindowCaptureQuality quality);

}  // namespace quellarix
