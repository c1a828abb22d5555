#pragma once

#include "VaroMint_Pro/dock/view/controls/PagedDockControl.h"
#include "VaroMint_Pro/filetray/FooterZonePageKind.h"

#include <QList>
#include <QString>

namespace varomint {

class DockExpansionController;
class DockScrollRouter;
class FooterZoneScrollController;
class MagnificationCoordinator;

// The footer zone's page tile: a paged dock control over the zone's pages, showing the active
// page's symbol; scrolling over it previews pages, a click advances to the next one. [main]
class ShelfPageIndicatorView : public PagedDockControl {
    Q_OBJECT

public:
    static inline const QString kIconId = QStringLiteral("shelfPageIndicator");
    static inline const QString kPagerOwner = QStringLiteral("footerZoneScroll");
    static constexpr double kPointsPerPage = 90;
    static inline const QString kDefaultFileTraySymbol = QStringLiteral("tray.and.arrow.down");
    static inline const QString kDefaultOpenAppsSymbol = QStringLiteral("app.dashed");

    struct Fields {
        DockScrollRouter* scrollRouter = nullptr;
        DockPosition dockPosition = DockPosition::bottom;
        double iconSize = 48;
        bool compact = true;
        bool showsIndicator = false;
        bool showsPanel = true;
        DockExpansionController* expansionController = nullptr;
        MagnificationCoordinator* magnificationCoordinator = nullptr;
        bool keepMagnificationWithPanels = false;
        QString fileTraySymbol = kDefaultFileTraySymbol;
        QString openAppsSymbol = kDefaultOpenAppsSymbol;
    };

    // One item per page, in the pages' order.
    static QList<PagedDockControlItem> pageItems(const QList<FooterZonePageKind>& pages, const QString& fileTraySymbol,
                                                 const QString& openAppsSymbol);

    ShelfPageIndicatorView(FooterZoneScrollController& pageController, Fields fields, Picker picker = {},
                           Display display = {}, QWidget* parent = nullptr);
    ~ShelfPageIndicatorView() override;

    const Fields& indicatorFields() const { return fields_; }

private:
    FooterZoneScrollController& pageController_;
    Fields fields_;
};

}  // namespace varomint
