#include "SamplePages.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsAlert.h"
#include "Corvalle/controls/SettingsButton.h"
#include "Corvalle/controls/SettingsButtonRow.h"
#include "Corvalle/controls/SettingsCustomToggle.h"
#include "Corvalle/controls/SettingsDescribedSlider.h"
#include "Corvalle/controls/SettingsGroup.h"
#include "Corvalle/controls/SettingsIconButton.h"
#include "Corvalle/controls/SettingsPlainScrollView.h"
#include "Corvalle/controls/SettingsSpacer.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsDangerButton.h"
#include "Corvalle/controls/SettingsDisclosure.h"
#include "Corvalle/controls/SettingsEmptyState.h"
#include "Corvalle/controls/SettingsInfoRow.h"
#include "Corvalle/controls/SettingsLabeledStepIndicator.h"
#include "Corvalle/controls/SettingsListAddLabel.h"
#include "Corvalle/controls/SettingsListRow.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsProgressBar.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsSecureField.h"
#include "Corvalle/controls/SettingsSegmentedPicker.h"
#include "Corvalle/controls/SettingsSymbolPicker.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/controls/SettingsToggleRow.h"
#include "Corvalle/controls/ValueBinding.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsPageContainer.h"
#include "Corvalle/shell/SettingsScrollablePage.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "Corvalle/shell/SettingsSplitPage.h"
#include "Corvalle/shell/SettingsTabBuilder.h"
#include "Corvalle/shell/SettingsTabbedPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace gallery {

namespace {

using corvalle::localValue;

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
        {"setup.progress", "Setup Progress", "Where you are in setting VaroMint Pro up", 14, {}, {"onboarding"}},
        {"general.launchOnLogin", "Launch at Login", "Start VaroMint Pro when you log in", 4, "Startup", {"startup", "boot"}},
        {"general.showMenuBarIcon", "Show Menu Bar Icon", "Keep the icon in the menu bar", 4, "Startup", {"status"}},
        {"general.autoHide", "Automatically Hide the Dock", "Slide the dock away when it is not in use", 4, "Auto-Hide", {"autohide"}},
        {"general.autoHideDelay", "Show Delay", "How long the pointer rests at the edge before the dock shows", 4, "Auto-Hide", {"delay"}},
        {"general.revealInMissionControl", "Reveal in Mission Control", "Show the hidden dock while Mission Control is open", 4, "Auto-Hide", {"expose"}},
        {"general.bounce", "Bounce Style", "How a launching application's icon moves", 4, "Motion", {"animation"}},
        {"general.speed", "Animation Speed", "How fast the dock's animations run", 4, "Motion", {"fast", "slow"}},
        {"appearance.iconSize", "Dock Size", "How large the dock icons are", 5, "Size", {"icon scale"}},
        {"appearance.magnification", "Magnification", "Enlarge icons under the pointer", 5, "Size", {"zoom", "dock size"}},
        {"appearance.style", "Dock Style", "Floating in the middle or a bar across the screen", 5, "Style", {"taskbar"}},
        {"appearance.edge", "Dock Edge", "The screen edge the dock stands on", 5, "Style", {"position", "left", "right"}},
        {"previews.delay", "Preview Delay", "How long to rest on an icon before its windows show", 6, "Timing", {"hover"}},
        {"previews.layout", "Preview Layout", "Arrange window previews in a row, a grid or a list", 6, "Layout", {"grid"}},
        {"switcher.title", "Switcher Title", "The text above the window switcher", 10, {}, {"label"}},
        {"switcher.token", "Access Token", "Kept hidden while typed", 10, {}, {"password"}},
        {"switcher.more", "More Switcher Options", "Options most people never change", 10, {}, {}},
        {"widgets.order", "Widget Order", "Drag widgets into the order the stack shows them", 12, "Stack", {"reorder", "sort"}},
        {"widgets.symbol", "Stack Symbol", "The symbol shown on the widget stack", 12, "Stack", {"icon", "glyph"}},
        {"widgets.browser", "Widget Browser", "Widget kinds beside the one chosen", 12, "Stack", {"catalogue"}},
        {"about.version", "Version", "The version of VaroMint Pro", 9, {}, {}},
        {"about.reset", "Reset All Settings", "Return every setting to its default", 9, {}, {"defaults"}},
        {"about.feedback", "Send Feedback", "Tell us what works and what does not", 9, {}, {"contact"}},
    };
    return rows;
}

