#include "tests/Platform/atspi/AtspiDesk.h"

#include <QProcess>
#include <QStringList>

namespace atspi_test {
namespace {

// One line per element below the menu bar, its path joined with " > ", then what the menu shows
// of it: "separator", "disabled", the mark, the key and modifier mask.
class MenuWalk {
public:
    explicit MenuWalk(platform::AX& ax) : ax_(ax) {}

    QString string(const AXElement& e, const char* attribute) {
        const auto value = ax_.copyAttributeValue(e, QString::fromUtf8(attribute));
        return value && value->toString() ? *value->toString() : QString();
    }
    QList<AXElement> children(const AXElement& e) {
        const auto value = ax_.copyAttributeValue(e, QStringLiteral("AXChildren"));
        return value && value->toElements() ? *value->toElements() : QList<AXElement>{};
    }

    QString describe(const AXElement& item) {
        QStringList parts;
        if (string(item, "AXSubrole") == QLatin1StringView("AXSeparatorMenuItemSubrole")) parts << QStringLiteral("separator");
        const auto enabled = ax_.copyAttributeValue(item, QStringLiteral("AXEnabled"));
        if (enabled && enabled->toBool() == false) parts << QStringLiteral("disabled");
        if (const QString mark = string(item, "AXMenuItemMarkChar"); !mark.isEmpty()) parts << QStringLiteral("mark ") + mark;
        if (const QString key = string(item, "AXMenuItemCmdChar"); !key.isEmpty()) {
            const auto mask = ax_.copyAttributeValue(item, QStringLiteral("AXMenuItemCmdModifiers"));
            parts << QStringLiteral("key %1 mods %2").arg(key).arg(mask && mask->toInteger() ? *mask->toInteger() : -1);
        }
        return parts.join(u' ');
    }

    // The items of `menu`'s submenus, each item's role checked on the way.
    void walk(const AXElement& menu, const QString& path, QStringList& out) {
        EXPECT_EQ(string(menu, "AXRole"), QLatin1StringView("AXMenu")) << qPrintable(path);
        for (const AXElement& item : children(menu)) {
            EXPECT_EQ(string(item, "AXRole"), QLatin1StringView("AXMenuItem"));
            const QString here = path + QStringLiteral(" > ") + string(item, "AXTitle");
            const QString shown = describe(item);
            out << (shown.isEmpty() ? here : here + QStringLiteral(" | ") + shown);
            const QList<AXElement> submenu = children(item);
            if (!submenu.isEmpty()) walk(submenu.first(), here, out);
        }
    }

    // "<title>" per menu-bar entry, then the lines of its menu.
    QStringList menuBar(const AXElement& bar) {
        QStringList out;
        EXPECT_EQ(string(bar, "AXRole"), QLatin1StringView("AXMenuBar"));
        for (const AXElement& entry : children(bar)) {
            EXPECT_EQ(string(entry, "AXRole"), QLatin1StringView("AXMenuBarItem"));
            const QString title = string(entry, "AXTitle");
            out << title;
            const QList<AXElement> menu = children(entry);
            if (!menu.isEmpty()) walk(menu.first(), title, out);
        }
        return out;
    }

