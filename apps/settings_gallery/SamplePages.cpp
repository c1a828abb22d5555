#include "SamplePages.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsScrollablePage.h"
#include "Corvalle/shell/SettingsSearchTarget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QVBoxLayout>

namespace gallery {

namespace {

struct SampleRow {
    const char* id;
    const char* title;
    const char* description;
    int tab;
    const char* section;
    QStringList keywords;
};

const QList<SampleRow>& sampleRows() {
    static const QList<SampleRow> rows = {
        {"general.launchOnLogin", "Launch at Login", "Start VaroMint Pro when you log in", 4, "Startup", {"startup", "boot"}},
        {"general.showMenuBarIcon", "Show Menu Bar Icon", "Keep the icon in the menu bar", 4, "Startup", {"status"}},
        {"general.autoHide", "Automatically Hide the Dock", "Slide the dock away when it is not in use", 4, "Auto-Hide", {"autohide"}},
        {"general.autoHideDelay", "Show Delay", "How long the pointer rests at the edge before the dock shows", 4, "Auto-Hide", {"delay"}},
        {"appearance.iconSize", "Dock Size", "How large the dock icons are", 5, "Size", {"icon scale"}},
        {"appearance.magnification", "Magnification", "Enlarge icons under the pointer", 5, "Size", {"zoom", "dock size"}},
        {"appearance.style", "Dock Style", "Floating in the middle or a bar across the screen", 5, "Style", {"taskbar"}},
        {"previews.delay", "Preview Delay", "How long to rest on an icon before its windows show", 6, "Timing", {"hover"}},
        {"previews.layout", "Preview Layout", "Arrange window previews in a row, a grid or a list", 6, "Layout", {"grid"}},
        {"switcher.shortcut", "Switcher Shortcut", "The keys that open the window switcher", 10, {}, {"alt tab"}},
        {"about.version", "Version", "The version of VaroMint Pro", 9, {}, {}},
    };
    return rows;
}

QWidget* toggleRow(const SampleRow& row) {
    auto* card = new corvalle::SettingsStyledCard(corvalle::SettingsStyle{});
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toggle = new QCheckBox;
    toggle->setChecked(true);
    layout->addWidget(new corvalle::SettingsRow(row.title, QString(row.description), toggle));
    corvalle::settingsSearchTarget(*card, row.id);
    corvalle::settingsNewBadge(*card, row.id);
    return card;
}

QWidget* pageOf(int tab) {
    auto* page = new corvalle::SettingsScrollablePage;
    for (const SampleRow& row : sampleRows())
        if (row.tab == tab) page->addRow(toggleRow(row));
    return page;
}

}  // namespace

QList<corvalle::SettingsTab> sampleTabs() {
    return {
        {14, "Setup", "gearshape", QColor(0, 122, 255), false, "Dock", {}},
        {4, "Placement & Hiding", "macwindow", QColor(88, 86, 214), false, "Dock", {}},
        {5, "Appearance", "square.grid.2x2", QColor(255, 149, 0), false, "Dock", {}},
        {6, "Window Previews", "macwindow.on.rectangle", QColor(52, 199, 89), false, "Preview Panels", {}},
        {10, "Window Switcher", "rectangle.on.rectangle.angled", QColor(90, 200, 250), false, "Preview Panels", {}},
        {9, "About", "questionmark.square.dashed", QColor(142, 142, 147), false, "About", {}},
        {20, "Reset All Settings", "trash", std::nullopt, true, "About", [] {}},
    };
}

QList<corvalle::SettingsSearchItem> sampleCatalogue() {
    QList<corvalle::SettingsSearchItem> items;
    for (const SampleRow& row : sampleRows())
        items.append({row.id, row.title, row.description, row.keywords, row.tab,
                      row.section ? std::optional<QString>(row.section) : std::nullopt, std::nullopt, 0});
    return items;
}

QWidget* samplePage(int tab) { return pageOf(tab); }

QWidget* longSamplePage(int rows) {
    auto* page = new corvalle::SettingsScrollablePage;
    for (int i = 0; i < rows; ++i)
        page->addRow(toggleRow({"", "Sample Setting", "A row of the long sample page", 4, {}, {}}));
    return page;
}

}  // namespace gallery
