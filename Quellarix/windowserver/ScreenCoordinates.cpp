#include "Quellarix/windowserver/ScreenCoordinates.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"

namespace quellarix {

double ScreenCoordinates::primaryScreenHeight() {
    platform::Screens& displays = platform::Platform::current().screens();
    const QList<platform::Screen> screens = displays.screens();
    if (screens.isEmpty()) return 0;
    const quint32 mainDisplay = displays.mainDisplayID();
    for (const platform::Screen& screen : screens)
        if (screen.displayNumber && *screen.displayNumber == mainDisplay) return screen.frame.height();
    for (const platform::Screen& screen : screens)
        if (screen.frame.x() == 0 && screen.frame.y() == 0) return screen.frame.height();
    return screens.first().frame.height();
}

QPointF ScreenCoordinates::flipPoint(QPointF point) { return {point.x(), primaryScreenHeight() - point.y()}; }

QRectF ScreenCoordinates::flipRect(const QRectF& rect) {
    return {rect.x(), primaryScreenHeight() - (rect.y() + rect.height()), rect.width(), rect.height()};
}

}  // namespace quellarix
