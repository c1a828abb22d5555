// The hover status row of a dock surface: the item shown survives a move between tiles by
// 70 ms, and the row's layout keeps its value from pushing the title.

#include "VaroMint_Pro/dock/icons/DockHoverStatusLabel.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

class DockHoverStatusStateTest : public ::testing::Test {
protected:
    DockHoverStatusStateTest() {
        QObject::connect(&state, &DockHoverStatusState::itemIDChanged, [this] { ++idChanges; });
        QObject::connect(&state, &DockHoverStatusState::itemNameChanged, [this] { ++nameChanges; });
    }
    void expectShown(const char* id, const char* name) const {
        EXPECT_EQ(state.itemID(), QString::fromLatin1(id));
        EXPECT_EQ(state.itemName(), QString::fromLatin1(name));
    }

    platform::test::SimScope sim;
    DockHoverStatusState state;
    int idChanges = 0;
    int nameChanges = 0;
};

TEST_F(DockHoverStatusStateTest, LeavingAllTilesBlanksTheRowSeventyMillisecondsLater) {
    state.show(QStringLiteral("a"), QStringLiteral("Safari"));
    state.clear(QStringLiteral("a"), false);
    sim.exec().advance(69ms);
    expectShown("a", "Safari");
    sim.exec().advance(1ms);
    EXPECT_FALSE(state.itemID());
    EXPECT_FALSE(state.itemName());
    EXPECT_FALSE(state.hasPendingClear());
}

TEST_F(DockHoverStatusStateTest, MovingToTheNextTileChangesTheNameWithoutBlanking) {
    state.show(QStringLiteral("a"), QStringLiteral("Safari"));
    state.clear(QStringLiteral("a"), false);
    sim.exec().advance(30ms);
    idChanges = nameChanges = 0;
    state.show(QStringLiteral("b"), QStringLiteral("Mail"));
    expectShown("b", "Mail");
    EXPECT_EQ(idChanges, 1);
    sim.exec().advance(1s);
    expectShown("b", "Mail");
}

TEST_F(DockHoverStatusStateTest, ShowingWhatIsShownNotifiesNobodyButEndsThePendingClear) {
    state.show(QStringLiteral("a"), QStringLiteral("Safari"));
    state.clear(QStringLiteral("a"), false);
    idChanges = nameChanges = 0;
    state.show(QStringLiteral("a"), QStringLiteral("Safari"));
    EXPECT_EQ(idChanges + nameChanges, 0);
    EXPECT_FALSE(state.hasPendingClear());
    sim.exec().advance(1s);
    expectShown("a", "Safari");

    state.show(QStringLiteral("a"), QStringLiteral("Safari 2"));
    EXPECT_EQ(idChanges, 0) << "only the name changed";
    EXPECT_EQ(nameChanges, 1);
}

TEST_F(DockHoverStatusStateTest, AClearForAnotherItemDoesNothingAndASecondClearWaitsAfresh) {
    state.show(QStringLiteral("a"), QStringLiteral("Safari"));
    state.clear(QStringLiteral("a"), false);
    sim.exec().advance(50ms);
    state.clear(QStringLiteral("b"), true);
    expectShown("a", "Safari");
    EXPECT_TRUE(state.hasPendingClear()) << "the clear for the item shown stays pending";

    state.clear(QStringLiteral("a"), false);  // restarts the wait
    sim.exec().advance(50ms);
    expectShown("a", "Safari");
    sim.exec().advance(20ms);
    EXPECT_FALSE(state.itemID());

    state.show(QStringLiteral("a"), QStringLiteral("Safari"));
    state.clear(QStringLiteral("a"), true);
    EXPECT_FALSE(state.itemID()) << "at once";
    EXPECT_FALSE(state.hasPendingClear());
}

class DockHoverStatusLabelTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
};

TEST_F(DockHoverStatusLabelTest, TheValueAreaIsTheValueThePlaceholderOrReservedSpace) {
    using Content = DockHoverStatusLabel::Content;
    DockHoverStatusLabel label(Content{.title = QStringLiteral("Group")});
    label.resize(240, 20);
    EXPECT_TRUE(label.layout().value.isEmpty()) << "only the dot and the title";
    EXPECT_EQ(label.height(), 20);

    label.setContent(Content{.title = QStringLiteral("Group"), .reservesValueSpace = true});
    const QRectF reserved = label.layout().value;
    EXPECT_FALSE(reserved.isEmpty());
    label.setContent(Content{.title = QStringLiteral("Group"), .value = QStringLiteral("Safari"), .reservesValueSpace = true});
    EXPECT_EQ(label.layout().value, reserved) << "the same width as with a value";

    label.setContent(Content{.title = QStringLiteral("Group"), .placeholder = QStringLiteral("None"),
                             .valueColors = {Qt::red, Qt::blue}});
    EXPECT_EQ(label.shownValue(), QStringLiteral("None"));
    EXPECT_FALSE(label.drawsGradient()) << "a placeholder never gets the gradient";
    label.setContent(Content{.title = QStringLiteral("Group"), .value = QStringLiteral("Safari")});
    EXPECT_FALSE(label.drawsGradient()) << "no colours: primary";
    label.setContent(Content{.title = QStringLiteral("Group"), .value = QStringLiteral("Safari"),
                             .valueColors = {Qt::red, Qt::blue}});
    EXPECT_TRUE(label.drawsGradient());
}

TEST_F(DockHoverStatusLabelTest, ALongValueNeverPushesTheTitle) {
    using Content = DockHoverStatusLabel::Content;
    DockHoverStatusLabel label(Content{.title = QStringLiteral("Group"), .value = QStringLiteral("Short")});
    label.resize(200, 20);
    const QRectF title = label.layout().title;
    label.setContent(Content{.title = QStringLiteral("Group"),
                             .value = QStringLiteral("A very long member name that cannot fit in the row at all")});
    EXPECT_EQ(label.layout().title, title);
    EXPECT_EQ(label.layout().value.right(), 200);
    EXPECT_EQ(label.layout().dot.size(), QSizeF(6, 6));
    EXPECT_EQ(label.layout().title.left(), 6 + 7);
}

TEST_F(DockHoverStatusLabelTest, TheDotGrowsWhenActive) {
    using Content = DockHoverStatusLabel::Content;
    DockHoverStatusLabel label(Content{.title = QStringLiteral("Group")});
    EXPECT_DOUBLE_EQ(label.dotScale(), 0.82);
    label.setContent(Content{.title = QStringLiteral("Group"), .isActive = true});
    EXPECT_LT(label.dotScale(), 1.0);
    sim.exec().advance(1s);
    EXPECT_DOUBLE_EQ(label.dotScale(), 1.0);
}

}  // namespace
