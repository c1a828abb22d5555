#pragma once

#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settingsvalues/WidgetCardBackgroundFill.h"
#include "VaroMint_Pro/settingsvalues/WidgetStackPageIndicatorStyle.h"
#include "VaroMint_Pro/settingsvalues/WidgetStackStyle.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace varomint {

class Defaults;

// What the dock's widget stacks, widget cards, action buttons and the trash widget read, copied
// from the store in one go. Travels inside the dock settings snapshot; each field is a plain copy
// of one key, nothing derived. Some keys are shared with the dock icons (long press, hover), so
// both always agree; the dock's magnification reaches a stack through its tile fields.
struct WidgetStackSettings {
    double longPressDelay = 0;  // seconds
    double cardBackgroundOpacity = 0;
    WidgetCardBackgroundFill cardBackgroundFill{};
    CodableColor cardBackgroundColor{};
    std::optional<QString> cardBackgroundImagePath{};
    double cardBackgroundImageScale = 0;
    double cardCustomBackgroundOpacity = 0;
    bool cardGlimmer = false;
    bool hoverToActivate = false;
    QSet<QString> hoverActivateExcludedCategories{};
    bool controlPanelHoverToActivate = false;
    double hoverActivateDelay = 0;  // seconds
    bool instantHoverWhenPanelOpen = false;
    ActionButtonConfiguration actionButtonConfig{};
    bool showActionButtonBackgrounds = false;
    double actionButtonSpacing = 0;
    qint64 marketplaceGeneration = 0;
    QSet<QString> widgetIdsWithUpdates{};
    double autoReturnDelay = 0;  // seconds
    WidgetStackStyle stackStyle{};
    WidgetStackPageIndicatorStyle pageIndicatorStyle{};
    bool trashClickShowsMenu = false;

    bool operator==(const WidgetStackSettings&) const = default;

    // Reads the keys of the fields, in field order; a key never written gives its default.
    static WidgetStackSettings current(const Defaults& store);
    static WidgetStackSettings current();  // from the standard store
};

}  // namespace varomint
