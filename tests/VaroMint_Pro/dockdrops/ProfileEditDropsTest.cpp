// Things dragged in from outside and dropped on the pinned section while the profile is edited:
// what is pinned, what is refused, and what the drop answers and records.

#include "tests/VaroMint_Pro/dockedit/ProfileEditFixture.h"
#include "tests/VaroMint_Pro/dockedit/SandboxFile.h"

#include "VaroMint_Pro/dock/view/edit/ProfileEditDropReceiver.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace dockedit_test;

// [A, B] at x 100 and 156 in a drop area from 100 to 212, with a receiver over the area.
class ProfileEditDropsTest : public ProfileEditFixture {
protected:
    const DockItem a = app("com.a"), b = app("com.b");

    ProfileEditDropsTest() {
        show({a, b});
        layOut();
        area.resize(112, 58);
        receiver = new ProfileEditDropReceiver(&area);
        receiver->setActive(true);
        receiver->setDelegate(editor->dropDelegate(true, [](bool) {}));
    }
    QString file(const QString& relative) { return dockedit_test::sandboxFile(sim.sandbox(), relative); }
    // Enters, moves to x and drops there; answers whether the drop was taken. A drag whose
    // entry is refused is not dropped.
    bool drop(double x, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(int(x), 29);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&area, &enter);
        if (!enter.isAccepted()) return false;
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&area, &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&area, &dropped);
        return dropped.isAccepted();
    }

    QWidget area;
    ProfileEditDropReceiver* receiver = nullptr;
};

TEST_F(ProfileEditDropsTest, AFileAndALinkDroppedBetweenTilesArePinnedThereWithAFeltAdd) {
    const QString report = file(QStringLiteral("report.txt"));
    ASSERT_TRUE(drop(40, {QUrl::fromLocalFile(report), QUrl(QStringLiteral("https://news.example/today?token=s3cret"))}));
    EXPECT_EQ(pins(), ids({a, b}));  // written after the drop was answered
    sim.exec().runUntilIdle();
    ASSERT_EQ(pins().size(), 4);
    EXPECT_EQ(pins()[0], a.id());
    EXPECT_EQ(pins()[3], b.id());
    EXPECT_EQ(light, 1);
    const QStringList lines = logged(QStringLiteral("[ProfileEditDrop]"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("[ProfileEditDrop] perform coordinator - profile=p insertionIndex=1 items=report.txt,<link>"));
    EXPECT_EQ(lines[1], QStringLiteral("[ProfileEditDrop] add complete - requested=2 added=2 profile=p"));
}

// A drop that would pin nothing is refused on the spot, with its reason, and nothing is felt.
TEST_F(ProfileEditDropsTest, ADropThatWouldPinNothingIsRefusedAndSaysWhy) {
    const QString report = file(QStringLiteral("report.txt"));
    ASSERT_TRUE(drop(40, {QUrl::fromLocalFile(report)}));
    sim.exec().runUntilIdle();
    ASSERT_EQ(light, 1);

    EXPECT_FALSE(drop(40, {QUrl::fromLocalFile(report)}));  // pinned already
    EXPECT_FALSE(drop(40, {QUrl(QStringLiteral("javascript:alert(document.cookie)"))}));
    EXPECT_FALSE(performProfileEditDrop(manager.get(), QStringLiteral("gone"), std::nullopt, true,
                                        {DockItem(DockItem::File{report, QStringLiteral("report.txt"), std::nullopt})}));
    sim.exec().runUntilIdle();
    EXPECT_EQ(pins().size(), 3);
    EXPECT_EQ(light, 1);
    const QStringList rejected = logged(QStringLiteral("[ProfileEditDrop] perform coordinator rejected"));
    ASSERT_EQ(rejected.size(), 3) << rejected.join(u'\n').toStdString();
    EXPECT_TRUE(rejected[0].contains(QStringLiteral("reason=already-pinned profile=p")));
    EXPECT_TRUE(rejected[1].contains(QStringLiteral("reason=scheme-not-allowed scheme=javascript editMode=true")));
    EXPECT_FALSE(rejected[1].contains(QStringLiteral("cookie")));
    EXPECT_TRUE(rejected[2].contains(QStringLiteral("reason=no-profile profile=gone")));
}

}  // namespace
