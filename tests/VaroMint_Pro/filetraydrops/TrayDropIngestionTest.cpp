#include "DropsFixture.h"

#include "Platform/core/Error.h"
#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/filetray/TrayDropIngestion.h"
#include "VaroMint_Pro/filetray/TrayStorageFolders.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>

using namespace varomint;

namespace {

class TrayDropIngestionTest : public DropsFixture {
protected:
    QString drops() { return storage->folders().temporaryDropsDirectory()->toLocalFile(); }
    QString shelf() { return storage->folders().trayShelfDirectory().toLocalFile(); }
    // The visible files of a folder.
    QStringList visible(const QString& folder) {
        QStringList names;
        for (const QString& name : entries(folder))
            if (!name.startsWith(u'.')) names.push_back(name);
        return names;
    }
    static QByteArray encoded(const char* format) {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }
    void drop(const QMimeData& mime) {
        ingestTrayDrop(&mime, *state);
        settle();
    }
};

TEST_F(TrayDropIngestionTest, DroppedDocumentsAreReferencedWhereTheyLieAndStayWhenRemoved) {
    const QString plan = put("Documents/Plan.txt"), photo = put("Pictures/Photo.jpg");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(plan), QUrl::fromLocalFile(photo)});
    ingestTrayDrop(&mime, *state);
    EXPECT_TRUE(storage->storedFiles().isEmpty());  // items arrive later, on the main queue
    settle();
    EXPECT_EQ(storedURLSet(), (QSet<QUrl>{QUrl::fromLocalFile(plan), QUrl::fromLocalFile(photo)}));
    EXPECT_TRUE(visible(drops()).isEmpty());
    drop(mime);  // the same files again add nothing
    EXPECT_EQ(storage->storedFiles().size(), 2);
    storage->clearAll();
    EXPECT_TRUE(fs().exists(plan));
    EXPECT_TRUE(fs().exists(photo));
}

TEST_F(TrayDropIngestionTest, AWebLinkBecomesALinkItemOfSizeZero) {
    QMimeData mime;
    mime.setUrls({QUrl("https://example.com/article")});
    drop(mime);
    ASSERT_EQ(storage->storedFiles().size(), 1);
    EXPECT_EQ(storage->storedFiles()[0].originalURL(), QUrl("https://example.com/article"));
    EXPECT_EQ(storage->storedFiles()[0].sizeInBytes(), 0);
}

