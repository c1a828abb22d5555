#include "VaroMint_Pro/folders/grid/DockItemGridCellHover.h"

#include "Platform/core/Platform.h"
#include "Platform/files/NativePath.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/screens/Screens.h"
#include "Platform/thumbnails/Thumbnailer.h"
#include "VaroMint_Pro/folders/grid/HoverPreviewable.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/folders/FolderKeys.h"

#include <chrono>

namespace varomint {

DockItemGridCellHover::DockItemGridCellHover(DockItem item, bool isFolder, std::function<void(bool)> onHoverChanged,
                                             QObject* parent)
    : QObject(parent), item_(std::move(item)), isFolder_(isFolder), onHoverChanged_(std::move(onHoverChanged)) {}

DockItemGridCellHover::~DockItemGridCellHover() { cancelHoverTask(); }

void DockItemGridCellHover::handleHover(bool inside) {
    if (isHovered_ != inside) {
        isHovered_ = inside;
        emit changed();
    }
    if (onHoverChanged_) {
        onHoverChanged_(inside);
        return;
    }
    if (inside)
        beginHoverPreview();
    else
        endHoverPreview();
}

void DockItemGridCellHover::cancelHoverTask() {
    hoverTask_.cancel();
    hoverTask_ = {};
    thumbnailRequest_.cancel();
}

void DockItemGridCellHover::beginHoverPreview() {
    cancelHoverTask();
    if (!Defaults::standard().get(SettingsKeys::enableFolderHoverPreview()) || isFolder_) return;
    QString path;
    if (const auto* folder = item_.as<DockItem::Folder>())
        path = folder->path;
    else if (const auto* file = item_.as<DockItem::File>())
        path = file->path;
    else
        return;
    if (!isHoverPreviewable(platform::fileUrl(path))) return;
    platform::Queue& main = platform::Platform::current().executor().main();
    hoverTask_ = main.postAfterContinuous(std::chrono::milliseconds(300), [this, path] { openPreview(path); });
}

void DockItemGridCellHover::openPreview(const QString& path) {
    if (hoverTask_.isCancelled()) return;
    showPreview_ = true;
    emit changed();
    platform::Platform& p = platform::Platform::current();
    const std::optional<platform::Screen> screen = p.screens().mainScreen();
    const double scale = screen ? screen->backingScaleFactor : 2.0;
    const platform::WorkItem task = hoverTask_;
    // A failed thumbnail changes nothing: the preview keeps its progress indicator.
    thumbnailRequest_ = p.thumbnailer().bestRepresentation(
        path, QSizeF(kPreviewSide, kPreviewSide), scale, p.executor().main(),
        [this, task](const platform::Result<QImage>& result) {
            if (task.isCancelled() || !result) return;
            thumbnail_ = *result;
            emit changed();
        });
}

void DockItemGridCellHover::endHoverPreview() {
    cancelHoverTask();
    const bool wasShown = showPreview_ || thumbnail_;
    showPreview_ = false;
    thumbnail_.reset();
    if (wasShown) emit changed();
}

}  // namespace varomint
