#pragma once

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionState.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include "Platform/core/Subscription.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>
#include <memory>
#include <vector>

namespace platform {
class Platform;
}

namespace varomint {

class Defaults;
class DockExpansionController;

// When the footer zone's content exists and how far it is revealed, following the dock
// window's second tier: opening refreshes the pages and warms the pinned folder listings,
// inserts the content shut and reveals it on the next turn of the main queue; closing clears
// the tray's selection and removes the content once the reveal has run back to 0. Settings
// changes arrive on any thread and are handled on the main queue. [main]
class FooterZoneExpansion : public QObject {
    Q_OBJECT

public:
    static constexpr SpringCurve kRevealSpring{0.2, 1};
    static constexpr int kPrefetchItemLimit = 12;

    // What warming the pinned folder listings is asked for.
    struct Prefetch {
        QList<FileTrayPinnedFolder> folders;  // the shown ones
        SettingsKeys::FolderSortOrderMap sortOrders;
        SettingsKeys::FolderFlagMap sortReversed;
        SettingsKeys::FolderFlagMap sortDisabled;
        int itemLimit = kPrefetchItemLimit;

        bool operator==(const Prefetch&) const = default;
    };

    // The effects on the zone's neighbours; any may be absent.
    struct Hooks {
        std::function<void()> refreshPages;
        // The same, with a page change it makes running on `animation` (none: at once); a
        // change of the page choice refreshes so, inside the reveal animation.
        std::function<void(std::optional<SpringCurve> animation)> refreshPagesAnimated;
        std::function<void()> selectFileTrayPage;
        std::function<void()> clearSelection;
        std::function<void(const Prefetch&)> prefetch;
    };

    FooterZoneExpansion(DockExpansionController& controller, Defaults& store, Hooks hooks, platform::Platform& platform,
                        QObject* parent = nullptr);
    ~FooterZoneExpansion() override;

    bool showFooter() const { return showFooter_; }
    double revealProgress() const { return revealProgress_; }
    bool isRevealAnimating() const { return reveal_.isRunning(); }

    // The zone comes into view: shown fully open at once when the tier is already open.
    void appear();
    void handleExpansionStateChange(DockExpansionState state);
    void prefetchPinnedFolderContents();
    // What a prefetch now asks for.
    Prefetch currentPrefetch() const;

signals:
    void showFooterChanged(bool shown);
    void revealProgressChanged(double progress);

private:
    void setShowFooter(bool shown);
    void setRevealProgress(double progress);
    // On the reveal spring at the animation speed read now; `done` runs at its logical end.
    void animateReveal(double target, std::function<void()> done = {});
    bool isSuperExpanded() const;
    void observeSettings();
    // `handler` runs on the main queue for every write of the key.
    template <typename Key>
    void onMain(const Key& key, std::function<void()> handler);

    DockExpansionController& controller_;
    Defaults& store_;
    Hooks hooks_;
    platform::Platform& platform_;
    bool showFooter_ = false;
    double revealProgress_ = 1;
    Animation reveal_;
    std::vector<platform::Subscription> observations_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varomint
