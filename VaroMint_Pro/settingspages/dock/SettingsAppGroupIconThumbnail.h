#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"

#include <QList>
#include <QWidget>

namespace varomint {

class DockProfileManager;
class ResolvedDockItemIcon;

// An app group's icon in the settings lists, `size` points square: the group's own custom icon
// when it has one, else the first four members in the group's 2 x 2 grid. It only reads. [main]
class SettingsAppGroupIconThumbnail : public QWidget {
    Q_OBJECT

public:
    SettingsAppGroupIconThumbnail(const DockProfileManager& profiles, DockItem item, QList<DockItem> items,
                                  DockItemIconMetrics iconMetrics, double size, QWidget* parent = nullptr);

    // The group's custom icon when it has one; null while the members are drawn.
    ResolvedDockItemIcon* customIcon() const { return customIcon_; }
    // The members' presentations drawn in the grid, in order.
    const QList<DockItemIconPresentation>& memberIcons() const { return members_; }
    double size() const { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double size_;
    ResolvedDockItemIcon* customIcon_ = nullptr;
    QList<DockItemIconPresentation> members_;
};

}  // namespace varomint
