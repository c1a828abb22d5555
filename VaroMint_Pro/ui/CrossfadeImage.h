#pragma once

#include "VaroMint_Pro/ui/Crossfade.h"

#include <QWidget>

#include <functional>

class QTimer;

namespace varomint {

// Shows an image through the caller's drawing and, when the caller changes the identity,
// fades the new image in over the old one (see Crossfade). [main]
class CrossfadeImage : public QWidget {
    Q_OBJECT

public:
    // Draws one image at an opacity into the widget's rectangle.
    using Draw = std::function<void(QPainter&, const QImage&, const QRectF&)>;

    CrossfadeImage(double duration, Draw draw = {}, QWidget* parent = nullptr, platform::Platform* platform = nullptr);
    ~CrossfadeImage() override;

    void setImage(const std::optional<QImage>& image);
    void setIdentity(const QVariant& identity);
    const Crossfade& crossfade() const { return crossfade_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Crossfade crossfade_;
    Draw draw_;
    std::optional<QImage> image_;
    QTimer* repaint_ = nullptr;
};

}  // namespace varomint
