#pragma once

#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QtGlobal>

#include <optional>

namespace varomint {

// Which page a widget stack shows while its requested page changes: the displayed page follows
// the requested one, without animation until the pages were first shown. No widgets.
class WidgetPageAnimation {
public:
    // The spring of a page change before the animation speed applies.
    static constexpr SpringCurve kPageSpring{0.24, 1.0};

    // A change of the displayed page, with the spring it takes (none: at once).
    struct Change {
        qint64 displayedIndex;
        std::optional<SpringCurve> animation;
        bool operator==(const Change& other) const;
    };

    explicit WidgetPageAnimation(qint64 activeIndex, SpringCurve animation = kPageSpring)
        : activeIndex_(activeIndex), animation_(animation) {}

    qint64 activeIndex() const { return activeIndex_; }
    std::optional<qint64> displayedIndex() const { return displayedIndex_; }
    // The page drawn now: the displayed one, else the requested one.
    qint64 shownIndex() const { return displayedIndex_.value_or(activeIndex_); }

    // The pages were shown: the first display takes the requested page without animation.
    void appeared();
    // A new requested page at the global animation speed `speed`; none when nothing changes.
    std::optional<Change> setActiveIndex(qint64 index, double speed);

private:
    qint64 activeIndex_;
    SpringCurve animation_;
    std::optional<qint64> displayedIndex_;
};

}  // namespace varomint
