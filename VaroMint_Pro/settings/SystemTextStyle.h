#pragma once

namespace varomint {

// The system's text styles, each with a preferred font for the user's text size.
enum class SystemTextStyle {
    largeTitle, title1, title2, title3, headline, subheadline, body, callout, footnote, caption1, caption2
};

}  // namespace varomint
