#include "VaroMint_Pro/scripting/ScriptCommand.h"
#include "VaroMint_Pro/scripting/ScriptCommandRunner.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace Qt::StringLiterals;
using varomint::AutomationCommandError;
using varomint::ScriptAnswer;

class BareCommand final : public varomint::ScriptCommand {
public:
    BareCommand() : ScriptCommand(u"set window frame"_s) {}
    std::optional<QString> performDefaultImplementation() override { return std::nullopt; }
};

TEST(ScriptCommandRunner, DirectParameterIsTextOnly) {
    const std::pair<QVariant, std::optional<QString>> cases[] = {
        {QVariant(u" active "_s), u" active "_s},  // not trimmed
        {QVariant(QString()), QString()},          // empty text passes; the body judges it
        {QVariant(), std::nullopt},
        {QVariant(3), std::nullopt},
        {QVariant(QVariantList{u"a"_s}), std::nullopt},
        {QVariant(true), std::nullopt},
    };
    for (const auto& [value, expected] : cases) {
        BareCommand command;
        command.setDirectParameter(value);
        EXPECT_EQ(varomint::directParameterText(command), expected) << value.typeName();
    }
}

TEST(ScriptCommandRunner, NamedArgumentsExactFirstThenLooseNumbersAsDecimalText) {
    const QStringList keys{u"toSpace"_s, u"to space"_s, u"space"_s, u"to"_s};
    const std::pair<QVariantMap, std::optional<QString>> cases[] = {
        {{{u"to"_s, u"last"_s}, {u"space"_s, u"first"_s}}, u"first"_s},  // the list's order decides
        {{{u"TOSPACE"_s, u"2"_s}}, u"2"_s},
        {{{u"tóSpàce"_s, u"4"_s}}, u"4"_s},
        {{{u"toSpace"_s, 3}}, u"3"_s},
        {{{u"to"_s, 2.5}}, u"2.5"_s},
        {{{u"destination"_s, u"x"_s}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [arguments, expected] : cases) {
        BareCommand command;
        command.setEvaluatedArguments(arguments);
        EXPECT_EQ(varomint::namedArgumentText(command, keys), expected) << arguments.keys().join(u',').toStdString();
    }
    BareCommand none;
    EXPECT_EQ(varomint::namedArgumentText(none, keys), std::nullopt);
}

TEST(ScriptCommandRunner, FailuresBecomeScriptErrorsWithTheirNumbers) {
    const std::pair<AutomationCommandError, int> cases[] = {
        {AutomationCommandError::invalidParameter(u"bad"_s), -1700},
        {AutomationCommandError::notFound(u"gone"_s), -1728},
        {AutomationCommandError::ambiguous(u"two"_s), -10000},
        {AutomationCommandError::commandFailed(u"broke"_s), -10000},
        {AutomationCommandError::notInitialized(), -10000},
    };
    for (const auto& [error, number] : cases) {
        BareCommand command;
        EXPECT_EQ(varomint::runScriptCommand(command, [&] { return ScriptAnswer(std::unexpected(error)); }), std::nullopt);
        EXPECT_EQ(command.scriptErrorNumber(), number);
        EXPECT_EQ(command.scriptErrorString(), error.message);
    }
    EXPECT_EQ(AutomationCommandError::notInitialized().message, u"VaroMint Pro is not initialized yet."_s);
    BareCommand ok;
    EXPECT_EQ(varomint::runScriptCommand(ok, [] { return ScriptAnswer(u"{}"_s); }), u"{}"_s);
    EXPECT_EQ(ok.scriptErrorNumber(), 0);
}

TEST(ScriptCommandRunner, BodyRunsOnTheMainThreadWhileTheCallerWaits) {
    BareCommand command;
    std::optional<QString> answer;
    std::atomic<bool> done = false;
    bool onMain = false;
    std::thread caller([&] {
        answer = varomint::runScriptCommand(command, [&] {
            onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
            return ScriptAnswer(u"done"_s);
        });
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    caller.join();
    EXPECT_TRUE(onMain);
    EXPECT_EQ(answer, u"done"_s);
}

TEST(ScriptCommandRunner, WindowCommandsRequireTheSpecifierFirst) {
    BareCommand command;
    bool called = false;
    const auto handler = [&](const QString& specifier) {
        called = true;
        return ScriptAnswer(specifier);
    };
    const ScriptAnswer missing = varomint::runWindowCommand(command, u"center window"_s, handler);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, AutomationCommandError::Kind::invalidParameter);
    EXPECT_EQ(missing.error().message, u"center window requires a window id or \"active\"."_s);
    EXPECT_FALSE(called);
    command.setDirectParameter(u"active"_s);
    EXPECT_EQ(varomint::runWindowCommand(command, u"center window"_s, handler).value(), u"active"_s);
}

}  // namespace
