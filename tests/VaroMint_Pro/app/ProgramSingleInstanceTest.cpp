#include "VaroMint_Pro/app/AppDelegate.h"

#include "Platform/bundle/RealBundles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int kPatience = 30000;  // milliseconds a start may take on a busy machine

class ProgramInstances : public ::testing::Test {
protected:
    ProgramInstances() {
        EXPECT_TRUE(home.isValid());
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString identifier = platform::RealBundles().mainBundle().bundleIdentifier().value_or(QString());
        socket = home.filePath(QStringLiteral("varomint-pro/%1.instance").arg(varomint::AppDelegate::baseIdentifier(identifier)));
    }
    ~ProgramInstances() override {
        for (QProcess* p : {&first, &second}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->kill();
            p->waitForFinished();
        }
    }

    void start(QProcess& program) {
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VAROMINT_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(kPatience));
    }
    // True once `program` answers the channel; false when it ended first or took too long.
    bool answers(QProcess& program) {
        const QDeadlineTimer deadline(kPatience);
        while (!deadline.hasExpired()) {
            QLocalSocket probe;
            probe.connectToServer(socket);
            if (probe.waitForConnected(100)) return true;
            if (program.waitForFinished(100)) return false;
        }
        return false;
    }
    int endCleanly(QProcess& program) {
        ::kill(pid_t(program.processId()), SIGTERM);
        if (!program.waitForFinished(kPatience) || program.exitStatus() != QProcess::NormalExit) return -1;
        return program.exitCode();
    }

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString socket;
    QProcess first;
    QProcess second;
};

}  // namespace

TEST_F(ProgramInstances, ASecondStartHandsOverAndEnds) {
    start(first);
    ASSERT_TRUE(answers(first));

    start(second);
    ASSERT_TRUE(second.waitForFinished(kPatience));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    EXPECT_EQ(endCleanly(first), 0);
    EXPECT_FALSE(QFile::exists(socket));  // the channel goes with it
}

TEST_F(ProgramInstances, ASecondStartLeavesTheRunningInstancesDebugLogAlone) {
    const QString path = home.filePath(QStringLiteral("varomint-pro/VaroMintPro-Debug.log"));
    const auto read = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    start(first);
    ASSERT_TRUE(answers(first));
    const QDeadlineTimer written(kPatience);
    while (!read().contains("Session Start") && !written.hasExpired()) QThread::msleep(20);
    const QByteArray running = read();
    ASSERT_TRUE(running.contains("Session Start"));
    const QFileInfo before(path);

    start(second);
    ASSERT_TRUE(second.waitForFinished(kPatience));
    ASSERT_EQ(second.exitCode(), 0) << "it handed over";

    EXPECT_EQ(read(), running);
    EXPECT_EQ(QFileInfo(path).birthTime(), before.birthTime()) << "the same file, not a new one";
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("varomint-pro/VaroMintPro-Debug.previous.log"))));
    EXPECT_EQ(endCleanly(first), 0);
}

TEST_F(ProgramInstances, AChannelLeftByACrashedInstanceDoesNotStopTheNextStart) {
    start(first);
    ASSERT_TRUE(answers(first));
    first.kill();  // no chance to clean up
    ASSERT_TRUE(first.waitForFinished(kPatience));
    ASSERT_TRUE(QFile::exists(socket));

    start(second);
    ASSERT_TRUE(answers(second)) << "the start after a crash ended instead of running";
    EXPECT_EQ(endCleanly(second), 0);
}

TEST_F(ProgramInstances, ANewInstanceReplacesTheRunningOne) {
    start(first);
    ASSERT_TRUE(answers(first));

    second.setProcessEnvironment(env);
    second.start(QStringLiteral(VAROMINT_PROGRAM), {QStringLiteral("--new-instance")});
    ASSERT_TRUE(second.waitForStarted(kPatience));
    ASSERT_TRUE(first.waitForFinished(kPatience));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    ASSERT_TRUE(answers(second));
    EXPECT_EQ(endCleanly(second), 0);
}

TEST_F(ProgramInstances, AnUnreadableSettingsFileOutlivesTheSettingsWindowOpeningAndClosing) {
    const QString bundleIdentifier = platform::RealBundles().mainBundle().bundleIdentifier().value_or(QString());
    const QString folder = home.filePath(QStringLiteral(".config/VaroMintPro"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + u'/' + bundleIdentifier + QStringLiteral(".plist");
    const QByteArray garbage = QByteArray::fromHex("626c6973743030ffee00017f");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    start(first);
    ASSERT_TRUE(answers(first));
    // The second start opens the running instance's settings window; the end closes it.
    start(second);
    ASSERT_TRUE(second.waitForFinished(kPatience));
    ASSERT_EQ(second.exitCode(), 0) << "it handed over";
    EXPECT_EQ(endCleanly(first), 0);

    const QStringList kept = QDir(folder).entryList({QFileInfo(file).fileName() + u'*'}, QDir::Files);
    bool found = false;
    for (const QString& name : kept) {
        QFile f(folder + u'/' + name);
        found |= f.open(QIODevice::ReadOnly) && f.readAll() == garbage;
    }
    EXPECT_TRUE(found) << "the unreadable file is kept as it was: " << kept.join(u' ').toStdString();
}
