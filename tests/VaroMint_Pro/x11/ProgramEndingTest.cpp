#include "fixtures/x11/ChildProcess.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

using varomint::test::ChildProcess;
using namespace std::chrono_literals;

namespace {

// A shell that runs `script` once it has set its traps, telling so by a file.
class Shell {
public:
    explicit Shell(const QString& script) {
        const QString ready = dir_.filePath(QStringLiteral("ready"));
        program = ChildProcess::startProgram(QStringLiteral("/bin/sh"),
                                             {QStringLiteral("-c"), script.arg(ready)}, {});
        for (int i = 0; i < 500 && program && program->isRunning() && !QFileInfo::exists(ready); ++i)
            std::this_thread::sleep_for(10ms);
    }
    QTemporaryDir dir_;
    std::unique_ptr<ChildProcess> program;
};

const QString kLoop = QStringLiteral("; : > '%1'; while :; do sleep 0.05; done");

// A program under test that crashes, ends badly or has to be killed fails the test that ran it.
TEST(ProgramEndingTest, AnUnexpectedEndingFailsTheTest) {
    struct Case {
        const char* name;
        QString script;
    };
    const Case cases[] = {
        {"a signal", QStringLiteral(": > '%1'; kill -SEGV $$")},
        {"a non-zero status", QStringLiteral(": > '%1'; exit 3")},
        {"SIGTERM answered by a crash", QStringLiteral("trap 'kill -ABRT $$' TERM") + kLoop},
        {"SIGTERM ignored", QStringLiteral("trap '' TERM") + kLoop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NONFATAL_FAILURE({ Shell shell(c.script); }, "the program");
    }
}

TEST(ProgramEndingTest, ExpectedEndingsPass) {
    { Shell cleanOnTerm(QStringLiteral("trap 'exit 0' TERM") + kLoop); }
    {
        Shell readStatus(QStringLiteral(": > '%1'; exit 2"));
        ASSERT_NE(readStatus.program, nullptr);
        EXPECT_EQ(readStatus.program->waitForExit(5s), 2);
    }
    {
        Shell killedOnPurpose(QStringLiteral("true") + kLoop);
        ASSERT_NE(killedOnPurpose.program, nullptr);
        killedOnPurpose.program->kill();
    }
}

}  // namespace
