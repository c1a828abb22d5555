#include "VaroMint_Pro/folders/MemoizedDockItemIcon.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/RasterizedIcon.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace varomint {

// One resolution in flight. The view cancels it when it goes away or its key changes while it
// still shows nothing; the result is applied on the main thread only when it was not.
struct MemoizedDockItemIcon::Task {
    DockItemIconMemo::Key key;
    std::atomic<bool> cancelled{false};
};

MemoizedDockItemIcon::MemoizedDockItemIcon(DockItem item, double size, DockItemIconMetrics metrics,
                                           const DockProfileManager* profiles, QWidget* parent, DockItemIconMemo* memo)
    : QWidget(parent), item_(std::move(item)), size_(size), metrics_(std::move(metrics)),
      memo_(memo), profiles_(profiles) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The key follows the custom icon counter and the icon size setting.
    const auto keyChanged = [this] {
        update();
        resolveIfEmpty();
    };
    if (profiles_) connect(profiles_, &DockProfileManager::customIconVersionChanged, this, keyChanged);
    new SettingBinding<double>(this, SettingsKeys::fanOutIconSize(), [keyChanged](double) { keyChanged(); });
}

MemoizedDockItemIcon::~MemoizedDockItemIcon() { cancelTask(); }

DockItemIconMemo::Key MemoizedDockItemIcon::key() const {
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    const double iconSize = Defaults::standard().get(SettingsKeys::fanOutIconSize());
    return {item_.id(), dark ? ColorScheme::dark : ColorScheme::light, profiles_ ? profiles_->customIconVersion() : 0,
            std::max(iconSize, 40.0)};
}

std::optional<QImage> MemoizedDockItemIcon::memoized(const DockItemIconMemo::Key& key) const {
    return memo_ ? memo_->icon(key) : std::nullopt;
}

std::optional<QImage> MemoizedDockItemIcon::displayedImage() const {
    if (std::optional<QImage> image = memoized(key())) return image;
    return resolved_;
}

QSize MemoizedDockItemIcon::sizeHint() const {
    const int side = int(std::ceil(size_));
    return {side, side};
}

void MemoizedDockItemIcon::cancelTask() {
    if (!task_) return;
    task_->cancelled.store(true, std::memory_order_release);
    task_.reset();
}

void MemoizedDockItemIcon::resolveIfEmpty() {
    if (!isVisible()) return;
    const DockItemIconMemo::Key now = key();
    if (resolved_ || memoized(now)) {
        cancelTask();
        return;
    }
    if (task_ && task_->key == now) return;
    cancelTask();
    auto task = std::make_shared<Task>();
    task->key = now;
    task_ = task;

    // Read on the main thread: the profiles it consults live there.
    const std::optional<QString> customPath = DockItemIconPresentation::effectiveCustomIconPath(item_);
    platform::Executor& executor = platform::Platform::current().executor();
    platform::Queue& main = executor.main();
    executor.global(platform::QoS::userInitiated)
        .post([task, item = item_, metrics = metrics_, customPath, &main, this] {
            if (task->cancelled.load(std::memory_order_acquire)) return;
            const DockItemIconPresentation presentation =
                DockItemIconPresentation::forItem(item, metrics, DockItemIconPresentation::PathOverride(customPath));
            QImage image = rasterizedIcon(presentation.content.toImage(), task->key.pointSize);
            main.post([task, image = std::move(image), this] {
                // Cancelled before this view went away, so `this` is alive when it is not.
                if (task->cancelled.load(std::memory_order_acquire)) return;
                if (memo_) memo_->store(image, task->key);
                resolved_ = image;
                task_.reset();
                update();
            });
        });
}

void MemoizedDockItemIcon::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    resolveIfEmpty();
}

void MemoizedDockItemIcon::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        update();
        resolveIfEmpty();
    }
}

void MemoizedDockItemIcon::paintEvent(QPaintEvent*) {
    const std::optional<QImage> image = displayedImage();
    if (!image) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF square((width() - size_) / 2, (height() - size_) / 2, size_, size_);
    painter.drawImage(square, *image, QRectF(image->rect()));
}

}  // namespace varomint
