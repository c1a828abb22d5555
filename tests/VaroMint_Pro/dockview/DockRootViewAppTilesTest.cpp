#include "DockRootViewFixture.h"
#include "fixtures/QtWarnings.h"

#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimInput.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlay.h"
#include "VaroMint_Pro/ui/NamePill.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideController.h"
#include "VaroMint_Pro/dock/icons/OptimisticLaunchGate.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "support/PointerEvents.h"

#include <QDropEvent>
#include <QMimeData>

#include <functional>

namespace dockview_test {
namespace {

using namespace docklaunch_test;

const QString kMailID = QStringLiteral("com.apple.mail");
const QString kSafariID = QStringLiteral("com.apple.Safari");
const QString kTerminalID = QStringLiteral("com.apple.Terminal");
const QString kTextEditID = QStringLiteral("com.apple.TextEdit");
const QString kNotesBundle = QStringLiteral("com.example.Notes");  // pinned, never started

// The dock view over the desk with the debug log on; tiles are hovered and clicked as the
// pointer would.
class DockRootViewAppTilesTest : public DockRootViewTest {
public:
    using DockDeskTest::desk;

    DockRootViewAppTilesTest() {
        sim.platform().defaults().standard().set(QStringLiteral("debugModeEnabled"), true);
        log = std::make_unique<DebugLog>(sim.platform());
        log->install();
        startDebugModeObservation(*log);
        log->beginSession();
        settle();
        linesBefore = loggedLines().size();
    }
    ~DockRootViewAppTilesTest() override {
        window.reset();
        log.reset();
    }

    void pinDesk() {
        pin({app(kTerminalID, QStringLiteral("Terminal")), app(kSafariID, QStringLiteral("Safari")),
             app(kMailID, QStringLiteral("Mail")), app(kTextEditID, QStringLiteral("TextEdit")),
             app(kNotesBundle, QStringLiteral("Notes"))});
    }

    AppStateIconView* tile(const QString& bundle) const {
        for (AppStateIconView* view : container->dockView()->findChildren<AppStateIconView*>())
            if (view->fields().state.bundleIdentifier == bundle && view->fields().state.pinnedItem) return view;
        return nullptr;
    }
    void hover(AppStateIconView& view, bool inside) {
        const DockRootView& dock = *static_cast<DockRootView*>(container->dockView());
        const std::optional<QRectF> frame = dock.inputs().frameRegistry->screenFrame(view.iconId());
        if (frame) sim.input().moveTo(inside ? frame->center() : frame->center() + QPointF(0, 400));
        for (QWidget* target : {static_cast<QWidget*>(&view), static_cast<QWidget*>(&view.dockIcon())}) {
            if (inside) {
                pointer::enter(*target, QPointF(10, 10));
            } else {
                pointer::leave(*target);
            }
        }
    }
    void click(AppStateIconView& view) {
        const QPointF at = QRectF(view.dockIcon().rect()).center();
        pointer::click(view.dockIcon(), at);
        advance(500ms);
        settle();
    }

