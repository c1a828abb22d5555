#pragma once

#include "Quellarix/model/CapturedWindow.h"
#include "VaroMint_Pro/settingsvalues/WindowPanelSortOrder.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

namespace varomint {

// The order of file names in a file browser: case-insensitive, runs of digits compared by their
// value ("App 2" before "App 10"). Negative, zero or positive.
int localizedStandardCompare(QStringView a, QStringView b);

// The title a window sorts under: its title without surrounding white space and line breaks,
// else its owner's name, else its owner bundle identifier, else "".
QString windowTitleSortKey(const quellarix::CapturedWindow& window, const QString& ownerName);

// Sorts windows stably by `order` (later times first; names ascending, ties most recent first).
// `ownerName` gives a window's owner application's localized name ("" when none).
void sortWindows(QList<quellarix::CapturedWindow>& windows, WindowPanelSortOrder order,
                 const std::function<QString(const quellarix::CapturedWindow&)>& ownerName);

}  // namespace varomint
