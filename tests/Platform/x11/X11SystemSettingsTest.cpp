#include "X11Fixture.h"

#include "Platform/workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

namespace varomint::test {
namespace {

// The desktop's settings application as the session finds it: in a scratch folder that is the
// whole search path, for the desktop the test names.
class X11SystemSettingsTest : public X11Fixture {
protected:
    void SetUp() override {
        for (const char* v : {"PATH", "XDG_CURRENT_DESKTOP"}) saved_.emplace_back(v, saved(v));
        ASSERT_TRUE(bin_.isValid());
        X11Fixture::SetUp();
    }
    void TearDown() override {
        X11Fixture::TearDown();
        for (const auto& [v, value] : saved_) value ? qputenv(v, *value) : qunsetenv(v);
    }
    static std::optional<QByteArray> saved(const char* v) {
        return qEnvironmentVariableIsSet(v) ? std::optional(qgetenv(v)) : std::nullopt;
    }
    // A program of that name that does nothing.
    void install(const QString& name) {
        ASSERT_TRUE(QFile::link(QStringLiteral("/bin/true"), QDir(bin_.path()).filePath(name)));
    }

    QTemporaryDir bin_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

TEST_F(X11SystemSettingsTest, APaneStartsTheDesktopsSettingsOnlyWhereItIsKnownAndInstalled) {
    const QUrl pane(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"));
    install(QStringLiteral("gnome-control-center"));
    qputenv("PATH", bin_.path().toUtf8());
    const struct {
        const char* desktop;
        bool opens;
        const char* logged;  // part of the line that says why not
    } cases[] = {
        {"GNOME", true, nullptr},
        {"KDE", false, "systemsettings is not installed"},
        {"XFCE", false, "XFCE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        qputenv("XDG_CURRENT_DESKTOP", c.desktop);
        const qsizetype before = log.lines().size();
        EXPECT_EQ(areas.workspace->openURL(pane), c.opens);
        const QStringList lines = log.lines().mid(before);
        if (c.logged) {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_TRUE(lines.front().contains(QString::fromLatin1(c.logged))) << qPrintable(lines.front());
        } else {
            EXPECT_TRUE(lines.isEmpty()) << qPrintable(lines.join(u'\n'));
        }
    }
}

}  // namespace
}  // namespace varomint::test
