#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/views/ResolvedDockItemIcon.h"
#include "VaroMint_Pro/folders/fanout/FanOutIconButton.h"
#include "VaroMint_Pro/nowplaying/fanout/AvailableMediaSourcePlaceholder.h"
#include "VaroMint_Pro/nowplaying/fanout/AvailableMediaSourceSlot.h"
#include "VaroMint_Pro/nowplaying/fanout/NowPlayingMediaSourceFanOutView.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using varomint::DockItem;
using varomint::FanOutIconButton;
using varomint::MediaSourceApplication;
using varomint::NowPlayingMediaSourceFanOutView;

constexpr double kLongPressDelay = 0.4;

void click(QWidget& widget, bool hold = false, platform::test::SimScope* sim = nullptr) {
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    if (hold && sim) sim->exec().advance(std::chrono::milliseconds(int(kLongPressDelay * 1000) + 100));
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &release);
}

MediaSourceApplication source(const QString& id) { return {"org.example." + id, id}; }

QList<MediaSourceApplication> sources(const QStringList& ids) {
    QList<MediaSourceApplication> list;
    for (const QString& id : ids) list.push_back(source(id));
    return list;
}

QStringList namesOf(const QList<MediaSourceApplication>& list) {
    QStringList names;
    for (const MediaSourceApplication& s : list) names.push_back(s.name);
    return names;
}

DockItem application(const QString& id) {
    return DockItem::App{"org.example." + id, id, std::nullopt, "/usr/share/applications/" + id + ".desktop"};
}

// A fan over a stored list, with a picker that answers what the test scripted and an opener
// that records the order of closing, asking and writing. Closing deletes the view later, as
// the shared panel does.
class MediaSourceFanOutViewTest : public ::testing::Test {
protected:
    // Exactly these of A to D are installed.
    void install(const QStringList& ids) {
        for (const QString id : {"A", "B", "C", "D"}) sim.workspace().setInstalledApplication("org.example." + id, {});
        for (const QString& id : ids)
            sim.workspace().setInstalledApplication("org.example." + id, "/usr/share/applications/" + id + ".desktop");
    }
    NowPlayingMediaSourceFanOutView& make(const QStringList& storedIds) {
        stored = sources(storedIds);
        view = new NowPlayingMediaSourceFanOutView(
            NowPlayingMediaSourceFanOutView::Fields{
                .applications = {.get = [this] { return stored; },
                                 .set =
                                     [this](const QList<MediaSourceApplication>& list) {
                                         events << "write";
                                         stored = list;
                                     }},
                .dockPosition = varomint::DockPosition::bottom,
                .iconSize = 40,
                .longPressDelay = kLongPressDelay,
                .onDismiss =
                    [this] {
                        events << "dismiss";
                        if (view) view->deleteLater();
                    }},
            NowPlayingMediaSourceFanOutView::Services{
                .picker = [this](const std::optional<QString>& directory,
                                 std::function<void(std::optional<DockItem>)> completion) {
                    events << "pick";
                    pickedFrom = directory;
                    completion(answer);
                }});
        view->show();
        return *view;
    }
    // Lets the closing happen and the main queue run the picker.
    void settle() {
        sim.processQtEvents();
        sim.exec().runUntilIdle();
    }
    FanOutIconButton* button(const QString& slotId) const {
        return view ? qobject_cast<FanOutIconButton*>(view->slotWidget(slotId)) : nullptr;
    }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    QList<MediaSourceApplication> stored;
    QPointer<NowPlayingMediaSourceFanOutView> view;
    std::optional<DockItem> answer;
    std::optional<QString> pickedFrom;
    QStringList events;
};

