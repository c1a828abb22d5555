// The controls inside the dock's widget stacks at every icon size the settings allow, above and
// below the size the stacks are designed for, where the dock draws them scaled.

#include "DockProgramFixture.h"
#include "MediaBusFixture.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"
#include "VaroMint_Pro/dock/view/DockContentScaler.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/tile/NowPlayingWidgetContent.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/systemwidgets/quickactions/ControlPanelActionsWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/quickactions/QuickActionButton.h"
#include "VaroMint_Pro/systemwidgets/trash/TrashWidgetContent.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/ui/CapsuleButton.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include "fixtures/mpris/TestPlayerProcess.h"
#include "support/PumpUntil.h"

#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/files/NativePath.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/trash/Trash.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHash>
#include <QLineF>
#include <QMimeData>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ostream>

namespace {

using namespace std::chrono_literals;
using varomint::test::TestPlayerProcess;
namespace K = varomint::SettingsKeys;

struct Dock {
    double iconSize;
    bool magnification;
};
void PrintTo(const Dock& dock, std::ostream* out) {
    *out << "icons of " << dock.iconSize << (dock.magnification ? ", magnified" : "");
}

// The program with three two- and three-slot stacks beside Mail: the quick actions, the trash
// and the now-playing widget, a player playing on the bus; the dock at the icon size given.
class WidgetStackControlsProgramTest : protected MediaBus, public DockProgramTest, public testing::WithParamInterface<Dock> {
protected:
    WidgetStackControlsProgramTest() : DockProgramTest(busOptions(connection.name())) {
        const auto stackOf = [](const char* id, varomint::WidgetStackSlotSize slotSize, const char* typeId) {
            varomint::WidgetStackConfig stack;
            stack.id = QString::fromLatin1(id);
            stack.slotSize = slotSize;
            stack.widgetInstances.append({.id = stack.id + QStringLiteral("-1"), .typeId = QString::fromLatin1(typeId)});
            return stack;
        };
        const QList<varomint::WidgetStackConfig> stacks{
            stackOf("quick", varomint::WidgetStackSlotSize::double_, "controlPanelActions"),
            stackOf("trash", varomint::WidgetStackSlotSize::triple, "trash"),
            stackOf("music", varomint::WidgetStackSlotSize::double_, "nowPlaying")};
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            QList<varomint::DockItem> pinned{app("com.apple.mail", "Mail")};
            for (const varomint::WidgetStackConfig& stack : stacks) {
                profiles.stackEdits().addWidgetStack(stack);
                pinned.append(varomint::DockItem::WidgetStackReference{stack.id});
            }
            profiles.setProfiles({profile("home", pinned)});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
        set(K::forceIdealIconSize(), true);
        set(K::confirmEmptyTrash(), false);
        set(K::enableMagnification(), GetParam().magnification);
    }

    // The program launched with the dock's icons `size` points, a player playing and a file in
    // the trash, so that every control below stands in its tile.
    void start() {
        const double size = GetParam().iconSize;
        set(K::dockIconSize(), size);
        player = std::make_unique<TestPlayerProcess>(TestPlayerProcess::Options{
            .busAddress = bus.address(), .name = QStringLiteral("aurora"), .identity = QStringLiteral("Aurora Player"),
            .desktopEntry = QStringLiteral("aurora")});
        ASSERT_TRUE(player->isReady());
        player->track(QStringLiteral("Northern Lights"), QStringLiteral("Aurora Band"), QStringLiteral("Polar"),
                      QStringLiteral("200"), QString());
        player->send("play");
        QDir().mkpath(trash().homeTrash() + QStringLiteral("/files"));
        ASSERT_TRUE(trash().moveToTrash(platform::nativePath(userFile(QStringLiteral("old.txt")))).has_value());
        launch();
        sim.exec().advance(2s);
        settle();
        ASSERT_TRUE(pumpUntil([this] {
            return nowPlaying() && nowPlaying()->titleText() == u"Northern Lights" && nowPlaying()->nextButton() &&
                   trashContent() && trashContent()->emptyButton();
        })) << "the player's track and the trash's file reach their tiles";
        sim.exec().advance(1s);
        settle();
        ASSERT_TRUE(stackTile(QStringLiteral("quick")));
        ASSERT_EQ(stackTile(QStringLiteral("quick"))->fields().iconSize, size);
    }
    // Drives the bus and the simulated desktop until `done` holds; virtual time does not move.
    bool pumpUntil(const std::function<bool()>& done) {
        return varomint::test::pumpUntil(done, [this] {
            sim.exec().runUntilIdle();
            sim.processQtEvents();
        });
    }

