#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"

#include "VaroMint_Pro/previews/stats/LastFocusedInlineText.h"
#include "VaroMint_Pro/previews/stats/ProcessStatsInlineText.h"

namespace varomint {

PreviewCardHooks PreviewCardHooks::standard() {
    PreviewCardHooks hooks;
    hooks.makeProcessStatsText = [](bool isEnabled, const std::optional<ProcessStats>& stats,
                                    QWidget* parent) -> QWidget* {
        return new ProcessStatsInlineText(isEnabled, stats, parent);
    };
    hooks.makeLastFocusedText = [](bool isEnabled, const std::optional<QDateTime>& lastFocused,
                                   QWidget* parent) -> QWidget* {
        return new LastFocusedInlineText(isEnabled, lastFocused, parent);
    };
    return hooks;
}

}  // namespace varomint
