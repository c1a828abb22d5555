#include "VaroMint_Pro/filetray/footer/ShelfPageIndicatorView.h"

namespace varomint {

QList<PagedDockControlItem> ShelfPageIndicatorView::pageItems(const QList<FooterZonePageKind>& pages,
                                                              const QString& fileTraySymbol,
                                                              const QString& openAppsSymbol) {
    QList<PagedDockControlItem> items;
    for (FooterZonePageKind page : pages) {
        if (page == FooterZonePageKind::fileTray)
            items.append({QStringLiteral("fileTray"), fileTraySymbol, QObject::tr("File Tray", "Shelf page name"), {}});
        else
            items.append({QStringLiteral("runningApps"), openAppsSymbol, QObject::tr("Open Apps", "Shelf page name"), {}});
    }
    return items;
}

ShelfPageIndicatorView::ShelfPageIndicatorView(FooterZoneScrollController& pageController, Fields fields,
                                               Picker picker, Display display, QWidget* parent)
    : PagedDockControl({}, {}, std::move(picker), std::move(display),
                       {.owner = kPagerOwner, .pointsPerItem = kPointsPerPage, .usesPagingAxisFallback = true}, parent),
      pageController_(pageController), fields_(std::move(fields)) {}

ShelfPageIndicatorView::~ShelfPageIndicatorView() = default;

}  // namespace varomint
