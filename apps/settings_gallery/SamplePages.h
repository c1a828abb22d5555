#pragma once

#include "Corvalle/shell/SettingsSearchItem.h"
#include "Corvalle/shell/SettingsTab.h"

#include <QList>

class QWidget;

namespace gallery {

// The gallery's tabs: pages of every control in groups, a tabbed page and two commands.
QList<corvalle::SettingsTab> sampleTabs();
// The searchable rows of the sample pages.
QList<corvalle::SettingsSearchItem> sampleCatalogue();
// The page of a tab; an unknown tab gets an empty page.
QWidget* samplePage(int tab);
// A page of `rows` plain toggle rows, as long pages are.
QWidget* longSamplePage(int rows);

}  // namespace gallery
