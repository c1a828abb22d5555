#pragma once

#include "VaroMint_Pro/filetray/footer/FooterZoneInputs.h"
#include "VaroMint_Pro/filetray/footer/FooterZonePagedMetrics.h"
#include "VaroMint_Pro/filetray/footer/FooterZonePages.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include "Platform/core/Subscription.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QGraphicsOpacityEffect;

namespace platform {
class Platform;
}

namespace varomint {

class Defaults;
class DockHoverStatusState;
class ShelfPageIndicatorView;

// The footer zone's content: one page at a time, the page controller's active one, with the
// shelf page indicator before it when there are two pages. It measures the length the zone
// gives it along the dock and builds nothing before the first measurement. A page change
// scales the new page in from 0.96 and fades it in. [main]
class FooterZonePagedContentView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kTransitionScale = 0.96;

    // Over the standard settings store.
    FooterZonePagedContentView(FooterZoneInputs inputs, FooterZonePages pages, platform::Platform& platform,
                               QWidget* parent = nullptr);
    FooterZonePagedContentView(FooterZoneInputs inputs, FooterZonePages pages, Defaults& store,
                               platform::Platform& platform, QWidget* parent = nullptr);
    ~FooterZonePagedContentView() override;

    // Page changes made while `change` runs enter on `animation` (none: at once).
    void withPageAnimation(std::optional<SpringCurve> animation, const std::function<void()>& change);

    // A new update of the dock view: the shown page takes the inputs in place.
    void setInputs(FooterZoneInputs inputs);
    const FooterZoneInputs& inputs() const { return inputs_; }

    // The settings as read now, with the controller's page count.
    FooterZonePagedMetrics metrics() const;
    bool showsPageDots() const { return metrics().showsPageDots(); }
    double indicatorExtent() const { return metrics().indicatorExtent(); }
    double measuredLength() const { return measuredLength_; }
    double referenceLength() const { return metrics().referenceLength(measuredLength_); }

    ShelfPageIndicatorView* indicator() const { return indicator_; }
    QWidget* pageView() const { return page_; }
    std::optional<FooterZonePageKind> shownPage() const { return shownPage_; }
    // The resolved page symbols.
    QString fileTraySymbol() const;
    QString openAppsSymbol() const;
    // The shown page's entrance: 0 at the start of a page change, 1 at rest.
    double pageTransition() const { return transition_.value(); }
    DockHoverStatusState& runningAppsHoverState() const { return *runningAppsHover_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isVertical() const;
    // A size report: the length along the dock.
    void measure();
    // The indicator and the page as the controller and settings ask now; a page change runs
    // its entrance on `animation`.
    void rebuild(std::optional<SpringCurve> animation = std::nullopt);
    void updateIndicator();
    void updatePage(std::optional<SpringCurve> animation);
    void placeChildren();
    void observeSettings();

    FooterZoneInputs inputs_;
    FooterZonePages pages_;
    Defaults& store_;
    platform::Platform& platform_;
    double measuredLength_ = 0;
    DockHoverStatusState* runningAppsHover_;  // child
    ShelfPageIndicatorView* indicator_ = nullptr;  // child
    QWidget* page_ = nullptr;  // child
    std::optional<FooterZonePageKind> shownPage_;
    QGraphicsOpacityEffect* pageFade_ = nullptr;  // the page's, while it enters
    std::optional<SpringCurve> pendingAnimation_;  // while withPageAnimation runs
    AnimatedValue transition_;
    std::vector<platform::Subscription> observations_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varomint
