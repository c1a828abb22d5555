#include "VaroMint_Pro/settingspages/controlcenter/DrawerAppsSettingsSection.h"

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsDivider.h"
#include "Corvalle/controls/SettingsEmptyState.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsInfoRow.h"
#include "Corvalle/controls/SettingsListDetailPanel.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "VaroMint_Pro/dockmodel/DockItemImage.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"
#include "VaroMint_Pro/settingspages/ListChangeSpring.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/SettingsAddItemMenu.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kListWidth = 220;
constexpr double kMinimumHeight = 300;
constexpr int kRowIconSize = 24;
constexpr SpringCurve kAddSpring{0.225, 0.85};
constexpr SpringCurve kRemoveSpring{0.2, 0.85};
constexpr int kDetailIconSize = 48;

QStringList idsOf(const QList<DockItem>& apps) {
    QStringList ids;
    for (const DockItem& item : apps) ids.append(item.id());
    return ids;
}

QLabel* iconOf(const DockItem& item, int size, QWidget* parent) {
    auto* icon = new QLabel(parent);
    const qreal scale = parent ? parent->devicePixelRatioF() : 1;
    QPixmap picture = QPixmap::fromImage(DockItemImage::of(item).scaled(QSize(size, size) * scale, Qt::KeepAspectRatio,
                                                                        Qt::SmoothTransformation));
    picture.setDevicePixelRatio(scale);
    icon->setPixmap(picture);
    icon->setFixedSize(size, size);
    return icon;
}

// An item's name above its kind; names come from the disk and are shown as plain text.
QWidget* nameAndKind(const DockItem& item, double nameSize, bool semibold, double kindSize, int spacing) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    QFont nameFont = systemFontOfSize(nameSize);
    if (semibold) nameFont.setWeight(QFont::DemiBold);
    QLabel* name = corvalle::settingsLabel(item.displayName(), nameFont, std::nullopt, column);
    name->setWordWrap(false);
    layout->addWidget(name);
    layout->addWidget(
        corvalle::settingsLabel(item.typeDisplayName(), systemFontOfSize(kindSize), corvalle::kSecondaryTextOpacity, column));
    return column;
}

QWidget* appRow(const DockItem& item) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(iconOf(item, kRowIconSize, row));
    layout->addWidget(nameAndKind(item, 13, false, 10, 1), 1);
    return row;
}

}  // namespace

DrawerAppsSettingsSection::DrawerAppsSettingsSection(Defaults& defaults, QWidget* parent)
    : QWidget(parent), defaults_(defaults) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* section = new corvalle::SettingsSection(std::nullopt, this);
    outer->addWidget(section);
    section->addRow(new corvalle::SettingsNote(
        localizedText(u"These apps appear in the Control Center drawer. Open it by clicking the profile button at the "
                      u"start of your dock, or long-pressing the Quick Actions widget. When empty, your pinned dock "
                      u"apps are shown instead.",
                      u"Settings control title"),
        QStringLiteral("info.circle"), corvalle::SettingsNote::NoteStyle::info));
    sortOrder_ = new corvalle::SettingsPicker(
        localizedText(u"Sort Order", u"Drawer apps sort order picker"), QString(), std::nullopt,
        {localizedText(u"A to Z", u"Alphabetical sort order"),
         localizedText(u"Dock Profile Order", u"Dock profile grouped sort order")},
        corvalle::choiceBinding(settingValue(this, SettingsKeys::drawerAppSortOrder(), defaults_),
                                std::vector{DrawerAppSortOrder::alphabetical, DrawerAppSortOrder::manual}));
    section->addRow(sortOrder_);

    auto* listPane = new QWidget;
    auto* listColumn = new QVBoxLayout(listPane);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    auto* stackHost = new QWidget(listPane);
    listStack_ = new QStackedLayout(stackHost);
    emptyState_ = new corvalle::SettingsEmptyState(QStringLiteral("square.grid.2x2"),
                                                   localizedText(u"No apps", u"Empty drawer apps title"),
                                                   localizedText(u"Add apps below", u"Empty drawer apps subtitle"));
    listStack_->addWidget(emptyState_);
    list_ = new ReorderableList(
        {.items = {.get = [this] { return idsOf(apps()); },
                   .set = [this](const QStringList& ids) { write(ReorderableList::inOrderOf(apps(), ids, [](const DockItem& d) { return d.id(); })); }},
         .selection = {.get = [this] { return selectedAppId_; },
                       .set = [this](const std::optional<QString>& id) { selectApp(id); }},
         .onDelete = [this](const QList<qsizetype>& offsets) { deleteDrawerApps(offsets); },
         .showChevron = false,
         .rowContent =
             [this](const QString& id) -> QWidget* {
                 for (const DockItem& item : apps())
                     if (item.id() == id) return appRow(item);
                 return new QWidget;
             }});
    list_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    listStack_->addWidget(list_);
    listColumn->addWidget(stackHost, 1);
    add_ = new SettingsAddItemMenu(QStringLiteral("Add App"), false, [this](const DockItem& item) { addDrawerApp(item); },
                                   listPane);
    listColumn->addWidget(add_);

    detailHost_ = new QWidget;
    auto* detailLayout = new QVBoxLayout(detailHost_);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    section->addRow(new corvalle::SettingsListDetailPanel(
        kListWidth, kMinimumHeight, corvalle::SettingsListDetailPanel::Height::minimum, listPane, detailHost_));
    new SettingBinding<QList<DockItem>>(this, SettingsKeys::drawerApps(), [this](const QList<DockItem>&) { appsChanged(); },
                                        defaults_);
    appsChanged();
}

