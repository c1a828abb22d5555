#include "VaroMint_Pro/systemwidgets/drawer/DrawerAppsSection.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/folders/grid/DockItemPanelScrollView.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerAppList.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

const char* const kRemoveActionName = "removeFromControlCenter";

}  // namespace

std::unique_ptr<DrawerAppsSection> DrawerAppsSection::make(Inputs inputs, Defaults& defaults, QWidget* parent) {
    QList<DockItem> apps = DrawerAppList::displayedApps(inputs.drawerApps, inputs.sortOrder, inputs.profiles);
    if (apps.isEmpty()) return nullptr;
    return std::unique_ptr<DrawerAppsSection>(new DrawerAppsSection(std::move(inputs), std::move(apps), defaults, parent));
}

double DrawerAppsSection::listHeight(qsizetype count) {
    return double(std::min<qsizetype>(count, kVisibleRows)) * kRowHeight;
}

DrawerAppsSection::DrawerAppsSection(Inputs inputs, QList<DockItem> apps, Defaults& defaults, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), apps_(std::move(apps)), defaults_(defaults) {
    auto list = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(list.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const DockItem& item : apps_) column->addWidget(appRow(item, list.get()));
    std::unique_ptr<QWidget> content;
    if (isScrolling()) {
        content = std::make_unique<DockItemPanelScrollView>(std::nullopt, listHeight(apps_.size()), std::nullopt,
                                                            std::move(list));
    } else {
        list->setFixedHeight(int(std::ceil(listHeight(apps_.size()))));
        content = std::move(list);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PanelSection(localizedText(u"Apps", u"Drawer apps section header"), true, false,
                                       std::nullopt, DrawerActionRow::currentSpacingMetrics(), std::move(content)));
}

QWidget* DrawerAppsSection::appRow(const DockItem& item, QWidget* parent) {
    const DockItemIconPresentation icon = DockItemIconPresentation::forItem(item, DockItemIconMetrics::current());
    std::function<void()> dismiss = inputs_.onDismiss;
    auto* row = new DrawerActionRow({.title = item.displayName(),
                                     .action = [item, dismiss] {
                                         item.open();
                                         if (dismiss) dismiss();
                                     },
                                     .iconSize = kIconSize,
                                     .panelTextStyle = DrawerActionRow::currentTextStyle(),
                                     .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
                                     .iconContent = IconContent::image(icon.content.toImage())},
                                    nullptr, parent);
    row->setFixedHeight(int(kRowHeight));
    rows_.append(row);
    if (inputs_.drawerApps.isEmpty()) return row;
    const QImage symbol = platform::Platform::current().symbols().image(QStringLiteral("minus.circle"),
                                                                        {.pointSize = 14, .scale = 2});
    auto* remove = new QAction(QIcon(QPixmap::fromImage(symbol)),
                               localizedText(u"Remove from Control Center", u"Context menu action for removing a drawer app"),
                               row);
    remove->setObjectName(QLatin1StringView(kRemoveActionName));
    QPointer<DrawerAppsSection> self(this);
    connect(remove, &QAction::triggered, this, [self, item] { if (self) self->removeDrawerApp(item); });
    row->addAction(remove);
    row->setContextMenuPolicy(Qt::ActionsContextMenu);
    return row;
}

QAction* DrawerAppsSection::removeAction(const QWidget* row) {
    if (!row) return nullptr;
    for (QAction* action : row->actions())
        if (action->objectName() == QLatin1StringView(kRemoveActionName)) return action;
    return nullptr;
}

void DrawerAppsSection::removeDrawerApp(const DockItem& item) {
    defaults_.set(SettingsKeys::drawerApps(), DrawerAppList::removing(defaults_.get(SettingsKeys::drawerApps()), item));
}

}  // namespace varomint