const SampleRow& row(const char* id) {
    for (const SampleRow& r : sampleRows())
        if (QLatin1StringView(r.id) == QLatin1StringView(id)) return r;
    return sampleRows().front();
}

// Marks a control as the searchable setting `id`, with its new-setting dot.
QWidget* marked(QWidget* control, const char* id) {
    corvalle::settingsSearchTarget(*control, id);
    corvalle::settingsNewBadge(*control, id);
    return control;
}

QWidget* toggle(const char* id, bool on = true) {
    const SampleRow& r = row(id);
    return marked(new corvalle::SettingsToggle(r.title, r.description, localValue(on)), id);
}

QWidget* slider(const char* id, corvalle::SliderRange range, double value, double step, const char* format) {
    const SampleRow& r = row(id);
    return marked(new corvalle::SettingsCGFloatSlider(r.title, r.description, localValue(value), range, step, format, true,
                                                      false, value),
                  id);
}

QWidget* picker(const char* id, const QStringList& choices, int selected) {
    const SampleRow& r = row(id);
    return marked(new corvalle::SettingsPicker(r.title, r.description, std::nullopt, choices, localValue(selected)), id);
}

QWidget* placementPage() {
    auto* page = new corvalle::SettingsScrollablePage;
    auto* startup = new corvalle::SettingsSection(QStringLiteral("Startup"));
    startup->addRow(toggle("general.launchOnLogin"));
    startup->addRow(toggle("general.showMenuBarIcon", false));
    page->addRow(startup);
    page->addRow(toggle("general.autoHide"));
    page->addRow(slider("general.autoHideDelay", {0, 2}, 0.2, 0.05, "%.2f s"));
    auto* advanced = new QWidget;
    auto* column = new QVBoxLayout(advanced);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(toggle("general.revealInMissionControl", false));
    page->addRow(new corvalle::SettingsAdvancedSection(QStringLiteral("Advanced"),
                                                       QStringLiteral("Rarely needed auto-hide options"), true, true, 24,
                                                       advanced));
    // A card of its own for two related rows.
    auto* motion = new corvalle::SettingsGroup(6, false);
    const SampleRow& bounce = row("general.bounce");
    motion->addWidget(marked(new corvalle::SettingsCustomToggle(bounce.title, bounce.description, QStringLiteral("Bounce"),
                                                                QStringLiteral("Still"), localValue(true)),
                             "general.bounce"));
    const SampleRow& speed = row("general.speed");
    motion->addWidget(marked(new corvalle::SettingsDescribedSlider(speed.title, speed.description, localValue(1.0), {1, 4}, 0.5,
                                                                   QStringLiteral("%.1f\u00d7")),
                             "general.speed"));
    page->addRow(motion);
    return page;
}

QWidget* appearancePage() {
    auto* page = new corvalle::SettingsScrollablePage;
    page->addRow(slider("appearance.iconSize", {16, 128}, 48, 1, "%.0f pt"));
    page->addRow(toggle("appearance.magnification"));
    page->addRow(picker("appearance.style", {QStringLiteral("Floating"), QStringLiteral("Taskbar")}, 0));
    page->addRow(marked(new corvalle::SettingsSegmentedPicker(
                            row("appearance.edge").title,
                            {QStringLiteral("Left"), QStringLiteral("Bottom"), QStringLiteral("Right")}, localValue(1)),
                        "appearance.edge"));
    return page;
}

QWidget* previewsPage() {
    return new corvalle::SettingsTabbedPage(
        {{1, QStringLiteral("Dock Previews"), QStringLiteral("macwindow")},
         {2, QStringLiteral("Layout"), QStringLiteral("square.grid.2x2")}},
        1, {{QStringLiteral("previews.delay"), 1}, {QStringLiteral("previews.layout"), 2}}, [](int subTab) -> QWidget* {
            auto* page = new corvalle::SettingsScrollablePage;
            if (subTab == 1) page->addRow(slider("previews.delay", {0, 3}, 0.6, 0.1, "%.1f s"));
            else page->addRow(picker("previews.layout", {QStringLiteral("Row"), QStringLiteral("Grid"), QStringLiteral("List")}, 1));
            return page;
        });
}

