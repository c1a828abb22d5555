#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/screens/Screens.h"

#include <memory>

namespace platform::sim {

class Desktop;

// The screens of the simulated desktop, made from its displays: the main display first, frames
// flipped to AppKit's bottom-left coordinates. The visible frame leaves out the display's
// insets and, on the main display, the menu bar (kMenuBarHeight, or the top inset when that is
// taller); no Dock is reserved. The main screen is the primary one, as the simulator has no key
// window. Every change of the displays makes new screen objects (new objectIds) and is reported
// through onParametersChanged.
class SimScreens final : public Screens {
public:
    static constexpr double kMenuBarHeight = 24;

    explicit SimScreens(Desktop& desktop);
    ~SimScreens() override;
    SimScreens(const SimScreens&) = delete;
    SimScreens& operator=(const SimScreens&) = delete;

    QList<Screen> screens() override;
    std::optional<Screen> mainScreen() override;

    quint32 mainDisplayID() override;
    QRectF displayBounds(quint32 display) override;
    quint32 vendorNumber(quint32 display) override;
    quint32 modelNumber(quint32 display) override;
    quint32 serialNumber(quint32 display) override;
    std::optional<QString> displayUUID(quint32 display) override;
    std::pair<CGError, QList<quint32>> displaysWithRect(const QRectF& rect, quint32 maxDisplays) override;

    Subscription onParametersChanged(Queue& queue, Cb<> callback) override;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    Subscription desktopEvents_;
};

}  // namespace platform::sim
