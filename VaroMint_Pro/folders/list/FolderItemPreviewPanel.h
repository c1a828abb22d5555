#pragma once

#include "Platform/core/Subscription.h"

#include <QImage>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class DrawerActionRow;

// The hover preview of one file of a folder list: a header with the file's icon and name, its
// thumbnail (a progress indicator until one arrives, and for good when none can be made) and
// a "Close" row. A new panel is built for every preview, so no thumbnail outlives its file.
// [main]
class FolderItemPreviewPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidth = 256;
    static constexpr double kMaxWidth = 360;
    static constexpr double kThumbnailSide = 240;
    static constexpr double kThumbnailCornerRadius = 8;
    static constexpr double kHeaderIconSide = 15;
    // The scale asked for when there is no main screen.
    static constexpr double kFallbackScale = 2.0;
    static constexpr double kAppearSeconds = 0.15;

    FolderItemPreviewPanel(QUrl url, std::function<void()> onClose, platform::Platform& platform,
                           QWidget* parent = nullptr);
    FolderItemPreviewPanel(QUrl url, std::function<void()> onClose, QWidget* parent = nullptr);
    ~FolderItemPreviewPanel() override;

    const QUrl& url() const { return url_; }
    const std::optional<QImage>& thumbnail() const { return thumbnail_; }
    // The scale a thumbnail is asked for at: the main screen's, else 2.
    static double thumbnailScale(platform::Platform& platform);

    // Parts, for tests and for placing the child panel.
    QWidget* header() const { return header_; }
    QWidget* nameLabel() const { return name_; }
    // The name as drawn at the label's width; the icon beside it.
    QString shownName() const;
    const QImage& headerIcon() const { return headerIcon_; }
    QWidget* thumbnailArea() const { return thumbnailArea_; }
    QWidget* progressIndicator() const { return progress_; }
    DrawerActionRow* closeRow() const { return closeRow_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadThumbnail();
    void setThumbnail(QImage image);

    platform::Platform& platform_;
    QUrl url_;
    std::function<void()> onClose_;
    std::optional<QImage> thumbnail_;
    QImage headerIcon_;
    platform::Subscription request_;
    class ThumbnailArea;
    ThumbnailArea* area_ = nullptr;
    QWidget* header_ = nullptr;
    QWidget* name_ = nullptr;
    QWidget* thumbnailArea_ = nullptr;
    QWidget* progress_ = nullptr;
    DrawerActionRow* closeRow_ = nullptr;
};

}  // namespace varomint
