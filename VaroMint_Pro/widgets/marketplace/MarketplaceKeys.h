#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

// Keys of the widget marketplace: its address and the installed widgets' hashes and slot spans.
namespace varomint::SettingsKeys {

const SettingsKey<QMap<QString, QString>>& installedMarketplaceWidgetHashes();
const SettingsKey<QMap<QString, qint64>>& marketplaceWidgetMaxSlotSpans();
// The marketplace's base address; not shown to users (tests point it at their own server).
const SettingsKey<QString>& marketplaceBaseURL();

}  // namespace varomint::SettingsKeys
