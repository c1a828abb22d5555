// Programs started detached, with arguments and a folder whose bytes are not UTF-8.

#include "Platform/files/NativePath.h"
#include "Platform/process/DetachedProcess.h"

#include <QByteArray>
#include <QFile>
#include "support/NativeTemporaryDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::pathFromNative;
using platform::startDetachedProcess;

const QString kShell = QStringLiteral("/bin/sh");

// A pipe whose write end the started program inherits as the file "/dev/fd/N": what it writes
// there is read once every copy of that end is closed, so once the program has ended.
class ProgramOutput {
public:
    ProgramOutput() {
        if (::pipe2(fds_, O_CLOEXEC) != 0) return;
        // Only the write end reaches the program.
        ::fcntl(fds_[1], F_SETFD, 0);
    }
    ~ProgramOutput() {
        closeWriteEnd();
        if (fds_[0] >= 0) ::close(fds_[0]);
    }
    ProgramOutput(const ProgramOutput&) = delete;
    ProgramOutput& operator=(const ProgramOutput&) = delete;

    QString file() const { return QStringLiteral("/dev/fd/%1").arg(fds_[1]); }
    // Everything the program wrote, once it has ended; empty when none started.
    QByteArray readAll() {
        closeWriteEnd();
        QByteArray all;
        char buffer[4096];
        for (ssize_t got; (got = ::read(fds_[0], buffer, sizeof buffer)) != 0;) {
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) break;
            all.append(buffer, got);
        }
        return all;
    }

private:
    void closeWriteEnd() {
        if (fds_[1] >= 0) ::close(fds_[1]);
        fds_[1] = -1;
    }
    int fds_[2] = {-1, -1};
};

// Each argument reaches the program as its own bytes, one argument each, none read by a shell.
TEST(DetachedProcess, EachArgumentReachesTheProgramAsItsOwnBytes) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"plain", "/home/user/Report.pdf"},
        {"not UTF-8", "/home/user/a\xff"},
        {"not UTF-8 beside UTF-8", "/home/caf\xe9/\xc3\xa9t\xc3\xa9 \xed\xa0\x80"},
        {"UTF-8 that reads the same", "/home/user/a\xef\xbf\xbd"},
        {"shell syntax", "$(touch x); rm -rf ~ `id` \"'"},
        {"an option", "--help"},
        {"empty", ""},
        {"spaces and a newline", " two words \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramOutput output;
        ASSERT_TRUE(startDetachedProcess(kShell,
                                         {QStringLiteral("-c"), QStringLiteral("printf '%s\\0' \"$@\" > \"$0\""),
                                          output.file(), pathFromNative(c.bytes), QStringLiteral("last")},
                                         QStringLiteral("/")));
        EXPECT_EQ(output.readAll(), c.bytes + '\0' + "last" + '\0');
    }
}

// The program starts in the folder given, by its bytes, and is no child of the starter.
TEST(DetachedProcess, TheProgramRunsInItsFolderAndIsNoChildOfTheStarter) {
    varomint::test::NativeTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QByteArray folder = QFile::encodeName(scratch.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ProgramOutput output;
    ASSERT_TRUE(startDetachedProcess(kShell, {QStringLiteral("-c"), QStringLiteral("{ echo \"$PPID\"; pwd -P; } > \"$0\""), output.file()},
                                     pathFromNative(folder)));
    const QList<QByteArray> lines = output.readAll().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_NE(lines[0].toLongLong(), qint64(::getpid()));
    EXPECT_EQ(lines[1], folder);
}

// A start that cannot happen says so, and runs nothing.
TEST(DetachedProcess, AStartThatCannotHappenIsRefused) {
    varomint::test::NativeTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QFile notExecutable(scratch.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.close();
    const struct {
        const char* what;
        QString program;
        QString argument;
        QString folder;
    } cases[] = {
        {"no such program", scratch.filePath(QStringLiteral("missing")), QString(), QStringLiteral("/")},
        {"not executable", notExecutable.fileName(), QString(), QStringLiteral("/")},
        {"a relative program", QStringLiteral("sh"), QString(), QStringLiteral("/")},
        {"no such folder", kShell, QString(), scratch.filePath(QStringLiteral("missing"))},
        {"a NUL in an argument", kShell, QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramOutput output;
        QStringList arguments{QStringLiteral("-c"), QStringLiteral("echo started > \"$0\""), output.file()};
        if (!c.argument.isNull()) arguments.append(c.argument);
        EXPECT_FALSE(startDetachedProcess(c.program, arguments, c.folder));
        EXPECT_EQ(output.readAll(), QByteArray());
    }
}

}  // namespace
