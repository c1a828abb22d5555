#include "fixtures/widgets/FakeWidgetProvider.h"

#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetCatalogue.h"

#include <gtest/gtest.h>

using namespace varomint;
using varomint::test::FakeWidgetProvider;

namespace {

ApplicationLocator installed(QStringList ids) {
    return [ids = std::move(ids)](const QString& id) -> std::optional<QUrl> {
        if (!ids.contains(id)) return std::nullopt;
        return QUrl::fromLocalFile("/usr/share/applications/" + id + ".desktop");
    };
}

// The desktop's places as GNOME with those entries installed finds them.
SystemDestinationLocator onGnome(const QStringList& ids) {
    return [ids](platform::SystemDestination destination) -> std::optional<QUrl> {
        QList<platform::InstalledApplication> applications;
        for (const QString& id : ids) applications.append({id});
        const auto id = platform::systemDestinationEntry(destination, u"GNOME", applications);
        if (!id) return std::nullopt;
        return QUrl::fromLocalFile("/usr/share/applications/" + *id + ".desktop");
    };
}

QUrl entry(const char* id) { return QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/%1.desktop").arg(id)); }

QStringList ids(const QList<WidgetDefinition>& definitions) {
    QStringList out;
    for (const WidgetDefinition& d : definitions) out.push_back(d.id);
    return out;
}

TEST(WidgetCatalogue, BuiltInRowsInOrder) {
    platform::test::SimScope sim;
    const struct {
        const char* id;
        const char* name;
        const char* symbol;
        bool dropTarget;
    } rows[] = {
        {"clock", "Clock", "clock", false},
        {"calendar", "Calendar", "calendar", false},
        {"dailyAgenda", "Daily Agenda", "list.bullet.rectangle", false},
        {"battery", "Battery", "battery.100", false},
        {"weather", "Weather", "cloud.sun.fill", false},
        {"nowPlaying", "Now Playing", "music.note", false},
        {"trash", "Trash", "trash", true},
        {"fileTray", "File Tray", "tray.and.arrow.down", true},
        {"airDrop", "Send to Device", "antenna.radiowaves.left.and.right", true},
        {"showDesktop", "Show Desktop", "window.awning", false},
        {"controlPanelActions", "Quick Actions", "square.grid.2x2", false},
        {"audioDevice", "Audio Device", "speaker.wave.2.fill", false},
    };
    const QList<WidgetDefinition> catalog = WidgetDefinition::makeBuiltInCatalog(sim.localizer(), installed({}), onGnome({}));
    ASSERT_EQ(catalog.size(), qsizetype(std::size(rows)));
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        EXPECT_EQ(catalog[i].id, QString::fromLatin1(rows[i].id));
        EXPECT_EQ(catalog[i].name, QString::fromLatin1(rows[i].name)) << rows[i].id;
        EXPECT_EQ(catalog[i].iconSymbol, QString::fromLatin1(rows[i].symbol)) << rows[i].id;
        EXPECT_EQ(catalog[i].hostsDropTarget, rows[i].dropTarget) << rows[i].id;
    }
    EXPECT_EQ(WidgetDefinition::dropTargetWidgetIds(), (QSet<QString>{"trash", "fileTray", "airDrop"}));
}

TEST(WidgetCatalogue, NamesAreLocalizedAsWidgetNames) {
    platform::test::SimScope sim;
    sim.localizer().setTranslation("Daily Agenda", "Tagesübersicht", "Widget name");
    sim.localizer().setTranslation("Clock", "Pendule", "Some other use");
    const QList<WidgetDefinition> catalog = WidgetDefinition::makeBuiltInCatalog(sim.localizer(), installed({}), onGnome({}));
    EXPECT_EQ(catalog[2].name, u"Tagesübersicht");
    EXPECT_EQ(catalog[0].name, u"Clock");
}

// The widget's own application first, else the desktop's application or settings page for it,
// else nothing; widgets without a target never open anything.
TEST(WidgetCatalogue, ActionUrls) {
    platform::test::SimScope sim;
    const QStringList desktop{"org.gnome.clocks", "org.gnome.Calendar", "org.gnome.Weather", "gnome-power-panel",
                              "gnome-sound-panel"};
    const struct {
        const char* machine;
        QStringList installed;
        std::map<QString, QUrl> expected;
    } cases[] = {
        {"own applications and the desktop's",
         QStringList{"com.apple.clock", "com.apple.iCal"} + desktop,
         {{"clock", entry("com.apple.clock")},
          {"calendar", entry("com.apple.iCal")},
          {"dailyAgenda", entry("com.apple.iCal")},
          {"battery", entry("gnome-power-panel")},
          {"weather", entry("org.gnome.Weather")},
          {"audioDevice", entry("gnome-sound-panel")}}},
        {"the desktop's only",
         desktop,
         {{"clock", entry("org.gnome.clocks")},
          {"calendar", entry("org.gnome.Calendar")},
          {"dailyAgenda", entry("org.gnome.Calendar")},
          {"battery", entry("gnome-power-panel")},
          {"weather", entry("org.gnome.Weather")},
          {"audioDevice", entry("gnome-sound-panel")}}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        for (const WidgetDefinition& d : WidgetDefinition::makeBuiltInCatalog(sim.localizer(), installed(c.installed), onGnome(c.installed))) {
            const auto expected = c.expected.find(d.id);
            if (expected == c.expected.end())
                EXPECT_EQ(d.actionURL, std::nullopt) << c.machine << ": " << d.id.toStdString();
            else
                EXPECT_EQ(d.actionURL, expected->second) << c.machine << ": " << d.id.toStdString();
        }
    }
}

TEST(WidgetCatalogue, PluginsFollowTheBuiltInsAndNeverShadowThem) {
    platform::test::SimScope sim;
    WidgetMarketplace marketplace(Defaults::standard());
    FakeWidgetProvider::registered("com.example.stocks", {}, marketplace);
    FakeWidgetProvider::registered("com.example.aurora", {}, marketplace);
    // A bundle that calls itself after a built-in widget.
    FakeWidgetProvider::registered("clock", {}, marketplace);

    const QList<WidgetDefinition> plugins = pluginWidgetDefinitions(marketplace);
    EXPECT_EQ(ids(plugins), (QStringList{"com.example.aurora", "com.example.stocks"}));
    for (const WidgetDefinition& d : plugins) {
        EXPECT_EQ(d.name, "Plug-in " + d.id);
        EXPECT_EQ(d.iconSymbol, u"star");
        EXPECT_EQ(d.actionURL, std::nullopt);
        EXPECT_FALSE(d.hostsDropTarget);
    }

    const QList<WidgetDefinition> all = allWidgetDefinitions(marketplace);
    ASSERT_EQ(all.size(), 14);
    EXPECT_EQ(all.mid(0, 12), WidgetDefinition::builtInCatalog());
    EXPECT_EQ(widgetDefinition("clock", marketplace), WidgetDefinition::builtInCatalog().front());
    EXPECT_EQ(pluginProvider("clock", marketplace), nullptr);
    EXPECT_FALSE(isPluginWidget("clock", marketplace));
    EXPECT_TRUE(isPluginWidget("com.example.aurora", marketplace));
}

TEST(WidgetCatalogue, LookupScopes) {
    platform::test::SimScope sim;
    WidgetMarketplace marketplace(Defaults::standard());
    FakeWidgetProvider::registered("com.example.stocks", {}, marketplace);

    EXPECT_EQ(builtInWidgetDefinition("battery")->iconSymbol, u"battery.100");
    EXPECT_EQ(builtInWidgetDefinition("com.example.stocks"), std::nullopt);
    EXPECT_EQ(builtInWidgetDefinition("Clock"), std::nullopt);
    EXPECT_EQ(widgetDefinition("com.example.stocks", marketplace)->name, u"Plug-in com.example.stocks");
    EXPECT_EQ(widgetDefinition("com.example.missing", marketplace), std::nullopt);

    // The full list follows the registry as it is at each call.
    marketplace.unregisterWidget("com.example.stocks");
    EXPECT_EQ(widgetDefinition("com.example.stocks", marketplace), std::nullopt);
}

}  // namespace
