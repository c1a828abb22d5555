#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"

#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace varomint {

namespace {

PagedDockControl::Fields tileFields(const DockProfileButton::Fields& f, const DockProfileSelection& selection) {
    PagedDockControl::Fields t;
    t.iconId = f.iconId;
    t.items = selection.profileItems();
    t.iconSize = f.iconSize;
    t.dockPosition = f.dockPosition;
    t.compact = f.compactProfileButton;
    // Paging in place may show where it is; the picker panel shows it by itself.
    t.showsIndicator = f.profileButtonMode == ProfileButtonMode::inline_ && f.showProfileButtonIndicator;
    t.showsPanel = f.profileButtonMode == ProfileButtonMode::panel;
    t.cardBackgroundRadius = f.cardRadius;
    t.dockControlsCardBackground = f.dockControlsCardBackground;
    t.cardBackgroundOpacity = f.cardBackgroundOpacity;
    t.profileButtonIconStyling = f.profileButtonIconStyling;
    t.applicationIcon = f.applicationIcon;
    t.customIconScales = f.customIconScales;
    t.cycleGeneration = f.cycleGeneration;
    t.dockBackgroundRadius = f.dockBackgroundRadius;
    t.sizeBarsInsideDockContainer = f.sizeBarsInsideDockContainer;
    t.dockFrameStore = f.dockFrameStore;
    return t;
}

int toInt(qsizetype value) { return int(std::clamp<qsizetype>(value, 0, std::numeric_limits<int>::max())); }

}  // namespace

DockProfileButton::DockProfileButton(Fields fields, DockProfileSelection selection,
                                     std::optional<ControlPanelDrawerPresenter> drawer, Display display,
                                     QWidget* parent)
    : PagedDockControl(tileFields(fields, selection),
                       {.liveItemCount = [this] { return toInt(selection_.enabledCount()); },
                        .liveCurrentIndex = [this] { return toInt(selection_.displayProfileIndex()); },
                        .onPreview = {},
                        .onCommit = [this](int index) { selection_.commitProfile(index); },
                        .onPrimaryAction = [this] { togglePanel(); },
                        .haptic = {}},
                       drawer ? drawer->panel().picker() : Picker{}, std::move(display),
                       {.owner = QStringLiteral("profileButtonScroll"), .pointsPerItem = 35,
                        .usesPagingAxisFallback = false},
                       parent),
      fields_(std::move(fields)), selection_(std::move(selection)), drawer_(std::move(drawer)) {
    if (fields_.updateAvailable && fields_.updateStatus) {
        updateDot_ = fields_.updateStatus->makeNotificationDot(this);
        placeUpdateDot();
    }
}

// A gesture running when the button goes settles first, while its selection is still there.
DockProfileButton::~DockProfileButton() { deactivateHover(); }

qsizetype DockProfileButton::activeIndex() const {
    const QList<PagedDockControlItem>& items = fields().items;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].id == fields_.activeProfileId) return i;
    return 0;
}

void DockProfileButton::setPanelOpen(bool open) {
    isPanelOpen_ = open;
    setActive(open);
}

void DockProfileButton::togglePanel() {
    if (isPanelOpen_) {
        setPanelOpen(false);
        if (drawer_) drawer_->panel().hide(true);
        return;
    }
    openPanel();
}

void DockProfileButton::openPanel() {
    if (drawer_ && drawer_->panel().displayedId() == fields_.iconId) {
        setPanelOpen(true);  // already shown for this button: only marked open again
        return;
    }
    const std::optional<QRectF> anchor =
        drawer_ && drawer_->panel().hasPanelScreen() ? drawer_->panel().anchorFrame(fields_.iconId) : std::nullopt;
    if (!anchor) {
        setPanelOpen(false);
        return;
    }
    setPanelOpen(true);
    const QPointer<DockProfileButton> self(this);
    drawer_->show(
        fields_.iconId, *anchor, [self] { return self && self->hoverState().isHovered(); },
        [self] {
            if (self) self->setPanelOpen(false);
        });
}

QRectF DockProfileButton::updateDotRect() const {
    const QRectF tile = tileRect();
    return {tile.right() - kUpdateDotMargin - kUpdateDotSide, tile.top() + kUpdateDotMargin, kUpdateDotSide,
            kUpdateDotSide};
}

void DockProfileButton::placeUpdateDot() {
    if (!updateDot_) return;
    updateDot_->setGeometry(updateDotRect().toAlignedRect());
    updateDot_->raise();
}

void DockProfileButton::resizeEvent(QResizeEvent* event) {
    PagedDockControl::resizeEvent(event);
    placeUpdateDot();
}

}  // namespace varomint
