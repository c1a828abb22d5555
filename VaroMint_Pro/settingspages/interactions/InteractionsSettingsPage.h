#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"

#include <QHash>
#include <QString>

namespace corvalle {
class SettingsAdvancedSection;
class SettingsPicker;
}

namespace varomint {

class DockItemIconMemo;
class AppActions;
class LastWindowQuitAppListSettings;

// The "Interactions" page: hover, clicks, gestures, drops, panel timing and what happens when
// an application's last window closes. Every control writes its setting at once; rows that
// depend on another setting come and go as it changes. [main]
class InteractionsSettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    // The application pickers keep their icons in `iconMemo`, when given.
    explicit InteractionsSettingsPage(DockItemIconMemo* iconMemo = nullptr, QWidget* parent = nullptr);

    // The control marked with the search id; null when the page has no such row.
    QWidget* row(const QString& searchId) const;
    // Whether the row stands on the page now: its condition holds (a folded group counts as
    // holding its rows).
    bool shows(const QString& searchId) const;
    // Whether the row stands dimmed and takes no input.
    bool isDimmed(const QString& searchId) const;
    corvalle::SettingsAdvancedSection* hoverGroup() const { return hoverGroup_; }
    // The application list shown under "Apply To", null while none is.
    LastWindowQuitAppListSettings* shownQuitList() const;

private:
    struct Placed {
        QWidget* control;
        QWidget* placement;  // the control, or its indentation
    };

    QWidget* place(QWidget* control, const QString& searchId, bool indented = false);
    void refresh();
    void retitleRevealAction();

    QHash<QString, Placed> rows_;
    QList<corvalle::SettingsPicker*> gesturePickers_;
    corvalle::SettingsAdvancedSection* hoverGroup_ = nullptr;
    LastWindowQuitAppListSettings* selectedApps_ = nullptr;
    LastWindowQuitAppListSettings* excludedApps_ = nullptr;
};

}  // namespace varomint
