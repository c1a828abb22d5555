#pragma once

#include "VaroMint_Pro/dock/icons/AppStateIconFields.h"
#include "VaroMint_Pro/dock/icons/AppStateIconUnits.h"
#include "VaroMint_Pro/dock/icons/DockIconEnvironment.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/filetray/footer/FooterRunningApp.h"
#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include "Platform/core/Subscription.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class AnimatedValue;
class Animation;
class AppStateIconView;
class DockFrameRegistry;
class DockHoverStatusState;
class FooterZoneEmptyHint;
class FooterZoneScrollableStrip;
class TrackedAppsObserver;

// The footer zone page of the running applications: one dock tile each, in the chosen order and
// alignment, in a scrollable strip, or a hint when none qualifies. The tiles are the dock's own
// application tiles, scoped "footer-running-", without magnification, gestures or bounce. [main]
class FooterZoneRunningAppsView : public QWidget {
    Q_OBJECT

public:
    // The dock's appearance values, given by the paged content.
    struct Inputs {
        DockItemIconMetrics iconMetrics;
        DockConfiguration dockConfig;
        QPointer<DockNavController> navController;
        DockTileAppearance appearance;  // the tiles never magnify, whatever it says
        double cardRadius = 10;
        double iconInsetPadding = 0;
        bool enhancedRunningIndicators = true;
        bool showSingleWindowDot = false;
        bool focusedAppHandleBar = true;
        bool showBackgrounds = false;
        double cardBackgroundOpacity = 1;
        bool tintIconCards = false;
        bool showWindowlessRunningApps = false;
        // The footer zone's hover status label, owned by the paged content.
        QPointer<DockHoverStatusState> hoverState;
        bool keepMagnificationWithPanels = false;
        QString pageSymbol = QStringLiteral("app.dashed");
    };
    // What the tiles are built with. The units factory carries the window preview service, the
    // media service and the expansion controller to the tiles, as the dock row's tiles get them.
    struct Services {
        quellarix::Quellarix* facade = nullptr;
        platform::Queue* main = nullptr;
        DockIconEnvironment environment;
        DockFrameRegistry* frameRegistry = nullptr;
        std::function<AppStateIconUnits(const AppStateIconFields&)> appUnits;
    };

    static inline const QString kIdScope = QStringLiteral("footer-running-");
    // A reload's tiles enter on this spring, growing from 0.92 as they fade in, and leave on it,
    // shrinking to 0.92 as they fade out.
    static constexpr SpringCurve kReloadSpring{0.3, 1};
    static constexpr double kEnteringScale = 0.92;

    FooterZoneRunningAppsView(Inputs inputs, Services services, QWidget* parent = nullptr);
    ~FooterZoneRunningAppsView() override;

    void setInputs(Inputs inputs);
    const Inputs& inputs() const { return inputs_; }

    // Rebuilds the list from the tracked applications; an equal list changes nothing.
    void reloadApps();
    const QList<FooterRunningApp>& apps() const { return apps_; }
    QList<FooterRunningApp> visibleApps() const;
    // The fields of one application's tile.
    AppStateIconFields appTileFields(const FooterRunningApp& app) const;
    void handleHover(const FooterRunningApp& app, bool hovering);
    void clearHoverStatus();

    FooterZoneScrollableStrip& strip() const { return *strip_; }
    // The hint while no application is shown, else null.
    FooterZoneEmptyHint* emptyHint() const { return hint_; }
    // The tile of an application id, while shown.
    AppStateIconView* tile(const QString& appId) const;
    // Tiles of applications a reload took away, while they fade out; they take no input.
    QList<AppStateIconView*> leavingTiles() const;
    // How many reloads changed the list (and so animated it).
    int listChangeCount() const { return listChanges_; }

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildTiles(bool reloaded = false);
    void enter(AppStateIconView& tile);
    void leave(AppStateIconView& tile);
    void updateHint();

    Inputs inputs_;
    Services services_;
    QList<FooterRunningApp> apps_;
    QHash<QString, QPointer<AppStateIconView>> tiles_;
    QHash<QString, std::shared_ptr<AnimatedValue>> entering_;  // by app id, while its tile is shown
    struct Leaving {
        QPointer<AppStateIconView> tile;
        std::unique_ptr<Animation> animation;
        double progress = 1;  // 1 where it stood, 0 gone
    };
    std::vector<std::unique_ptr<Leaving>> leaving_;
    FooterZoneScrollableStrip* strip_;          // child
    FooterZoneEmptyHint* hint_ = nullptr;      // child, while shown
    TrackedAppsObserver* observer_ = nullptr;  // child
    std::vector<platform::Subscription> settingWatches_;
    int listChanges_ = 0;
    bool shown_ = false;
};

}  // namespace varomint
