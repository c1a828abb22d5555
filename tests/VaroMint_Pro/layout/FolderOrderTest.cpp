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
    {"settingspages", 95},
    {"dock", 90}, {"folders", 90}, {"filetray", 90}, {"widgets", 90},
    {"nowplaying", 90}, {"weather", 90}, {"calendar", 90}, {"systemwidgets", 90}, {"menubar", 90},
    {"scripting", 90},
    {"switcher", 80},
    {"previews", 70},
    {"panels", 60},
    {"keyboard", 50},
    {"dockmodel", 40},
    {"ui", 30},
    {"settings", 20},
    {"settingsvalues", 15},
    {"core", 10},
};

// The dock's own folders depend one way too: the window holds the view, the view the tiles, the
// tiles their panels, and everything the motion, navigation and hover state below them; the keys
// only the dock reads lie beneath them all.
const std::pair<const char*, int> kDockLevels[] = {
    {"dock/window", 9},
    {"dock/view", 8},
    {"dock/groups", 7},
    {"dock/icons", 6},
    {"dock/interaction", 5},
    {"dock/motion", 4}, {"dock/keyboard", 4},
    {"dock/navigation", 3}, {"dock/hover", 3}, {"dock/appsense", 3}, {"dock/services", 3},
    {"dock/keys", 2},
};

// The level of a file's folder in `levels`: its longest listed prefix.
template <std::size_t N>
std::optional<int> levelIn(const std::pair<const char*, int> (&levels)[N], const QString& path) {
    std::optional<int> level;
    qsizetype matched = -1;
    for (const auto& [folder, rank] : levels) {
        const QString prefix = QString::fromLatin1(folder) + u'/';
        if (path.startsWith(prefix) && prefix.size() > matched) {
            matched = prefix.size();
            level = rank;
        }
    }
    return level;
}

std::optional<int> levelOf(const QString& path) { return levelIn(kLevels, path); }
std::optional<int> dockLevelOf(const QString& path) { return levelIn(kDockLevels, path); }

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
            else if (*target > *own) found.append({path, included});
            else if (path.startsWith(u"dock/") && included.startsWith(u"dock/")) {
                const std::optional<int> ownInDock = dockLevelOf(path);
                const std::optional<int> targetInDock = dockLevelOf(included);
                if (!ownInDock || !targetInDock || *targetInDock > *ownInDock) found.append({path, included});
            }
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
    EXPECT_EQ(levelOf(QStringLiteral("dockmodel/DockItem.h")), 40);
    EXPECT_EQ(levelOf(QStringLiteral("dock/window/DockWindow.h")), 90);
    EXPECT_EQ(levelOf(QStringLiteral("settingspages/Page.h")), 95);
    EXPECT_EQ(levelOf(QStringLiteral("settings/keys/Keys.h")), 20);
    EXPECT_EQ(levelOf(QStringLiteral("settingsvalues/DockStyle.h")), 15);
    EXPECT_EQ(levelOf(QStringLiteral("previews/glance/Glance.h")), 70);
    EXPECT_EQ(levelOf(QStringLiteral("newfolder/Thing.h")), std::nullopt);
    EXPECT_EQ(dockLevelOf(QStringLiteral("dock/motion/magnification/MagnificationLayer.h")), 4);
    EXPECT_EQ(dockLevelOf(QStringLiteral("dock/icons/tooltips/TooltipData.h")), 6);
    EXPECT_EQ(dockLevelOf(QStringLiteral("dock/keys/DockKeys.h")), 2);
    EXPECT_EQ(dockLevelOf(QStringLiteral("dock/Loose.h")), std::nullopt);
}

}  // namespace
