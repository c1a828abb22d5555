#include "Quellarix/model/CapturedWindow.h"

#include <gtest/gtest.h>

#include <QSet>

#include <unordered_set>

namespace {

using quellarix::CapturedWindow;

const QDateTime kT0 = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);

CapturedWindow makeWindow(quint32 id, qint32 pid, quint64 element) {
    CapturedWindow w;
    w.id = id;
    w.ownerPID = pid;
    w.title = QStringLiteral("Window %1").arg(id);
    w.bounds = QRectF(10, 20, 300, 200);
    w.axElement = platform::AXElement(pid, element);
    w.appAxElement = platform::AXElement(pid, 1);
    w.lastInteractionTime = kT0;
    w.creationTime = kT0;
    return w;
}

TEST(CapturedWindowIdentity, OnlyIdPidAndElementDecideEquality) {
    const CapturedWindow base = makeWindow(7, 100, 70);
    CapturedWindow changed = base;
    changed.title = QStringLiteral("Other");
    changed.bounds = QRectF(0, 0, 1, 1);
    changed.isMinimized = true;
    changed.isFullscreen = true;
    changed.isOwnerHidden = true;
    changed.cachedPreview = QImage(4, 4, QImage::Format_ARGB32);
    changed.lastInteractionTime = kT0.addSecs(60);
    EXPECT_EQ(base, changed);
    EXPECT_EQ(std::hash<CapturedWindow>{}(base), std::hash<CapturedWindow>{}(changed));

    struct Case {
        const char* name;
        CapturedWindow other;
    };
    const Case distinct[] = {
        {"another pid", makeWindow(7, 101, 70)},
        {"another element", makeWindow(7, 100, 71)},
        {"another id", makeWindow(8, 100, 70)},
    };
    for (const Case& c : distinct) EXPECT_FALSE(base == c.other) << c.name;
}

TEST(CapturedWindowIdentity, HashTakesTheIdAlone) {
    EXPECT_EQ(std::hash<CapturedWindow>{}(makeWindow(7, 100, 70)), std::hash<CapturedWindow>{}(makeWindow(7, 200, 99)));
    EXPECT_EQ(qHash(makeWindow(7, 100, 70)), qHash(makeWindow(7, 200, 99)));
}

TEST(CapturedWindowIdentity, SetKeepsFirstEqualAndHoldsSameIdOfAnotherProcess) {
    std::unordered_set<CapturedWindow> set;
    CapturedWindow first = makeWindow(7, 100, 70);
    CapturedWindow retitled = first;
    retitled.title = QStringLiteral("Retitled");
    set.insert(first);
    set.insert(retitled);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set.begin()->title, first.title);

    set.insert(makeWindow(7, 101, 70));
    EXPECT_EQ(set.size(), 2u);

    QSet<CapturedWindow> qset{first, retitled, makeWindow(7, 101, 70)};
    EXPECT_EQ(qset.size(), 2);
}

TEST(CapturedWindowCopy, WithCreationTimeCarriesEveryOtherField) {
    CapturedWindow w = makeWindow(3, 100, 30);
    w.cachedPreview = QImage(2, 2, QImage::Format_ARGB32);
    w.previewTimestamp = kT0.addSecs(5);
    w.lastInteractionTime = kT0.addSecs(9);
    const QDateTime later = kT0.addSecs(100);

    const CapturedWindow copy = w.withCreationTime(later);

    EXPECT_EQ(copy.creationTime, later);
    EXPECT_EQ(w.creationTime, kT0);
    EXPECT_EQ(copy.lastInteractionTime, w.lastInteractionTime);
    ASSERT_TRUE(copy.cachedPreview.has_value());
    EXPECT_EQ(copy.cachedPreview->cacheKey(), w.cachedPreview->cacheKey());
    EXPECT_EQ(copy.previewTimestamp, w.previewTimestamp);
    EXPECT_EQ(copy.title, w.title);
    EXPECT_EQ(copy.bounds, w.bounds);
}

}  // namespace
