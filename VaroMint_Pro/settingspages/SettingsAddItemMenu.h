#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/settingspages/SettingsListAddMenu.h"

#include <functional>

namespace varomint {

// The add menu of a list of dock items: "Finder" and "Browse Apps...", and with `showAllTypes`
// a folder, a file, a web link, a separator and a spacer. Every item made is handed to `onAdd`,
// one by one in the order made. [main]
class SettingsAddItemMenu : public SettingsListAddMenu {
    Q_OBJECT

public:
    SettingsAddItemMenu(const QString& title, bool showAllTypes, std::function<void(const DockItem&)> onAdd,
                        QWidget* parent = nullptr);

    // A web link with an address of its own, so that every new link is an item of its own.
    static DockItem newWebLink();
    // A separator or spacer with a new UUID as its id.
    static DockItem newSeparator();
    static DockItem newSpacer();

private:
    void fill(QMenu& menu);

    bool showAllTypes_;
    std::function<void(const DockItem&)> onAdd_;
};

}  // namespace varomint
