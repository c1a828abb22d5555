#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/screens/Screen.h"
#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/previews/glance/PreviewPanelViewFactory.h"
#include "VaroMint_Pro/previews/stats/ProcessStats.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class PanelCoordinator;
class SwitcherCaptureRequests;
class PreviewService;

// The system Dock's application items as hover targets for window previews: while the pointer
// rests on the item of a running application, the shared panel shows that application's live
// previews, anchored at the item. The system Dock reports no item frames, so the items are laid
// out as a row of tiles centred along the bottom of the main display and registered in a frame
// registry, measured in an invisible strip window. It looks at the pointer only while the window
// previews are on and a system Dock runs: every kPollSeconds while the pointer is within the
// Dock's band at the bottom of the main display, every kWatchSeconds elsewhere; without a Dock
// (as on X11) it does no work at all until one starts. Main thread.
class SystemDockPreviewHover : public QObject {
    Q_OBJECT

public:
    struct Item {
        // The frame key: the application's key.
        QString id;
        platform::RunningApplicationRef application;
    };

    static constexpr double kTileSize = 56;
    static constexpr double kTileGap = 4;
    static constexpr double kBottomInset = 4;
    static constexpr double kPollSeconds = 0.05;
    // How often the pointer is looked for while it is away from the Dock.
    static constexpr double kWatchSeconds = 0.25;
    // Polls the pointer must stay on one item before its previews show.
    static constexpr int kRestPolls = 2;

    SystemDockPreviewHover(PreviewService& service, platform::Platform& platform, PanelCoordinator& panel,
                           QObject* parent = nullptr);
    ~SystemDockPreviewHover() override;

    // The service's capture queue unless set.
    void setCaptureRequests(SwitcherCaptureRequests* captures) { captures_ = captures; }
    // The program's panel view unless set.
    void setPanelViewFactory(PreviewPanelViewFactory factory) { viewFactory_ = std::move(factory); }

    // Follows the pointer until stop(), while "enableWindowPreviews" is on and a system Dock runs.
    void start();
    void stop();
    bool isRunning() const { return running_; }
    // Whether the pointer is being looked at now.
    bool isPolling() const { return polling_; }

    // The Dock's application items whose application runs, in the Dock's order.
    QList<Item> readItems() const;
    // Lays the row out and registers each item's frame.
    void layoutItems(const QList<Item>& items);
    const QList<Item>& items() const { return items_; }
    DockFrameRegistry& registry() { return registry_; }
    // The item under a point in screen coordinates.
    std::optional<Item> itemAt(QPointF location) const;
    // One look at the pointer: the rest counts up, and on the last count the previews show.
    // Whether the pointer is within the Dock's band.
    bool poll();
    // With the process statistics option on, the figures are sampled first and shown with it.
    void prepareAndShow(const Item& item);
    void showPreview(const Item& item, std::optional<ProcessStats> stats = std::nullopt);
    const std::optional<QString>& shownItemId() const { return shownItemId_; }

private:
    // Polls when everything asks for it, else stops and hides a panel this hover showed.
    void follow();
    void schedulePoll(double seconds);
    bool isDockRunning() const;
    static platform::Task<void> sampleThenShow(QPointer<SystemDockPreviewHover> self, Item item, qint32 pid);
    void handlePreviewDismissed(const QString& id);

    platform::Platform& platform_;
    QPointer<PreviewService> service_;
    const ScreenFunctions screens_;  // with the service's memory
    PanelCoordinator& panel_;
    SwitcherCaptureRequests* captures_ = nullptr;
    PreviewPanelViewFactory viewFactory_;
    std::unique_ptr<QWidget> strip_;
    DockFrameRegistry registry_;
    // Owned as a child.
    SettingBinding<bool>* previewsSetting_;
    QList<Item> items_;
    std::optional<platform::Screen> screen_;
    platform::WorkItem pollItem_;
    platform::Subscription runningApplications_;
    bool running_ = false;
    bool previewsEnabled_ = false;
    bool dockRunning_ = false;
    bool polling_ = false;
    std::optional<QString> restingItemId_;
    int restPolls_ = 0;
    std::optional<QString> shownItemId_;
    std::optional<QString> samplingItemId_;
};

}  // namespace varomint
