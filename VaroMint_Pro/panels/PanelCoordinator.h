#pragma once

#include "Platform/exec/WorkItem.h"
#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/panels/PanelAnchorPosition.h"
#include "VaroMint_Pro/panels/PanelDockHosts.h"
#include "VaroMint_Pro/ui/UnitPoint.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace quellarix {
class WindowOverlaySpace;
}

namespace varomint {

class PanelAnchorProjection;
class PanelBackgroundAttachment;
class PanelContentWrapper;
class PanelPresentationState;
class PanelWindow;
class ScreenFunctionsState;
struct ChildPanelRecord;

// The one floating panel of the application: every transient surface (previews, the switcher,
// glance, widget panels, folder views, drawers, actions panels) is shown in it, one content at a
// time, anchored to a rectangle on screen, with child panels beside it. Main thread only; every
// deferred step runs on the platform's main queue and holds the coordinator weakly.
class PanelCoordinator : public QObject {
    Q_OBJECT

public:
    using AnchorPosition = PanelAnchorPosition;
    // Placement by the caller: content size and screen to frame, used as returned.
    using FreePositioner = std::function<QRectF(QSizeF, const platform::Screen&)>;
    using ContentBuilder = std::function<std::unique_ptr<QWidget>(std::optional<QRectF> anchorRect)>;

    // The arguments of a show (and of a presentation).
    struct Show {
        QString id;
        std::optional<QString> anchorFrameKey;
        AnchorPosition anchorPosition = AnchorPosition::bottom;
        QRectF anchorRect;
        double crossAxisClampInset = 0;
        platform::Screen screen;
        QPointer<PanelExpansionController> expansionController;
        QPointer<PanelMagnificationCoordinator> magnificationCoordinator;
        bool followsMagnifiedAnchor = false;
        std::function<bool()> shouldValidate;
        bool usesBackgroundWindow = true;
        bool allowsScrolling = true;
        FreePositioner freePositioner;
        bool playsHaptic = true;
        bool animated = true;
        std::function<void()> onDismiss;
    };
    // The arguments of the dismissible entry.
    struct DismissibleShow {
        QString id;
        std::optional<QString> anchorFrameKey;
        AnchorPosition anchorPosition = AnchorPosition::bottom;
        QRectF anchorRect;
        double crossAxisClampInset = 0;
        platform::Screen screen;
        QPointer<PanelExpansionController> expansionController;
        QPointer<PanelMagnificationCoordinator> magnificationCoordinator;
        bool followsMagnifiedAnchor = false;
        std::function<bool()> isAnchorStillHovered;
        bool retainOriginalFrame = false;
        bool usesBackgroundWindow = true;
        bool allowsScrolling = true;
        std::function<void()> onDismiss;
    };

    static constexpr double kMorphDelaySeconds = 0.08;
    static constexpr double kHideSeconds = 0.24;
    static constexpr double kFrameAnimationSeconds = 0.35;
    static constexpr double kAlphaFadeSeconds = 0.16;
    static constexpr double kScrollerRetrySeconds = 0.06;
    static constexpr double kPopoverGraceSeconds = 0.3;
    static constexpr double kChildMaxWidth = 400;
    static constexpr double kChildMinSize = 100;

    // `screenMemory` (the program's screen functions' memory) outlives the coordinator.
    explicit PanelCoordinator(ScreenFunctionsState& screenMemory, QObject* parent = nullptr);
    ~PanelCoordinator() override;

    // Showing (the one way content reaches the panel).
    void show(Show request, std::unique_ptr<QWidget> content);
    void showDismissible(DismissibleShow request, const ContentBuilder& content);
    void present(Show request, std::unique_ptr<QWidget> content, std::optional<UnitPoint> scaleAnchor = std::nullopt);
    void hide(bool animated, bool skipOnDismiss = false);
    // Hides the panel and its child panels at once and deletes every content they held, shown or
    // still fading: the last step before the services that content reads go.
    void takeDown();
    // The dismissal every dock-anchored content's DismissalContainer runs.
    std::function<void()> hideOnPointerExit();
    void resetAfterHide();
    void applyAppearance();
    void attachToOverlaySpace();
    std::optional<QRectF> effectiveAnchorRect() const;
    bool isUp() const;

    // Sizing and placement.
    QRectF panelScreenFrame(const platform::Screen& screen) const;
    QSizeF maxContentSize(AnchorPosition position, const platform::Screen& screen) const;
    QRectF placementFrame(AnchorPosition position, const platform::Screen& screen, QSizeF size, const QRectF& anchor) const;
    void updateContentSize(AnchorPosition position, double width, double height);
    void updateAnchorRect(const QRectF& rect);
    void updateAnchorProjection(AnchorPosition position, const QRectF& panelFrame, const QRectF& anchorRect);
    void markPresentationReady(PanelPresentationState* state);
    void fadeAlpha(double alpha);
    void suppressScrollers(QWidget* view, int retries);

    // Child panels.
    void showChildPanel(int depth, bool retainOriginalFrame, std::optional<double> sourceScreenY,
                        std::unique_ptr<QWidget> content);
    void dismissChildPanels(bool animated, int fromDepth);
    bool isChildPanelVisible(int depth) const;
    std::optional<QList<QWidget*>> visibleChildPanelWindows() const;
    std::optional<QRectF> childPanelFootprint();
    QRectF childPanelFrames(int depth) const;
    double availableSpace(const platform::Screen& screen, const QRectF& frame) const;
    void layoutChildPanels(int index, const QRectF& frame);
    void updateChildPanelContentSize(int depth, double width, double height);
    void repositionChildPanels(std::optional<QRectF> parentFrame, bool animated);
    void syncChildPanelBackground(int index);
    int childPanelCount() const { return int(childPanels_.size()); }
    const ChildPanelRecord& childPanel(int depth) const { return *childPanels_.at(std::size_t(depth)); }

