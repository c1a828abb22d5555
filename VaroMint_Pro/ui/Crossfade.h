#pragma once

#include <QImage>
#include <QVariant>

#include <chrono>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The state of a cross-fading image: the image on top, fading in, and the one kept underneath
// until the fade is over. A change of identity starts a fade from whatever is on top at that
// moment; only the clean-up of the latest change removes the image underneath. Times are the
// platform's. [main]
class Crossfade {
public:
    static constexpr std::chrono::milliseconds kCleanUpSlack{50};

    Crossfade(platform::Platform& platform, double duration);
    ~Crossfade();

    // The view came on screen: `image` shows at once, without a fade.
    void appear(const std::optional<QImage>& image);
    // The caller's image now; taken up at the next change of identity.
    void setImage(const std::optional<QImage>& image) { image_ = image; }
    // A different identity starts a fade (or settles when there is nothing new to show).
    void setIdentity(const QVariant& identity);

    // What is drawn: the image underneath at full opacity, then the top one at opacity().
    const std::optional<QImage>& previous() const { return previous_; }
    std::optional<QImage> top() const { return displayed_ ? displayed_ : image_; }
    double opacity() const;
    bool isFading() const;

private:
    void beginCrossfade();

    platform::Platform& platform_;
    const double duration_;
    std::optional<QImage> image_;
    QVariant identity_;
    std::optional<QImage> displayed_;
    std::optional<QImage> previous_;
    // The fade of the top image: from its start on uptime over its length; none when settled.
    std::optional<std::chrono::nanoseconds> fadeStart_;
    std::chrono::nanoseconds fadeLength_{};
    quint64 crossfadeToken_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varomint
