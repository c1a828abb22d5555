#include "X11Fixture.h"

#include "Platform/ax/AX.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <optional>

namespace varomint::test {
namespace {

using platform::RunningApplicationRef;

// The desktop entries of the fixture folder and no others, and the user's choice of file
// manager in a scratch configuration folder, as the session reads them when it starts.
class X11ApplicationsTest : public X11Fixture {
protected:
    void SetUp() override {
        for (const char* v : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP"})
            saved_[v] = qEnvironmentVariableIsSet(v) ? std::optional(qgetenv(v)) : std::nullopt;
        ASSERT_TRUE(home_.isValid());
        QDir().mkpath(home_.filePath("config"));
        QFile list(home_.filePath("config/mimeapps.list"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("[Default Applications]\ninode/directory=org.example.Files.desktop\n");
        list.close();
        qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
        qputenv("XDG_DATA_DIRS", QByteArray(VAROMINT_FIXTURES_DIR "/linux-applications/data"));
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        qputenv("XDG_CONFIG_DIRS", home_.filePath("none").toUtf8());
        qunsetenv("XDG_CURRENT_DESKTOP");
        X11Fixture::SetUp();
    }
    void TearDown() override {
        X11Fixture::TearDown();
        for (const auto& [v, value] : saved_) value ? qputenv(v, *value) : qunsetenv(v);
    }

    platform::Workspace& workspace() { return *areas.workspace; }

    QTemporaryDir home_;
    std::map<const char*, std::optional<QByteArray>> saved_;
};

// Each xterm is a process of its own; together they are one application with all their windows,
// known by the first, which lasts until the last of them ends.
TEST_F(X11ApplicationsTest, XtermsAreOneApplicationWithEveryWindow) {
    std::vector<ChildProcess*> terms;
    std::vector<xcb_window_t> windows;
    for (int i = 0; i < 3; ++i) {
        terms.push_back(x.startXterm(QStringLiteral("Term %1").arg(i), {100 + 60 * i, 100, 300, 200}));
        const auto window = windowOf(terms.back());
        ASSERT_TRUE(window) << "xterm is installed";
        windows.push_back(window->id);
    }
    const qint32 first = qint32(terms[0]->processId());
    for (const xcb_window_t w : windows) EXPECT_EQ(clients().window(w)->application, first);
    ASSERT_TRUE(pumpUntil([&] { return workspace().runningApplication(first) != nullptr; }));
    const RunningApplicationRef app = workspace().runningApplication(first);
    EXPECT_EQ(app->bundleIdentifier(), "xterm");
    EXPECT_EQ(app->localizedName(), "XTerm");
    qsizetype xterms = 0;
    for (const RunningApplicationRef& a : workspace().runningApplications()) xterms += a->bundleIdentifier() == "xterm";
    EXPECT_EQ(xterms, 1);
    EXPECT_FALSE(workspace().runningApplication(qint32(terms[1]->processId())));

    const auto axWindows = [&] {
        const auto value = areas.ax->copyAttributeValue(areas.ax->createApplication(first), "AXWindows");
        return value ? value->toElements().value_or(QList<platform::AXElement>{}).size() : -1;
    };
    EXPECT_EQ(axWindows(), 3);
    qsizetype owned = 0;
    for (const platform::Value& entry : areas.windowServer->copyWindowInfo(0, 0).list())
        owned += entry["kCGWindowOwnerPID"].toInteger() == first;
    EXPECT_EQ(owned, 3);

    // The first going leaves the others to the application, under the same name.
    terms[0]->kill();
    ASSERT_TRUE(waitFor([&] { return !clients().window(windows[0]); }, 10s));
    EXPECT_EQ(axWindows(), 2);
    EXPECT_FALSE(app->isTerminated());
    EXPECT_EQ(workspace().runningApplication(first), app);

    // Quitting asks every window to close; the application ends with its last process.
    EXPECT_TRUE(app->terminate());
    const auto left = [&] {
        QStringList what;
        for (ChildProcess* term : terms)
            if (term->isRunning()) what << QStringLiteral("xterm %1 runs").arg(term->processId());
        for (const xcb_window_t w : windows)
            if (const auto window = clients().window(w)) what << QStringLiteral("window of %1 stays").arg(window->pid);
        return what.join(u", ").toStdString();
    };
    EXPECT_TRUE(pumpUntil([&] { return app->isTerminated() && !workspace().runningApplication(first); }, 10s))
        << "terminated: " << app->isTerminated() << "; " << left();
}

// The default application of folders is the user's file manager.
TEST_F(X11ApplicationsTest, TheFileManagerIsTheDefaultApplicationOfFolders) {
    EXPECT_EQ(workspace().fileManagerBundleIdentifier(), "org.example.Files");
    QFile::remove(home_.filePath("config/mimeapps.list"));
    // Then the first installed application the entries say opens folders.
    EXPECT_EQ(workspace().fileManagerBundleIdentifier(), "org.example.Folders");
}

}  // namespace
}  // namespace varomint::test
