#pragma once

#include "VaroMint_Pro/dockmodel/DockProfile.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace varomint {

class DockProfileManager;
class ReorderableList;

// The list side of the dock page's "Dock Profiles" section: every profile in stored order, to
// select, drag into a new order and delete, above the "Add Profile" menu. The page does the
// work; the list follows the store. [main]
class DockProfileList : public QWidget {
    Q_OBJECT

public:
    struct Actions {
        std::function<QString()> selectedProfileId;
        std::function<void(const QString&)> selectProfile;
        std::function<void(const QList<qsizetype>&)> deleteProfiles;
        std::function<void()> addNewProfile;
        std::function<void()> exportProfiles;
        std::function<void()> importProfiles;
    };

    static constexpr int kIconSize = 20;
    static constexpr double kCustomIconCornerRadius = 4.474;
    static constexpr double kNameSize = 13;

    DockProfileList(DockProfileManager& profiles, Actions actions, QWidget* parent = nullptr);
    ~DockProfileList() override;

    ReorderableList& list() const { return *list_; }
    // The "Add Profile" menu as a press builds it.
    std::unique_ptr<QMenu> addMenu();
    // The row of one profile: its icon and name, dimmed while it is disabled.
    QWidget* profileRow(const DockProfile& profile) const;

private:
    void reorder(const QStringList& ids);

    DockProfileManager& profiles_;
    Actions actions_;
    ReorderableList* list_ = nullptr;
};

}  // namespace varomint
