#pragma once

#include "VaroMint_Pro/filetray/FooterZonePageKind.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QList>
#include <QObject>

#include <optional>

namespace varomint {

class Defaults;

// The footer zone's pages of one dock window and the page in front. The pages follow
// "shelfPageConfiguration" at each refresh; the page the user last went to is remembered in
// "footerZoneLastOpenedPage". Direct writes of the fields are not remembered. [main]
class FooterZoneScrollController : public QObject {
    Q_OBJECT

public:
    // The spring a page change made by goToPage runs on, before the animation speed.
    static constexpr SpringCurve kPageSpring{0.3, 1.0};

    // Over the standard defaults of the current platform.
    explicit FooterZoneScrollController(QObject* parent = nullptr);
    explicit FooterZoneScrollController(Defaults& defaults, QObject* parent = nullptr);

    const QList<FooterZonePageKind>& pages() const { return pages_; }
    // Never empty: an empty list is refused.
    void setPages(const QList<FooterZonePageKind>& pages);
    // May lie outside pages for a moment after pages shrink; activePage clamps it.
    qint64 activeIndex() const { return activeIndex_; }
    void setActiveIndex(qint64 index);

    // The page at activeIndex clamped into the pages.
    FooterZonePageKind activePage() const;
    // The animation the latest change of activeIndex asked for: the page spring at the animation
    // speed, or nothing when it changed at once. Read by views on activeIndexChanged.
    const std::optional<SpringCurve>& activeIndexAnimation() const { return animation_; }

    // Pages from the setting, then the remembered page (or the first); writes nothing.
    void refreshPages();
    // Brings the file tray to the front at once and remembers it; nothing without a tray page.
    void selectFileTrayPage();
    // Animates to the clamped index and remembers its page; nothing when already there.
    void goToPage(qint64 index);
    // The next page, after the last the first; a tick when the page changed.
    void advancePage();

signals:
    void pagesChanged();
    void activeIndexChanged();

private:
    void assignActiveIndex(qint64 index, std::optional<SpringCurve> animation);

    Defaults& defaults_;
    QList<FooterZonePageKind> pages_{FooterZonePageKind::fileTray};
    qint64 activeIndex_ = 0;
    std::optional<SpringCurve> animation_;
};

}  // namespace varomint
