#include "PreviewServiceFixture.h"

#include "Platform/files/FileSystem.h"
#include "VaroMint_Pro/previews/BrowserProfileBadges.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace previews_test {
namespace {

using varomint::BrowserProfileBadges;

class BrowserProfileBadgesTest : public PreviewServiceTest {
protected:
    BrowserProfileBadgesTest() : badges(sim.platform()) {}

    // Linux browsers keep "Local State" in the configuration folder ($XDG_CONFIG_HOME/google-chrome).
    QString support() { return sim.platform().locations().configuration(); }
    // A data directory at `relative` under the configuration folder, with the fixture "Local State"
    // (or `state`) and a picture of `size` pixels in each folder named.
    QString dataDirectory(const QString& relative, const QStringList& pictures, const QByteArray& state = {}) {
        const QString dir = support() + QLatin1Char('/') + relative;
        EXPECT_TRUE(QDir().mkpath(dir));
        QFile file(dir + QStringLiteral("/Local State"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        if (state.isEmpty()) {
            QFile fixture(QStringLiteral(VAROMINT_FIXTURES_DIR "/previews/chrome/Local State"));
            EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
            file.write(fixture.readAll());
        } else {
            file.write(state);
        }
        int side = 10;
        for (const QString& folder : pictures) {
            EXPECT_TRUE(QDir().mkpath(dir + QLatin1Char('/') + folder));
            QImage picture(side, side, QImage::Format_ARGB32);
            picture.fill(Qt::red);
            EXPECT_TRUE(picture.save(dir + QLatin1Char('/') + folder + QStringLiteral("/Google Profile Picture.png")));
            ++side;
        }
        return dir;
    }
    void useDataPath(const QString& path) { set(K::chromiumDataPath(), path); }

    BrowserProfileBadges badges;
};

TEST(BrowserProfileNames, CandidatesFromADescription) {
    const struct {
        const char* description;
        QStringList parts;
    } cases[] = {
        {"Anna (Work)", {"Anna", "Work"}},
        {"Hi, Anna Berg", {"Anna Berg"}},
        {"Hi, Anna (Work)", {"Hi, Anna", "Work", "Anna (Work)"}},
        {"Closing) before (opening", {}},
        {"\tAnna\t ( Work )", {"Anna", "Work"}},
        {"()", {}},
        {"Plain", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrowserProfileBadges::parseProfileNameCandidates(QString::fromUtf8(c.description)), c.parts)
            << c.description;
}

TEST(BrowserProfileNames, OnlySinglePathComponentsNameProfileFolders) {
    for (const char* bad : {"", ".", "..", "../escape", "a/b", "a\\b", "/etc"})
        EXPECT_FALSE(BrowserProfileBadges::isSafeProfileFolderName(QString::fromUtf8(bad))) << bad;
    for (const char* good : {"Default", "Profile 2", "..hidden", "a..b"})
        EXPECT_TRUE(BrowserProfileBadges::isSafeProfileFolderName(QString::fromUtf8(good))) << good;
}

TEST_F(BrowserProfileBadgesTest, PicturesByEveryNameExactlyOrByAPart) {
    useDataPath(dataDirectory(QStringLiteral("Google/Chrome"), {QStringLiteral("Default"), QStringLiteral("Profile 2")}));
    const QHash<QString, QImage> icons = badges.loadProfileIcons();
    EXPECT_EQ(QSet<QString>(icons.keyBegin(), icons.keyEnd()),
              (QSet<QString>{"Work", "Person 1", "Anna", "Anna Berg", "Family"}));
    EXPECT_EQ(icons.value(QStringLiteral("Work")).width(), 10);
    EXPECT_EQ(icons.value(QStringLiteral("Family")).width(), 11);

    EXPECT_EQ(badges.profileIcon(QStringLiteral("Family")).value_or(QImage()).width(), 11);
    EXPECT_EQ(badges.profileIcon(QStringLiteral("Hi, Anna Berg")).value_or(QImage()).width(), 10);
    EXPECT_EQ(badges.profileIcon(QStringLiteral("Someone (Family)")).value_or(QImage()).width(), 11);
    EXPECT_FALSE(badges.profileIcon(QStringLiteral("No Picture")).has_value());

    // No profile or account name reaches the debug log.
    for (const QString& line : logLines(QStringLiteral("ChromiumProfile")))
        for (const char* name : {"Anna", "Berg", "Work", "Family", "Person 1", "Someone"})
            EXPECT_FALSE(line.contains(QString::fromUtf8(name))) << line.toStdString();
    EXPECT_EQ(logLines(QStringLiteral("ChromiumProfile - [Profile 3] picture MISSING")).size(), 1);
}

TEST_F(BrowserProfileBadgesTest, FolderKeysThatLeaveTheDataDirectoryAreRefused) {
    const QString dir = dataDirectory(QStringLiteral("Google/Chrome"), {QStringLiteral("Default")});
    // Pictures where the hostile keys point: outside the data directory, nested, the parent.
    for (const QString& target : {support() + QStringLiteral("/Google/escape"), dir + QStringLiteral("/a/b"),
                                  support() + QStringLiteral("/Google")}) {
        QDir().mkpath(target);
        QImage(5, 5, QImage::Format_ARGB32).save(target + QStringLiteral("/Google Profile Picture.png"));
    }
    useDataPath(dir);
    const QHash<QString, QImage> icons = badges.loadProfileIcons();
    EXPECT_FALSE(icons.contains(QStringLiteral("Escape")));
    EXPECT_FALSE(icons.contains(QStringLiteral("Nested")));
    EXPECT_FALSE(icons.contains(QStringLiteral("Parent")));
    EXPECT_TRUE(icons.contains(QStringLiteral("Work")));
}

TEST_F(BrowserProfileBadgesTest, MalformedOrHugeStateFilesGiveNoPictures) {
    const QByteArray bad[] = {"{not json", "[]", "{\"profile\": []}", "{\"profile\": {\"info_cache\": 3}}"};
    int n = 0;
    for (const QByteArray& state : bad) {
        SCOPED_TRACE(state.constData());
        const QString dir = dataDirectory(QStringLiteral("Bad/%1").arg(n++), {QStringLiteral("Default")}, state);
        EXPECT_FALSE(badges.validatedDataDirectory(dir + QStringLiteral("/Local State")).has_value());
    }
    // 100 MB of state file is not read.
    const QString huge = dataDirectory(QStringLiteral("Huge"), {QStringLiteral("Default")});
    QFile file(huge + QStringLiteral("/Local State"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(100LL * 1024 * 1024));
    file.close();
    EXPECT_FALSE(badges.validatedDataDirectory(huge + QStringLiteral("/Local State")).has_value());
    useDataPath(huge);
    EXPECT_TRUE(badges.loadProfileIcons().isEmpty());
}

TEST_F(BrowserProfileBadgesTest, IconsAreReloadedOnlyAfterTenSeconds) {
    const QString dir = dataDirectory(QStringLiteral("Google/Chrome"), {QStringLiteral("Default")});
    useDataPath(dir);
    EXPECT_TRUE(badges.loadProfileIcons().contains(QStringLiteral("Work")));
    QFile::remove(dir + QStringLiteral("/Default/Google Profile Picture.png"));
    advance(9s);
    EXPECT_TRUE(badges.loadProfileIcons().contains(QStringLiteral("Work")));
    advance(1s);
    EXPECT_FALSE(badges.loadProfileIcons().contains(QStringLiteral("Work")));
}

TEST_F(BrowserProfileBadgesTest, TheRunningBrowsersLockedDirectoryIsFoundAndRemembered) {
    dataDirectory(QStringLiteral("Google/Chrome"), {QStringLiteral("Default")});
    const QString locked = dataDirectory(QStringLiteral("Vendor/Browser"), {QStringLiteral("Profile 2")});
    platform::sim::ApplicationState chrome;
    chrome.pid = 920;
    chrome.bundleIdentifier = QStringLiteral("com.google.Chrome");
    chrome.name = QStringLiteral("Google Chrome");
    chrome.path = QStringLiteral("/Applications/Google Chrome.app");
    ASSERT_TRUE(sim.desktop().launchApplication(chrome));
    settle();
    ASSERT_TRUE(sim.platform().fileSystem().createSymbolicLink(locked + QStringLiteral("/SingletonLock"),
                                                               QStringLiteral("my-host-name-920")));
    EXPECT_EQ(badges.detectChromiumDataPath(QStringLiteral("com.google.Chrome")), locked);
    // A stored path without a state file falls back to the detection.
    useDataPath(support() + QStringLiteral("/Nowhere"));
    EXPECT_TRUE(badges.loadProfileIcons().contains(QStringLiteral("Family")));
    sim.desktop().terminateApplication(920);
    settle();
    EXPECT_EQ(badges.detectChromiumDataPath(QStringLiteral("com.google.Chrome")), locked);
    EXPECT_EQ(badges.detectChromiumDataPath(QStringLiteral("com.example.Other")), std::nullopt);
}

TEST_F(BrowserProfileBadgesTest, DataDirectoriesAtTwoLevelsOfTheConfigurationFolderSortedWithoutRegardToCase) {
    dataDirectory(QStringLiteral("zeta"), {});
    dataDirectory(QStringLiteral("google-chrome"), {});
    dataDirectory(QStringLiteral("BraveSoftware/Brave-Browser"), {});
    dataDirectory(QStringLiteral("chromium"), {});
    dataDirectory(QStringLiteral("chromium/Inner"), {});
    // The data folder is not where a browser keeps its state.
    const QString data = QFileInfo(sim.platform().locations().applicationSupport()).path() + QStringLiteral("/other");
    ASSERT_TRUE(QDir().mkpath(data));
    QFile::copy(support() + QStringLiteral("/zeta/Local State"), data + QStringLiteral("/Local State"));
    QStringList names;
    for (const auto& d : badges.loadChromiumProfiles()) names.append(d.name);
    EXPECT_EQ(names, (QStringList{"BraveSoftware/Brave-Browser", "chromium", "chromium/Inner", "google-chrome", "zeta"}));
    EXPECT_EQ(badges.loadChromiumProfiles().value(3).path, support() + QStringLiteral("/google-chrome"));
}

TEST_F(BrowserProfileBadgesTest, TheSettingOffReadsNothing) {
    const std::optional<QString> description = badges.avatarButtonDescription(platform::AXElement(kSafari, 5));
    EXPECT_FALSE(description.has_value());
    EXPECT_EQ(logLines(QStringLiteral("ChromiumProfile")),
              QStringList{QStringLiteral("ChromiumProfile - showBrowserProfileBadge is disabled, skipping")});
}

}  // namespace
}  // namespace previews_test