    // The element at `path` ("File", "Save As…").
    std::optional<AXElement> find(const AXElement& parent, QStringList path) {
        for (const AXElement& child : children(parent)) {
            const QString title = string(child, "AXTitle");
            if (!title.isEmpty() && title != path.first()) continue;
            if (title.isEmpty()) {
                // A menu: look among its items.
                if (auto found = find(child, path)) return found;
                continue;
            }
            if (path.size() == 1) return child;
            if (auto found = find(child, path.mid(1))) return found;
        }
        return std::nullopt;
    }

private:
    platform::AX& ax_;
};

using AtspiMenuBarTest = AtspiDesk;

AXError errorOf(const std::expected<AXValue, AXError>& value) { return value ? AXError::success : value.error(); }

TEST_F(AtspiMenuBarTest, TheMenuBarReadsWithItsMenusSubmenusStatesAndShortcuts) {
    const auto app = startApp();
    const auto bar = waitForMenuBar(app->processId());
    ASSERT_TRUE(bar);
    const QStringList expected{
        // The entry that stands for the system's menu carries the application's name.
        "VaroMintMenuTest",
        "File",
        "File > New | key N mods 12",
        "File > Open… | key O mods 12",
        "File >  | separator disabled",
        "File > Open Recent",
        "File > Open Recent > Report.txt",
        "File > Open Recent > Notes.txt",
        "File > Save As… | key S mods 13",
        "File > Print | disabled key P mods 12",
        "File > Close Window",
        "Edit",
        "Edit > Undo | key Z mods 12",
        "Edit > Redo | key Z mods 13",
        "Edit >  | separator disabled",
        "Edit > Word Wrap | mark ✓",
        "Edit > Show Ruler",
        "View",
        "View > Zoom",
        "View > Zoom > Zoom In | key + mods 12",
        "View > Zoom > Actual Size | key 0 mods 12",
        "View > Full Screen | key F mods 4",
    };
    EXPECT_EQ(MenuWalk(*ax).menuBar(*bar).join(u'\n'), expected.join(u'\n'));
}

TEST_F(AtspiMenuBarTest, ALargeMenuHasEveryItemInOrder) {
    const auto app = startApp({"--items", "300"});
    const auto bar = waitForMenuBar(app->processId());
    ASSERT_TRUE(bar);
    MenuWalk walk(*ax);
    const auto many = walk.find(*bar, {"Many"});
    ASSERT_TRUE(many);
    const QList<AXElement> menu = walk.children(*many);
    ASSERT_EQ(menu.size(), 1);
    const QList<AXElement> items = walk.children(menu.first());
    ASSERT_EQ(items.size(), 300);
    EXPECT_EQ(walk.string(items.first(), "AXTitle"), QLatin1StringView("Item 1"));
    EXPECT_EQ(walk.string(items[149], "AXTitle"), QLatin1StringView("Item 150"));
    EXPECT_EQ(walk.string(items.last(), "AXTitle"), QLatin1StringView("Item 300"));
}

TEST_F(AtspiMenuBarTest, PressingAnItemTriggersItInTheApplication) {
    const auto app = startApp();
    const auto bar = waitForMenuBar(app->processId());
    ASSERT_TRUE(bar);
    MenuWalk walk(*ax);
    const QList<QStringList> paths{{"File", "Save As…"}, {"File", "Open Recent", "Report.txt"}, {"View", "Zoom", "Zoom In"}};
    for (const QStringList& path : paths) {
        SCOPED_TRACE(qPrintable(path.join(" > ")));
        const auto item = walk.find(*bar, path);
        ASSERT_TRUE(item);
        EXPECT_EQ(ax->performAction(*item, QStringLiteral("AXPress")), AXError::success);
        EXPECT_TRUE(app->waitForPressed(path.last()));
    }
    EXPECT_EQ(app->pressed().join(u','), QStringLiteral("Save As…,Report.txt,Zoom In"));
}

// A snapshot's elements are pressed seconds after it was read, when the tile's next read has
// come and gone: an item keeps its element across reads.
TEST_F(AtspiMenuBarTest, AnItemKeepsItsElementAcrossReads) {
    const auto app = startApp();
    const auto first = waitForMenuBar(app->processId());
    ASSERT_TRUE(first);
    MenuWalk walk(*ax);
    const auto before = walk.find(*first, {"Edit", "Undo"});
    ASSERT_TRUE(before);
    const auto second = ax->copyAttributeValue(ax->createApplication(app->processId()), QStringLiteral("AXMenuBar"));
    ASSERT_TRUE(second && second->toElement());
    EXPECT_EQ(*second->toElement(), *first);
    EXPECT_EQ(walk.find(*second->toElement(), {"Edit", "Undo"}), before);
    EXPECT_EQ(ax->performAction(*before, QStringLiteral("AXPress")), AXError::success);
    EXPECT_TRUE(app->waitForPressed(QStringLiteral("Undo")));
}

TEST_F(AtspiMenuBarTest, AnApplicationWithoutAMenuBarHasNone) {
    const auto app = startApp({"--no-menu"});
    ASSERT_TRUE(waitForRegistration(app->processId()));
    EXPECT_EQ(errorOf(ax->copyAttributeValue(ax->createApplication(app->processId()), QStringLiteral("AXMenuBar"))),
              AXError::noValue);
}

TEST_F(AtspiMenuBarTest, AnApplicationWithItsAccessibilityOffHasNoMenuBar) {
    const auto app = startApp({}, false);
    EXPECT_EQ(errorOf(ax->copyAttributeValue(ax->createApplication(app->processId()), QStringLiteral("AXMenuBar"))),
              AXError::noValue);
}

TEST_F(AtspiMenuBarTest, WithoutAnAccessibilityBusNoApplicationHasAMenuBar) {
    const auto app = startApp();
    ASSERT_TRUE(waitForMenuBar(app->processId()));
    platform::test::PrivateAccessibilityBus withoutLauncher(platform::test::PrivateAccessibilityBus::Launcher::none);
    ASSERT_TRUE(withoutLauncher.error().isEmpty()) << qPrintable(withoutLauncher.error());
    // A session bus without org.a11y.Bus, and no session bus at all.
    for (const QString& sessionConnection : {withoutLauncher.sessionConnectionName(), QString()}) {
        const auto elsewhere = makeAX(sessionConnection);
        EXPECT_EQ(errorOf(elsewhere->copyAttributeValue(elsewhere->createApplication(app->processId()),
                                                        QStringLiteral("AXMenuBar"))),
                  AXError::noValue);
    }
}

TEST_F(AtspiMenuBarTest, ADeadApplicationHasNoMenuBarAndItsItemsAreInvalid) {
    auto app = startApp();
    const qint32 pid = app->processId();
    const auto bar = waitForMenuBar(pid);
    ASSERT_TRUE(bar);
    const auto item = MenuWalk(*ax).find(*bar, {"File", "New"});
    ASSERT_TRUE(item);
    app->kill();
    EXPECT_EQ(ax->performAction(*item, QStringLiteral("AXPress")), AXError::invalidUIElement);
    const auto again = ax->copyAttributeValue(ax->createApplication(pid), QStringLiteral("AXMenuBar"));
    EXPECT_FALSE(again);
}

TEST_F(AtspiMenuBarTest, AnApplicationThatDoesNotAnswerTimesOutAfterItsMessagingTimeout) {
    const auto app = startApp();
    const AXElement application = ax->createApplication(app->processId());
    const auto bar = waitForMenuBar(app->processId());
    ASSERT_TRUE(bar);
    const auto item = MenuWalk(*ax).find(*bar, {"File", "New"});
    ASSERT_TRUE(item);
    ASSERT_EQ(ax->setMessagingTimeout(application, 0.3f), AXError::success);
    app->pause();
    EXPECT_EQ(errorOf(ax->copyAttributeValue(application, QStringLiteral("AXMenuBar"))), AXError::cannotComplete);
    EXPECT_EQ(ax->performAction(*item, QStringLiteral("AXPress")), AXError::cannotComplete);
    app->resume();
    // Once it answers again, so does its menu bar.
    EXPECT_TRUE(ax->copyAttributeValue(application, QStringLiteral("AXMenuBar")));
}

// An application that answers as no toolkit would: every answer is taken as outside input.
TEST_F(AtspiMenuBarTest, OutlandishAnswersAreBoundedAndTheReadEnds) {
    QProcess hostile;
    hostile.start(QStringLiteral(VAROMINT_TEST_HOSTILE_APP), {desk.bus().accessibilityBusAddress()});
    ASSERT_TRUE(hostile.waitForStarted(10'000));
    ASSERT_TRUE(poll([&] { return hostile.waitForReadyRead(50) || hostile.canReadLine(); }));
    ASSERT_EQ(hostile.readLine().trimmed(), QByteArray("ready"));
    const qint32 pid = qint32(hostile.processId());
    const auto bar = waitForMenuBar(pid);
    ASSERT_TRUE(bar);
    MenuWalk walk(*ax);
    const QList<AXElement> entries = walk.children(*bar);
    QStringList titles;
    for (const AXElement& entry : entries) titles << walk.string(entry, "AXTitle");
    // The title is cut at 1024 characters; the item whose role is text is not there, and the one
    // with a name of another type has none.
    EXPECT_EQ(titles, (QStringList{"Hostile", "Loop", QString(1024, u'x'), "", "", "Many", "Deep", "Bind"}));
    EXPECT_EQ(errorOf(ax->copyAttributeValue(entries[3], QStringLiteral("AXRole"))), AXError::invalidUIElement);
    EXPECT_EQ(ax->copyAttributeValue(entries[4], QStringLiteral("AXEnabled")), AXValue(false));

    // The submenu that holds itself is read once and shown as it is.
    const QList<AXElement> loopMenu = walk.children(entries[1]);
    ASSERT_EQ(loopMenu.size(), 1);
    const QList<AXElement> again = walk.children(loopMenu.first());
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(walk.children(again.first()), loopMenu);

    const QList<AXElement> manyMenu = walk.children(entries[5]);
    ASSERT_EQ(manyMenu.size(), 1);
    EXPECT_EQ(walk.children(manyMenu.first()).size(), platform::atspi::AtspiClient::kMaxChildren);

    // Beyond what one read takes in, submenus are read when asked for.
    AXElement level = entries[6];
    QString deepest;
    for (int step = 0; step < 100; ++step) {
        const QList<AXElement> menu = walk.children(level);
        if (menu.isEmpty()) break;
        const QList<AXElement> items = walk.children(menu.first());
        if (items.isEmpty()) break;
        level = items.first();
        deepest = walk.string(level, "AXTitle");
    }
    EXPECT_EQ(deepest, QLatin1StringView("Level 40"));

    // A key binding too long to be one names no key.
    const auto bound = walk.find(*bar, {"Bind", "Bound"});
    ASSERT_TRUE(bound);
    EXPECT_EQ(errorOf(ax->copyAttributeValue(*bound, QStringLiteral("AXMenuItemCmdChar"))), AXError::noValue);
    EXPECT_EQ(ax->performAction(*bound, QStringLiteral("AXPress")), AXError::success);

    hostile.kill();
    hostile.waitForFinished();
}

}  // namespace
}  // namespace atspi_test
