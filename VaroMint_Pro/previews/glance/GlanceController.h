#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/input/KeyEvent.h"
#include "Platform/screens/Screen.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/system/AppSwitcherEvent.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/glance/GlancePanelState.h"
#include "VaroMint_Pro/previews/glance/PreviewPanelViewFactory.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace platform {
class Platform;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

class PanelCoordinator;
class SwitcherCaptureRequests;
class PreviewService;

// Glance: while the system Command-Tab switcher is up, the shared panel shows the windows of
// the application it selected, just above its tile. Command plus the cycle key moves a
// selection through them, a hover selects, bound action keys act on the selected window, and
// when the switcher closes without Escape the window the user moved to is focused. Only the
// cycle and action keys are consumed; everything else reaches the system switcher. Every task
// carries the generation it was started for and does nothing once it changed. Main thread.
class GlanceController : public QObject {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kPanelID{"glance"};
    static constexpr int kInitialCaptures = 8;
    static constexpr double kAnchorGap = 56;
    static constexpr double kScreenMargin = 12;
    static constexpr double kCaptureFlushSeconds = 0.05;
    static constexpr double kPurgeExtraSeconds = 0.1;
    static constexpr std::uint16_t kEscapeKeyCode = 53;
    static constexpr std::uint16_t kTabKeyCode = 48;

    GlanceController(PreviewService& service, KeyboardInputRouter& router, platform::Platform& platform,
                     PanelCoordinator& panel, QObject* parent = nullptr);
    ~GlanceController() override;

    // Where the pieces plug in: the capture queue (the service's by default) and the drawing of
    // the preview panel.
    void setCaptureRequests(SwitcherCaptureRequests* captures) { captures_ = captures; }
    // The program's panel view unless set.
    void setPanelViewFactory(PreviewPanelViewFactory factory) { viewFactory_ = std::move(factory); }

    // --- Lifecycle ---
    void start();
    void stop();
    // Adds or removes the Command-Tab probe; the subscription to the switcher stays.
    void setEnabled(bool enabled);

    // --- State ---
    GlancePanelState& panelState() { return panelState_; }
    const QList<qint64>& sessionWindowIDs() const { return sessionWindowIDs_; }
    qsizetype selectedIndex() const { return selectedIndex_; }
    bool didIterate() const { return didIterate_; }
    bool cancelled() const { return cancelled_; }
    bool isShowing() const { return isShowing_; }
    qint64 generation() const { return generation_; }
    qint32 currentAppPID() const { return currentAppPID_; }
    QRectF currentAnchorRect() const { return currentAnchorRect_; }
    bool isSubscribed() const { return bool(eventSubscription_); }
    bool hasProbe() const { return cmdTabProbeRegistration_.has_value(); }
    bool hasSessionKeys() const { return keyboardRegistration_.has_value(); }
    bool hasPendingStatePurge() const { return !pendingStatePurge_.isCancelled(); }

    // --- Switcher events and presentation ---
    void handleSwitcherEvent(const quellarix::AppSwitcherEvent& event);
    void handleSelection(const quellarix::AppSwitcherSelection& selection);
    platform::RunningApplicationRef resolveApplication(const quellarix::AppSwitcherSelection& selection) const;
    void present(const QList<WindowPreview>& previews, const platform::RunningApplicationRef& application,
                 const platform::Screen& screen, const QRectF& anchorRect);
    // The panel's frame for a content size (screen coordinates), above the anchor or below it.
    QRectF panelFrame(const platform::Screen& screen, QSizeF size) const;
    void dismiss(bool teardown);
    void purgePanelState();
    void captureOnCardAppeared(qint64 windowId);
    void receiveCapturedImage(qint64 windowId, const QImage& image);
    void flushCapturedImages();
    // Never consumes: Command-Tab starts the facade's probe, releasing Command cancels it.
    bool cmdTabProbe(const platform::KeyEvent& event);

    // --- Session keys and commit ---
    bool handleSessionKey(const platform::KeyEvent& event);
    bool handleCycleKey(const platform::KeyEvent& event);
    bool handleActionKey(const platform::KeyEvent& event);
    void performAction(PreviewAction action, qint64 windowId);
    void removeWindowFromSession(qint64 windowId);
    void confirmIteration();
    void focusViaClick(qint64 windowId);
    void selectHoveredWindow(qint64 windowId);

private:
    void scheduleCaptures(qint64 windowId);
    void reanchor(const QRectF& anchorRect);
    void fadePanel(double alpha);
    void resetSession();
    void hapticIfFull();
    void spawn(platform::Task<void> task);

    static platform::Task<void> presentationTask(QPointer<GlanceController> self,
                                                 platform::RunningApplicationRef application, qint64 generation,
                                                 platform::Screen screen, QRectF anchorRect);
    static platform::Task<void> flushTask(QPointer<GlanceController> self, qint64 generation);
    static platform::Task<void> focusEntryTask(QPointer<PreviewService> service, qint64 windowId);

    platform::Platform& platform_;
    QPointer<PreviewService> service_;
    quellarix::Quellarix& facade_;  // the service's
    const ScreenFunctions screens_;  // with the service's memory
    KeyboardInputRouter& router_;
    PanelCoordinator& panel_;
    SwitcherCaptureRequests* captures_ = nullptr;
    PreviewPanelViewFactory viewFactory_;

    GlancePanelState panelState_;
    platform::Subscription eventSubscription_;
    std::optional<KeyboardInputRouter::Registration> keyboardRegistration_;
    std::optional<KeyboardInputRouter::Registration> cmdTabProbeRegistration_;
    std::optional<platform::TaskHandle<void>> presentationTask_;
    platform::WorkItem pendingStatePurge_;
    qint64 generation_ = 0;
    QHash<qint64, QImage> pendingCapturedImages_;
    std::optional<platform::TaskHandle<void>> captureFlushTask_;
    bool isShowing_ = false;
    QRectF currentAnchorRect_;
    qint32 currentAppPID_ = 0;
    QList<qint64> sessionWindowIDs_;
    qsizetype selectedIndex_ = 0;
    bool didIterate_ = false;
    bool cancelled_ = false;
};

}  // namespace varomint