    QStringList loggedLines() {
        if (log) log->flushAndSync();
        QFile file(sim.platform().locations().temporary().value_or(QString()) + QStringLiteral("/VaroMintPro-Debug.log"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The lines since the fixture started that carry one of `tags`, from the tag on, in order.
    QStringList lines(const QStringList& tags) {
        QStringList out;
        for (const QString& line : loggedLines().mid(linesBefore)) {
            for (const QString& tag : tags) {
                if (const qsizetype at = line.indexOf(tag); at >= 0) {
                    out << line.mid(at);
                    break;
                }
            }
        }
        return out;
    }
    bool minimized(quint32 windowId) { return desk().window(windowId).value_or(platform::sim::WindowState{}).minimized; }
    qsizetype reopens(qint32 pid) {
        qsizetype n = 0;
        for (const auto& e : desk().journal().entries(QStringLiteral("workspace.reopen")))
            if (e.fields.value(QStringLiteral("pid")).toInteger() == pid) ++n;
        return n;
    }

    std::unique_ptr<DebugLog> log;
    qsizetype linesBefore = 0;
};

// Resting on a running application's tile asks for its previews: fetched, captured, then shown
// in the shared panel anchored at the tile; leaving the tile lets the panel go.
TEST_F(DockRootViewAppTilesTest, RestingOnATileShowsItsPreviewsInTheSharedPanel) {
    defaults().set(K::enableWindowPreviews(), true);
    defaults().set(K::hoverToActivate(), true);
    previews.startTracking();
    advance(1s);
    pinDesk();
    show();
    AppStateIconView* safari = tile(kSafariID);
    ASSERT_TRUE(safari);
    hover(*safari, true);
    advance(1s);
    settle();
    sim.processQtEvents();
    EXPECT_EQ(panel.currentlyDisplayedID(), safari->iconId());
    // The panel draws the previews: it has their size.
    EXPECT_GT(panel.frame().width(), 100);
    EXPECT_GT(panel.frame().height(), 60);

    const QStringList preview = lines({QStringLiteral("[DockPreview]")});
    ASSERT_EQ(preview.size(), 2) << preview.join(u'\n').toStdString();
    EXPECT_TRUE(preview[0].startsWith(QStringLiteral("[DockPreview] fetched - count=2")));
    EXPECT_EQ(preview[1], QStringLiteral("[DockPreview] showPanel - count=2"));
    const QStringList shown = lines({QStringLiteral("[Preview] showPanel")});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("iconId=") + safari->iconId()));
    picture(QStringLiteral("hovered-previews"));

    hover(*safari, false);
    advance(2s);
    settle();
    sim.processQtEvents();
    EXPECT_NE(panel.currentlyDisplayedID(), safari->iconId());
}

// Resting on a running application that has no windows: no panel, and the tile's name reads
// "No Windows" until the pointer leaves.
TEST_F(DockRootViewAppTilesTest, ATileWhoseApplicationHasNoWindowsSaysSoWhileHovered) {
    defaults().set(K::enableWindowPreviews(), true);
    defaults().set(K::hoverToActivate(), true);
    previews.startTracking();
    advance(1s);
    pinDesk();
    show();
    AppStateIconView* textEdit = tile(kTextEditID);
    ASSERT_TRUE(textEdit);
    EXPECT_EQ(textEdit->dockIcon().inputs().name, QStringLiteral("TextEdit"));
    hover(*textEdit, true);
    advance(1s);
    settle();
    EXPECT_FALSE(panel.currentlyDisplayedID().has_value());
    EXPECT_EQ(textEdit->dockIcon().inputs().name, QStringLiteral("No Windows"));
    hover(*textEdit, false);
    advance(2s);
    settle();
    EXPECT_EQ(textEdit->dockIcon().inputs().name, QStringLiteral("TextEdit"));
}

// A click on a tile of the dock view follows the click decisions for what the application has.
struct ClickCase {
    const char* name;
    const QString* bundle;
    DockClickAction action;
    std::function<void(DockRootViewAppTilesTest&)> arrange;
    int clicks;
    QStringList lines;  // the "[AppTap]" and "[WindowCycler]" lines, from the tag on, as prefixes
    std::function<void(DockRootViewAppTilesTest&, AppStateIconView&)> check;
};
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class DockRootViewClicks : public DockRootViewAppTilesTest, public ::testing::WithParamInterface<ClickCase> {};

const auto nothing = [](DockRootViewAppTilesTest&) {};

INSTANTIATE_TEST_SUITE_P(
    Decisions, DockRootViewClicks,
    ::testing::Values(
        ClickCase{"oneWindow", &kTerminalID, DockClickAction::cycleWindows, nothing, 1,
                  {QStringLiteral("[AppTap] running app tap - key=com.apple.Terminal pid=610 isActive=false isHidden=false windowCount=1"),
                   QStringLiteral("[WindowCycler] - initial focus key=com.apple.Terminal windowId=1401"),
                   QStringLiteral("[WindowCycler] - bringToFront OK key=com.apple.Terminal windowId=1401")},
                  [](DockRootViewAppTilesTest& f, AppStateIconView&) {
                      EXPECT_EQ(f.desk().frontmostPid(), kTerminal);
                      EXPECT_EQ(f.desk().focusedWindow(kTerminal), 1401u);
                  }},
        ClickCase{"severalWindows", &kSafariID, DockClickAction::cycleWindows, nothing, 2,
                  {QStringLiteral("[AppTap] running app tap - key=com.apple.Safari pid=523 isActive=false isHidden=false windowCount=2"),
                   QStringLiteral("[WindowCycler] - initial focus key=com.apple.Safari windowId=1201"),
                   QStringLiteral("[WindowCycler] - bringToFront OK key=com.apple.Safari windowId=1201"),
                   QStringLiteral("[AppTap] running app tap - key=com.apple.Safari pid=523 isActive=true isHidden=false windowCount=2"),
                   QStringLiteral("[WindowCycler] - cycle key=com.apple.Safari windowId=1202 index=1/2"),
                   QStringLiteral("[WindowCycler] - bringToFront OK key=com.apple.Safari windowId=1202")},
                  [](DockRootViewAppTilesTest& f, AppStateIconView&) {
                      // The second click brought the other window forward.
                      EXPECT_EQ(f.desk().frontmostPid(), kSafari);
                      EXPECT_EQ(f.desk().focusedWindow(kSafari), kDocumentation);
                  }},
        ClickCase{"minimized", &kMailID, DockClickAction::minimize, nothing, 1,
                  {QStringLiteral("[AppTap] running app tap - key=com.apple.mail pid=412 isActive=true"),
                   QStringLiteral("[AppTap] restoreAppWindows - key=com.apple.mail action=minimize")},
                  [](DockRootViewAppTilesTest& f, AppStateIconView&) { EXPECT_FALSE(f.minimized(kDraft)); }},
        ClickCase{"hidden", &kSafariID, DockClickAction::hide,
                  [](DockRootViewAppTilesTest& f) { f.desk().setApplicationHidden(kSafari, true); }, 1,
                  {QStringLiteral("[AppTap] running app tap - key=com.apple.Safari pid=523 isActive=false isHidden=true"),
                   QStringLiteral("[AppTap] restoreAppWindows - key=com.apple.Safari action=hide")},
                  [](DockRootViewAppTilesTest& f, AppStateIconView&) {
                      EXPECT_FALSE(f.desk().application(kSafari)->hidden);
                      EXPECT_EQ(f.desk().frontmostPid(), kSafari);
                  }},
        ClickCase{"noWindows", &kTextEditID, DockClickAction::cycleWindows, nothing, 1,
                  {QStringLiteral("[AppTap] reopen (no windows) - key=com.apple.TextEdit pid=655")},
                  [](DockRootViewAppTilesTest& f, AppStateIconView&) { EXPECT_EQ(f.reopens(kTextEdit), 1); }},
        ClickCase{"notRunning", &kNotesBundle, DockClickAction::cycleWindows, nothing, 1,
                  {QStringLiteral("[AppTap] launch (not running) - key=")},
                  [](DockRootViewAppTilesTest&, AppStateIconView& tile) {
                      EXPECT_TRUE(tile.optimisticLaunch().isLaunching());
                  }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_P(DockRootViewClicks, AClickFollowsTheClickDecisions) {
    const ClickCase& c = GetParam();
    defaults().set(K::dockClickAction(), c.action);
    c.arrange(*this);
    settle();
    pinDesk();
    show();
    AppStateIconView* target = tile(*c.bundle);
    ASSERT_TRUE(target);
    for (int i = 0; i < c.clicks; ++i) click(*target);
    const QStringList got = lines({QStringLiteral("[AppTap]"), QStringLiteral("[WindowCycler]")});
    ASSERT_EQ(got.size(), c.lines.size()) << got.join(u'\n').toStdString();
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_TRUE(got[i].startsWith(c.lines[i])) << got[i].toStdString() << "\nwanted " << c.lines[i].toStdString();
    c.check(*this, *target);
}

// Keyboard navigation activates a running tile as a click does: its windows come forward in turn.
TEST_F(DockRootViewAppTilesTest, KeyboardActivationOfARunningTileCyclesItsWindows) {
    pinDesk();
    show();
    AppStateIconView* safari = tile(kSafariID);
    ASSERT_TRUE(safari);
    const auto activate = nav.screenData().value(QStringLiteral("main")).data.onActivate;
    ASSERT_TRUE(activate);
    activate(safari->fields().keyboardIndex);
    advance(500ms);
    settle();
    EXPECT_EQ(desk().frontmostPid(), kSafari);
    EXPECT_EQ(desk().focusedWindow(kSafari), kStartPage);
    activate(safari->fields().keyboardIndex);
    advance(500ms);
    settle();
    EXPECT_EQ(desk().focusedWindow(kSafari), kDocumentation) << "the second activation brings the other window";
    const QStringList cycled = lines({QStringLiteral("[WindowCycler]")});
    ASSERT_FALSE(cycled.isEmpty());
    EXPECT_TRUE(cycled.last().startsWith(QStringLiteral("[WindowCycler] - bringToFront OK key=com.apple.Safari windowId=1202")));
}

// Resting on a tile shows its name pill in the dock's tooltip overlay; leaving takes it away.
TEST_F(DockRootViewAppTilesTest, ATileHoveredShowsItsNameInThePill) {
    pinDesk();
    show();
    AppStateIconView* safari = tile(kSafariID);
    ASSERT_TRUE(safari);
    hover(*safari, true);
    advance(1s);
    settle();
    sim.processQtEvents();
    TooltipOverlay& overlay = *container->tooltipOverlay();
    ASSERT_TRUE(overlay.inputs().tooltip.has_value());
    ASSERT_TRUE(overlay.pill());
    EXPECT_EQ(overlay.pill()->name(), QStringLiteral("Safari"));
    EXPECT_TRUE(overlay.pill()->isVisible());
    // A window cut to the dock's outline keeps the pill.
    auto* tracker = window->findChild<WindowMouseTracker*>();
    ASSERT_TRUE(tracker);
    const QPoint pillCentre = overlay.pill()->mapTo(tracker, overlay.pill()->rect().center());
    EXPECT_TRUE(tracker->opaqueOutline().contains(QPointF(pillCentre)));
    picture(QStringLiteral("hovered-pill"));

    hover(*safari, false);
    advance(1s);
    settle();
    sim.processQtEvents();
    EXPECT_FALSE(overlay.inputs().tooltip.has_value());
}

// The dock paints each tile, hovered and magnified too, with one painter at a time.
TEST_F(DockRootViewAppTilesTest, TheDockPaintsWithoutPainterConflicts) {
    pinDesk();
    show();
    AppStateIconView* safari = tile(kSafariID);
    ASSERT_TRUE(safari);
    const varomint::test::QtWarnings warnings;
    (void)window->grab();
    hover(*safari, true);
    advance(1s);
    settle();
    sim.processQtEvents();
    (void)window->grab();
    EXPECT_TRUE(warnings.messages().isEmpty()) << qPrintable(warnings.messages().join(u'\n'));
}

// With drops meant for applications, files dragged over the row darken the tile under the
// pointer and a drop there opens them with its application.
TEST_F(DockRootViewAppTilesTest, FilesDraggedOverATileDarkenItAndADropOpensThemWithItsApplication) {
    defaults().set(K::dockExternalDropBehavior(), DockExternalDropBehavior::dragToApp);
    pinDesk();
    DockRootView& dock = show();
    AppStateIconView* safari = tile(kSafariID);
    AppStateIconView* mail = tile(kMailID);
    ASSERT_TRUE(safari && mail);
    QWidget* area = dock.row()->pinnedDropAreaHost();
    const auto dim = [](AppStateIconView& view) {
        return DockTileLookEffect::of(view.dockIcon()).layer(DockTileLookEffect::Layer::dragTarget).opacity;
    };
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/Users/ann/notes.txt"))});
    const auto drag = [&](QEvent::Type type, AppStateIconView& over) {
        sim.input().moveTo(dock.inputs().frameRegistry->screenFrame(over.iconId())->center());
        const QPoint at = area->mapFromGlobal(over.dockIcon().mapToGlobal(over.dockIcon().rect().center()));
        if (type == QEvent::Drop) {
            QDropEvent drop(QPointF(at), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(area, &drop);
            return drop.isAccepted();
        }
        QDragMoveEvent* move = type == QEvent::DragEnter
                                   ? new QDragEnterEvent(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier)
                                   : new QDragMoveEvent(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, move);
        const bool accepted = move->isAccepted() && move->dropAction() != Qt::IgnoreAction;
        delete move;
        return accepted;
    };
    EXPECT_TRUE(drag(QEvent::DragEnter, *safari));
    advance(200ms);
    EXPECT_TRUE(container->autoHide().isDockViewDropActive());  // a drag over the dock keeps it
    EXPECT_EQ(dim(*safari), 0.5);
    EXPECT_EQ(dim(*mail), 1.0);
    EXPECT_TRUE(drag(QEvent::DragMove, *mail));
    advance(200ms);
    EXPECT_EQ(dim(*safari), 1.0);
    EXPECT_EQ(dim(*mail), 0.5);
    picture(QStringLiteral("drag-to-app-target"));
    EXPECT_TRUE(drag(QEvent::Drop, *mail));
    advance(200ms);
    EXPECT_EQ(dim(*mail), 1.0);  // none stays darkened
    advance(2s);
    EXPECT_FALSE(container->autoHide().isDockViewDropActive());
    const auto opened = desk().journal().entries(QStringLiteral("workspace.openURLs"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].fields.value(QStringLiteral("url")).toString(), QStringLiteral("file:///Users/ann/notes.txt"));
    EXPECT_TRUE(opened[0].fields.value(QStringLiteral("application")).toString().value_or(QString()).contains(u"Mail"));
}

}  // namespace
}  // namespace dockview_test
