#pragma once

#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/cards/CardBarLayout.h"

#include <QString>

#include <optional>

namespace varomint {

// Sizes of a preview card's bars, as plain functions of the configuration, so that a layout
// can measure cards before any is drawn and agree with what the card draws.

// Space between a bar and the thumbnail.
inline constexpr double kCardBarSpacing = 4;
// Vertical room a bar adds around its title or its buttons.
inline constexpr double kCardBarElementPadding = 10;

// The card's title: the window title when not empty; else the application name, unless the
// switcher's application header already shows it.
std::optional<QString> cardTitle(const PreviewConfiguration& configuration, const WindowPreview& preview);

// The window switcher draws an application header in place of the title chip.
bool showsSwitcherAppHeader(const PreviewConfiguration& configuration);
bool switcherHeaderHasTitleLine(const PreviewConfiguration& configuration, const std::optional<QString>& title);
bool switcherHeaderTitleVisible(const PreviewConfiguration& configuration, const std::optional<QString>& title,
                                bool hovered);
// appHeaderIconSize within 16...64 when set; else 34 with a title line and 22 without.
double switcherHeaderIconSize(const PreviewConfiguration& configuration, bool hasTitleLine);
// 0 unless the header is shown; else the taller of its icon and its one or two text lines.
double switcherAppHeaderHeight(const PreviewConfiguration& configuration, const std::optional<QString>& title);

// One line of the system font plus the bar's padding.
double cardTitleRowHeight();
// The taller of the title row and the buttons (buttonSize + 10), counting only what takes part.
double previewCardBarHeight(const PreviewConfiguration& configuration, const std::optional<QString>& title,
                            const CardBarLayout& layout);

// The layout of the bar above (topBar) or below the thumbnail of a card that is not highlighted;
// hasActions tells whether the preview has any action. Its places follow the positions.
CardBarLayout measuredCardBarLayout(const PreviewConfiguration& configuration, const std::optional<QString>& title,
                                    bool hasActions, bool topBar);
// What the bars add to the card's height beyond its image box and padding: each bar that holds
// something adds its height and the spacing; 0 when the controls lie over the image.
double previewCardBarsHeight(const PreviewConfiguration& configuration, const std::optional<QString>& title,
                             bool hasActions);

}  // namespace varomint
