#include "VaroMint_Pro/app/CommandLine.h"

#include "Platform/bundle/RealBundles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using varomint::CommandLine;

namespace {

struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

Finished runProgram(const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VAROMINT_PROGRAM), arguments);
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

}  // namespace

TEST(CommandLine, HelpVersionAndMistakesFollowTheUsualConventions) {
    struct Case {
        QStringList arguments;
        bool run;
        int exitCode;
        bool toStandardError;
        const char* outputContains;
    };
    const Case cases[] = {
        {{"VaroMintPro"}, true, 0, false, ""},
        {{"VaroMintPro", "--help"}, false, 0, false, "--version"},
        {{"VaroMintPro", "-h"}, false, 0, false, "--help"},
        {{"VaroMintPro", "--version"}, false, 0, false, "VaroMintPro 1.2.3 (45)"},
        {{"VaroMintPro", "--bogus"}, false, 2, true, "bogus"},
        {{"VaroMintPro", "stray"}, false, 2, true, "stray"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine::Outcome outcome = CommandLine::parse(c.arguments, QStringLiteral("1.2.3 (45)"));
        EXPECT_EQ(outcome.run, c.run);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.toStandardError, c.toStandardError);
        EXPECT_TRUE(outcome.output.contains(QString::fromLatin1(c.outputContains)));
        if (c.toStandardError) {
            EXPECT_EQ(outcome.output.count(u'\n'), 1);  // one line
            EXPECT_TRUE(outcome.output.endsWith(u'\n'));
        }
    }
}

TEST(Program, AnswersItsCommandLineAndKeepsQtsOptions) {
    const Finished help = runProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << help.out.toStdString();

    const platform::Bundle bundle = platform::RealBundles().mainBundle();
    const QString version = bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleShortVersionString")).toString().value_or(QString());
    const Finished shown = runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_TRUE(shown.out.startsWith(QStringLiteral("VaroMintPro ") + version)) << shown.out.toStdString();

    const Finished bogus = runProgram({QStringLiteral("--bogus")});
    EXPECT_EQ(bogus.exitCode, 2);
    EXPECT_TRUE(bogus.out.isEmpty());
    EXPECT_EQ(bogus.err.count(u'\n'), 1) << bogus.err.toStdString();
    EXPECT_TRUE(bogus.err.contains(QStringLiteral("bogus")));
}

TEST(Program, SaysAtStartUpThatItsSettingsFileCannotBeReadAndKeepsIt) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString bundleIdentifier = platform::RealBundles().mainBundle().bundleIdentifier().value_or(QString());
    ASSERT_FALSE(bundleIdentifier.isEmpty());
    const QString folder = config.filePath(QStringLiteral("VaroMintPro"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + u'/' + bundleIdentifier + QStringLiteral(".plist");
    const QByteArray garbage = QByteArray::fromHex("626c6973743030ffee00017f");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(VAROMINT_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(30000));
    QByteArray err;
    while (!err.contains('\n') && program.waitForReadyRead(30000)) err += program.readAllStandardError();
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(30000));
    err += program.readAllStandardError();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const QString notice = QString::fromLocal8Bit(err).section(u'\n', 0, 0);
    EXPECT_TRUE(notice.contains(file)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(file + QStringLiteral(".corrupt"))) << notice.toStdString();
    // Kept, either where it was or where the notice said it goes.
    QFile kept(QFile::exists(file + QStringLiteral(".corrupt")) ? file + QStringLiteral(".corrupt") : file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
}
