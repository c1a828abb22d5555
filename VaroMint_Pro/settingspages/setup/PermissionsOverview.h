#pragma once

#include "VaroMint_Pro/settingspages/setup/PermissionOverviewEntry.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace corvalle {
class SettingsGlyphButton;
}

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

class PermissionOverviewRow;

// The collapsible card that counts the granted permissions and lists every access the program
// may use, each opening its page of the system settings. It asks for nothing; it refreshes
// `permissions` when shown and each time the program becomes active again. [main]
class PermissionsOverview : public QWidget {
    Q_OBJECT

public:
    explicit PermissionsOverview(quellarix::SystemPermissions& permissions, QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    void toggle();

    QWidget* header() const { return header_; }
    QLabel* summaryLabel() const { return summary_; }
    QString summarySymbol() const;
    QString chevronSymbol() const;
    // The visible rows in order, system first.
    QList<PermissionOverviewRow*> rows() const;
    QLabel* contextLabel() const { return contextLabel_; }
    // 0 closed, 1 open: the lists' share of their height, eased over 0.2 s at the animation speed.
    double openAmount() const { return opening_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void applyOpening();

    quellarix::SystemPermissions& permissions_;
    bool expanded_ = false;
    QWidget* header_ = nullptr;
    QWidget* summaryIconHolder_ = nullptr;
    QLabel* summary_ = nullptr;
    QWidget* chevronHolder_ = nullptr;
    QWidget* list_ = nullptr;
    QVBoxLayout* listLayout_ = nullptr;
    QLabel* contextLabel_ = nullptr;
    QString summarySymbol_;
    Animation openingAnimation_;
    double opening_ = 0;
};

}  // namespace varomint
