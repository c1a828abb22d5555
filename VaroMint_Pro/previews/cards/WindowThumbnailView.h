#pragma once

#include "VaroMint_Pro/previews/cards/WindowThumbnailImage.h"

#include <QWidget>

namespace varomint {

// Shows one WindowThumbnailImage and redraws only when a new one differs from it. [main]
class WindowThumbnailView : public QWidget {
    Q_OBJECT

public:
    explicit WindowThumbnailView(QWidget* parent = nullptr);
    ~WindowThumbnailView() override;

    const WindowThumbnailImage& thumbnail() const { return thumbnail_; }
    // False when the thumbnail equals the one shown, which is then kept.
    bool setThumbnail(const WindowThumbnailImage& thumbnail);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowThumbnailImage thumbnail_;
    ThumbnailImageCache imageCache_;
};

}  // namespace varomint