    // State (read by dismissal, placement and the dock).
    PanelWindow& window() const { return *window_; }
    QRectF frame() const;
    bool mouseIsWithinPanel = false;
    bool isWindowDragActive = false;
    bool isFileDragActive = false;
    QHash<QString, QRectF> dockBackgroundFrames;  // by screen key
    const std::optional<QString>& currentlyDisplayedID() const { return currentlyDisplayedID_; }
    const std::optional<QRectF>& currentAnchorRect() const { return currentAnchorRect_; }
    const std::optional<QString>& currentAnchorFrameKey() const { return currentAnchorFrameKey_; }
    const std::optional<QRectF>& currentBaseAnchorRect() const { return currentBaseAnchorRect_; }
    void setCurrentBaseAnchorRect(const QRectF& rect) { currentBaseAnchorRect_ = rect; }
    bool followsMagnifiedAnchor() const { return followsMagnifiedAnchor_; }
    const std::function<bool()>& shouldValidate() const { return shouldValidate_; }
    AnchorPosition currentAnchorPosition() const { return currentAnchorPosition_; }
    // The panel's display, while it still exists.
    std::optional<platform::Screen> currentScreen() const;
    QSizeF targetContentSize() const { return targetContentSize_; }
    PanelPresentationState* presentationState() const { return presentationState_.get(); }
    PanelContentWrapper* hostingController() const;
    PanelBackgroundAttachment* backgroundAttachment() const { return backgroundAttachment_.get(); }
    PanelAnchorProjection& anchorProjection() const { return *anchorProjection_; }
    bool presentationAnimates() const { return presentationAnimates_; }
    bool hasPendingDismissal() const { return !dismissalWorkItem_.isCancelled(); }
    bool hasPendingMorph() const { return !morphWorkItem_.isCancelled(); }
    const std::optional<QUuid>& popoverRegistrationID() const { return popoverRegistrationID_; }
    const std::optional<QUuid>& magnificationPopoverID() const { return magnificationPopoverID_; }

    std::shared_ptr<quellarix::WindowOverlaySpace> overlaySpace() const;
    void setOverlaySpace(std::shared_ptr<quellarix::WindowOverlaySpace> space);

    // The key per-display dictionaries use for a screen: the stable display identifier the docks
    // store their frames under.
    QString screenKey(const platform::Screen& screen) const;
    // The haptic tick of a presentation; none by default.
    void setHapticPlayer(std::function<void()> play) { playHaptic_ = std::move(play); }

private:
    void scheduleMorph(Show request, std::unique_ptr<QWidget> content, UnitPoint entryPoint);
    void animatePanelFrame(const QRectF& frame);
    void setPanelFrame(const QRectF& frame);
    void followMagnifiedAnchor();
    void closeChildPanelRecords(std::vector<std::shared_ptr<ChildPanelRecord>> records);
    std::vector<std::shared_ptr<ChildPanelRecord>> takeLeaving(const std::vector<std::weak_ptr<ChildPanelRecord>>& records);
    void closeEveryChildPanelNow();
    QRectF childFrameFor(ChildPanelRecord& record, int depth, QSizeF size, const QRectF& parent, const QRectF& main);
    bool screenExists(const platform::Screen& screen) const;

    std::unique_ptr<PanelWindow> window_;
    std::optional<QString> currentlyDisplayedID_;
    std::optional<QRectF> currentAnchorRect_;
    std::optional<QString> currentAnchorFrameKey_;
    std::optional<QRectF> currentBaseAnchorRect_;
    bool followsMagnifiedAnchor_ = false;
    std::function<bool()> shouldValidate_;
    std::function<void()> currentOnDismiss_;
    std::optional<QUuid> popoverRegistrationID_;
    std::optional<QUuid> magnificationPopoverID_;
    QPointer<PanelExpansionController> expansionController_;
    FreePositioner freePositioner_;
    double crossAxisClampInset_ = 0;
    std::unique_ptr<PanelAnchorProjection> anchorProjection_;
    bool presentationAnimates_ = true;
    QPointer<PanelMagnificationCoordinator> magnificationCoordinator_;
    QPointer<PanelContentWrapper> hostingController_;
    std::unique_ptr<PanelBackgroundAttachment> backgroundAttachment_;
    AnchorPosition currentAnchorPosition_ = AnchorPosition::bottom;
    std::optional<platform::Screen> currentScreen_;
    QSizeF targetContentSize_{0, 0};
    std::unique_ptr<PanelPresentationState> presentationState_;
    platform::WorkItem dismissalWorkItem_;
    platform::WorkItem morphWorkItem_;
    std::vector<std::shared_ptr<ChildPanelRecord>> childPanels_;
    // Child panels off the list that are still fading or waiting for their content to come off:
    // held here rather than by the deferred steps, so that none outlives the coordinator.
    std::vector<std::shared_ptr<ChildPanelRecord>> leavingChildPanels_;

    ScreenFunctionsState& screenMemory_;
    std::function<void()> playHaptic_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varomint
