#pragma once

#include <QWidget>

#include <functional>

namespace varomint {

class AnimatedNowPlayingArtwork;
class MediaServiceProtocol;

// The card's artwork of side `size`, drawn scaled about its centre and turned about its
// vertical axis (seen as a horizontal scale by the cosine of the angle). A press anywhere on it
// reports pressed; its release, wherever the pointer is then, reports released and clicked.
// [main]
class NowPlayingArtworkSlot : public QWidget {
    Q_OBJECT

public:
    static constexpr double kCornerRadius = 10;
    static constexpr double kCrossfadeSeconds = 0.3;

    struct Actions {
        std::function<void(bool pressed)> pressChanged;
        std::function<void()> clicked;
    };

    NowPlayingArtworkSlot(MediaServiceProtocol* mediaService, double size, Actions actions, QWidget* parent = nullptr);
    ~NowPlayingArtworkSlot() override;

    // The drawn transform: `scale` about the centre, turned by `rotationDegrees`.
    void setTransform(double scale, double rotationDegrees);
    double drawnScale() const { return scale_; }
    double drawnRotation() const { return rotation_; }
    AnimatedNowPlayingArtwork& artwork() const { return *artwork_; }
    // Whether presses are taken.
    void setInteractive(bool interactive);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class TurnEffect;

    AnimatedNowPlayingArtwork* artwork_;
    TurnEffect* effect_;
    Actions actions_;
    double scale_ = 1;
    double rotation_ = 0;
    bool interactive_ = true;
    bool pressed_ = false;
};

}  // namespace varomint
