#include "DiscoveryFixture.h"

#include "Quellarix/discovery/WindowEnumerator.h"

using quellarix::CGWindowDescriptor;
using quellarix::WindowEnumerator;

namespace discoverytest {
namespace {

TEST(TitlesMatchTest, wordOverlapOrContainment) {
    const struct {
        const char* a;
        const char* b;
        bool match;
    } cases[] = {
        {"Quarterly Report", "quarterly report", true},  // letter case only: same word sets
        {"", "Anything", false},
        {"Anything", "", false},
        {"   ", "Anything", false},  // only blanks: no words
        // Reordered, so that neither contains the other: only the word overlap counts.
        {"one two three four five six seven eight nine ten", "ten one two three four five six seven eight", true},
        {"one two three four five six seven eight nine ten", "ten nine eight seven six five four three", false},
        {"Inbox – Mail", "inbox", true},  // containment
        {"Notes", "Budget 2024", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.a, c.b).toStdString());
        EXPECT_EQ(WindowEnumerator::titlesMatch(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.match);
    }
}

using EnumeratorTest = DiscoveryFixture;

TEST_F(EnumeratorTest, descriptorNeedsSizeAlphaAndNormalLevel) {
    auto low = window(9102, QStringLiteral("Desktop picture"));
    low.layer = -2147483623;  // the desktop window level
    auto floating = window(9103, QStringLiteral("Palette"));
    floating.layer = 3;
    addApplication({window(9101, QStringLiteral("Main")), low, floating});

    const struct {
        const char* name;
        quint32 id;
        QSizeF size;
        double alpha;
        bool accepted;
    } cases[] = {
        {"exactly 100 × 100", 9101, {100, 100}, 1.0, true},
        {"99.9 wide", 9101, {99.9, 600}, 1.0, false},
        {"99.9 high", 9101, {800, 99.9}, 1.0, false},
        {"alpha 0.01", 9101, {800, 600}, 0.01, false},
        {"alpha 0.011", 9101, {800, 600}, 0.011, true},
        {"below the normal level", 9102, {800, 600}, 1.0, false},
        {"floating level", 9103, {800, 600}, 1.0, true},
        {"no such window: level 0 passes", 9999, {800, 600}, 1.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGWindowDescriptor descriptor;
        descriptor.windowID = c.id;
        descriptor.bounds = QRectF(QPointF(0, 0), c.size);
        descriptor.alpha = c.alpha;
        EXPECT_EQ(WindowEnumerator::isAcceptableDescriptor(c.id, descriptor), c.accepted);
    }
}

TEST_F(EnumeratorTest, elementNeedsWindowRoleAcceptedSubroleAndSize) {
    auto dialog = window(9202, QStringLiteral("Save"));
    dialog.subrole = QStringLiteral("AXDialog");
    auto floating = window(9203, QStringLiteral("Inspector"));
    floating.subrole = QStringLiteral("AXFloatingWindow");
    auto square = window(9204, QStringLiteral("Square"), {0, 0, 100, 100});
    auto narrow = window(9205, QStringLiteral("Narrow"), {0, 0, 99.9, 600});
    auto flat = window(9206, QStringLiteral("Flat"), {0, 0, 600, 99.9});
    addApplication({window(9201, QStringLiteral("Doc")), dialog, floating, square, narrow, flat});

    const struct {
        quint32 id;
        bool accepted;
    } cases[] = {{9201, true}, {9202, true}, {9203, false}, {9204, true}, {9205, false}, {9206, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(WindowEnumerator::isAcceptableElement(elementOf(c.id)), c.accepted);
    }
    EXPECT_FALSE(WindowEnumerator::isAcceptableElement(sim.platform().ax().createApplication(qint32(kPid))))
        << "an application element is no window";
}

TEST_F(EnumeratorTest, ghostCheck) {
    auto minimized = window(9302, QStringLiteral("Parked"));
    minimized.minimized = true;
    addApplication({window(9301, QStringLiteral("Doc")), minimized});
    const QSet<quint64> visible{1};

    const struct {
        const char* name;
        quint32 id;
        bool authoritative;
        std::optional<QSet<quint64>> spaces;
        bool passes;
        const char* line;
    } cases[] = {
        {"off screen on a visible space", 9301, true, QSet<quint64>{1}, false, "Rejecting ghost window | id=9301, app=Editor"},
        {"on another space, own id", 9301, true, QSet<quint64>{7}, true, nullptr},
        {"on another space, matched id", 9301, false, QSet<quint64>{7}, false,
         "Rejecting ghost window with stale space ID | id=9301"},
        {"minimized", 9302, false, QSet<quint64>{1}, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        CGWindowDescriptor descriptor;
        descriptor.windowID = c.id;
        descriptor.bounds = QRectF(100, 100, 800, 600);
        descriptor.isOnScreen = false;
        EXPECT_EQ(WindowEnumerator::passesGhostCheck(elementOf(c.id), c.id, c.authoritative, descriptor, *app(), visible,
                                                     c.spaces),
                  c.passes);
        if (c.line) {
            EXPECT_TRUE(logged(QString::fromUtf8(c.line))) << log.join(u'\n').toStdString();
        }
    }
    CGWindowDescriptor onScreen;
    onScreen.windowID = 9301;
    onScreen.isOnScreen = true;
    EXPECT_TRUE(WindowEnumerator::passesGhostCheck(elementOf(9301), 9301, false, onScreen, *app(), visible,
                                                   QSet<quint64>{1}));
}

TEST_F(EnumeratorTest, matchDescriptorNeverPicksAClaimedWindowAndPrefersTitleOverFrame) {
    addApplication({window(9401, QStringLiteral("Report"), {100, 100, 800, 600})});
    const platform::AXElement element = elementOf(9401);
    CGWindowDescriptor byFrame{9410, QStringLiteral("Other"), QRectF(101, 99, 802, 598), qint32(kPid), 0, 1.0, true};
    CGWindowDescriptor byTitle{9411, QStringLiteral("  Report \n"), QRectF(0, 0, 300, 300), qint32(kPid), 0, 1.0, true};
    CGWindowDescriptor byContainment{9412, QStringLiteral("Monthly REPORT draft"), QRectF(), qint32(kPid), 0, 1.0, true};

    EXPECT_EQ(WindowEnumerator::matchDescriptor(element, {byFrame, byTitle, byContainment}, {}), 9411u);
    EXPECT_EQ(WindowEnumerator::matchDescriptor(element, {byContainment, byFrame}, {}), 9410u);
    EXPECT_EQ(WindowEnumerator::matchDescriptor(element, {byContainment, byFrame}, {9410}), 9412u);
    EXPECT_EQ(WindowEnumerator::matchDescriptor(element, {byFrame}, {9410}), std::nullopt);
}

TEST_F(EnumeratorTest, validElementExemptionsAskNothing) {
    addApplication({window(9501, QStringLiteral("Doc"))});
    const platform::AXElement element = elementOf(9501);
    EXPECT_TRUE(WindowEnumerator::isValidElement(element, false, false));
    sim.desktop().closeWindow(9501);
    EXPECT_FALSE(WindowEnumerator::isValidElement(element, false, false));
    EXPECT_TRUE(WindowEnumerator::isValidElement(element, true, false));
    EXPECT_TRUE(WindowEnumerator::isValidElement(element, false, true));

    addApplication({window(9502, QStringLiteral("Doc"))}, 901);
    sim.desktop().setApplicationResponsive(901, false);
    const auto before = sim.platform().clock().uptime();
    EXPECT_TRUE(WindowEnumerator::isValidElement(elementOf(9502, 901), true, true));
    EXPECT_EQ(sim.platform().clock().uptime(), before) << "an exempt window costs no accessibility call";
    EXPECT_FALSE(WindowEnumerator::isValidElement(elementOf(9502, 901), false, false))
        << "an application that does not answer makes the element invalid";
}

}  // namespace
}  // namespace discoverytest
