#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/settingsvalues/IconGestureAction.h"
#include "VaroMint_Pro/settingsvalues/IconGestureBindings.h"
#include "VaroMint_Pro/dock/interaction/PinchGestureMonitor.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollInput.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace quellarix {
class Quellarix;
}

namespace varomint {

class DockExpansionController;
class DockScrollRouter;

// What an application tile's gestures use of the dock and the system.
struct AppTileGestureServices {
    using Perform = std::function<void(const platform::RunningApplicationRef& app,
                                       const std::function<void()>& showPreviews, IconGestureAction action)>;

    PinchGestureMonitor* pinchMonitor = nullptr;  // shared by the tiles; outlives them
    QPointer<DockScrollRouter> scrollRouter;
    QPointer<const DockExpansionController> expansionController;
    // The setting `iconGestureBindings`, read afresh at each pinch and swipe.
    std::function<IconGestureBindings()> bindings;
    Perform perform;
    std::function<void()> haptic;  // level-change pattern unless feedback is off (DockIconEnvironment)
    // The pointer lies on a visible dock window of this program.
    std::function<bool()> isPointerInsideDockWindow;
    quellarix::Quellarix* facade = nullptr;  // whose window a middle click closes; outlives the tiles
};

// The tile's values the gestures read; the tile hands in fresh ones when they change.
struct AppTileGestureInputs {
    QString iconId;
    platform::RunningApplicationRef runningApp;
    QString bundleIdentifier;
    std::optional<quint32> windowID;  // the tile stands for one window
    IconGestureAction middleClickAction = IconGestureAction::quit;
    bool enableWindowPreviews = false;
    bool enableIconGestures = false;
    std::function<void()> requestPreviews;  // the tile's preview request
};

// An application tile's middle click, pinch and two-finger swipe toward the dock. Pinch and
// swipe are armed while the tile's hover side effects run; the middle click always listens.
// Main thread.
class AppTileGestures : public QObject {
    Q_OBJECT

public:
    AppTileGestures(AppTileGestureServices services, AppTileGestureInputs inputs, QObject* parent = nullptr);
    // Lets go of what this tile still holds, as a disarm.
    ~AppTileGestures() override;

    void setInputs(AppTileGestureInputs inputs) { inputs_ = std::move(inputs); }
    const AppTileGestureInputs& inputs() const { return inputs_; }

    // Whether the tile takes middle clicks at all: an action is bound and the application runs.
    static bool takesMiddleClick(IconGestureAction middleClickAction, bool applicationRuns);
    bool handlesMiddleClick() const;
    void handleMiddleClick();
    void performGestureAction(IconGestureAction action);

    // When hover side effects start or are replayed.
    void armGestures();
    // When the pointer leaves after hover side effects ran, or the tile goes while hovered.
    // Clears only what this tile registered.
    void disarmGestures();

    // The router's selective overlay handler: true when the input was consumed.
    bool handleGestureScroll(const ScrollInput& input);
    void pinchIn();
    void pinchOut();

    QString scrollOwnerId() const { return QStringLiteral("appIconScroll-") + inputs_.iconId; }
    double swipeAccumulator() const { return swipeAccumulator_; }
    bool swipeFired() const { return swipeFired_; }
    bool gestureScrollRegistered() const { return gestureScrollRegistered_; }

    static constexpr double kSwipeThreshold = -30;

private:
    std::function<void()> showPreviews() const;
    bool closeBoundWindow();
    IconGestureBindings bindings() const;
    void resetSwipe();

    AppTileGestureServices services_;
    AppTileGestureInputs inputs_;
    double swipeAccumulator_ = 0;
    bool swipeFired_ = false;
    bool gestureScrollRegistered_ = false;
    std::optional<PinchGestureMonitor::Ticket> pinchTicket_;
};

}  // namespace varomint
