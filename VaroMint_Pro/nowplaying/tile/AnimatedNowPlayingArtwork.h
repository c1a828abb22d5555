#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/nowplaying/MediaInfo.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class MediaServiceProtocol;

// The current track's cover with rounded corners over a fallback view, cross-fading from one
// cover to the next. After a track change the old cover stays until the new one arrives, at
// most 5 seconds, so the view does not flash to its fallback between two covers. [main]
class AnimatedNowPlayingArtwork : public QWidget {
    Q_OBJECT

public:
    using DisplayedArtworkChange = std::function<void(std::shared_ptr<const QImage>)>;
    using Fallback = std::function<QWidget*(QWidget* parent)>;

    static constexpr double kAwaitArtworkSeconds = 5;
    static constexpr double kCleanUpSlackSeconds = 0.05;
    static constexpr double kBlurRadius = 3;
    static constexpr double kDefaultCrossfadeDuration = 0.3;

    // `size` frames the view to size × size; without it the view fills what its parent gives.
    // `onDisplayedArtworkChange` hears every image the view is asked to show, absent ones too.
    AnimatedNowPlayingArtwork(MediaServiceProtocol* mediaService, std::optional<double> size, double cornerRadius,
                              bool isBlurred, DisplayedArtworkChange onDisplayedArtworkChange, Fallback fallback,
                              double crossfadeDuration = kDefaultCrossfadeDuration, QWidget* parent = nullptr);
    ~AnimatedNowPlayingArtwork() override;

    // The track identity: source application, title and artist joined by U+001F.
    static QString trackKey(const MediaInfo& media);

    void setCornerRadius(double radius);
    double cornerRadius() const { return cornerRadius_; }
    // Eases the covers' blur in or out on a spring.
    void setBlurred(bool blurred);
    bool isBlurred() const { return isBlurred_; }
    // Builds the fallback anew (its source changed).
    void rebuildFallback();

    // ---- State
    const std::shared_ptr<const QImage>& displayedArtwork() const { return displayed_; }
    const std::shared_ptr<const QImage>& previousArtwork() const { return previous_; }
    double incomingOpacity() const { return incoming_.value(); }
    quint64 crossfadeToken() const { return crossfadeToken_; }
    bool isAwaitingArtwork() const { return awaitingArtwork_; }
    double coverBlurRadius() const { return blur_.value(); }
    QWidget* fallbackView() const { return fallbackView_; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class CoverLayer;

    void mediaChanged();
    void layOutLayers();
    void transition(std::shared_ptr<const QImage> image, bool animated);
    void beginAwaitingArtwork();
    void finishAwaitingArtwork(quint64 waitToken);

    QPointer<MediaServiceProtocol> service_;
    const std::optional<double> size_;
    double cornerRadius_;
    bool isBlurred_;
    DisplayedArtworkChange onDisplayedArtworkChange_;
    Fallback makeFallback_;
    const double crossfadeDuration_;

    std::shared_ptr<const QImage> displayed_;
    std::shared_ptr<const QImage> previous_;
    AnimatedValue incoming_;
    AnimatedValue blur_;
    quint64 crossfadeToken_ = 0;
    bool awaitingArtwork_ = false;
    // Each wait has its own token, so that an earlier track's timer cannot end a later wait.
    quint64 waitToken_ = 0;

    // The values the reactions compare with.
    QString lastTrackKey_;
    std::optional<QString> lastBundleIdentifier_;
    std::shared_ptr<const QImage> lastArtwork_;

    QWidget* fallbackView_ = nullptr;
    CoverLayer* covers_ = nullptr;
};

}  // namespace varomint
