#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/PreviewElementPosition.h"
#include "VaroMint_Pro/previews/PreviewElementVisibility.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactItemSize.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTextSize.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTitleFormat.h"
#include "VaroMint_Pro/settings/PreviewContext.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QList>
#include <QString>

namespace varomint {

// The appearance settings that each preview surface holds under its own keys.
struct PreviewContextKeys {
    const SettingsKey<bool>& dynamicImageSizing;
    const SettingsKey<qint64>& compactThreshold;
    const SettingsKey<bool>& showTitle;
    const SettingsKey<PreviewElementVisibility>& titleVisibility;
    const SettingsKey<PreviewElementPosition>& titlePosition;
    const SettingsKey<bool>& titlePillStyle;
    const SettingsKey<PreviewElementVisibility>& buttonVisibility;
    const SettingsKey<QList<PreviewAction>>& enabledActionOrder;
    const SettingsKey<bool>& monochromeButtons;
    const SettingsKey<bool>& buttonPillStyle;
    const SettingsKey<double>& buttonSize;
    const SettingsKey<PreviewElementPosition>& buttonPosition;
    const SettingsKey<bool>& embedControls;

    const SettingsKey<bool>& compactShowAppIcon;
    const SettingsKey<PreviewCompactTitleFormat>& compactTitleFormat;
    const SettingsKey<PreviewCompactItemSize>& compactItemSize;
    // 0: the item size's automatic icon size.
    const SettingsKey<double>& compactIconSize;
    const SettingsKey<PreviewCompactTextSize>& compactTitleTextSize;
    const SettingsKey<bool>& compactHideControls;

    static const PreviewContextKeys& of(PreviewContext context);
};

// The search and new-setting id of a per-surface row: "previews." and `item` for dock previews,
// with "windowSwitcher" before the capitalised item for the switcher (`switcherItem` where the
// switcher's name differs), and the switcher's id followed by ".glance" for glance.
QString previewContextSearchId(PreviewContext context, const QString& item, const QString& switcherItem = {});

}  // namespace varomint
