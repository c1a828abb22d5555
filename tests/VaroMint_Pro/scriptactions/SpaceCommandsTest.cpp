// The space bodies on the desk of the previews: the main display shows space 1 of 1 and 5, the
// second display space 9; the pointer starts on the main display.

#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"

#include "Platform/sim/SimInput.h"
#include "VaroMint_Pro/scripting/SpaceScriptCommands.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace previews_test;
using namespace Qt::StringLiterals;
using varomint::AutomationCommandError;

class SpaceCommandsTest : public PreviewServiceTest {
protected:
    SpaceCommandsTest() {
        // The window server names displays by their UUID; the desk gives them none.
        QList<platform::sim::DisplayState> displays = sim.desktop().displays();
        displays[0].uuid = QString::fromUtf16(kMainUUID);
        displays[1].uuid = QString::fromUtf16(kSecondUUID);
        sim.desktop().setDisplays(displays);
        windowLibrary.reset();
        startSettled();
    }
    static constexpr auto kMainUUID = u"0F2C4D1E-1111-4A5B-8C6D-000000000001";
    static constexpr auto kSecondUUID = u"0F2C4D1E-2222-4A5B-8C6D-000000000002";
    static QJsonObject json(const varomint::ScriptAnswer& answer) {
        return answer ? QJsonDocument::fromJson(answer->toUtf8()).object() : QJsonObject();
    }
    QList<quint64> spacesOf(quint32 id) { return sim.desktop().window(id).value_or(platform::sim::WindowState{}).spaces; }
};

TEST_F(SpaceCommandsTest, SpaceSpecifiersAreCurrentOrAWholeUnsignedNumber) {
    const QString notASpace = u"Space specifier must be a managed space id or \"current\"."_s;
    struct Case {
        QString text;
        std::optional<quint64> id;
        QString message;  // when refused
    };
    const Case cases[] = {
        {u"current"_s, 1, {}},
        {u" Current "_s, 1, {}},
        {u"CURRENT\n"_s, 1, {}},
        {u"+7"_s, 7, {}},
        {u" 5 "_s, 5, {}},
        {u"0042"_s, 42, {}},
        {u"18446744073709551615"_s, 18446744073709551615ull, {}},
        {u"18446744073709551616"_s, std::nullopt, notASpace},
        {u"99999999999999999999"_s, std::nullopt, notASpace},
        {u"7.0"_s, std::nullopt, notASpace},
        {u"-7"_s, std::nullopt, notASpace},
        {u"+"_s, std::nullopt, notASpace},
        {u"++7"_s, std::nullopt, notASpace},
        {u"7 8"_s, std::nullopt, notASpace},
        {u"seven"_s, std::nullopt, notASpace},
        {u"curr"_s, std::nullopt, notASpace},
        {u"\u0667"_s, std::nullopt, notASpace},  // an Arabic-Indic seven
        {u""_s, std::nullopt, u"Space specifier cannot be empty."_s},
        {u" \t\n"_s, std::nullopt, u"Space specifier cannot be empty."_s},
    };
    for (const Case& c : cases) {
        const auto id = varomint::resolveSpaceSpecifier(windowLibrary(), c.text);
        if (c.id) {
            ASSERT_TRUE(id) << c.text.toStdString() << ": " << id.error().message.toStdString();
            EXPECT_EQ(*id, *c.id) << c.text.toStdString();
        } else {
            ASSERT_FALSE(id) << c.text.toStdString();
            EXPECT_EQ(id.error().kind, AutomationCommandError::Kind::invalidParameter);
            EXPECT_EQ(id.error().message, c.message) << c.text.toStdString();
        }
    }
}

// "current" is the space of the display under the pointer.
TEST_F(SpaceCommandsTest, CurrentFollowsThePointer) {
    sim.input().moveTo(QPointF(2000, 300));
    EXPECT_EQ(varomint::resolveSpaceSpecifier(windowLibrary(), u"current"_s), 9u);
    sim.input().moveTo(QPointF(700, 450));
    EXPECT_EQ(varomint::resolveSpaceSpecifier(windowLibrary(), u"current"_s), 1u);
}

TEST_F(SpaceCommandsTest, AMoveIsDoneBeforeTheAnswer) {
    const varomint::ScriptAnswer answer = varomint::moveWindowToSpaceCommand(windowLibrary(), QString::number(kInbox), u"5"_s, nullptr);
    ASSERT_TRUE(answer) << answer.error().message.toStdString();
    EXPECT_EQ(spacesOf(kInbox), QList<quint64>{5});
    const QJsonObject object = json(answer);
    EXPECT_EQ(object.value(u"command"_s), u"move window"_s);
    EXPECT_EQ(object.value(u"targetSpace"_s), 5);
    const QJsonObject record = object.value(u"window"_s).toObject();
    EXPECT_EQ(record.value(u"desktopSpace"_s), 1) << "as tracked before the move";
    EXPECT_EQ(record.value(u"spaces"_s), QJsonArray{5}) << "as the window server has it now";

    const varomint::ScriptAnswer back =
        varomint::moveWindowToCurrentSpaceCommand(windowLibrary(), QString::number(kDocumentation), nullptr);
    ASSERT_TRUE(back) << back.error().message.toStdString();
    EXPECT_EQ(json(back).value(u"command"_s), u"move window to current space"_s);
    EXPECT_EQ(json(back).value(u"targetSpace"_s), 1);
    EXPECT_EQ(spacesOf(kDocumentation), QList<quint64>{1});

    const varomint::ScriptAnswer again = varomint::moveWindowToSpaceCommand(windowLibrary(), QString::number(kShell), u"9"_s, nullptr);
    ASSERT_TRUE(again) << "a window on the space already stays and succeeds";
    EXPECT_EQ(spacesOf(kShell), QList<quint64>{9});
}