QWidget* switcherPage() {
    auto* page = new corvalle::SettingsScrollablePage;
    page->addRow(marked(new corvalle::SettingsTextField(row("switcher.title").title, QStringLiteral("Windows"),
                                                        localValue(QStringLiteral("All Windows"))),
                        "switcher.title"));
    page->addRow(marked(new corvalle::SettingsSecureField(row("switcher.token").title, QStringLiteral("Token"),
                                                          localValue(QStringLiteral("secret"))),
                        "switcher.token"));
    auto* summary = new QLabel(row("switcher.more").title);
    auto* more = new QWidget;
    auto* column = new QVBoxLayout(more);
    column->addWidget(new corvalle::SettingsToggleRow(QStringLiteral("Wrap Around"), localValue(true)));
    column->addWidget(new corvalle::SettingsToggleRow(QStringLiteral("Show Minimized Windows"), localValue(false)));
    page->addRow(marked(new corvalle::SettingsDisclosure(localValue(true), 14, summary, more), "switcher.more"));
    return page;
}

QWidget* setupPage() {
    auto* page = new corvalle::SettingsScrollablePage;
    const QColor accent(0, 122, 255);
    const QColor track(128, 128, 128, 70);
    auto* progress = new QWidget;
    auto* column = new QVBoxLayout(progress);
    column->addWidget(new corvalle::SettingsLabeledStepIndicator(
        {QStringLiteral("Welcome"), QStringLiteral("Permissions"), QStringLiteral("Dock"), QStringLiteral("Done")}, 1,
        accent, track, 8));
    column->addWidget(new corvalle::SettingsProgressBar(4, 1, accent, track, 6, 3));
    page->addRow(marked(progress, "setup.progress"));
    page->addRow(new corvalle::SettingsPrimaryButton(QStringLiteral("Continue"), QStringLiteral("chevron.right"), false,
                                                     false, true, corvalle::SettingsPrimaryButton::ButtonStyle::filled,
                                                     [] {}));
    return page;
}

QWidget* listsPage() {
    auto* page = new corvalle::SettingsScrollablePage;
    const auto names = localValue(QStringList{QStringLiteral("Now Playing"), QStringLiteral("Weather"),
                                              QStringLiteral("Calendar"), QStringLiteral("Battery")});
    auto* list = new corvalle::SettingsReorderableList(
        names, true, false,
        new corvalle::SettingsEmptyState(QStringLiteral("square.grid.2x2"), QStringLiteral("No Widgets"),
                                         QStringLiteral("Add a widget to the stack")),
        [](const QString& id) -> QWidget* {
            return new corvalle::SettingsListRow(id, QStringLiteral("Widget"), id == QStringLiteral("Weather"), false,
                                                 [] {}, [] {}, true, true, nullptr);
        },
        new corvalle::SettingsListAddLabel(QStringLiteral("Add Widget"), QStringLiteral("plus.circle.fill")));
    page->addRow(marked(list, "widgets.order"));
    page->addRow(new corvalle::SettingsReorderableList(
        localValue(QStringList{}), false, false,
        new corvalle::SettingsEmptyState(QStringLiteral("tray.and.arrow.down"), QStringLiteral("Nothing Excluded"),
                                         QStringLiteral("Applications you exclude appear here")),
        [](const QString&) -> QWidget* { return nullptr; }));
    page->addRow(marked(new corvalle::SettingsSymbolPicker(localValue(QStringLiteral("calendar"))), "widgets.symbol"));
    // A split page: kinds in a plain scrolling sidebar, the chosen one's page beside it.
    auto* kinds = new corvalle::SettingsPlainScrollView(4, 6, QColor(128, 128, 128, 30), 10);
    auto* shown = new corvalle::SettingsPageContainer(0, [](int kind) -> QWidget* {
        static const QStringList kindNames{QStringLiteral("Clock"), QStringLiteral("Weather"),
                                           QStringLiteral("Battery")};
        return new QLabel(kindNames.value(kind));
    });
    int kindIndex = 0;
    for (const char* name : {"Clock", "Weather", "Battery"})
        kinds->addWidget(new corvalle::SettingsButton(QString::fromLatin1(name), kindIndex == 0,
                                                   [shown, kind = kindIndex++] { shown->setCurrentPage(kind); }));
    kinds->addWidget(corvalle::settingsSpacer(std::nullopt));  // the kinds stay at the top
    auto* split = new corvalle::SettingsSplitPage(kinds, shown, 140);
    split->setMinimumHeight(160);
    page->addRow(marked(split, "widgets.browser"));
    return page;
}