TEST_F(MediaSourceFanOutViewTest, ShowsTheInstalledSourcesThenPlacesToAddOne) {
    install({"A", "B"});
    NowPlayingMediaSourceFanOutView& fan = make({"A", "Gone", "B"});
    EXPECT_EQ(namesOf(fan.installedSources()), (QStringList{"A", "B"}));
    EXPECT_EQ(fan.stack().slotCount(), 3);
    EXPECT_EQ(fan.stack().iconSize(), 40);

    struct Case {
        QString slotId;
        QString label;
        bool longPress;
    };
    const Case cases[] = {
        {"source-org.example.A", "A", true},
        {"source-org.example.B", "B", true},
        {"empty-0", "Add Media Source", false},
    };
    const std::vector<varomint::MediaSourceSlot> places = fan.sourceSlots();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.slotId.toStdString());
        EXPECT_EQ(places[i].id(), c.slotId);
        EXPECT_EQ(fan.slotLabel(places[i]), c.label);
        FanOutIconButton* slot = button(c.slotId);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->accessibilityName(), c.label);
        EXPECT_EQ(slot->iconSize(), 40);
        EXPECT_FALSE(slot->usesPlainTap());
        if (c.longPress) {
            EXPECT_NE(qobject_cast<varomint::ResolvedDockItemIcon*>(slot->content()), nullptr);
            EXPECT_EQ(slot->contextMenuPolicy(), Qt::CustomContextMenu);
        } else {
            EXPECT_NE(qobject_cast<varomint::AvailableMediaSourceSlot*>(slot), nullptr);
            auto* placeholder = qobject_cast<varomint::AvailableMediaSourcePlaceholder*>(slot->content());
            ASSERT_NE(placeholder, nullptr);
            EXPECT_EQ(placeholder->iconSize(), 40);
        }
    }
}

// Every edit starts from the installed sources, so it also drops what is no longer installed.
TEST_F(MediaSourceFanOutViewTest, EditsWriteTheChosenListAndCloseTheFan) {
    enum class Action { add, change, longPress, remove, removeFromMenu };
    struct Case {
        const char* name;
        QStringList stored;
        QStringList installed;
        Action action;
        QString target;  // the source acted on; the free place for adding
        std::optional<DockItem> answer;
        QStringList expected;
        QStringList events;
    };
    const DockItem notAnApplication = DockItem::File{"/home/u/song.mp3", "song.mp3", std::nullopt};
    const Case cases[] = {
        {"add a new source", {"A"}, {"A", "B"}, Action::add, "empty-0", application("B"), {"A", "B"},
         {"dismiss", "pick", "write"}},
        {"add an existing source: unchanged", {"A", "B"}, {"A", "B"}, Action::add, "empty-0", application("A"),
         {"A", "B"}, {"dismiss", "pick", "write"}},
        {"add, cancelled", {"A"}, {"A"}, Action::add, "empty-0", std::nullopt, {"A"}, {"dismiss", "pick"}},
        {"add, not an application", {"A"}, {"A"}, Action::add, "empty-0", notAnApplication, {"A"},
         {"dismiss", "pick"}},
        {"change the first of three to the third", {"A", "B", "C"}, {"A", "B", "C"}, Action::change, "A",
         application("C"), {"C", "B"}, {"dismiss", "pick", "write"}},
        {"change to itself keeps the order", {"A", "B", "C"}, {"A", "B", "C"}, Action::change, "A", application("A"),
         {"A", "B", "C"}, {"dismiss", "pick", "write"}},
        {"a long press changes too", {"A", "B"}, {"A", "B"}, Action::longPress, "B", application("D"), {"A", "D"},
         {"dismiss", "pick", "write"}},
        {"change, cancelled", {"A", "B"}, {"A", "B"}, Action::change, "A", std::nullopt, {"A", "B"},
         {"dismiss", "pick"}},
        {"remove drops the uninstalled too", {"A", "B", "C", "D"}, {"A", "B", "C"}, Action::remove, "B", std::nullopt,
         {"A", "C"}, {"write", "dismiss"}},
        {"remove from the menu", {"A", "B"}, {"A", "B"}, Action::removeFromMenu, "A", std::nullopt, {"B"},
         {"write", "dismiss"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        answer = c.answer;
        install(c.installed);
        NowPlayingMediaSourceFanOutView& fan = make(c.stored);
        const MediaSourceApplication target = source(c.target);
        switch (c.action) {
        case Action::add: click(*button(c.target)); break;
        case Action::change: fan.contextMenuItems(target).at(0).action(); break;
        case Action::longPress: click(*button("source-" + target.bundleIdentifier), true, &sim); break;
        case Action::remove: fan.removeSource(target); break;
        case Action::removeFromMenu: {
            QMenu* menu = fan.makeContextMenu(target, button("source-" + target.bundleIdentifier));
            menu->actions().at(1)->trigger();
            break;
        }
        }
        settle();
        EXPECT_EQ(namesOf(stored), c.expected);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(view) << "the fan was closed";
        if (events.contains("pick")) {
            EXPECT_EQ(pickedFrom, varomint::applicationsStartDirectory(sim.platform()));
        }
    }
}

TEST_F(MediaSourceFanOutViewTest, AClickStartsTheSourceAndClosesTheFan) {
    install({"A"});
    make({"A"});
    click(*button("source-org.example.A"));
    settle();
    const QList<platform::sim::JournalEntry> opened = sim.journal().entries("workspace.openApplication");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].fields.value("url").toString().value_or(QString()),
              QUrl::fromLocalFile("/usr/share/applications/A.desktop").toString());
    EXPECT_EQ(events, QStringList{"dismiss"});
    EXPECT_EQ(namesOf(stored), QStringList{"A"});
}

