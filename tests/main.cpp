#include "Platform/core/Platform.h"
#include "Platform/test/TestPlatform.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// No test may read or write the tester's own home: every folder a program finds through the
// environment points into one temporary folder that goes with the test program.
bool isolateHome(const QTemporaryDir& home) {
    if (!home.isValid()) return false;
    const QDir root(home.path());
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto& f : folders) {
        const QString path = root.filePath(QString::fromLatin1(f.folder));
        if (!root.mkpath(path)) return false;
        qputenv(f.variable, QFile::encodeName(path));
    }
    // The runtime folder must be private to its user, as the session's own is.
    return QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A death test's child runs the test program again and ends without unwinding: it keeps the
// home its parent made, which it finds in its environment, and makes none that would stay behind.
bool isDeathTestChild(int argc, char** argv) {
    return std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument).starts_with("--gtest_internal_run_death_test");
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<QTemporaryDir> home;
    if (!isDeathTestChild(argc, argv)) {
        home.emplace(QDir::tempPath() + QStringLiteral("/varomint-test-home-XXXXXX"));
        if (!isolateHome(*home)) {
            std::fputs("tests: cannot create a temporary home folder\n", stderr);
            return EXIT_FAILURE;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    platform::test::installTestPlatform();
    const int result = RUN_ALL_TESTS();
    platform::Platform::install(nullptr);
    return result;
}
