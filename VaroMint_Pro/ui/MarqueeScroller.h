#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The scrolling of a marquee label: wait the delay, move the text left by one text width plus
// the gap at a fixed speed, jump back unseen (the repeat stands where the text started), wait
// again. A generation number makes every step of an outdated chain do nothing; steps run on
// the main queue, so they follow the platform's clock. [main]
class MarqueeScroller {
public:
    struct Config {
        QString text;
        double textWidth = 0;
        double maxWidth = 0;
        double delay = 0;
        double speed = 0;
        double spacing = 0;
        double fadeLength = 0;
        // Numbers compare as floating point, so a NaN is never equal.
        bool operator==(const Config&) const = default;
    };

    explicit MarqueeScroller(platform::Platform& platform);
    ~MarqueeScroller();

    // A new configuration stops the chain; the next layout starts a new one.
    void update(const Config& config);
    // Builds the geometry for `height` when the configuration or the height changed.
    void layout(double height);
    // The window became occluded (false) or visible again (true).
    void setWindowVisible(bool visible);
    // The view left its window: the chain stops; a pass under way still ends.
    void leaveWindow();

    // The x of the moving text now: 0 at rest, down to -(textWidth + spacing) during a pass.
    double offset() const;
    bool isScrolling() const { return scrolling_; }
    bool isPassing() const { return passStart_.has_value(); }
    const std::optional<Config>& config() const { return active_; }
    // Where the soft edges end, as fractions of the width: fade, 1 - fade.
    static std::pair<double, double> maskStops(const Config& config);
    // One pass: its distance in points and its length.
    static double passDistance(const Config& config) { return config.textWidth + config.spacing; }
    static std::chrono::nanoseconds passDuration(const Config& config);

private:
    void scheduleCycle(quint64 generation);
    void runCycle(quint64 generation);
    void finishCycle(quint64 generation);

    platform::Platform& platform_;
    std::optional<Config> active_;
    std::optional<Config> laidOut_;
    double height_ = -1;
    bool scrolling_ = false;
    bool windowVisible_ = true;
    quint64 generation_ = 0;
    double restX_ = 0;
    std::optional<std::chrono::nanoseconds> passStart_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varomint
