#include "WindowQueriesFixture.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"
#include "VaroMint_Pro/scripting/ScriptCommandTable.h"
#include "VaroMint_Pro/scripting/ScriptCommands.h"
#include "VaroMint_Pro/scripting/WindowQueryScriptCommands.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QImage>
#include <QJsonArray>

namespace scriptwindows_test {
namespace {

using namespace Qt::StringLiterals;

// What one command answered as a script sees it.
struct Outcome {
    std::optional<QString> text;
    int errorNumber = 0;
    QString errorMessage;
};

Outcome perform(quellarix::Quellarix& library, const QString& method, const QVariant& direct = {}) {
    const varomint::ScriptCommandEntry* entry = varomint::scriptCommandForMethod(method);
    EXPECT_NE(entry, nullptr) << method.toStdString();
    if (!entry) return {};
    varomint::DockProfileManager profiles(varomint::Defaults::standard());
    varomint::ScreenFunctionsState screenMemory;
    const std::unique_ptr<varomint::ScriptCommand> command =
        varomint::makeScriptCommand(*entry, nullptr, profiles, library, screenMemory);
    command->setDirectParameter(direct);
    Outcome outcome;
    outcome.text = command->performDefaultImplementation();
    outcome.errorNumber = command->scriptErrorNumber();
    outcome.errorMessage = command->scriptErrorString();
    return outcome;
}

QList<qint64> idsIn(const QJsonObject& answer) {
    QList<qint64> ids;
    for (const QJsonValue& record : answer[u"windows"_s].toArray()) ids.append(record[u"id"_s].toInteger());
    return ids;
}

bool hasImage(const QJsonObject& record) { return record.contains(u"previewImageBase64"_s); }

class WindowQueryCommandsTest : public WindowQueriesTest {
protected:
    WindowQueryCommandsTest() {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::green);
        changeWindows(kMail, [&](CapturedWindow& w) {
            if (w.id == kInbox) w.cachedPreview = image;
        });
    }
};

const QList<qint64> kAll{kInbox, kStartPage, kShell, kDocumentation, kDraft, kTen, kNine};

// The answers are bare: a list under "windows" or one record, never the envelope.
TEST_F(WindowQueryCommandsTest, ListsAndRecordsAnswerWithoutEnvelopeAndImagesOnlyFromTheGetCommands) {
    const struct {
        const char* method;
        QVariant direct;
        QList<qint64> ids;  // of the list; one id: the record alone
        bool list;
        bool image;  // Inbox's record carries its cached image
    } cases[] = {
        {"ListWindows", {}, kAll, true, false},
        {"ListWindows", QVariant(412), kAll, true, false},  // not text: as if absent
        {"ListWindows", QVariant(u"Mail"_s), {kInbox, kDraft}, true, false},
        {"GetWindows", {}, kAll, true, true},
        {"GetWindows", QVariant(u"  "_s), kAll, true, true},
        {"GetWindows", QVariant(u"com.apple.mail"_s), {kInbox, kDraft}, true, true},
        {"GetWindow", QVariant(u"active"_s), {kInbox}, false, true},
        {"GetWindow", QVariant(u"901"_s), {kInbox}, false, true},
        {"GetActiveWindow", {}, {kInbox}, false, false},
        {"GetActiveWindow", QVariant(u"1201"_s), {kInbox}, false, false},  // takes nothing
    };
    for (const auto& c : cases) {
        const QString label = QString::fromLatin1(c.method) + u' ' + c.direct.toString();
        const Outcome outcome = perform(facade(), QString::fromLatin1(c.method), c.direct);
        ASSERT_TRUE(outcome.text) << label.toStdString() << ": " << outcome.errorMessage.toStdString();
        const QJsonObject answer = parse(*outcome.text);
        EXPECT_FALSE(answer.contains(u"status"_s)) << label.toStdString();
        EXPECT_FALSE(answer.contains(u"command"_s)) << label.toStdString();
        if (c.list) {
            EXPECT_EQ(answer.keys(), QStringList{u"windows"_s}) << label.toStdString();
            EXPECT_EQ(idsIn(answer), c.ids) << label.toStdString();
            for (const QJsonValue& record : answer[u"windows"_s].toArray())
                EXPECT_EQ(hasImage(record.toObject()), c.image && record[u"id"_s].toInteger() == kInbox)
                    << label.toStdString() << " " << record[u"id"_s].toInteger();
        } else {
            EXPECT_EQ(answer[u"id"_s].toInteger(), c.ids.front()) << label.toStdString();
            EXPECT_EQ(hasImage(answer), c.image) << label.toStdString();
        }
    }
}

TEST_F(WindowQueryCommandsTest, FailuresAreScriptErrorsOfTheirCase) {
    const struct {
        const char* method;
        QVariant direct;
        int number;
        QString message;
    } cases[] = {
        {"GetWindow", {}, -1700, u"get window requires a window id or \"active\"."_s},
        {"GetWindow", QVariant(901), -1700, u"get window requires a window id or \"active\"."_s},
        {"GetWindow", QVariant(u""_s), -1700, u"Window specifier cannot be empty."_s},
        {"GetWindow", QVariant(u"front"_s), -1700, u"Window specifier must be a numeric window id or \"active\"."_s},
        {"GetWindow", QVariant(u" 4242 "_s), -1728, u"No tracked window has id 4242."_s},
        {"ListWindows", QVariant(u"Nonesuch"_s), -1728, u"No running application matches \"Nonesuch\"."_s},
        {"GetWindows", QVariant(u"Nonesuch"_s), -1728, u"No running application matches \"Nonesuch\"."_s},
    };
    for (const auto& c : cases) {
        const QString label = QString::fromLatin1(c.method) + u' ' + c.direct.toString();
        const Outcome outcome = perform(facade(), QString::fromLatin1(c.method), c.direct);
        EXPECT_FALSE(outcome.text) << label.toStdString();
        EXPECT_EQ(outcome.errorNumber, c.number) << label.toStdString();
        EXPECT_EQ(outcome.errorMessage, c.message) << label.toStdString();
    }
}

TEST_F(WindowQueryCommandsTest, GetActiveWindowFailsWhenTheFrontmostApplicationHasNoWindow) {
    ASSERT_TRUE(desk().activateApplication(kTextEdit));
    settle();
    const Outcome outcome = perform(facade(), u"GetActiveWindow"_s);
    EXPECT_FALSE(outcome.text);
    EXPECT_EQ(outcome.errorNumber, -1728);
    EXPECT_EQ(outcome.errorMessage, u"The frontmost application has no tracked windows."_s);
}

// The family answers its four entries and leaves every other to the rest.
TEST(WindowQueryScriptCommands, TheFamilyMakesExactlyItsFourCommands) {
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    QStringList made;
    for (const varomint::ScriptCommandEntry& entry : varomint::scriptCommandTable())
        if (const auto command = varomint::makeWindowQueryScriptCommand(entry, nullptr, windowLibrary())) {
            EXPECT_EQ(command->name(), entry.name);
            made.append(entry.name);
        }
    EXPECT_EQ(made, (QStringList{u"list windows"_s, u"get active window"_s, u"get window"_s, u"get windows"_s}));
}

}  // namespace
}  // namespace scriptwindows_test