// A link item opens with a click, unasked: the tray takes web and mail links only, whether the
// drag offers the link itself or only its pasteboard does.
TEST_F(TrayDropIngestionTest, OnlyWebAndMailLinksBecomeLinkItems) {
    struct Case {
        const char* url;
        bool taken;
    };
    const Case cases[] = {
        {"http://example.com/page", true},   {"https://example.com/page", true}, {"mailto:someone@example.com", true},
        {"ssh://example.com", false},        {"smb://server/share", false},      {"x-someapp://open?item=1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromLatin1(c.url));
        const QList<QUrl> expected = c.taken ? QList<QUrl>{url} : QList<QUrl>();
        ingestTrayDrop({{.type = DockDropType::url, .url = url}}, {}, *state);
        settle();
        EXPECT_EQ(storedURLs(), expected) << "offered as a link";
        storage->clearAll();
        ingestTrayDrop({}, {url}, *state);
        settle();
        EXPECT_EQ(storedURLs(), expected) << "found on the pasteboard";
        storage->clearAll();
    }
}

TEST_F(TrayDropIngestionTest, TextThatIsALinkIsTakenAsTheLinkAndOtherTextIsKeptAsAFile) {
    QMimeData link;
    link.setText("https://example.com/from-text");
    drop(link);
    EXPECT_EQ(storedURLs(), QList<QUrl>{QUrl("https://example.com/from-text")});
    EXPECT_TRUE(visible(drops()).isEmpty());

    QMimeData text;
    text.setText("a note to keep");
    drop(text);
    ASSERT_EQ(storage->storedFiles().size(), 2);
    const QUrl kept = storage->storedFiles()[0].originalURL();
    ASSERT_TRUE(kept.isLocalFile());
    EXPECT_EQ(QFileInfo(kept.toLocalFile()).path(), drops());
    EXPECT_EQ(fs().read(kept.toLocalFile()).value_or(""), "a note to keep");
    EXPECT_EQ(visible(drops()), QStringList{QFileInfo(kept.toLocalFile()).fileName()});
}

TEST_F(TrayDropIngestionTest, OneDraggedThingOfferedInSeveralFormsBecomesOneItem) {
    const QString photo = put("Pictures/Photo.png");
    const QByteArray image = encoded("PNG");
    struct Case {
        const char* name;
        std::function<void(QMimeData&)> fill;
        std::function<bool(const QUrl&)> expected;
    };
    const QList<Case> cases{
        {"a file with its pixels",
         [&](QMimeData& m) {
             m.setUrls({QUrl::fromLocalFile(photo)});
             m.setData("image/png", image);
         },
         [&](const QUrl& url) { return url == QUrl::fromLocalFile(photo); }},
        {"a web image with its address",
         [&](QMimeData& m) {
             m.setUrls({QUrl("https://example.com/cat.png")});
             m.setData("image/png", image);
             m.setImageData(QImage::fromData(image));
         },
         [&](const QUrl& url) { return url.isLocalFile() && url.fileName().startsWith("DroppedImage-"); }},
        {"a link with its browser's own form",
         [&](QMimeData& m) {
             m.setUrls({QUrl("https://example.com/article")});
             m.setData("text/x-moz-url", QByteArray("https://example.com/article\nArticle"));
         },
         [&](const QUrl& url) { return url == QUrl("https://example.com/article"); }},
    };
    QMimeData mixed;  // several things: each URL is one
    mixed.setUrls({QUrl::fromLocalFile(photo), QUrl("https://example.com/a"), QUrl("https://example.com/b")});
    mixed.setData("image/png", image);
    drop(mixed);
    EXPECT_EQ(storedURLSet(), (QSet<QUrl>{QUrl::fromLocalFile(photo), QUrl("https://example.com/a"), QUrl("https://example.com/b")}));

    for (const Case& test : cases) {
        storage->clearAll();
        QMimeData mime;
        test.fill(mime);
        drop(mime);
        ASSERT_EQ(storage->storedFiles().size(), 1) << test.name;
        EXPECT_TRUE(test.expected(storage->storedFiles()[0].originalURL())) << test.name;
    }
}

TEST_F(TrayDropIngestionTest, ImageDataIsWrittenInItsOwnFormatIntoTheDropsFolder) {
    struct Case {
        const char* name;
        QString format;
        QByteArray bytes;
        QString extension;
    };
    const QList<Case> cases{
        {"PNG", "image/png", encoded("PNG"), "png"},
        {"JPEG", "image/jpeg", encoded("JPEG"), "jpg"},
    };
    for (const Case& test : cases) {
        storage->clearAll();
        QMimeData mime;
        mime.setData(test.format, test.bytes);
        mime.setImageData(QImage::fromData(test.bytes));
        drop(mime);
        ASSERT_EQ(storage->storedFiles().size(), 1) << test.name;
        const QString path = storage->storedFiles()[0].originalURL().toLocalFile();
        EXPECT_EQ(QFileInfo(path).path(), drops()) << test.name;
        EXPECT_TRUE(QRegularExpression("^DroppedImage-[0-9A-F-]{36}\\." + test.extension + "$")
                        .match(QFileInfo(path).fileName())
                        .hasMatch())
            << QFileInfo(path).fileName().toStdString();
        EXPECT_EQ(fs().read(path).value_or(""), test.bytes) << test.name;
    }
}

TEST_F(TrayDropIngestionTest, ADecodedImageWithoutItsBytesIsKeptAsPNG) {
    QImage image(5, 5, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ingestTrayDrop({{.type = DockDropType::image, .image = image}}, {}, *state);
    settle();
    ASSERT_EQ(storage->storedFiles().size(), 1);
    const QString path = storage->storedFiles()[0].originalURL().toLocalFile();
    EXPECT_TRUE(path.endsWith(".png"));
    EXPECT_EQ(QImage(path).size(), QSize(5, 5));
}

TEST_F(TrayDropIngestionTest, WithPersistenceOnCopiesLandInTheShelf) {
    settings().set(SettingsKeys::fileTrayPersistItems(), true);
    ingestTrayDrop({{.type = DockDropType::data, .format = "application/pdf", .data = "%PDF-1.4"}}, {}, *state);
    settle();
    ASSERT_EQ(storage->storedFiles().size(), 1);
    const QString path = storage->storedFiles()[0].originalURL().toLocalFile();
    EXPECT_EQ(QFileInfo(path).path(), shelf());
    EXPECT_TRUE(path.endsWith(".pdf"));
}

TEST_F(TrayDropIngestionTest, TheDropIsFeltEvenWhenNothingIsAdded) {
    ingestTrayDrop({}, {}, *state);
    ingestTrayDrop({{.type = DockDropType::url, .url = QUrl("no-scheme")}}, {}, *state);
    settle();
    EXPECT_EQ(sim.journal().count("haptics.perform"), 2);
    EXPECT_TRUE(storage->storedFiles().isEmpty());
}

TEST_F(TrayDropIngestionTest, ADropThatDoesNotFitIsRefusedOnceWithAMessageAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::function<void()> fillDisk;
        QList<DockDropPayload> payloads;
    };
    const QByteArray image = encoded("PNG");
    const QList<Case> cases{
        {"data on a full disk",
         [&] { sim.faults().on("fs.writeAtomically").fail(platform::Error{"NSCocoaErrorDomain", platform::kFileWriteOutOfSpace, "full"}); },
         {{.type = DockDropType::data, .format = "application/pdf", .data = "%PDF"},
          {.type = DockDropType::data, .format = "text/plain", .data = "text"}}},
        {"images larger than the free space",
         [&] { sim.faults().on("fs.availableSpace").respond(platform::Value(qint64(10))); },
         {{.type = DockDropType::image, .format = "image/png", .data = image},
          {.type = DockDropType::image, .format = "image/png", .data = image + "x"}}},
    };
    for (const Case& test : cases) {
        sim.journal().clear();
        test.fillDisk();
        sim.modal().answer(1000);
        ingestTrayDrop(test.payloads, {}, *state);
        settle();
        EXPECT_TRUE(storage->storedFiles().isEmpty()) << test.name;
        EXPECT_EQ(sim.journal().count("modal.alert"), 1) << test.name;
        EXPECT_TRUE(entries(drops()).isEmpty()) << test.name;
        sim.faults().clear();
    }
}

TEST_F(TrayDropIngestionTest, AFailedWriteAddsNothingAndSaysNothing) {
    sim.faults().on("fs.writeAtomically").fail();
    ingestTrayDrop({{.type = DockDropType::data, .format = "application/pdf", .data = "%PDF"}}, {}, *state);
    settle();
    EXPECT_TRUE(storage->storedFiles().isEmpty());
    EXPECT_EQ(sim.journal().count("modal.alert"), 0);
}

TEST_F(TrayDropIngestionTest, LoadedItemsBecomeURLsOnlyWhenTheyAreURLsOrURLBytes) {
    struct Case {
        QVariant item;
        std::optional<QUrl> expected;
    };
    const QList<Case> cases{
        {QVariant(QUrl("https://a.example/")), QUrl("https://a.example/")},
        {QVariant(QByteArray("https://b.example/x")), QUrl("https://b.example/x")},
        {QVariant(QByteArray()), std::nullopt},
        {QVariant(QString("https://c.example/")), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const Case& test : cases) EXPECT_EQ(urlFromLoadedItem(test.item), test.expected) << test.item.typeName();
}

}  // namespace
