// The application's folders depend one way: a file includes only its own folder's level and the
// levels below it, so a change shows at a glance what it may touch.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <utility>

namespace {

// Higher levels may include lower ones. Folders of one level stand beside each other.
const std::pair<const char*, int> kLevels[] = {
    {"app", 100},
    {"dock", 90}, {"folders", 90}, {"filetray", 90}, {"widgets", 90}, {"menubar", 90}, {"scripting", 90},
    {"settings/pages", 90},
    {"switcher", 80},
    {"previews", 70},
    {"panels", 60},
    {"keyboard", 50},
    {"dock/model", 40},
    {"ui", 30},
    {"settings", 20},
    {"core", 10},
};

// The settings key tables may name the value types that features own (never the shell's).
bool isKeyTable(const QString& path) {
    return path.startsWith(u"settings/keys/") || path.startsWith(u"settings/DockSettings.") ||
           path.startsWith(u"settings/WidgetStackSettings.");
}

// The level of a file's folder: its longest listed prefix.
std::optional<int> levelOf(const QString& path) {
    std::optional<int> level;
    qsizetype matched = -1;
    for (const auto& [folder, rank] : kLevels) {
        const QString prefix = QString::fromLatin1(folder) + u'/';
        if (path.startsWith(prefix) && prefix.size() > matched) {
            matched = prefix.size();
            level = rank;
        }
    }
    return level;
}

QString applicationRoot() { return QDir(QStringLiteral(VAROMINT_FIXTURES_DIR "/../../VaroMint_Pro")).canonicalPath(); }

struct Violation {
    QString file;
    QString included;
};

QList<Violation> violations() {
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s+"VaroMint_Pro/([^"]+)\")"),
                                            QRegularExpression::MultilineOption);
    const QDir root(applicationRoot());
    QList<Violation> found;
    QDirIterator files(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = root.relativeFilePath(files.next());
        QFile file(root.filePath(path));
        if (!file.open(QIODevice::ReadOnly)) {
            found.append({path, QStringLiteral("(unreadable)")});
            continue;
        }
        const std::optional<int> own = levelOf(path);
        auto matches = include.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            const QString included = matches.next().captured(1);
            const std::optional<int> target = levelOf(included);
            if (!own || !target) {
                found.append({path, included});  // a folder without a level
                continue;
            }
            if (*target == 100 && *own != 100) found.append({path, included});
            else if (*target > *own && !isKeyTable(path)) found.append({path, included});
        }
    }
    return found;
}

TEST(FolderOrderTest, EveryIncludeGoesToItsOwnLevelOrBelow) {
    ASSERT_TRUE(QDir(applicationRoot()).exists(QStringLiteral("app"))) << applicationRoot().toStdString();
    QStringList lines;
    for (const Violation& v : violations()) lines.append(v.file + QStringLiteral(" includes ") + v.included);
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
}

TEST(FolderOrderTest, LevelsFollowTheLongestFolder) {
    EXPECT_EQ(levelOf(QStringLiteral("dock/model/DockItem.h")), 40);
    EXPECT_EQ(levelOf(QStringLiteral("dock/window/DockWindow.h")), 90);
    EXPECT_EQ(levelOf(QStringLiteral("settings/pages/Page.h")), 90);
    EXPECT_EQ(levelOf(QStringLiteral("settings/keys/Keys.h")), 20);
    EXPECT_EQ(levelOf(QStringLiteral("previews/glance/Glance.h")), 70);
    EXPECT_EQ(levelOf(QStringLiteral("newfolder/Thing.h")), std::nullopt);
}

}  // namespace
