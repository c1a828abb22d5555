#pragma once

#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackContext.h"

#include <QtGlobal>

#include <functional>
#include <optional>

namespace varomint {

class WidgetMarketplace;

// Which page a widget stack tile shows and how it gets there: the only writer of the stack's
// `activeIndex`, the direction of the last page change, and the countdown back to the primary
// page. The page itself lives in the stack binding; nothing here keeps one of its own. [main]
class WidgetStackPages {
public:
    // The page spring, before the global animation speed applies.
    static constexpr SpringCurve kPageSpring{0.24, 1.0};

    // Reads the stack (with the page the dock remembers) and writes a changed one back.
    struct Binding {
        std::function<WidgetStackConfig()> get;
        std::function<void(const WidgetStackConfig&)> set;
    };
    // The auto-return countdown: started for a number of seconds, or cancelled.
    struct Countdown {
        std::function<void(double seconds)> start;
        std::function<void()> cancel;
    };
    // Told of every page change, whoever wrote it, with the spring it animates on (none: at once).
    using PageChanged = std::function<void(qint64 from, qint64 to, std::optional<SpringCurve> spring)>;

    // The pages are the stack's widgets that can show; the marketplace's plug-ins among them.
    WidgetStackPages(Binding binding, bool isVerticalDock, WidgetMarketplace& marketplace, Countdown countdown,
                     std::function<double()> animationSpeed);

    void setAutoReturnDelay(double seconds) { autoReturnDelay_ = seconds; }
    void setPageChanged(PageChanged changed) { pageChanged_ = std::move(changed); }

    WidgetStackConfig stack() const { return binding_.get(); }
    bool isVerticalDock() const { return isVerticalDock_; }
    WidgetStackContext context() const;
    WidgetStackContext makeContext(qint64 requestedIndex) const;
    int pageTransitionDirection() const { return direction_; }
    // The primary page clamped into the configured widgets; none without a primary page or widgets.
    std::optional<qint64> primaryPage() const;

    // Clamps `index` into the displayable widgets and writes it, animated on the page spring at
    // the animation speed or at once.
    void setActiveIndex(qint64 index, bool animated);
    void updateTransitionDirection(qint64 oldIndex, qint64 newIndex);
    void updateAutoReturn();
    // The tile was shown: jump to the primary page without animation.
    void handleAppear();
    // The countdown ran out.
    void returnToPrimary();
    // Somebody may have written the stack's page: runs the page-change observers once per change.
    void refresh();

    // +1 or -1 for a change from `oldIndex` to `newIndex` among `count` wrapping pages, `current`
    // when the change has no direction.
    static int transitionDirection(qint64 oldIndex, qint64 newIndex, qint64 count, int current);

private:
    void observedChange(qint64 from, qint64 to, std::optional<SpringCurve> spring);

    Binding binding_;
    bool isVerticalDock_;
    WidgetMarketplace& marketplace_;
    Countdown countdown_;
    std::function<double()> animationSpeed_;
    double autoReturnDelay_ = 5;
    PageChanged pageChanged_;
    int direction_ = 1;
    qint64 lastSeenIndex_;
};

}  // namespace varomint
