#include "DropsFixture.h"

#include "VaroMint_Pro/filetray/DroppedURLs.h"

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

// An item that answers `item` after `delay` on the main queue, or never; it counts its loads.
struct ScriptedItem {
    bool fileURL = false;
    bool url = false;
    QVariant item;
    std::optional<std::chrono::milliseconds> delay = 0ms;
};

class DroppedURLsTest : public DropsFixture {
protected:
    DroppedItem make(const ScriptedItem& script) {
        DroppedItem item{.conformsToFileURL = script.fileURL, .conformsToURL = script.url};
        item.load = [this, script](DockDropType, std::function<void(QVariant)> answer) {
            ++loads;
            if (!script.delay) return;
            (void)sim.platform().executor().global().postAfter(*script.delay, [answer, value = script.item] { answer(value); });
        };
        return item;
    }
    // The lists the completion received, in order.
    QList<QList<QUrl>> load(const QList<ScriptedItem>& scripts, bool acceptsWebURLs,
                            std::chrono::milliseconds run = 5s) {
        QList<DroppedItem> items;
        for (const ScriptedItem& script : scripts) items.push_back(make(script));
        QList<QList<QUrl>> delivered;
        loadDroppedURLs(items, acceptsWebURLs, [&](QList<QUrl> urls) { delivered.push_back(urls); }, sim.platform());
        EXPECT_TRUE(delivered.isEmpty());  // never before the call returns
        sim.exec().advance(run);
        return delivered;
    }
    int loads = 0;
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/home/me/a.txt"));
    const QUrl web = QUrl(QStringLiteral("https://example.com/page"));
};

TEST_F(DroppedURLsTest, TheAcceptedURLsOfOneDropArriveOnceInTheOrderTheyAnswered) {
    struct Case {
        const char* name;
        QList<ScriptedItem> items;
        bool acceptsWebURLs;
        QList<QUrl> expected;
        int loads;
    };
    const QList<Case> cases{
        {"no items", {}, true, {}, 0},
        {"files in answer order", {{.fileURL = true, .url = true, .item = QUrl::fromLocalFile("/b"), .delay = 20ms},
                                   {.fileURL = true, .url = true, .item = QVariant(file), .delay = 10ms}},
         false, {file, QUrl::fromLocalFile("/b")}, 2},
        {"web link not wanted is never loaded", {{.url = true, .item = QVariant(web)}}, false, {}, 0},
        {"web link wanted", {{.url = true, .item = QVariant(web)}}, true, {web}, 1},
        {"URL bytes of a web link", {{.url = true, .item = QVariant(web.toEncoded())}}, true, {web}, 1},
        {"URL bytes without a scheme", {{.url = true, .item = QVariant(QByteArray("example.com/page"))}}, true, {}, 1},
        {"a file URL item answering a web link", {{.fileURL = true, .item = QVariant(web)}}, false, {}, 1},
        {"an item of another kind", {{.fileURL = true, .item = QVariant(42)}}, true, {}, 1},
        {"nothing loaded", {{.fileURL = true, .item = QVariant()}}, true, {}, 1},
        {"image only", {{}}, true, {}, 0},
    };
    for (const Case& test : cases) {
        loads = 0;
        EXPECT_EQ(load(test.items, test.acceptsWebURLs), QList<QList<QUrl>>{test.expected}) << test.name;
        EXPECT_EQ(loads, test.loads) << test.name;
    }
}

TEST_F(DroppedURLsTest, AnItemThatAnswersLateIsCutOffAtTwoSecondsAndTheCompletionRunsOnce) {
    QList<QList<QUrl>> delivered;
    QList<DroppedItem> items{make({.fileURL = true, .item = QVariant(file), .delay = 100ms}),
                             make({.fileURL = true, .item = QVariant(QUrl::fromLocalFile("/late")), .delay = 3000ms})};
    loadDroppedURLs(items, false, [&](QList<QUrl> urls) { delivered.push_back(urls); }, sim.platform());
    sim.exec().advance(1999ms);
    EXPECT_TRUE(delivered.isEmpty());
    sim.exec().advance(1ms);
    EXPECT_EQ(delivered, QList<QList<QUrl>>{{file}});
    sim.exec().advance(5s);
    EXPECT_EQ(delivered.size(), 1);
}

TEST_F(DroppedURLsTest, AnItemThatNeverAnswersStillLetsTheDropFinish) {
    EXPECT_EQ(load({{.fileURL = true, .item = QVariant(file)}, {.fileURL = true, .delay = std::nullopt}}, false, 2s),
              QList<QList<QUrl>>{{file}});
}

TEST_F(DroppedURLsTest, DropPayloadsLoadAsTheirURLs) {
    const QList<DockDropPayload> payloads{DockDropPayload::fileUrl(file), {.type = DockDropType::url, .url = web},
                                          {.type = DockDropType::data, .format = "application/pdf", .data = "%PDF"}};
    QList<QList<QUrl>> delivered;
    loadDroppedURLs(payloads, true, [&](QList<QUrl> urls) { delivered.push_back(urls); }, sim.platform());
    settle();
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(QSet<QUrl>(delivered[0].begin(), delivered[0].end()), (QSet<QUrl>{file, web}));
}

TEST_F(DroppedURLsTest, PickingTakesTheLoadedURLsElseTheFallbackAndKeepsThoseWithASchemeOnly) {
    struct Case {
        QList<QUrl> loaded, fallback, expected;
    };
    const QUrl bare("example.com");
    const QList<Case> cases{
        {{web}, {file}, {web}},
        {{}, {file, bare, web}, {file, web}},
        {{bare}, {web}, {}},
        {{}, {}, {}},
    };
    for (const Case& test : cases) {
        std::optional<QList<QUrl>> handed;
        pickDroppedURLs(test.loaded, test.fallback, [&](QList<QUrl> urls) { handed = urls; });
        ASSERT_TRUE(handed.has_value());
        EXPECT_EQ(*handed, test.expected);
    }
}

}  // namespace
