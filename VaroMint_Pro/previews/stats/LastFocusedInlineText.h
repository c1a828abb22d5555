#pragma once

#include "VaroMint_Pro/previews/stats/InlineLabel.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace varomint {

// How long ago a window was last used ("now", "5m", "2h", "1d"). Takes no space when disabled
// or without a time.
class LastFocusedInlineText : public InlineLabel {
    Q_OBJECT

public:
    LastFocusedInlineText(bool isEnabled, std::optional<QDateTime> lastInteractionTime, QWidget* parent = nullptr);

    void setContent(bool isEnabled, std::optional<QDateTime> lastInteractionTime);
    using InlineLabel::text;

    // The label's text at `now`; none when nothing is drawn. Under a minute (or in the future)
    // is "now"; else the largest of days, hours and minutes, abbreviated, one unit only.
    static std::optional<QString> text(bool isEnabled, const std::optional<QDateTime>& lastInteractionTime,
                                       const QDateTime& now);
};

}  // namespace varomint
