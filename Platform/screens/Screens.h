#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/screens/Screen.h"
#include "Platform/windowserver/CGError.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>

namespace platform {

class Queue;

// The displays: AppKit's screens and the CoreGraphics display calls. Thread-safe.
class Screens {
public:
    virtual ~Screens() = default;

    // The primary screen first.
    virtual QList<Screen> screens() = 0;
    // The screen of the key window (else the primary one); absent with no screens.
    virtual std::optional<Screen> mainScreen() = 0;

    virtual quint32 mainDisplayID() = 0;
    // Window-server coordinates.
    virtual QRectF displayBounds(quint32 display) = 0;
    virtual quint32 vendorNumber(quint32 display) = 0;
    virtual quint32 modelNumber(quint32 display) = 0;
    virtual quint32 serialNumber(quint32 display) = 0;
    virtual std::optional<QString> displayUUID(quint32 display) = 0;
    // CGGetDisplaysWithRect: the displays the window-server rectangle touches, at most
    // `maxDisplays` of them.
    virtual std::pair<CGError, QList<quint32>> displaysWithRect(const QRectF& rect, quint32 maxDisplays) = 0;

    // After each change of the display configuration.
    virtual Subscription onParametersChanged(Queue& queue, Cb<> callback) = 0;
};

}  // namespace platform
