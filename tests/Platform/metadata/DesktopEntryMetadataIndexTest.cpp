#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/metadata/DesktopEntryMetadataIndex.h"
#include "Platform/metadata/MetadataQuery.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/test/ScopedEnvironmentVariable.h"
#include "Platform/test/SimScope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using platform::DesktopEntryMetadataIndex;
using platform::MetadataItem;
using platform::MetadataQuery;

constexpr auto kApplicationType = "com.apple.application-bundle";

// A private set of XDG data folders: the user's ($XDG_DATA_HOME) before two of the computer's
// ($XDG_DATA_DIRS), each with its "applications" folder.
class XdgDataFolders {
public:
    XdgDataFolders()
        : home_("XDG_DATA_HOME", root(u"home"_s).toUtf8()),
          dirs_("XDG_DATA_DIRS", (root(u"first"_s) + u':' + root(u"second"_s)).toUtf8()) {}

    QString root(const QString& name) const { return dir_.filePath(name); }
    QString applications(const QString& name) const { return root(name) + u"/applications"_s; }

    QString write(const QString& folder, const QString& file, const QByteArray& text) const {
        const QString path = applications(folder) + u'/' + file;
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(text);
        return path;
    }

private:
    QTemporaryDir dir_;
    platform::test::ScopedEnvironmentVariable home_;
    platform::test::ScopedEnvironmentVariable dirs_;
};

QByteArray application(const QByteArray& name, const QByteArray& extra = {}) {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true\n" + extra;
}

QStringList namesOf(const QList<MetadataItem>& items) {
    QStringList out;
    for (const MetadataItem& item : items) out << item.displayName.toString().value_or(u"<none>"_s);
    return out;
}

class DesktopEntryMetadataIndexTest : public ::testing::Test {
protected:
    DesktopEntryMetadataIndexTest() {
        folders.write(u"home"_s, u"org.example.Editor.desktop"_s,
                      application("Editor", "Name[de]=Bearbeiter\nName[de_AT]=Editor (Wien)\n"));
        folders.write(u"home"_s, u"shadowed.desktop"_s, application("User Copy"));
        folders.write(u"first"_s, u"shadowed.desktop"_s, application("System Copy"));
        folders.write(u"home"_s, u"removed.desktop"_s, "[Desktop Entry]\nType=Application\nName=Removed\nHidden=true\n");
        folders.write(u"second"_s, u"removed.desktop"_s, application("Removed System Tool"));
        folders.write(u"first"_s, u"helper.desktop"_s, application("Helper", "NoDisplay=true\n"));
        folders.write(u"first"_s, u"broken.desktop"_s, "this is no desktop entry\nName=Broken\n");
        folders.write(u"first"_s, u"nul.desktop"_s, QByteArray("[Desktop Entry]\nType=Application\nName=Nul") + '\0' + "Exec=true\n");
        folders.write(u"first"_s, u"site.desktop"_s, "[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.org\n");
        folders.write(u"second"_s, u"group.desktop"_s, "[Desktop Entry]\nType=Directory\nName=Group\n");
        folders.write(u"second"_s, u"kde/Ärger.desktop"_s, application("Viewer Ärger"));
        folders.write(u"second"_s, u"quotes.desktop"_s, application("O'Brien's * [Notes]"));
    }

    QList<MetadataItem> items(const QString& locale) {
        DesktopEntryMetadataIndex index({.folders = {}, .locale = locale}, sim.folderWatcher());
        const auto catalog = index.catalog({});
        if (!catalog) return {};
        return catalog->matching(QString::fromLatin1(kApplicationType), std::nullopt, true);
    }

    XdgDataFolders folders;
    platform::test::SimScope sim;
};

TEST_F(DesktopEntryMetadataIndexTest, ListsTheShownApplicationsOfEveryFolderOnce) {
    EXPECT_EQ(namesOf(items(u"C"_s)), (QStringList{u"Editor"_s, u"O'Brien's * [Notes]"_s, u"User Copy"_s, u"Viewer Ärger"_s}));
}

