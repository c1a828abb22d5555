#include "VaroMint_Pro/filetray/footer/FooterZoneExpansion.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/filetray/ShelfRules.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"

namespace varomint {

namespace keys = SettingsKeys;

FooterZoneExpansion::FooterZoneExpansion(DockExpansionController& controller, Defaults& store, Hooks hooks,
                                         platform::Platform& platform, QObject* parent)
    : QObject(parent), controller_(controller), store_(store), hooks_(std::move(hooks)), platform_(platform),
      reveal_(platform) {
    connect(&controller_, &DockExpansionController::stateChanged, this,
            &FooterZoneExpansion::handleExpansionStateChange);
    observeSettings();
}

FooterZoneExpansion::~FooterZoneExpansion() = default;

bool FooterZoneExpansion::isSuperExpanded() const {
    return controller_.state() == DockExpansionState::superExpanded;
}

FooterZoneExpansion::Prefetch FooterZoneExpansion::currentPrefetch() const {
    return {.folders = shownPinnedFolders(store_.get(keys::fileTrayPinnedFolders())),
            .sortOrders = store_.get(keys::folderSortOrders()),
            .sortReversed = store_.get(keys::folderSortReversed()),
            .sortDisabled = store_.get(keys::folderSortDisabled()),
            .itemLimit = kPrefetchItemLimit};
}

void FooterZoneExpansion::prefetchPinnedFolderContents() {
    if (hooks_.prefetch) hooks_.prefetch(currentPrefetch());
}

void FooterZoneExpansion::appear() {
    prefetchPinnedFolderContents();
    reveal_.stop();
    setShowFooter(isSuperExpanded());
    if (showFooter_) {
        setRevealProgress(1);
        if (hooks_.refreshPages) hooks_.refreshPages();
    } else {
        setRevealProgress(0);
    }
}

void FooterZoneExpansion::handleExpansionStateChange(DockExpansionState state) {
    if (state == DockExpansionState::superExpanded) {
        prefetchPinnedFolderContents();
        if (hooks_.refreshPages) hooks_.refreshPages();
        if (controller_.focusFileTrayOnOpen()) {
            if (hooks_.selectFileTrayPage) hooks_.selectFileTrayPage();
            controller_.setFocusFileTrayOnOpen(false);
        }
        if (showFooter_) {
            // Still closing: back to open from where it stands, the content kept.
            animateReveal(1);
            return;
        }
        reveal_.stop();
        setRevealProgress(0);
        setShowFooter(true);
        // The content is in place, shut, before the spring starts.
        platform_.executor().main().post([this, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.lock() && isSuperExpanded()) animateReveal(1);
        });
        return;
    }
    if (hooks_.clearSelection) hooks_.clearSelection();
    animateReveal(0, [this] {
        if (!isSuperExpanded()) setShowFooter(false);
    });
}

void FooterZoneExpansion::animateReveal(double target, std::function<void()> done) {
    springTo(reveal_, kRevealSpring, revealProgress_, target, [this] { emit revealProgressChanged(revealProgress_); },
             std::move(done));
}

void FooterZoneExpansion::setShowFooter(bool shown) {
    if (showFooter_ == shown) return;
    showFooter_ = shown;
    emit showFooterChanged(shown);
}

void FooterZoneExpansion::setRevealProgress(double progress) {
    if (revealProgress_ == progress) return;
    revealProgress_ = progress;
    emit revealProgressChanged(progress);
}

template <typename Key>
void FooterZoneExpansion::onMain(const Key& key, std::function<void()> handler) {
    observations_.push_back(store_.observe(
        key, {}, [&queue = platform_.executor().main(), alive = std::weak_ptr<bool>(alive_), handler](const auto&) {
            queue.post([alive, handler] {
                if (alive.lock()) handler();
            });
        }));
}

void FooterZoneExpansion::observeSettings() {
    onMain(keys::enableFileTray(), [this] {
        if (!store_.get(keys::enableFileTray())) controller_.collapse();
    });
    onMain(keys::shelfPageConfiguration(), [this] {
        if (hooks_.refreshPagesAnimated)
            hooks_.refreshPagesAnimated(scaledSpring(kRevealSpring, currentAnimationSpeed()));
        else if (hooks_.refreshPages)
            hooks_.refreshPages();
    });
    const auto prefetch = [this] { prefetchPinnedFolderContents(); };
    onMain(keys::fileTrayPinnedFolders(), prefetch);
    onMain(keys::folderSortOrders(), prefetch);
    onMain(keys::folderSortReversed(), prefetch);
    onMain(keys::folderSortDisabled(), prefetch);
}

}  // namespace varomint
