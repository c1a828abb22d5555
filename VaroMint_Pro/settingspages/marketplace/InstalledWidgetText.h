#pragma once

#include <QString>
#include <QtGlobal>

namespace varomint {

struct InstalledWidgetInfo;

// A file size as the system shows one: decimal units, whole numbers below a megabyte.
QString fileSizeText(qint64 bytes);
// The installed row's description: source, load status and size, joined by " · ".
QString installedWidgetDescription(const InstalledWidgetInfo& info);

}  // namespace varomint