TEST_F(MediaSourceFanOutViewTest, TheMenuOffersChangeThenADestructiveRemove) {
    install({"A"});
    NowPlayingMediaSourceFanOutView& fan = make({"A"});
    QStringList titles, symbols;
    QList<bool> destructive;
    for (const auto& entry : fan.contextMenuItems(source("A"))) {
        titles << entry.title;
        symbols << entry.symbolName;
        destructive << entry.destructive;
    }
    EXPECT_EQ(titles, (QStringList{"Change Source", "Remove"}));
    EXPECT_EQ(symbols, (QStringList{"arrow.triangle.2.circlepath", "minus.circle"}));
    EXPECT_EQ(destructive, (QList<bool>{false, true}));
    for (const QString& symbol : symbols) EXPECT_TRUE(sim.platform().symbols().exists(symbol)) << symbol.toStdString();
    QWidget owner;
    QStringList menuTitles;
    for (QAction* action : fan.makeContextMenu(source("A"), &owner)->actions()) menuTitles << action->text();
    EXPECT_EQ(menuTitles, titles);
}

// The system panel asks for one application and answers the dock item of the chosen file.
TEST_F(MediaSourceFanOutViewTest, TheSystemPickerAnswersTheChosenApplication) {
    struct Case {
        const char* name;
        std::optional<QString> path;
        std::optional<QString> bundleIdentifier;
    };
    const QString entry = sim.sandbox() + "/share/applications/org.example.Player.desktop";
    QDir().mkpath(sim.sandbox() + "/share/applications");
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nName=Player\nExec=player\n");
    file.close();
    const Case cases[] = {
        {"a desktop entry", entry, "org.example.Player"},
        {"cancelled", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path) sim.modal().answerOpenPanel({*c.path});
        else sim.modal().cancelOpenPanel();
        std::optional<std::optional<DockItem>> answered;
        varomint::presentApplicationPicker(std::nullopt, [&](std::optional<DockItem> item) { answered = item; });
        settle();
        ASSERT_TRUE(answered.has_value());
        const std::optional<MediaSourceApplication> chosen = varomint::mediasources::chosenSource(*answered);
        EXPECT_EQ(chosen ? std::optional(chosen->bundleIdentifier) : std::nullopt, c.bundleIdentifier);
    }
    const QList<platform::sim::JournalEntry> panels = sim.journal().entries("modal.openPanel");
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0].fields.value("message").toString().value_or(QString()), "Select an application");
    EXPECT_EQ(panels[0].fields.value("prompt").toString().value_or(QString()), "Add App");
    // The computer's applications folder of the simulated desktop exists.
    EXPECT_EQ(varomint::applicationsStartDirectory(sim.platform()),
              sim.platform().locations().applicationDirectories().last());
}

}  // namespace
