#pragma once

#include "VaroMint_Pro/dock/groups/AppGroupActionsPanel.h"

#include <QList>
#include <QWidget>

#include <memory>

namespace varomint {

class DrawerActionRow;

// The panel of a right click on an app group: its two sections of action rows, the
// destructive ones second. It owns the panel's actions. [main]
class AppGroupActionsPanelView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidth = 240;
    static constexpr double kMaxWidth = 360;

    explicit AppGroupActionsPanelView(std::unique_ptr<AppGroupActionsPanel> panel, QWidget* parent = nullptr);
    ~AppGroupActionsPanelView() override;

    const AppGroupActionsPanel& panel() const { return *panel_; }
    const QList<DrawerActionRow*>& rows() const { return rows_; }

private:
    std::shared_ptr<AppGroupActionsPanel> panel_;  // kept by a row's action while it runs
    QList<DrawerActionRow*> rows_;
};

}  // namespace varomint
