#include "VaroMint_Pro/filetray/footer/ShelfPageIndicatorView.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <algorithm>
#include <limits>

namespace varomint {

namespace {

constexpr QStringView kPageNameComment = u"Shelf page name";

int toInt(qint64 value) { return int(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max())); }

PagedDockControl::Fields controlFields(const FooterZoneScrollController& pages,
                                       const ShelfPageIndicatorView::Fields& f) {
    PagedDockControl::Fields t;
    t.iconId = ShelfPageIndicatorView::kIconId;
    t.items = ShelfPageIndicatorView::pageItems(pages.pages(), f.fileTraySymbol, f.openAppsSymbol);
    t.iconSize = f.iconSize;
    t.dockPosition = f.dockPosition;
    t.compact = f.compact;
    t.showsIndicator = f.showsIndicator;
    t.showsPanel = f.showsPanel;
    t.isActive = false;
    t.cardBackgroundRadius = std::nullopt;
    t.dockBackgroundRadius = 0;
    t.sizeBarsInsideDockContainer = false;
    // A store of its own, parented to the tile as soon as the tile exists.
    t.dockFrameStore = new DockFrameStore();
    return t;
}

}  // namespace

QList<PagedDockControlItem> ShelfPageIndicatorView::pageItems(const QList<FooterZonePageKind>& pages,
                                                              const QString& fileTraySymbol,
                                                              const QString& openAppsSymbol) {
    QList<PagedDockControlItem> items;
    for (FooterZonePageKind page : pages) {
        if (page == FooterZonePageKind::fileTray)
            items.append({QStringLiteral("fileTray"), fileTraySymbol, localizedText(u"File Tray", kPageNameComment), {}});
        else
            items.append({QStringLiteral("runningApps"), openAppsSymbol, localizedText(u"Open Apps", kPageNameComment), {}});
    }
    return items;
}

ShelfPageIndicatorView::ShelfPageIndicatorView(FooterZoneScrollController& pageController, Fields fields,
                                               Picker picker, Display display, QWidget* parent)
    : PagedDockControl(controlFields(pageController, fields),
                       {.liveItemCount = [&pageController] { return toInt(pageController.pages().size()); },
                        .liveCurrentIndex = [&pageController] { return toInt(pageController.activeIndex()); },
                        .onPreview = [&pageController](int index) { pageController.goToPage(index); },
                        .onCommit = [&pageController](int index) { pageController.goToPage(index); },
                        .onPrimaryAction = [&pageController] { pageController.advancePage(); },
                        .haptic = {}},
                       std::move(picker), std::move(display),
                       {.owner = kPagerOwner, .pointsPerItem = kPointsPerPage, .usesPagingAxisFallback = true}, parent),
      pageController_(pageController), fields_(std::move(fields)) {
    PagedDockControl::fields().dockFrameStore->setParent(this);
    setScrollRouter(fields_.scrollRouter);
    if (fields_.magnificationCoordinator) setMagnificationState(&fields_.magnificationCoordinator->state());
    connect(&pageController_, &FooterZoneScrollController::pagesChanged, this, [this] {
        setItems(pageItems(pageController_.pages(), fields_.fileTraySymbol, fields_.openAppsSymbol));
    });
    connect(&pageController_, &FooterZoneScrollController::activeIndexChanged, this,
            &PagedDockControl::currentIndexChanged);
}

ShelfPageIndicatorView::~ShelfPageIndicatorView() { deactivateHover(); }

}  // namespace varomint
