// What a drag over the dock becomes: its URLs, the pinned items they make, and what a refusal
// records of it.

#include "tests/VaroMint_Pro/app/DebugLogFixture.h"
#include "tests/VaroMint_Pro/dockedit/SandboxFile.h"

#include "Platform/bundle/Constants.h"
#include "Platform/sim/SimBundles.h"
#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using namespace varomint;

class DragPasteboardTest : public varomint::test::DebugLogFixture {
protected:
    QString file(const QString& relative) { return dockedit_test::sandboxFile(sim.sandbox(), relative); }
    static std::unique_ptr<QMimeData> urls(const QList<QUrl>& list) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(list);
        return data;
    }
    static std::unique_ptr<QMimeData> text(const QString& s) {
        auto data = std::make_unique<QMimeData>();
        data->setText(s);
        return data;
    }
};

TEST_F(DragPasteboardTest, EqualUrlsCountOnceAndADraggedTextCountsOnlyWithAScheme) {
    const QUrl report = QUrl::fromLocalFile(file(QStringLiteral("report.txt")));
    EXPECT_EQ(DragPasteboard::urls(urls({report, QUrl(QStringLiteral("https://a.example/")), report}).get()),
              (QList<QUrl>{report, QUrl(QStringLiteral("https://a.example/"))}));
    EXPECT_EQ(DragPasteboard::dockItems(urls({report, report}).get()).items.size(), 1);

    EXPECT_EQ(DragPasteboard::urls(text(QStringLiteral("  https://a.example/x \n")).get()),
              QList<QUrl>{QUrl(QStringLiteral("https://a.example/x"))});
    EXPECT_TRUE(DragPasteboard::urls(text(QStringLiteral("a.example/x")).get()).isEmpty());
    EXPECT_TRUE(DragPasteboard::urls(nullptr).isEmpty());
}

TEST_F(DragPasteboardTest, LinksBecomeGlobeItemsNamedByTheirHostOrWholeAddress) {
    const auto items = DragPasteboard::dockItems(urls({QUrl(QStringLiteral("https://news.example/today?id=7")),
                                                       QUrl(QStringLiteral("mailto:ann@example.com"))}).get());
    ASSERT_EQ(items.items.size(), 2);
    EXPECT_EQ(items.items[0], DockItem(DockItem::Url{QStringLiteral("https://news.example/today?id=7"),
                                                     QStringLiteral("news.example"), QStringLiteral("globe"), std::nullopt}));
    EXPECT_EQ(items.items[1], DockItem(DockItem::Url{QStringLiteral("mailto:ann@example.com"),
                                                     QStringLiteral("mailto:ann@example.com"), QStringLiteral("globe"),
                                                     std::nullopt}));
    EXPECT_TRUE(items.refusal.isEmpty());
}

// Only links the dock can hand on safely are pinned; any other scheme spoils the whole drag and
// says which scheme it was.
TEST_F(DragPasteboardTest, OnlyWebMailAndFileSchemesArePinned) {
    const QUrl report = QUrl::fromLocalFile(file(QStringLiteral("report.txt")));
    const struct {
        const char* url;
        bool pinned;
    } cases[] = {
        {"http://a.example/", true},   {"HTTPS://a.example/", true},     {"mailto:ann@example.com", true},
        {"ftp://a.example/x", false},  {"javascript:alert(1)", false},   {"data:text/html,hi", false},
        {"smb://server/share", false}, {"x-custom-app:open?id=1", false}, {"vnc://host", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto items = DragPasteboard::dockItems(urls({report, QUrl(QString::fromLatin1(c.url))}).get());
        EXPECT_EQ(items.items.size(), c.pinned ? 2 : 0);
        EXPECT_EQ(items.refusal.startsWith(QStringLiteral("reason=scheme-not-allowed scheme=")), !c.pinned);
    }
}

TEST_F(DragPasteboardTest, ApplicationFolderAndFileKeepTheDraggedOrderAndOneBadUrlSpoilsAll) {
    const QString report = file(QStringLiteral("report.txt"));
    const QString folderPath = file(QStringLiteral("Projects/x/readme")).section(u'/', 0, -3);
    const QString mail = file(QStringLiteral("Applications/Mail.app/Contents/Info.plist")).section(u'/', 0, -3);
    sim.bundles().addBundle(platform::Bundle(mail, {{QString(platform::kCFBundleIdentifierKey), QStringLiteral("com.apple.mail")},
                                                    {QString(platform::kCFBundleNameKey), QStringLiteral("Mail")}}));
    const QList<QUrl> dragged{QUrl::fromLocalFile(mail), QUrl::fromLocalFile(folderPath), QUrl::fromLocalFile(report)};
    const auto items = DragPasteboard::dockItems(urls(dragged).get());
    ASSERT_EQ(items.items.size(), 3);
    EXPECT_TRUE(items.items[0].is<DockItem::App>());
    EXPECT_TRUE(items.items[1].is<DockItem::Folder>());
    EXPECT_TRUE(items.items[2].is<DockItem::File>());

    const auto missing =
        DragPasteboard::dockItemsFromUrls(dragged + QList<QUrl>{QUrl::fromLocalFile(sim.sandbox() + QStringLiteral("/gone"))});
    EXPECT_TRUE(missing.items.isEmpty());
    EXPECT_EQ(missing.refusal, QStringLiteral("reason=unreadable-file"));
    const auto schemeless = DragPasteboard::dockItemsFromUrls(dragged + QList<QUrl>{QUrl(QStringLiteral("report.txt"))});
    EXPECT_TRUE(schemeless.items.isEmpty());
    EXPECT_EQ(schemeless.refusal, QStringLiteral("reason=no-scheme"));
}

// A link that is no valid URL has no address to open: it spoils the drag instead of pinning a
// tile that opens nothing, as do file URLs that name no absolute local path.
TEST_F(DragPasteboardTest, InvalidLinksAndFileUrlsOfNoLocalPathPinNothing) {
    const QUrl report = QUrl::fromLocalFile(file(QStringLiteral("report.txt")));
    const struct {
        const char* fixture;
        const char* refusal;
    } cases[] = {
        {"drag-uri-list-https-url-with-bad-port.txt", "reason=invalid-url"},
        {"drag-uri-list-file-url-with-bad-host.txt", "reason=invalid-url"},
        {"drag-uri-list-file-url-starting-with-dash.txt", "reason=unreadable-file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        QFile fixture(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(c.fixture));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), report.toEncoded() + "\r\n" + fixture.readAll());
        const auto items = DragPasteboard::dockItems(&data);
        EXPECT_TRUE(items.items.isEmpty());
        EXPECT_EQ(items.refusal, QLatin1String(c.refusal));
        EXPECT_TRUE(DragPasteboard::fileUrls(&data) == QList<QUrl>{report});
    }
}

// A link can carry a token: what the log records of a drag names its types and counts, never
// the addresses.
TEST_F(DragPasteboardTest, TheDescriptionOfADragLeavesItsAddressesOut) {
    const QString report = file(QStringLiteral("report.txt"));
    auto data = urls({QUrl(QStringLiteral("https://bank.example/login?token=s3cret")), QUrl::fromLocalFile(report)});
    const QString described = DragPasteboard::describe(data.get());
    EXPECT_EQ(described, QStringLiteral("types=[text/uri-list] urls=2 items=[<link>,report.txt]"));
    EXPECT_FALSE(described.contains(u"s3cret"));
    EXPECT_EQ(DragPasteboard::describe(nullptr), QStringLiteral("types=[none] urls=0 items=[]"));
}

}  // namespace
