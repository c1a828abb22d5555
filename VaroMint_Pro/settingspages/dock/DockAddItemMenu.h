#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/settingspages/ListChangeSpring.h"
#include "VaroMint_Pro/systemwidgets/appsearch/AppLauncherResult.h"

#include <QList>

#include <functional>

class QMenu;

namespace varomint {

class DockSettingsPage;

// Fills the "Add Item" menu of the pinned items editor: applications, folders, files, web
// links, app groups, widget stacks, separators, spacers and the position markers the selected
// profile still lacks. Built afresh on every press; the items added at once go in through
// `change`, so the list showing them can spring. [main]
void buildAddItemMenu(DockSettingsPage& page, QMenu* menu, ListChange change = {});

// The dock items of the picker's results, in order; results whose bundle gives no item are
// dropped.
QList<DockItem> dockItemsFromPickerResults(const QList<AppLauncherResult>& results);

// The picker's "Use File Manager..." fallback: a moment after the sheet starts closing, the system's
// application panel where applications are installed; `action` gets the chosen items when there are any.
// The page is read when the panel answers, so the profile selected then receives them.
void chooseApplicationsWithOpenPanel(DockSettingsPage& page, std::function<void(QList<DockItem>)> action);

}  // namespace varomint