TEST_F(SpaceCommandsTest, RefusedMovesLeaveTheWindowWhereItWas) {
    struct Case {
        const char* label;
        QString specifier;
        QString space;
        AutomationCommandError::Kind kind;
        QString message;
    };
    using Kind = AutomationCommandError::Kind;
    const QString inbox = QString::number(kInbox);
    const Case cases[] = {
        {"a bad window before a bad space", u"nine"_s, u"7.0"_s, Kind::invalidParameter,
         u"Window specifier must be a numeric window id or \"active\"."_s},
        {"no such window", u"31337"_s, u"5"_s, Kind::notFound, u"No tracked window has id 31337."_s},
        {"no such space", inbox, u"77"_s, Kind::commandFailed, u"Managed Desktop space 77 does not exist"_s},
        {"the largest id", inbox, u"18446744073709551615"_s, Kind::commandFailed,
         u"Managed Desktop space 18446744073709551615 does not exist"_s},
        {"a fraction", inbox, u"5.0"_s, Kind::invalidParameter,
         u"Space specifier must be a managed space id or \"current\"."_s},
        {"empty", inbox, u"  "_s, Kind::invalidParameter, u"Space specifier cannot be empty."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const varomint::ScriptAnswer answer = varomint::moveWindowToSpaceCommand(windowLibrary(), c.specifier, c.space, nullptr);
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error().kind, c.kind);
        EXPECT_EQ(answer.error().message, c.message);
        EXPECT_EQ(spacesOf(kInbox), QList<quint64>{1});
    }
}

TEST_F(SpaceCommandsTest, ListSpacesGivesEveryDisplayWithItsSpacesInOrder) {
    sim.input().moveTo(QPointF(2000, 300));
    const varomint::ScriptAnswer answer = varomint::listSpacesCommand(windowLibrary());
    ASSERT_TRUE(answer) << answer.error().message.toStdString();
    EXPECT_TRUE(answer->startsWith(u"{\"currentSpace\":9,\"displays\":[{\"currentSpace\":1,\"displayIdentifier\":\""_s +
                                   QString::fromUtf16(kMainUUID) + u"\",\"spaces\":[{\"id\":1,\"isCurrent\":true,\"type\":0,\"uuid\":\""_s))
        << answer->toStdString();
    EXPECT_FALSE(answer->contains(u"status"_s));
    const QJsonArray displays = json(answer).value(u"displays"_s).toArray();
    ASSERT_EQ(displays.size(), 2);
    const QJsonArray main = displays.at(0).toObject().value(u"spaces"_s).toArray();
    ASSERT_EQ(main.size(), 2);
    EXPECT_EQ(main.at(0).toObject().value(u"id"_s), 1);
    EXPECT_EQ(main.at(0).toObject().value(u"isCurrent"_s), true);
    EXPECT_EQ(main.at(1).toObject().value(u"id"_s), 5);
    EXPECT_EQ(main.at(1).toObject().value(u"isCurrent"_s), false);
    EXPECT_EQ(main.at(1).toObject().value(u"type"_s), 0);
    EXPECT_TRUE(main.at(1).toObject().value(u"uuid"_s).isString());
    EXPECT_EQ(main.at(1).toObject().keys(), (QStringList{u"id"_s, u"isCurrent"_s, u"type"_s, u"uuid"_s}));
    EXPECT_EQ(displays.at(1).toObject().value(u"currentSpace"_s), 9);
    EXPECT_EQ(displays.at(1).toObject().value(u"displayIdentifier"_s), QString::fromUtf16(kSecondUUID));
}

TEST_F(SpaceCommandsTest, WithoutDisplaysTheSpaceCommandsFail) {
    sim.desktop().setSpaces({});
    sim.desktop().setDisplays({});
    const QString unavailable = u"The current managed Desktop space could not be resolved"_s;
    const auto list = varomint::listSpacesCommand(windowLibrary());
    ASSERT_FALSE(list);
    EXPECT_EQ(list.error().scriptErrorNumber(), -10000);
    const auto current = varomint::resolveSpaceSpecifier(windowLibrary(), u"current"_s);
    ASSERT_FALSE(current);
    EXPECT_EQ(current.error().message, unavailable);
    EXPECT_EQ(current.error().scriptErrorNumber(), -10000);
}

}  // namespace
