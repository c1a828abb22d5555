#include "VaroMint_Pro/filetray/footer/FileThumbnailView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/filetray/FileThumbnailCache.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace varomint {

// One run of the view's task: cancelled when the view hides, changes its file or goes away, after
// which neither the wait nor the answer reaches the view.
struct FileThumbnailView::Request {
    bool cancelled = false;
    platform::WorkItem wait;
};

namespace {

// Fits `image` into `bounds` keeping its aspect ratio, centred.
QRectF fitted(const QImage& image, const QRectF& bounds) {
    if (image.isNull() || bounds.isEmpty()) return {};
    const QSizeF size = QSizeF(image.size()).scaled(bounds.size(), Qt::KeepAspectRatio);
    return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

}  // namespace

FileThumbnailView::Delay FileThumbnailView::loadDelay(double seconds) {
    if (!(seconds > 0)) return {};
    const double ms = std::trunc(seconds * 1000.0);
    // The wait is counted in 64-bit nanoseconds; one that does not fit never ends.
    constexpr double kLongestMs = double(std::numeric_limits<qint64>::max() / 1'000'000);
    if (!(ms < kLongestMs)) return {DelayKind::never, {}};
    return {DelayKind::wait, std::chrono::milliseconds(qint64(ms))};
}

FileThumbnailView::FileThumbnailView(const QUrl& url, const QImage& fallbackIcon, double size, bool showsThumbnail,
                                     double thumbnailLoadDelay, FileThumbnailCache* thumbnails, QWidget* parent)
    : QWidget(parent),
      platform_(platform::Platform::current()),
      thumbnails_(thumbnails),
      url_(url),
      fallbackIcon_(fallbackIcon),
      size_(size),
      showsThumbnail_(showsThumbnail),
      thumbnailLoadDelay_(thumbnailLoadDelay),
      fade_(std::make_unique<Animation>(platform_)) {
    setAttribute(Qt::WA_TranslucentBackground);
    if (showsThumbnail_ && thumbnails_) thumbnail_ = thumbnails_->cachedThumbnail(url_);
}

FileThumbnailView::~FileThumbnailView() { cancelTask(); }

void FileThumbnailView::setUrl(const QUrl& url) {
    if (url == url_) return;
    cancelTask();
    url_ = url;
    // Another file is another picture: the old file's thumbnail must not stand for it.
    fade_->stop();
    opacity_ = 1.0;
    thumbnail_ = showsThumbnail_ && thumbnails_ ? thumbnails_->cachedThumbnail(url_) : std::nullopt;
    update();
    if (isVisible()) startTask();
}

void FileThumbnailView::setFallbackIcon(const QImage& icon) {
    fallbackIcon_ = icon;
    update();
}

void FileThumbnailView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    startTask();
}

void FileThumbnailView::hideEvent(QHideEvent* event) {
    cancelTask();
    QWidget::hideEvent(event);
}

void FileThumbnailView::startTask() {
    cancelTask();
    if (!showsThumbnail_ || !thumbnails_ || thumbnail_) return;
    const Delay delay = loadDelay(thumbnailLoadDelay_);
    if (delay.kind == DelayKind::never) return;
    request_ = std::make_shared<Request>();
    if (delay.kind == DelayKind::none) {
        request();
        return;
    }
    std::weak_ptr<Request> weak = request_;
    request_->wait = platform_.executor().main().postAfter(delay.wait, [this, weak] {
        const std::shared_ptr<Request> alive = weak.lock();
        if (!alive || alive->cancelled) return;
        request();
    });
}

void FileThumbnailView::cancelTask() {
    if (!request_) return;
    request_->cancelled = true;
    request_->wait.cancel();
    request_.reset();
}

void FileThumbnailView::request() {
    std::weak_ptr<Request> weak = request_;
    thumbnails_->loadThumbnail(url_, size_, [this, weak](std::optional<QImage> image) {
        const std::shared_ptr<Request> alive = weak.lock();
        if (!alive || alive->cancelled) return;
        request_.reset();
        if (image) receive(std::move(*image));
    });
}

void FileThumbnailView::receive(QImage image) {
    thumbnail_ = std::move(image);
    opacity_ = 0.0;
    springTo(*fade_, kAppearSpring, opacity_, 1.0, [this] { update(); });
    update();
}

void FileThumbnailView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = rect();
    const bool showsPicture = showsThumbnail_ && thumbnail_;
    const double pictureOpacity = showsPicture ? std::clamp(opacity_, 0.0, 1.0) : 0.0;
    if (pictureOpacity < 1.0) {
        painter.setOpacity(1.0 - pictureOpacity);
        painter.drawImage(fitted(fallbackIcon_, bounds), fallbackIcon_);
    }
    if (pictureOpacity > 0.0) {
        painter.setOpacity(pictureOpacity);
        painter.drawImage(fitted(*thumbnail_, bounds), *thumbnail_);
    }
}

}  // namespace varomint
