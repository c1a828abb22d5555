#pragma once

#include "Platform/screens/Screen.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace corvalle {

// The screen the settings window opens on: the first whose frame holds the pointer (in screen
// coordinates, y up), else the main screen; none without either.
std::optional<platform::Screen> settingsWindowScreen(const QList<platform::Screen>& screens, QPointF pointer,
                                                     const std::optional<platform::Screen>& mainScreen);

// The window's frame, `size` centred on the visible frame; with no screen at all it stands at
// the primary screen's origin.
QRectF settingsWindowFrame(const std::optional<QRectF>& visibleFrame, QSizeF size);

// A user resize: the proposed size, raised to the minimum in each dimension on its own.
QSizeF settingsWindowResize(QSizeF proposed, QSizeF minimum);

}  // namespace corvalle
