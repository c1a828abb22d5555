#include "VaroMint_Pro/settingspages/dock/DockProfileList.h"

#include "VaroMint_Pro/settingspages/SettingsListAddButton.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsPlainButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/dock/ProfileIconPixmap.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace varomint {

namespace {

using settingsrows::localized;

QStringList idsOf(const QList<DockProfile>& profiles) {
    QStringList ids;
    for (const DockProfile& p : profiles) ids.append(p.id);
    return ids;
}

}  // namespace

DockProfileList::DockProfileList(DockProfileManager& profiles, Actions actions, QWidget* parent)
    : QWidget(parent), profiles_(profiles), actions_(std::move(actions)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    list_ = new ReorderableList(
        {.items = {.get = [this] { return idsOf(profiles_.profiles()); },
                   .set = [this](const QStringList& ids) { reorder(ids); }},
         .selection = {.get = [this] { return std::optional<QString>(actions_.selectedProfileId()); },
                       // Clearing the selection keeps the selected profile.
                       .set = [this](const std::optional<QString>& id) {
                           if (id) actions_.selectProfile(*id);
                       }},
         .onDelete = [this](const QList<qsizetype>& offsets) { actions_.deleteProfiles(offsets); },
         .showChevron = false,
         .rowContent = [this](const QString& id) -> QWidget* {
             for (const DockProfile& p : profiles_.profiles())
                 if (p.id == id) return profileRow(p);
             return new QWidget;
         }},
        this);
    layout->addWidget(list_, 1);
    auto* add = new SettingsListAddButton(localized("Add Profile", "Settings control title"), this);
    connect(add, &QPushButton::clicked, this, [this, add] {
        const std::unique_ptr<QMenu> menu = addMenu();
        menu->exec(add->mapToGlobal(QPoint(0, add->height())));
    });
    layout->addWidget(add);
    connect(&profiles_, &DockProfileManager::profilesChanged, list_, &ReorderableList::refresh);
    connect(&profiles_, &DockProfileManager::customIconVersionChanged, list_, &ReorderableList::refresh);
}

DockProfileList::~DockProfileList() = default;

void DockProfileList::reorder(const QStringList& ids) {
    QList<DockProfile> ordered;
    const QList<DockProfile>& current = profiles_.profiles();
    for (const QString& id : ids)
        for (const DockProfile& p : current)
            if (p.id == id) {
                ordered.append(p);
                break;
            }
    // A drag only moves rows: anything else is a stale order and is not written.
    if (ordered.size() != current.size()) return;
    profiles_.setProfiles(ordered);
    profiles_.saveProfiles();
    profiles_.refreshCustomIconVersion();
}

std::unique_ptr<QMenu> DockProfileList::addMenu() {
    auto menu = std::make_unique<QMenu>();
    connect(menu->addAction(localized("New Profile", "New profile menu item")), &QAction::triggered, this,
            [this] { actions_.addNewProfile(); });
    menu->addSeparator();
    connect(menu->addAction(localized("Export...", "Export profiles menu item")), &QAction::triggered, this,
            [this] { actions_.exportProfiles(); });
    connect(menu->addAction(localized("Import...", "Import profiles menu item")), &QAction::triggered, this,
            [this] { actions_.importProfiles(); });
    return menu;
}

QWidget* DockProfileList::profileRow(const DockProfile& profile) const {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    const std::optional<QImage> custom = profile.customIconPath && !profile.customIconPath->isEmpty()
                                             ? CustomIconManager::loadImage(*profile.customIconPath)
                                             : std::nullopt;
    if (custom) {
        auto* icon = new QLabel(row);
        icon->setPixmap(profileIconPixmap(*custom, kIconSize, kCustomIconCornerRadius, false, devicePixelRatioF()));
        icon->setFixedSize(kIconSize, kIconSize);
        h->addWidget(icon);
    } else {
        const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
        QWidget* symbol = corvalle::settingsSymbol(profile.icon, kIconSize - 4, colors.primaryAt(corvalle::kIconOpacity), row);
        symbol->setFixedSize(kIconSize, kIconSize);
        h->addWidget(symbol);
    }
    QLabel* name = corvalle::settingsLabel(profile.name, systemFontOfSize(kNameSize), std::nullopt, row);
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(false);
    h->addWidget(name, 1);
    if (!profile.isEnabled) {
        auto* dim = new QGraphicsOpacityEffect(row);
        dim->setOpacity(0.5);
        row->setGraphicsEffect(dim);
    }
    return row;
}

}  // namespace varomint
