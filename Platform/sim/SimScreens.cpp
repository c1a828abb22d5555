#include "Platform/sim/SimScreens.h"

#include "Platform/sim/Desktop.h"
#include "Platform/sim/DesktopEvent.h"
#include "Platform/core/Subscribers.h"

#include <algorithm>
#include <mutex>

namespace platform::sim {

namespace {

// The main display first, the others in their order.
QList<DisplayState> ordered(QList<DisplayState> displays) {
    std::stable_partition(displays.begin(), displays.end(), [](const DisplayState& d) { return d.main; });
    return displays;
}

std::optional<DisplayState> displayWithId(const QList<DisplayState>& displays, quint32 id) {
    for (const DisplayState& d : displays)
        if (d.id == id) return d;
    return std::nullopt;
}

// Window-server rectangle to AppKit's, below a main display of height `h`.
QRectF flipped(const QRectF& r, double h) { return {r.x(), h - r.y() - r.height(), r.width(), r.height()}; }

}  // namespace

struct SimScreens::Shared {
    explicit Shared(Desktop& d) : desktop(d) {}

    Desktop& desktop;
    Subscribers<> parameterObservers;
    std::mutex mutex;
    QList<DisplayState> seen;  // the displays the current screen objects stand for
    QList<quint64> objectIds;
    quint64 nextObjectId = 1;

    // The displays, main first, with the object ids of their screens.
    std::pair<QList<DisplayState>, QList<quint64>> current() {
        const QList<DisplayState> displays = ordered(desktop.displays());
        std::lock_guard lock(mutex);
        if (displays != seen || objectIds.isEmpty()) {
            seen = displays;
            objectIds.clear();
            for (qsizetype i = 0; i < displays.size(); ++i) objectIds.append(nextObjectId++);
        }
        return {displays, objectIds};
    }
};

SimScreens::SimScreens(Desktop& desktop) : shared_(std::make_shared<Shared>(desktop)) {
    std::weak_ptr<Shared> weak = shared_;
    desktopEvents_ = desktop.subscribe([weak](const DesktopEvent& event) {
        if (event.kind != DesktopEvent::Kind::displaysChanged) return;
        if (const auto shared = weak.lock()) shared->parameterObservers.notify();
    });
}

SimScreens::~SimScreens() { desktopEvents_.cancel(); }

QList<Screen> SimScreens::screens() {
    const auto [displays, ids] = shared_->current();
    QList<Screen> out;
    if (displays.isEmpty()) return out;
    const double mainHeight = displays.first().bounds.height();
    for (qsizetype i = 0; i < displays.size(); ++i) {
        const DisplayState& d = displays[i];
        QMarginsF reserved = d.insets;
        if (d.main) reserved.setTop(std::max(reserved.top(), kMenuBarHeight));
        Screen s;
        s.objectId = ids[i];
        s.displayNumber = d.id;
        s.frame = flipped(d.bounds, mainHeight);
        s.visibleFrame = flipped(d.bounds.marginsRemoved(reserved), mainHeight);
        s.backingScaleFactor = d.scale;
        s.localizedName = QStringLiteral("Display %1").arg(d.id);
        out.append(s);
    }
    return out;
}

std::optional<Screen> SimScreens::mainScreen() {
    const QList<Screen> all = screens();
    if (all.isEmpty()) return std::nullopt;
    return all.first();
}

quint32 SimScreens::mainDisplayID() {
    for (const DisplayState& d : shared_->desktop.displays())
        if (d.main) return d.id;
    return 0;
}

QRectF SimScreens::displayBounds(quint32 display) {
    const auto d = displayWithId(shared_->desktop.displays(), display);
    return d ? d->bounds : QRectF();
}

quint32 SimScreens::vendorNumber(quint32 display) {
    const auto d = displayWithId(shared_->desktop.displays(), display);
    return d ? quint32(d->vendor) : 0;
}

quint32 SimScreens::modelNumber(quint32 display) {
    const auto d = displayWithId(shared_->desktop.displays(), display);
    return d ? quint32(d->model) : 0;
}

quint32 SimScreens::serialNumber(quint32 display) {
    const auto d = displayWithId(shared_->desktop.displays(), display);
    return d ? quint32(d->serial) : 0;
}

std::optional<QString> SimScreens::displayUUID(quint32 display) {
    const auto d = displayWithId(shared_->desktop.displays(), display);
    if (!d || d->uuid.isEmpty()) return std::nullopt;
    return d->uuid;
}

std::pair<CGError, QList<quint32>> SimScreens::displaysWithRect(const QRectF& rect, quint32 maxDisplays) {
    QList<quint32> out;
    for (const DisplayState& d : ordered(shared_->desktop.displays())) {
        if (quint32(out.size()) >= maxDisplays) break;
        if (d.bounds.intersects(rect)) out.append(d.id);
    }
    return {CGError::success, out};
}

Subscription SimScreens::onParametersChanged(Queue& queue, Cb<> callback) {
    return shared_->parameterObservers.add(queue, std::move(callback));
}

}  // namespace platform::sim
