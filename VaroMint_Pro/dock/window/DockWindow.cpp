#include "VaroMint_Pro/dock/window/DockWindow.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/windows/WindowAttributes.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"
#include "VaroMint_Pro/dock/window/DockWindowDrawnShape.h"
#include "VaroMint_Pro/dock/window/FramePacedRepaint.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"

#include <QRegion>
#include <QVBoxLayout>

namespace varomint {

namespace {
constexpr int kPointerUpdateFlag = 0;

void fill(QWidget* host) {
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}
}  // namespace

// What the pointer filter reads of the pointer view, and the magnification it tells.
class DockWindow::TrackerReadings final : public FloatingWindowEventFilter::Tracker {
public:
    explicit TrackerReadings(WindowMouseTracker& tracker) : tracker_(tracker) {}

    QRectF hitRect() const override { return tracker_.hitRect(); }
    double boundsHeight() const override { return tracker_.height(); }
    QRectF dockContentRect() const override { return tracker_.dockContentRect; }
    bool isHorizontalDock() const override { return isHorizontal(tracker_.dockPosition); }
    bool remapEdgeClicks() const override { return tracker_.remapEdgeClicks; }
    std::optional<QPointF> remappedPressLocation(QPointF point) const override {
        return tracker_.remappedPressLocation(point);
    }
    void updatePointer(QPointF point) override {
        if (MagnificationCoordinator* c = tracker_.coordinator()) c->updatePointer(kPointerUpdateFlag, point);
    }
    void schedulePointerExit() override {
        if (MagnificationCoordinator* c = tracker_.coordinator()) c->schedulePointerExit();
    }

private:
    WindowMouseTracker& tracker_;
};

DockWindow::DockWindow(const QRectF& frame, quellarix::Quellarix* facade) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Drawn at the display's rate, however often the pointer and the springs ask.
    new FramePacedRepaint(this);
    fill(this);
    mouseTracker_ = new WindowMouseTracker(this, facade);
    layout()->addWidget(mouseTracker_);
    fill(mouseTracker_);
    readings_ = std::make_unique<TrackerReadings>(*mouseTracker_);
    // Cut to its drawing, the window hears of the pointer only inside what it drew.
    mouseTracker_->takesPointerAt = [this](QPointF p) {
        return takesPointerAt(mouseTracker_->mapTo(this, p.toPoint()));
    };
    connect(mouseTracker_, &WindowMouseTracker::inputRegionChanged, this, &DockWindow::applyInputRegion);
    connect(mouseTracker_, &WindowMouseTracker::inputRegionChanged, this, &DockWindow::reshape);
    connect(mouseTracker_, &WindowMouseTracker::opaqueOutlineChanged, this, &DockWindow::reshape);
    drawnShape_ = new DockWindowDrawnShape(this);
    connect(drawnShape_, &DockWindowDrawnShape::drawnChanged, this, &DockWindow::reshape);
    connect(this, &FloatingWindow::translucencyChanged, this, &DockWindow::followDrawing);
    connect(this, &FloatingWindow::translucencyChanged, this, &DockWindow::reshape);
    followDrawing(isTranslucent());
    platform::Platform::current().ownWindows().apply(this, platform::WindowAttributes::dockWindow(dockWindowLevel()));
    setFrame(frame);
    enablePointerFilter();
}

DockWindow::~DockWindow() = default;

int DockWindow::dockWindowLevel() {
    static const int level =
        platform::Platform::current().windowServer().windowLevelForKey(platform::kCGUtilityWindowLevelKey) - 1;
    return level;
}

void DockWindow::setContent(std::unique_ptr<QWidget> content, FloatingWindowEventFilter::ClickViews clickViews) {
    delete content_;
    content_ = content.release();
    if (content_) mouseTracker_->layout()->addWidget(content_);
    clickViews_ = std::move(clickViews);
}

FloatingWindowEventFilter::Tracker* DockWindow::eventTracker() { return readings_.get(); }

// The pointer view's region is in its own coordinates, which are the window's: it fills it.
void DockWindow::applyInputRegion() {
    const QRect region = mouseTracker_->inputRegion();
    platform::Platform::current().ownWindows().setInputRegion(
        this, region == mouseTracker_->rect() ? QRegion() : QRegion(region));
}

void DockWindow::followDrawing(bool translucent) {
    drawnShape_->setFollowing(!translucent);
    mouseTracker_->setDrawsEdgeGuard(!translucent);
}

// With nothing behind the window showing through, everything beside the dock would be drawn
// opaque over the windows below: the window is cut to what it has drawn (the dock, its
// magnified icons, the name pill), else to the dock's outline.
QRegion DockWindow::drawnShape() const {
    // A dock slid off its edge draws outside the window: only what lies inside counts.
    return (drawnShape_ && drawnShape_->isReading()
                ? drawnShape_->drawn()
                : QRegion(mouseTracker_->opaqueOutline().toFillPolygon().toPolygon(), Qt::WindingFill)) &
           QRegion(mouseTracker_->rect());
}

QRegion DockWindow::opaqueShape() const {
    QRegion shape = drawnShape();
    // A drag finds the window under it by its shape alone: the zone shows while one may come.
    if (mouseTracker_->revealZoneTakesDrops) shape |= QRegion(mouseTracker_->revealZone.toAlignedRect());
    // An empty shape would leave the window whole: a dock with nothing to show is cut to a
    // pixel beside itself, so that nothing of it shows.
    return shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape;
}

// Where the pointer still reveals a hidden dock (or, before anything is drawn, wherever the
// window takes it) nothing is drawn; cut to shape, the window would show that part opaque to
// take the pointer there, so it takes it there unshaped.
void DockWindow::reshape() {
    updateShape();
    QRegion undrawn;
    if (!isTranslucent()) {
        const QRegion drawn = drawnShape();
        undrawn = mouseTracker_->revealZoneTakesDrops
                      ? QRegion()
                      : (drawn.isEmpty() ? QRegion(mouseTracker_->inputRegion())
                                         : QRegion(mouseTracker_->revealZone.toAlignedRect())) -
                            drawn;
    }
    platform::Platform::current().ownWindows().setUndrawnInputRegion(this, undrawn);
}

}  // namespace varomint
