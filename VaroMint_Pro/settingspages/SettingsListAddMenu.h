#pragma once

#include "VaroMint_Pro/settingspages/SettingsListAddButton.h"

#include <functional>
#include <memory>

class QMenu;

namespace varomint {

// An add button whose press pops up a menu at the label's top-left corner. The menu is built
// afresh on every press, so it always shows the page as it is now. [main]
class SettingsListAddMenu : public SettingsListAddButton {
    Q_OBJECT

public:
    using MenuBuilder = std::function<void(QMenu& menu)>;

    SettingsListAddMenu(const QString& title, MenuBuilder menuBuilder, QWidget* parent = nullptr);
    ~SettingsListAddMenu() override;

    // The menu a press would show.
    std::unique_ptr<QMenu> buildMenu() const;
    // The menu of the last press while it is open; null otherwise.
    QMenu* shownMenu() const;

private:
    void popUp();

    MenuBuilder menuBuilder_;
    std::unique_ptr<QMenu> shown_;
};

}  // namespace varomint
