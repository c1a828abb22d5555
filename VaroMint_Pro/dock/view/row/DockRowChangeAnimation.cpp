#include "VaroMint_Pro/dock/view/row/DockRowChangeAnimation.h"

#include "VaroMint_Pro/dock/view/row/RemovedTileGhost.h"

namespace varomint {

namespace {

double mix(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

DockRowChangeAnimation::DockRowChangeAnimation(platform::Platform& platform, Hooks hooks)
    : hooks_(std::move(hooks)), animation_(platform) {}

DockRowChangeAnimation::~DockRowChangeAnimation() {
    animation_.stop();
    for (const Ghost& ghost : std::as_const(ghosts_)) delete ghost.widget.data();
}

void DockRowChangeAnimation::begin(SpringCurve spring, QHash<QString, QRectF> from, QSizeF fromSize) {
    const double stood = progress_;
    animation_.stop();
    for (auto it = entering_.begin(); it != entering_.end(); ++it) *it = carried(*it, stood);
    for (Ghost& ghost : ghosts_) ghost.start = carried(ghost.start, stood);
    from_ = std::move(from);
    fromSize_ = fromSize.isEmpty() ? std::nullopt : std::optional<QSizeF>(fromSize);  // a first row grows at once
    progress_ = 0;
    animation_.start(spring, [this](double p) { step(p); }, [this] { clear(); });
}

void DockRowChangeAnimation::finish() {
    if (!animation_.isRunning()) return;
    animation_.stop();
    step(1);
    clear();
}

void DockRowChangeAnimation::clear() {
    from_.clear();
    fromSize_.reset();
    entering_.clear();
    for (const Ghost& ghost : std::as_const(ghosts_)) delete ghost.widget.data();
    ghosts_.clear();
}

QRectF DockRowChangeAnimation::frameAt(const QString& id, const QRectF& target) const {
    const auto it = from_.constFind(id);
    if (it == from_.cend() || progress_ >= 1) return target;
    const QRectF& a = *it;
    return {mix(a.left(), target.left(), progress_), mix(a.top(), target.top(), progress_),
            mix(a.width(), target.width(), progress_), mix(a.height(), target.height(), progress_)};
}

QSizeF DockRowChangeAnimation::sizeAt(const QSizeF& target) const {
    if (!fromSize_ || progress_ >= 1) return target;
    return {mix(fromSize_->width(), target.width(), progress_), mix(fromSize_->height(), target.height(), progress_)};
}

void DockRowChangeAnimation::entered(const QString& id) {
    entering_.insert(id, 0);
    if (hooks_.fade) hooks_.fade(id, TileTransitionLook::insertion(0).opacity);
}

void DockRowChangeAnimation::left(const QWidget& tile, DockPosition edge, const QRectF& rowFrame) {
    if (!tile.parentWidget()) return;
    auto* ghost = new RemovedTileGhost(tile, edge, tile.parentWidget());
    // Below the tiles that move over its place.
    ghost->lower();
    ghost->show();
    ghosts_.append({ghost, 0, rowFrame});
}

void DockRowChangeAnimation::placeGhosts(const QWidget& row) const {
    for (const Ghost& ghost : ghosts_) {
        if (!ghost.widget) continue;
        const QWidget* parent = ghost.widget->parentWidget();
        const QPointF at = parent == &row || !parent ? QPointF() : QPointF(parent->pos());
        ghost.widget->setGeometry(ghost.rowFrame.translated(-at).toRect());
    }
}

QList<RemovedTileGhost*> DockRowChangeAnimation::ghosts() const {
    QList<RemovedTileGhost*> out;
    for (const Ghost& ghost : ghosts_)
        if (ghost.widget) out.append(ghost.widget);
    return out;
}

void DockRowChangeAnimation::step(double progress) {
    progress_ = progress;
    for (const Ghost& ghost : std::as_const(ghosts_))
        if (ghost.widget) ghost.widget->setProgress(carried(ghost.start, progress));
    if (hooks_.fade)
        for (auto it = entering_.cbegin(); it != entering_.cend(); ++it)
            hooks_.fade(it.key(), TileTransitionLook::insertion(carried(*it, progress)).opacity);
    if (hooks_.relayout) hooks_.relayout();
}

}  // namespace varomint