    platform::Trash& trash() { return sim.platform().trash(); }
    QString userFile(const QString& name) {
        const QString path = sim.platform().locations().home() + QStringLiteral("/Desktop/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(sim.platform().fileSystem().createFile(path, "a file the user keeps"));
        return path;
    }

    template <typename Content>
    Content* contentOf(const char* stackId) {
        varomint::WidgetStackView* view = stackTile(QString::fromLatin1(stackId));
        return view ? view->findChild<Content*>() : nullptr;
    }
    varomint::ControlPanelActionsWidgetContent* quickActions() {
        return contentOf<varomint::ControlPanelActionsWidgetContent>("quick");
    }
    varomint::TrashWidgetContent* trashContent() { return contentOf<varomint::TrashWidgetContent>("trash"); }
    varomint::NowPlayingWidgetContent* nowPlaying() { return contentOf<varomint::NowPlayingWidgetContent>("music"); }
    varomint::QuickActionButton* quickAction(const QString& title) {
        for (varomint::QuickActionButton* b : quickActions() ? quickActions()->buttons() : QList<varomint::QuickActionButton*>())
            if (b->item().displayTitle() == title) return b;
        return nullptr;
    }

    // Where a point of `widget` (its middle when none is given) shows in its window: through the
    // scaling of any view that draws it smaller than it is laid out, and through the tile's
    // magnification as it is drawn now.
    static QPointF drawnAt(QWidget& widget, std::optional<QPointF> local = std::nullopt) {
        QPointF at = local.value_or(QRectF(widget.rect()).center());
        for (QWidget* w = &widget; w && !w->isWindow(); w = w->parentWidget()) {
            auto* scaler = qobject_cast<varomint::DockContentScalerView*>(w->parentWidget());
            at = scaler && scaler->content() == w ? scaler->contentTransform().map(at) : at + QPointF(w->pos());
            if (auto* layer = qobject_cast<varomint::MagnificationLayerHostView*>(w->parentWidget()))
                at = layer->layer().paintTransform().map(at);
        }
        return at;
    }
    // The desktop's pointer moves to a point of the dock's window (y down), and the window hears of it.
    void movePointerTo(QPointF at) {
        QWidget& window = *container(mainKey())->window();
        const QRectF frame = sim.platform().ownWindows().frame(&window);  // on the screen, y up
        sim.input().moveTo({frame.x() + at.x(), frame.y() + frame.height() - at.y()});
        send(*container(mainKey()), QEvent::MouseMove, at);
    }
    // How much larger than laid out the tile holding `widget` is drawn now.
    static double magnification(QWidget& widget) {
        for (QWidget* w = &widget; w; w = w->parentWidget())
            if (auto* layer = qobject_cast<varomint::MagnificationLayerHostView*>(w))
                return layer->layer().paintTransform().m22();
        return 1;
    }
    // The pointer comes to rest over the middle of `widget` where it is drawn, as the window
    // system hands it: the tile under it magnifies and moves, so it follows until it stays.
    QPointF hover(QWidget& widget, std::optional<QPointF> local = std::nullopt) {
        QPointF at = drawnAt(widget, local);
        for (int step = 0; step < 8; ++step) {
            movePointerTo(at);
            sim.exec().advance(1s);  // past the tile's hover intent and the magnification's springs
            settle();
            const QPointF now = drawnAt(widget, local);
            if (QLineF(now, at).length() < 0.5) break;
            at = now;
        }
        return at;
    }
    void click(QWidget& widget, std::optional<QPointF> local = std::nullopt) {
        const QPointF at = hover(widget, local);
        if (GetParam().magnification) {
            EXPECT_GT(magnification(widget), 1.01) << "the tile under the pointer is magnified";
        }
        varomint::DockContainerView& c = *container(mainKey());
        send(c, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(c, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        sim.exec().advance(1s);
        settle();
    }
    // The player heard `call` from the program.
    bool playerHeard(const QString& call) {
        return pumpUntil([&] { return player->calls().contains(call); });
    }

    std::unique_ptr<TestPlayerProcess> player;
};

TEST_P(WidgetStackControlsProgramTest, EveryControlInTheStacksTakesItsClick) {
    start();
    const double size = GetParam().iconSize;
    if ((size == 40 || size == 48) && !GetParam().magnification) savePicture(*container(mainKey())->window(), QStringLiteral("stack-controls-%1").arg(size));

    ASSERT_TRUE(quickAction(QStringLiteral("Open Settings")));
    click(*quickAction(QStringLiteral("Open Settings")));
    EXPECT_EQ(settingsRequests, QStringList{"no page"}) << "the quick action ran, once";

    ASSERT_TRUE(trashContent() && trashContent()->emptyButton());
    click(*trashContent()->emptyButton());
    EXPECT_EQ(trash().itemCount(trash().homeTrash()), 0) << "the trash's button emptied it";

    ASSERT_TRUE(nowPlaying() && nowPlaying()->nextButton());
    click(*nowPlaying()->nextButton());
    EXPECT_TRUE(playerHeard(QStringLiteral("Next"))) << qPrintable(player->calls().join(u", "));
    EXPECT_FALSE(player->calls().contains(u"PlayPause")) << "the skip button's click is its own, not the tile's";
    // What the content leaves goes on to the stack: a click on the cover toggles play and pause.
    click(*nowPlaying(), nowPlaying()->artworkRect().center());
    EXPECT_TRUE(playerHeard(QStringLiteral("PlayPause"))) << qPrintable(player->calls().join(u", "));
}

TEST_P(WidgetStackControlsProgramTest, HoveringAControlLightsItAndNamesItInTheTilesLabel) {
    start();
    varomint::WidgetStackView& quick = *stackTile(QStringLiteral("quick"));
    EXPECT_EQ(quick.tooltipText(), "Quick Actions");
    ASSERT_TRUE(quickAction(QStringLiteral("Quit App")));
    hover(*quickAction(QStringLiteral("Quit App")));
    EXPECT_TRUE(quickAction(QStringLiteral("Quit App"))->isHovered());
    EXPECT_EQ(quick.tooltipText(), "Quit App");

    hover(*nowPlaying()->nextButton());
    EXPECT_TRUE(nowPlaying()->isHovered()) << "the now-playing tile shows its hover look";
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(quick.tooltipText(), "Quick Actions") << "the label comes back once the pointer left the button";
    if (GetParam().iconSize == 40)
        savePicture(*container(mainKey())->window(),
                    QStringLiteral("stack-controls-hovered-40%1").arg(GetParam().magnification ? "-magnified" : ""));

    pointer::leaveWindow(*container(mainKey())->window());
    settle();
    EXPECT_FALSE(nowPlaying()->isHovered());
}

TEST_P(WidgetStackControlsProgramTest, FilesDroppedOnTheTrashTileGoToTheTrash) {
    start();
    const QString notes = userFile(QStringLiteral("Notes.txt"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(notes)});
    QWidget& window = *container(mainKey())->window();
    const QPoint at = drawnAt(*trashContent()).toPoint();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.windowHandle(), &enter);
    settle();
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(trashContent()->isDropTargeted());
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.windowHandle(), &drop);
    sim.exec().advance(1s);
    settle();
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(QFileInfo::exists(notes));
    EXPECT_EQ(trash().itemCount(trash().homeTrash()), 2);
}

// How many pixels of `area` stand out from its most common colour: the marks drawn on a ground.
int marksIn(const QImage& picture, const QRect& area) {
    const QImage pixels = picture.copy(area).convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) ++counts[pixels.pixel(x, y)];
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(ground)) ground = it.key();
    const auto apart = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                         std::abs(qAlpha(a) - qAlpha(b))});
    };
    int marks = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) marks += apart(pixels.pixel(x, y), ground) > 48;
    return marks;
}

