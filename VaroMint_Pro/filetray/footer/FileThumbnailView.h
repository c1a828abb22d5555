#pragma once

#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QImage>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class Animation;
class FileThumbnailCache;

// A file's thumbnail, or its icon while there is none and always when thumbnails are off, fit
// into the view keeping its aspect ratio. While shown it waits `thumbnailLoadDelay` seconds,
// asks the thumbnail cache and fades the thumbnail in on a short spring; a thumbnail already
// cached shows at once. Once set, a thumbnail stays for the view's life. [main]
class FileThumbnailView : public QWidget {
    Q_OBJECT

public:
    static constexpr SpringCurve kAppearSpring{0.2, 1.0};
    // The wait the footer's file tiles use.
    static constexpr double kTileLoadDelay = 0.35;

    // Without a cache the view shows the icon only.
    FileThumbnailView(const QUrl& url, const QImage& fallbackIcon, double size, bool showsThumbnail,
                      double thumbnailLoadDelay, FileThumbnailCache* thumbnails, QWidget* parent = nullptr);
    ~FileThumbnailView() override;

    const QUrl& url() const { return url_; }
    // A new file restarts the wait and the request while shown; a thumbnail already set stays.
    void setUrl(const QUrl& url);
    const QImage& fallbackIcon() const { return fallbackIcon_; }
    void setFallbackIcon(const QImage& icon);
    // The side in points of the thumbnail asked for (not the widget's size, which the caller sets).
    double thumbnailSize() const { return size_; }
    bool showsThumbnail() const { return showsThumbnail_; }
    double thumbnailLoadDelay() const { return thumbnailLoadDelay_; }

    const std::optional<QImage>& thumbnail() const { return thumbnail_; }
    // The opacity of the thumbnail over the icon: 1 once the fade is over.
    double thumbnailOpacity() const { return opacity_; }
    // Whether a wait or a request is under way.
    bool isLoading() const { return bool(request_); }

    // The wait before the request, in whole milliseconds (cut): none for 0 or less or not a
    // number (ask at once, unchecked), never for a delay too long to count in 64-bit
    // nanoseconds, infinity included (the request never starts).
    enum class DelayKind { none, wait, never };
    struct Delay {
        DelayKind kind = DelayKind::none;
        std::chrono::milliseconds wait{0};
        bool operator==(const Delay&) const = default;
    };
    static Delay loadDelay(double seconds);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Request;
    void startTask();
    void cancelTask();
    void request();
    void receive(QImage image);

    platform::Platform& platform_;
    FileThumbnailCache* const thumbnails_;
    QUrl url_;
    QImage fallbackIcon_;
    const double size_;
    const bool showsThumbnail_;
    const double thumbnailLoadDelay_;
    std::optional<QImage> thumbnail_;
    double opacity_ = 1.0;
    std::shared_ptr<Request> request_;
    std::unique_ptr<Animation> fade_;
};

}  // namespace varomint
