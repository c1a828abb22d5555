#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/nowplaying/fanout/MediaSourceSlot.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

using varomint::DockItem;
using varomint::MediaSourceApplication;
using varomint::MediaSourceSlot;
namespace edits = varomint::mediasources;

MediaSourceApplication source(const QString& id) { return {"org.example." + id, id}; }

QList<MediaSourceApplication> sources(const QStringList& ids) {
    QList<MediaSourceApplication> list;
    for (const QString& id : ids) list.push_back(source(id));
    return list;
}

QStringList idsOf(const QList<MediaSourceApplication>& list) {
    QStringList ids;
    for (const MediaSourceApplication& s : list) ids.push_back(s.name);
    return ids;
}

varomint::ApplicationLocator installedOnly(const QStringList& ids) {
    return [installed = QSet<QString>(ids.begin(), ids.end())](const QString& bundleIdentifier) -> std::optional<QUrl> {
        const QString id = bundleIdentifier.mid(QStringLiteral("org.example.").size());
        if (!installed.contains(id)) return std::nullopt;
        return QUrl::fromLocalFile("/usr/share/applications/" + id + ".desktop");
    };
}

TEST(MediaSourceSlots, SourcesFirstThenNumberedFreePlacesUpToThree) {
    struct Case {
        const char* name;
        QStringList stored;
        QStringList installed;
        QStringList slotIds;
    };
    const Case cases[] = {
        {"none installed: three free places", {"A", "B"}, {}, {"empty-0", "empty-1", "empty-2"}},
        {"nothing stored", {}, {"A"}, {"empty-0", "empty-1", "empty-2"}},
        {"two installed: two icons and a free place", {"A", "B"}, {"A", "B"}, {"source-org.example.A", "source-org.example.B", "empty-0"}},
        {"four installed: the first three", {"A", "B", "C", "D"}, {"A", "B", "C", "D"},
         {"source-org.example.A", "source-org.example.B", "source-org.example.C"}},
        {"an uninstalled one leaves room", {"A", "X", "B", "C"}, {"A", "B", "C"},
         {"source-org.example.A", "source-org.example.B", "source-org.example.C"}},
        {"a repeated source shows once", {"A", "A", "B"}, {"A", "B"}, {"source-org.example.A", "source-org.example.B", "empty-0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<MediaSourceSlot> places =
            edits::slotsFor(edits::installed(sources(c.stored), installedOnly(c.installed)));
        QStringList ids;
        for (const MediaSourceSlot& slot : places) ids.push_back(slot.id());
        EXPECT_EQ(ids, c.slotIds);
        for (const MediaSourceSlot& slot : places) EXPECT_NE(slot.application() == nullptr, !slot.emptyIndex().has_value());
    }
}

TEST(MediaSourceEdits, EditsKeepOrderAndDropRepeats) {
    enum class Kind { add, change, remove };
    struct Case {
        const char* name;
        QStringList installed;
        Kind kind;
        QString old;
        QString chosen;
        QStringList result;
    };
    const Case cases[] = {
        {"add to a free place", {"A", "B"}, Kind::add, "", "C", {"A", "B", "C"}},
        {"add an existing source: unchanged", {"A", "B"}, Kind::add, "", "A", {"A", "B"}},
        {"add to a full fan: cut to three", {"A", "B", "C"}, Kind::add, "", "D", {"A", "B", "C"}},
        {"change the first to another source", {"A", "B", "C"}, Kind::change, "A", "C", {"C", "B"}},
        {"change the last to an earlier source", {"A", "B", "C"}, Kind::change, "C", "A", {"B", "A"}},
        {"change to itself keeps the order", {"A", "B", "C"}, Kind::change, "A", "A", {"A", "B", "C"}},
        {"change to a new source takes its place", {"A", "B", "C"}, Kind::change, "B", "D", {"A", "D", "C"}},
        {"change a source no longer listed: appended", {"A", "B"}, Kind::change, "X", "D", {"A", "B", "D"}},
        {"remove", {"A", "B", "C"}, Kind::remove, "B", "", {"A", "C"}},
        {"remove the last one", {"A"}, Kind::remove, "A", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<MediaSourceApplication> installed = sources(c.installed);
        QList<MediaSourceApplication> result;
        switch (c.kind) {
        case Kind::add: result = edits::adding(installed, source(c.chosen)); break;
        case Kind::change: result = edits::changing(installed, source(c.old), source(c.chosen)); break;
        case Kind::remove: result = edits::removing(installed, source(c.old)); break;
        }
        EXPECT_EQ(idsOf(result), c.result);
    }
}

TEST(MediaSourceEdits, OnlyAnApplicationWithABundleIdentifierIsASource) {
    const QString longName(1000, u'n');
    struct Case {
        const char* name;
        std::optional<DockItem> chosen;
        std::optional<MediaSourceApplication> source;
    };
    const Case cases[] = {
        {"cancelled", std::nullopt, std::nullopt},
        {"an application", DockItem::App{"org.example.Player", "Player", std::nullopt, "/apps/player.desktop"},
         MediaSourceApplication{"org.example.Player", "Player"}},
        {"an application without an identifier", DockItem::App{"", "Tool", std::nullopt, "/apps/tool"}, std::nullopt},
        {"a file", DockItem::File{"/home/u/notes.txt", "notes.txt", std::nullopt}, std::nullopt},
        {"a folder", DockItem::Folder{"/home/u/Music", "Music", std::nullopt}, std::nullopt},
        {"a very long name is cut", DockItem::App{"org.example.Long", longName, std::nullopt, std::nullopt},
         MediaSourceApplication{"org.example.Long", longName.left(256)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(edits::chosenSource(c.chosen), c.source);
    }
}

}  // namespace
