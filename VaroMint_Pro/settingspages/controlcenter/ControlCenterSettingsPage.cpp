#include "VaroMint_Pro/settingspages/controlcenter/ControlCenterSettingsPage.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"
#include "VaroMint_Pro/settingspages/ListChangeSpring.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/SettingsListAddMenu.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/cards/ControlCenterPreviewGlyph.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSettingsSection.h"
#include "VaroMint_Pro/settingspages/controlcenter/ControlPanelSectionOrder.h"
#include "VaroMint_Pro/settingspages/controlcenter/DrawerAppsSettingsSection.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

constexpr int kMinimumListHeight = 220;
constexpr int kHeaderInset = 6;
constexpr SpringCurve kShowSectionSpring{0.15, 0.85};
constexpr double kSymbolSize = 14;
constexpr int kSymbolWidth = 20;
constexpr double kNameSize = 13;

QStringList idsOf(const QList<ControlPanelSection>& sections) {
    QStringList ids;
    for (const ControlPanelSection& s : sections) ids.append(s.id);
    return ids;
}

}  // namespace

ControlCenterSettingsPage::ControlCenterSettingsPage(QWidget* parent) : ControlCenterSettingsPage(Defaults::standard(), parent) {}

ControlCenterSettingsPage::ControlCenterSettingsPage(Defaults& defaults, QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent), defaults_(defaults) {
    addRow(header());
    auto* quickActions = new corvalle::SettingsSection(
        localizedText(u"Quick Actions", u"Control panel quick actions settings section"));
    actionButtons_ = new ActionButtonSettingsSection(defaults_);
    quickActions->addRow(actionButtons_);
    addRow(quickActions);
    addRow(layoutSection());
    drawerApps_ = new DrawerAppsSettingsSection(defaults_);
    addRow(settingsrows::marked(drawerApps_, QStringLiteral("controlCenter.drawerApps")));
    new SettingBinding<QList<ControlPanelSection>>(
        this, SettingsKeys::controlPanelSections(), [this](const QList<ControlPanelSection>&) { sectionsChanged(); },
        defaults_);
    sectionsChanged();
}

QWidget* ControlCenterSettingsPage::header() {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, kHeaderInset, 0, kHeaderInset);
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    column->addWidget(new ControlCenterPreviewGlyph(header), 0, Qt::AlignHCenter);
    QLabel* caption = corvalle::settingsLabel(
        localizedText(u"Opens from the dock — the profile button or a Control Center widget.", u"Control Center caption"),
        corvalle::settingsFont(corvalle::SettingsFont::callout, font()), corvalle::kSecondaryTextOpacity, header);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    column->addWidget(caption, 0, Qt::AlignHCenter);
    row->addStretch(1);
    row->addLayout(column);
    row->addStretch(1);
    return header;
}

QWidget* ControlCenterSettingsPage::layoutSection() {
    auto* section = new corvalle::SettingsSection(localizedText(u"Layout", u"Control panel layout settings section"));
    auto* note = new corvalle::SettingsNote(
        localizedText(u"Drag to reorder sections in the Control Center. Remove a section to hide it from the panel.",
                      u"Section order settings note"),
        QStringLiteral("arrow.up.arrow.down"), corvalle::SettingsNote::NoteStyle::info);
    section->addRow(settingsrows::marked(note, QStringLiteral("controlCenter.layout")));
    auto* stack = new QWidget;
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    sectionList_ = new ReorderableList(
        {.items = {.get = [this] { return idsOf(enabledSections()); },
                   .set = [this](const QStringList& ids) { storeSectionOrder(ids); }},
         .selection = {.get = [this] { return selectedSectionId_; },
                       .set = [this](const std::optional<QString>& id) { selectedSectionId_ = id; }},
         .onDelete = [this](const QList<qsizetype>& offsets) { hideSections(offsets); },
         .showChevron = false,
         .rowContent = [this](const QString& id) { return sectionRow(id); }},
        stack);
    sectionList_->setMinimumHeight(kMinimumListHeight);
    column->addWidget(sectionList_);
    addSection_ = new SettingsListAddMenu(QStringLiteral("Add Section"), [this](QMenu& menu) { fillAddMenu(menu); }, stack);
    column->addWidget(addSection_);
    section->addRow(stack);
    return section;
}

QWidget* ControlCenterSettingsPage::sectionRow(const QString& id) const {
    auto* row = new QWidget;
    const QList<ControlPanelSection> shown = enabledSections();
    const auto it = std::find_if(shown.cbegin(), shown.cend(), [&id](const ControlPanelSection& s) { return s.id == id; });
    if (it == shown.cend()) return row;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QWidget* symbol = corvalle::settingsSymbol(symbolName(it->kind), kSymbolSize,
                                               corvalle::SettingsColors::of(*this).icon(), row);
    symbol->setFixedWidth(kSymbolWidth);
    layout->addWidget(symbol);
    QLabel* name = corvalle::settingsLabel(displayName(it->kind), systemFontOfSize(kNameSize), std::nullopt, row);
    name->setWordWrap(false);
    layout->addWidget(name, 1);
    return row;
}

void ControlCenterSettingsPage::fillAddMenu(QMenu& menu) {
    const QColor tint = palette().color(QPalette::WindowText);
    for (const ControlPanelSection& s : disabledSections()) {
        const QImage image = platform::Platform::current().symbols().image(
            symbolName(s.kind), {.pointSize = 13, .color = tint, .scale = devicePixelRatioF()});
        QAction* action = menu.addAction(QIcon(QPixmap::fromImage(image)), displayName(s.kind));
        connect(action, &QAction::triggered, this, [this, id = s.id] { showSection(id); });
    }
}

QList<ControlPanelSection> ControlCenterSettingsPage::enabledSections() const {
    return ControlPanelSectionOrder::enabledSections(stored());
}

QList<ControlPanelSection> ControlCenterSettingsPage::disabledSections() const {
    return ControlPanelSectionOrder::disabledSections(stored());
}

void ControlCenterSettingsPage::storeSectionOrder(const QStringList& reorderedIds) {
    const QList<ControlPanelSection> reordered = ReorderableList::inOrderOf(
        enabledSections(), reorderedIds, [](const ControlPanelSection& s) { return s.id; });
    store(ControlPanelSectionOrder::storingOrder(stored(), reordered));
}

void ControlCenterSettingsPage::hideSections(const QList<qsizetype>& offsets) {
    QList<qsizetype> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        const QList<ControlPanelSection> shown = enabledSections();
        if (*it < 0 || *it >= shown.size()) continue;
        store(ControlPanelSectionOrder::settingEnabled(stored(), shown.at(*it).id, false));
    }
}

void ControlCenterSettingsPage::showSection(const QString& id) {
    springListChange(&sectionList_->list(), kShowSectionSpring,
                     [this, &id] { store(ControlPanelSectionOrder::settingEnabled(stored(), id, true)); });
}

QList<ControlPanelSection> ControlCenterSettingsPage::stored() const {
    return defaults_.get(SettingsKeys::controlPanelSections());
}

void ControlCenterSettingsPage::store(const QList<ControlPanelSection>& sections) {
    if (sections == stored()) return;
    (void)defaults_.set(SettingsKeys::controlPanelSections(), sections);
    sectionsChanged();
}

void ControlCenterSettingsPage::sectionsChanged() {
    sectionList_->refresh();
    settingsrows::showWhile(*addSection_, !disabledSections().isEmpty());
}

}  // namespace varomint