QList<DockItem> DrawerAppsSettingsSection::adding(QList<DockItem> apps, const DockItem& item) {
    const QString id = item.id();
    if (std::none_of(apps.cbegin(), apps.cend(), [&id](const DockItem& d) { return d.id() == id; })) apps.append(item);
    return apps;
}

QList<DockItem> DrawerAppsSettingsSection::removingAt(const QList<DockItem>& apps, const QList<qsizetype>& offsets) {
    return ReorderableList::withoutOffsets(apps, offsets);
}

void DrawerAppsSettingsSection::addDrawerApp(const DockItem& item) {
    const QList<DockItem> now = apps();
    const QList<DockItem> next = adding(now, item);
    if (next.size() != now.size()) springListChange(&list_->list(), kAddSpring, [this, &next] { write(next); });
}

void DrawerAppsSettingsSection::removeDrawerApp(const DockItem& item) {
    springListChange(&list_->list(), kRemoveSpring, [this, id = item.id()] {
        QList<DockItem> next = apps();
        next.removeIf([&id](const DockItem& d) { return d.id() == id; });
        write(next);
        // After the write: the list redrawn for the selection would spend the spring first.
        selectApp(std::nullopt);
    });
}

void DrawerAppsSettingsSection::deleteDrawerApps(const QList<qsizetype>& offsets) {
    const QList<DockItem> now = apps();
    for (qsizetype offset : offsets)
        if (offset >= 0 && offset < now.size() && now.at(offset).id() == selectedAppId_) selectApp(std::nullopt);
    write(removingAt(now, offsets));
}

void DrawerAppsSettingsSection::selectApp(std::optional<QString> id) {
    if (id == selectedAppId_) return;
    selectedAppId_ = std::move(id);
    list_->refresh();
    showDetail();
}

std::optional<DockItem> DrawerAppsSettingsSection::selectedApp() const {
    if (!selectedAppId_) return std::nullopt;
    for (const DockItem& item : apps())
        if (item.id() == *selectedAppId_) return item;
    return std::nullopt;
}

bool DrawerAppsSettingsSection::showsEmptyState() const { return listStack_->currentWidget() == emptyState_; }

QList<DockItem> DrawerAppsSettingsSection::apps() const { return defaults_.get(SettingsKeys::drawerApps()); }

void DrawerAppsSettingsSection::write(const QList<DockItem>& apps) {
    (void)defaults_.set(SettingsKeys::drawerApps(), apps);
    appsChanged();
}

void DrawerAppsSettingsSection::appsChanged() {
    const bool empty = apps().isEmpty();
    listStack_->setCurrentWidget(empty ? emptyState_ : static_cast<QWidget*>(list_));
    list_->refresh();
    showDetail();
}

void DrawerAppsSettingsSection::showDetail() {
    // Replaced later, not at once: the trash button of the old pane may be what runs this.
    if (detail_) {
        detail_->hide();
        detail_->deleteLater();
    }
    const std::optional<DockItem> item = selectedApp();
    if (!item) {
        QLabel* none = corvalle::settingsLabel(
            localizedText(u"Select an app to view details", u"Drawer apps details placeholder"),
            corvalle::settingsFont(corvalle::SettingsFont::body, font()), corvalle::kSecondaryTextOpacity, detailHost_);
        none->setAlignment(Qt::AlignCenter);
        none->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        detail_ = none;
    } else {
        detail_ = new QWidget(detailHost_);
        auto* column = new QVBoxLayout(detail_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        auto* header = new QHBoxLayout;
        header->setSpacing(12);
        header->addWidget(iconOf(*item, kDetailIconSize, detail_));
        header->addWidget(nameAndKind(*item, 14, true, 11, 2), 1);
        auto* trash = new corvalle::SettingsGlyphButton(QStringLiteral("trash"), 13,
                                                        [this, item = *item] { removeDrawerApp(item); }, detail_);
        trash->setObjectName(QStringLiteral("removeDrawerApp"));
        trash->setTint(QColor(255, 59, 48));
        header->addWidget(trash);
        column->addLayout(header);
        column->addWidget(new corvalle::SettingsDivider(detail_));
        if (const std::optional<QString> key = item->appKey())
            column->addWidget(new corvalle::SettingsInfoRow(localizedText(u"Bundle ID", u"Settings control title"), *key,
                                                            detail_));
        column->addStretch(1);
    }
    detailHost_->layout()->addWidget(detail_);
}

}  // namespace varomint
