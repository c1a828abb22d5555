#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settingsvalues/DrawerAppSortOrder.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;

namespace varomint {

class Defaults;

// The drawer's "Apps" list: one click opens an app and closes the drawer. Up to eight rows
// show at once; a longer list scrolls with faded ends. The user's own apps can be removed from
// "drawerApps" through a row's context menu; the fallback list from the profiles cannot. [main]
class DrawerAppsSection : public QWidget {
    Q_OBJECT

public:
    static constexpr double kRowHeight = 38;
    static constexpr int kVisibleRows = 8;
    static constexpr double kIconSize = 22;

    struct Inputs {
        QList<DockItem> drawerApps;  // as stored
        DrawerAppSortOrder sortOrder = DrawerAppSortOrder::alphabetical;
        QList<DockProfile> profiles;
        std::function<void()> onDismiss;
    };

    // None when there is no app to show: then nothing shows, not even the header.
    static std::unique_ptr<DrawerAppsSection> make(Inputs inputs, Defaults& defaults, QWidget* parent = nullptr);

    // The height the list is framed to for `count` rows.
    static double listHeight(qsizetype count);

    const QList<DockItem>& apps() const { return apps_; }
    const QList<QWidget*>& rows() const { return rows_; }
    // The row's "Remove from Control Center", or null for the fallback list.
    static QAction* removeAction(const QWidget* row);
    // Whether the list scrolls with faded ends.
    bool isScrolling() const { return apps_.size() > kVisibleRows; }

    // Takes every entry of the item's identity out of "drawerApps".
    void removeDrawerApp(const DockItem& item);

private:
    DrawerAppsSection(Inputs inputs, QList<DockItem> apps, Defaults& defaults, QWidget* parent);
    QWidget* appRow(const DockItem& item, QWidget* parent);

    Inputs inputs_;
    QList<DockItem> apps_;
    Defaults& defaults_;
    QList<QWidget*> rows_;
};

}  // namespace varomint