QWidget* aboutPage() {
    auto* page = new corvalle::SettingsScrollablePage;
    page->addRow(marked(new corvalle::SettingsInfoRow(row("about.version").title, QStringLiteral("2.4.1 (812)")),
                        "about.version"));
    page->addRow(new corvalle::SettingsPrimaryButton(QStringLiteral("Check for Updates"), QStringLiteral("arrow.up.forward.circle.fill"),
                                                     false, false, false,
                                                     corvalle::SettingsPrimaryButton::ButtonStyle::outlined, [] {}));
    page->addRow(marked(new corvalle::SettingsDangerButton(QStringLiteral("trash"), row("about.reset").title,
                                                           QStringLiteral("Reset"),
                                                           QStringLiteral("Every setting returns to its default."), [] {}),
                        "about.reset"));
    auto* feedback = new QWidget;
    auto* line = new QHBoxLayout(feedback);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new corvalle::SettingsButtonRow(
        row("about.feedback").title, [] {}, QStringLiteral("Later"), [] {}, false));
    line->addWidget(new corvalle::SettingsIconButton(QStringLiteral("questionmark.circle"), [feedback] {
        corvalle::SettingsAlert::show(QStringLiteral("Send Feedback"), QStringLiteral("Open the feedback form?"),
                                      {corvalle::SettingsAlert::Action::ok, corvalle::SettingsAlert::Action::cancel},
                                      [](corvalle::SettingsAlert::Action) {}, feedback->window());
    }));
    page->addRow(marked(feedback, "about.feedback"));
    return page;
}

}  // namespace

QList<corvalle::SettingsTab> sampleTabs() {
    const QList<corvalle::SettingsTab> dock{
        {14, "Setup", "gearshape", QColor(0, 122, 255), false, "Dock", {}},
        {4, "Placement & Hiding", "macwindow", QColor(88, 86, 214), false, "Dock", {}},
        {5, "Appearance", "square.grid.2x2", QColor(255, 149, 0), false, "Dock", {}},
    };
    const QList<corvalle::SettingsTab> previews{
        {6, "Window Previews", "macwindow.on.rectangle", QColor(52, 199, 89), false, "Preview Panels", {}},
        {10, "Window Switcher", "rectangle.on.rectangle.angled", QColor(90, 200, 250), false, "Preview Panels", {}},
    };
    return corvalle::SettingsTabBuilder::build(
        dock, previews, corvalle::SettingsTab{12, "Lists & Symbols", "square.grid.2x2", QColor(255, 45, 85), false, "Widgets", {}},
        corvalle::SettingsTab{9, "About", "list.bullet.rectangle", QColor(142, 142, 147), false, "About", {}},
        corvalle::SettingsTab{20, "Quit Gallery", "power", std::nullopt, true, "About", [] {}});
}

QList<corvalle::SettingsSearchItem> sampleCatalogue() {
    QList<corvalle::SettingsSearchItem> items;
    for (const SampleRow& r : sampleRows())
        items.append({r.id, r.title, r.description, r.keywords, r.tab,
                      r.section ? std::optional<QString>(r.section) : std::nullopt, std::nullopt, 0});
    return items;
}

QWidget* samplePage(int tab) {
    switch (tab) {
    case 14: return setupPage();
    case 4: return placementPage();
    case 5: return appearancePage();
    case 6: return previewsPage();
    case 10: return switcherPage();
    case 12: return listsPage();
    case 9: return aboutPage();
    default: return new corvalle::SettingsScrollablePage;
    }
}

QWidget* longSamplePage(int rows) {
    auto* page = new corvalle::SettingsScrollablePage;
    for (int i = 0; i < rows; ++i) {
        auto* row = new corvalle::SettingsToggle(QStringLiteral("Sample Setting %1").arg(i + 1),
                                                 QStringLiteral("A row of the long sample page"), localValue(i % 2 == 0));
        corvalle::settingsSearchTarget(*row, QStringLiteral("sample.row%1").arg(i));
        corvalle::settingsNewBadge(*row, QStringLiteral("sample.row%1").arg(i));
        page->addRow(row);
    }
    return page;
}

}  // namespace gallery
