// Scripts ask the running program about the desk's windows over the session bus: the lists and
// their order, one window's record, the specifiers that name it, the failures, and the preview
// images that only get window and get windows carry.

#include "ScriptProgramFixture.h"

#include "Platform/sim/Desktop.h"

#include <QImage>

#include <chrono>

namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The desk: Mail (412: Inbox 901, Draft 902 minimized) frontmost, Safari (523: Start Page 1201,
// Documentation 1202 on space 5), Terminal (610: zsh 1401 on the second display), TextEdit
// without windows; the program's own dock window 1501 is never a tracked window.
const QList<qint64> kDeskOrder{901, 1201, 1401, 1202, 902};

class WindowQueryScriptsProgramTest : public ScriptProgramTest {
protected:
    // Launched, with the first window scan done.
    void start() {
        launch();
        sim.exec().advance(5s);
        settle();
    }

    // No direct parameter, as a script sends it: a value that is not text.
    static QVariant none() { return value(false); }

    static QList<qint64> ids(const QJsonValue& answer) {
        QList<qint64> list;
        for (const QJsonValue& record : answer[u"windows"_s].toArray()) list.append(record[u"id"_s].toInteger());
        return list;
    }
    static QList<qint64> withImages(const QJsonValue& answer) {
        QList<qint64> list;
        for (const QJsonValue& record : answer[u"windows"_s].toArray())
            if (record.toObject().contains(u"previewImageBase64"_s)) list.append(record[u"id"_s].toInteger());
        return list;
    }
};

TEST_F(WindowQueryScriptsProgramTest, ListsAnswerEveryTrackedWindowOrOneApplicationsMostRecentFirst) {
    start();
    const struct {
        const char* label;
        QVariantList arguments;
        QList<qint64> ids;
    } cases[] = {
        {"no specifier", {none()}, kDeskOrder},
        {"empty", {value(u""_s)}, kDeskOrder},
        {"blanks", {value(u" \n "_s)}, kDeskOrder},
        {"not text", {value(523)}, kDeskOrder},
        {"by name", {value(u"Safari"_s)}, {1201, 1202}},
        {"by bundle id", {value(u"com.apple.mail"_s)}, {901, 902}},
        {"by pid", {value(u"610"_s)}, {1401}},
    };
    for (const char* method : {"ListWindows", "GetWindows"})
        for (const auto& c : cases) {
            const Answer answer = call(QString::fromLatin1(method), c.arguments);
            ASSERT_TRUE(answer.ok) << method << " " << c.label << ": " << answer.message.toStdString();
            EXPECT_EQ(answer.json().toObject().keys(), QStringList{u"windows"_s}) << method << " " << c.label;
            EXPECT_EQ(ids(answer.json()), c.ids) << method << " " << c.label;
        }

    const Answer none = call(u"ListWindows"_s, {value(u"TextEdit"_s)});
    ASSERT_TRUE(none.ok) << none.message.toStdString();
    EXPECT_EQ(none.text, uR"({"windows":[]})"_s);
}

// One record as a script reads it: sorted keys, the frame from the top left of the desktop, the
// display by name, dates in UTC.
TEST_F(WindowQueryScriptsProgramTest, RecordsDescribeTheWindowWhereItIs) {
    start();
    const Answer active = call(u"GetActiveWindow"_s);
    ASSERT_TRUE(active.ok) << active.message.toStdString();
    EXPECT_EQ(active.text,
              uR"({"appName":"Mail","bundleIdentifier":"com.apple.mail","createdAt":"2025-03-14T09:30:00Z",)"
              uR"("desktopSpace":1,"displayId":1,"displayName":"Display 1",)"
              uR"("frame":{"height":640,"width":1000,"x":200,"y":120},"id":901,"isFullscreen":false,"isHidden":false,)"
              uR"("isMinimized":false,"isVisible":true,"lastInteractionAt":"2025-03-14T09:29:59Z","pid":412,)"
              uR"("size":{"height":640,"width":1000},"spaces":[1],"subrole":"AXStandardWindow","title":"Inbox"})"_s)
        << qPrintable(active.text);

    const struct {
        QString specifier;
        qint64 id;
        QString display;
        QJsonObject frame;
        bool minimized;
    } cases[] = {
        {u"1401"_s, 1401, u"Display 2"_s, {{u"x"_s, 1600}, {u"y"_s, 100}, {u"width"_s, 570}, {u"height"_s, 380}}, false},
        {u" +902\n"_s, 902, u"Display 1"_s, {{u"x"_s, 260}, {u"y"_s, 160}, {u"width"_s, 600}, {u"height"_s, 400}}, true},
        {u"ACTIVE"_s, 901, u"Display 1"_s, {{u"x"_s, 200}, {u"y"_s, 120}, {u"width"_s, 1000}, {u"height"_s, 640}}, false},
    };
    for (const auto& c : cases) {
        const Answer answer = call(u"GetWindow"_s, {value(c.specifier)});
        ASSERT_TRUE(answer.ok) << c.specifier.toStdString() << ": " << answer.message.toStdString();
        const QJsonObject record = answer.json().toObject();
        EXPECT_EQ(record[u"id"_s].toInteger(), c.id) << c.specifier.toStdString();
        EXPECT_EQ(record[u"displayName"_s], c.display) << c.specifier.toStdString();
        EXPECT_EQ(record[u"frame"_s], c.frame)
            << c.specifier.toStdString() << ": " << QJsonDocument(record[u"frame"_s].toObject()).toJson().toStdString();
        EXPECT_EQ(record[u"isMinimized"_s], c.minimized) << c.specifier.toStdString();
        EXPECT_FALSE(record.contains(u"status"_s)) << "the record alone";
    }
}

// The window the user turns to moves to the front of the list and becomes "active".
TEST_F(WindowQueryScriptsProgramTest, TheWindowInUseLeadsTheListAndIsTheActiveOne) {
    start();
    ASSERT_TRUE(sim.desktop().activateApplication(523));
    ASSERT_TRUE(sim.desktop().raiseWindow(1202));
    sim.exec().advance(1s);
    settle();

    const Answer active = call(u"GetActiveWindow"_s);
    ASSERT_TRUE(active.ok) << active.message.toStdString();
    EXPECT_EQ(active.json()[u"id"_s].toInteger(), 1202);
    const Answer list = call(u"ListWindows"_s, {none()});
    ASSERT_TRUE(list.ok) << list.message.toStdString();
    ASSERT_FALSE(ids(list.json()).isEmpty());
    EXPECT_EQ(ids(list.json()).front(), 1202);
    EXPECT_EQ(ids(list.json()).size(), kDeskOrder.size());
}

TEST_F(WindowQueryScriptsProgramTest, SpecifiersThatNameNoWindowAnswerTheirError) {
    start();
    const QString notANumber = u"Window specifier must be a numeric window id or \"active\"."_s;
    const struct {
        const char* method;
        QVariantList arguments;
        const char* error;
        QString message;
    } cases[] = {
        {"GetWindow", {none()}, "InvalidParameter", u"get window requires a window id or \"active\"."_s},
        {"GetWindow", {value(901)}, "InvalidParameter", u"get window requires a window id or \"active\"."_s},
        {"GetWindow", {value(u"  "_s)}, "InvalidParameter", u"Window specifier cannot be empty."_s},
        {"GetWindow", {value(u"act"_s)}, "InvalidParameter", notANumber},
        {"GetWindow", {value(u"-901"_s)}, "InvalidParameter", notANumber},
        {"GetWindow", {value(u"0x385"_s)}, "InvalidParameter", notANumber},
        {"GetWindow", {value(u"4294967296"_s)}, "InvalidParameter", notANumber},
        {"GetWindow", {value(u" 4242 "_s)}, "NotFound", u"No tracked window has id 4242."_s},
        {"GetWindow", {value(u"-0"_s)}, "NotFound", u"No tracked window has id -0."_s},
        {"GetWindow", {value(u"1501"_s)}, "NotFound", u"No tracked window has id 1501."_s},
        {"ListWindows", {value(u"Nonesuch"_s)}, "NotFound", u"No running application matches \"Nonesuch\"."_s},
        {"GetWindows", {value(u"Nonesuch"_s)}, "NotFound", u"No running application matches \"Nonesuch\"."_s},
    };
    for (const auto& c : cases) {
        const Answer answer = call(QString::fromLatin1(c.method), c.arguments);
        EXPECT_FALSE(answer.ok) << c.method << " answered " << answer.text.toStdString();
        EXPECT_EQ(answer.errorName, errorName(QString::fromLatin1(c.error))) << c.method << " " << c.message.toStdString();
        EXPECT_EQ(answer.message, c.message) << c.method;
    }

    ASSERT_TRUE(sim.desktop().activateApplication(655));
    settle();
    const Answer active = call(u"GetActiveWindow"_s);
    EXPECT_EQ(active.errorName, errorName(u"NotFound"_s));
    EXPECT_EQ(active.message, u"The frontmost application has no tracked windows."_s);
}

// Once the switcher has shown the windows their images are cached: get window and get windows
// hand them out as PNG, list windows and get active window never do.
TEST_F(WindowQueryScriptsProgramTest, OnlyGetWindowAndGetWindowsCarryPreviewImages) {
    start();
    const Answer before = call(u"GetWindow"_s, {value(u"1201"_s)});
    ASSERT_TRUE(before.ok) << before.message.toStdString();
    EXPECT_FALSE(before.json().toObject().contains(u"previewImageBase64"_s)) << "nothing cached yet";

    ASSERT_TRUE(call(u"ShowSwitcher"_s).ok);
    sim.exec().advance(2s);
    settle();

    const Answer one = call(u"GetWindow"_s, {value(u"1201"_s)});
    ASSERT_TRUE(one.ok) << one.message.toStdString();
    const QString base64 = one.json()[u"previewImageBase64"_s].toString();
    const QImage image = QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG");
    EXPECT_FALSE(image.isNull()) << "a PNG in Base64";
    EXPECT_GT(image.width(), 0);

    const Answer all = call(u"GetWindows"_s, {none()});
    ASSERT_TRUE(all.ok) << all.message.toStdString();
    EXPECT_EQ(withImages(all.json()), ids(all.json()));
    EXPECT_FALSE(withImages(all.json()).isEmpty());

    const Answer list = call(u"ListWindows"_s, {none()});
    ASSERT_TRUE(list.ok) << list.message.toStdString();
    EXPECT_EQ(ids(list.json()), ids(all.json()));
    EXPECT_TRUE(withImages(list.json()).isEmpty());
    const Answer active = call(u"GetActiveWindow"_s);
    ASSERT_TRUE(active.ok) << active.message.toStdString();
    EXPECT_FALSE(active.json().toObject().contains(u"previewImageBase64"_s));
}

}  // namespace