TEST_F(DesktopEntryMetadataIndexTest, ItemsAreTheEntryFilesWithTheirIds) {
    const QList<MetadataItem> found = items(u"C"_s);
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[3].path.toString(), folders.applications(u"second"_s) + u"/kde/Ärger.desktop"_s);
    EXPECT_EQ(found[3].bundleIdentifier.toString(), u"kde-Ärger"_s);
    EXPECT_EQ(found[0].bundleIdentifier.toString(), u"org.example.Editor"_s);
    EXPECT_EQ(found[2].path.toString(), folders.applications(u"home"_s) + u"/shadowed.desktop"_s);
    EXPECT_EQ(found[2].contentType.toString(), QString::fromLatin1(kApplicationType));
}

TEST_F(DesktopEntryMetadataIndexTest, NamesFollowTheUsersLocale) {
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {
        {"de_AT.UTF-8", "Editor (Wien)"},
        {"de_DE.UTF-8", "Bearbeiter"},
        {"de", "Bearbeiter"},
        {"fr_FR.UTF-8", "Editor"},
        {"C", "Editor"},
    };
    for (const auto& c : cases) {
        const QList<MetadataItem> found = items(QString::fromLatin1(c.locale));
        const auto editor = std::ranges::find_if(found, [](const MetadataItem& item) {
            return item.bundleIdentifier.toString() == u"org.example.Editor"_s;
        });
        ASSERT_NE(editor, found.end()) << c.locale;
        EXPECT_EQ(editor->displayName.toString(), QString::fromUtf8(c.name)) << c.locale;
    }
}

// The name text is matched as text: quotes, wildcards and brackets mean nothing of their own.
TEST_F(DesktopEntryMetadataIndexTest, AQueryMatchesNamesAsTextWithoutCaseOrDiacritics) {
    DesktopEntryMetadataIndex index({.folders = {}, .locale = u"C"_s}, sim.folderWatcher());
    MetadataQuery query(index, sim.platform().executor());
    QList<QStringList> gathered;
    const platform::Subscription observer = query.onFinishGathering([&] { gathered << namesOf(query.results()); });
    const struct {
        const char* text;
        QStringList names;
    } cases[] = {
        {"EDIT", {u"Editor"_s}},
        {"arger", {u"Viewer Ärger"_s}},
        {"ÄRG", {u"Viewer Ärger"_s}},
        {"'brien's *", {u"O'Brien's * [Notes]"_s}},
        {"*", {u"O'Brien's * [Notes]"_s}},
        {"[n", {u"O'Brien's * [Notes]"_s}},
        {"' OR 1=1", {}},
        {"system copy", {}},
        {"removed", {}},
        {"helper", {}},
    };
    for (const auto& c : cases) {
        gathered.clear();
        query.start({{}, QString::fromLatin1(kApplicationType), QString::fromUtf8(c.text), true});
        sim.exec().runUntilIdle();
        ASSERT_EQ(gathered.size(), 1) << c.text;
        EXPECT_EQ(gathered.front(), c.names) << c.text;
    }
}

TEST_F(DesktopEntryMetadataIndexTest, TheEntriesAreReadAgainOnlyAfterAFolderChanged) {
    DesktopEntryMetadataIndex index({.folders = {}, .locale = u"C"_s}, sim.folderWatcher());
    ASSERT_EQ(index.catalog({})->items().size(), 4);
    folders.write(u"first"_s, u"new.desktop"_s, application("Newcomer"));
    EXPECT_EQ(index.catalog({})->items().size(), 4) << "the loaded entries serve until a change is heard";
    sim.folderWatcher().touch(folders.applications(u"first"_s));
    sim.exec().advance(DesktopEntryMetadataIndex::kWatchLatency);
    EXPECT_EQ(namesOf(index.catalog({})->items()).count(u"Newcomer"_s), 1);
}

}  // namespace
