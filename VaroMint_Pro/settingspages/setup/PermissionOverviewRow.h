#pragma once

#include "VaroMint_Pro/settingspages/setup/PermissionOverviewEntry.h"

#include "Corvalle/controls/SettingsPlainButton.h"

class QLabel;

namespace varomint {

// One access of the overview as a card button: symbol, title and detail, its status badge; a
// press runs the entry's `open`. [main]
class PermissionOverviewRow : public corvalle::SettingsPlainButton {
    Q_OBJECT

public:
    explicit PermissionOverviewRow(PermissionOverviewEntry entry, QWidget* parent = nullptr);

    const PermissionOverviewEntry& entry() const { return entry_; }
    QLabel* badgeLabel() const { return badge_; }
    QString badgeSymbol() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    double opacityAt(bool hovered) const override { return hovered ? 0.7 : 1; }
    void paintButton(QPainter& painter) override;

private:
    PermissionOverviewEntry entry_;
    QLabel* badge_ = nullptr;
};

// The badge's text for a status.
QString permissionStatusText(PermissionOverviewEntry::Status status);

}  // namespace varomint