TEST_P(WidgetStackControlsProgramTest, TheSkipArrowsOfAPlayingTrackShowWhereTheyAreDrawn) {
    start();
    const double size = GetParam().iconSize;
    QWidget& arrows = *nowPlaying()->nextButton()->parentWidget();
    // The arrows as the tile draws them at the size it is laid out at, alone.
    const int laidOut = marksIn(arrows.grab().toImage(), arrows.rect());
    ASSERT_GT(laidOut, 0);

    QWidget& window = *container(mainKey())->window();
    const QImage picture = varomint::test::enlargedTestPicture(window, 1, Qt::darkGray);
    const double ratio = picture.devicePixelRatio();
    const QRectF drawn(drawnAt(arrows, QPointF(0, 0)), drawnAt(arrows, QPointF(arrows.width(), arrows.height())));
    const QRect inPicture(QRectF(drawn.topLeft() * ratio, drawn.size() * ratio).toAlignedRect());
    // As many marks as the drawing scaled to the size shown, give or take what smoothing blurs.
    const double scale = drawn.width() / arrows.width() * ratio;
    EXPECT_GT(marksIn(picture, inPicture), laidOut * scale * scale / 2)
        << "the skip arrows show in the dock at icon size " << size << " (" << laidOut << " marks laid out)";
}

// The ends of the range the settings offer, just below and at the stacks' design size, and above
// it; magnified under the pointer or not.
INSTANTIATE_TEST_SUITE_P(IconSizes, WidgetStackControlsProgramTest,
                         testing::Values(Dock{24, false}, Dock{40, false}, Dock{44, false}, Dock{48, false},
                                         Dock{64, false}, Dock{128, false}, Dock{24, true}, Dock{40, true},
                                         Dock{48, true}, Dock{128, true}),
                         [](const testing::TestParamInfo<Dock>& param) {
                             return "size" + std::to_string(int(param.param.iconSize)) +
                                    (param.param.magnification ? "Magnified" : "");
                         });

}  // namespace
