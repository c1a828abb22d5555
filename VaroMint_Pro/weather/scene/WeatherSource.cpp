#include "VaroMint_Pro/weather/scene/WeatherSource.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

namespace varomint {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

QColor rgba(double r, double g, double b, double alpha) {
    // Seeds may come from anywhere; a colour never leaves its range.
    const auto unit = [](double v) { return float(std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0); };
    return QColor::fromRgbF(unit(r), unit(g), unit(b), unit(alpha));
}

QColor white(double alpha) { return rgba(1, 1, 1, alpha); }

double fraction(double v) { return v - std::floor(v); }

// Seconds of one loop: precipitation loops are shorter.
double loopSeconds(WeatherCategory category) { return isPrecipitation(category) ? 5.0 : 6.0; }

// How often a motion of `period` seconds runs in one loop of `loop` seconds: a whole number, at
// least one, so that the loop's last frame runs on into its first without a jump.
double passesPerLoop(double period, double loop) {
    if (!(period > 0) || !std::isfinite(period)) return 1;
    return std::clamp(std::round(loop / period), 1.0, 1e6);
}

// The same for a sinusoid of `radiansPerSecond`.
double cyclesPerLoop(double radiansPerSecond, double loop) {
    return passesPerLoop(kTwoPi / std::abs(radiansPerSecond), loop);
}

// The first `count` seeds, or all when there are fewer.
template <typename Seed>
std::span<const Seed> first(const std::vector<Seed>& seeds, std::size_t count) {
    return std::span<const Seed>(seeds).first(std::min(count, seeds.size()));
}

// An ellipse filled with a radial gradient: the gradient drawn inside a clip to the ellipse.
void fillEllipse(QPainter& p, QPointF centre, double rx, double ry, const QRadialGradient& gradient) {
    if (!(rx > 0) || !(ry > 0)) return;
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, rx, ry);
}

QRadialGradient glow(QPointF centre, double radius, std::initializer_list<std::pair<double, QColor>> stops) {
    QRadialGradient g(centre, radius);
    for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
    return g;
}

void drawSun(QPainter& p, double w, double h, double a) {
    const QPointF centre(0.75 * w, 0.2 * h);
    const double r = 0.5 * std::min(w, h) * (0.92 + 0.08 * std::sin(a));
    if (!(r > 0)) return;
    fillEllipse(p, centre, r, r,
                glow(centre, r, {{0, white(0.55)}, {0.35, rgba(1, 0.84, 0, 0.2)}, {0.7, rgba(1, 0.58, 0, 0.06)},
                                 {1, rgba(0, 0, 0, 0)}}));
}

void drawStars(QPainter& p, const WeatherParticles& particles, double w, double h, double a) {
    p.setPen(Qt::NoPen);
    for (const auto& star : particles.stars) {
        // Whole cycles per loop, so the stars repeat exactly.
        const double cycles = std::max(1.0, std::round(2 * star.twinkleSpeed));
        const double s = std::sin(10 * star.phase + cycles * a);
        const double r = std::max(1.2 * star.brightness, 0.4);
        p.setBrush(white((0.5 + 0.5 * s) * star.brightness));
        p.drawEllipse(QPointF(star.x * w, star.y * h), r, r);
    }
}

struct Puff {
    double dx, dy, rx, ry, opacity;
};
constexpr std::array<Puff, 8> kPuffs{{{0, -0.18, 0.28, 0.26, 1.0},
                                      {-0.15, -0.08, 0.22, 0.2, 0.9},
                                      {0.18, -0.1, 0.24, 0.22, 0.9},
                                      {-0.3, 0.02, 0.2, 0.16, 0.7},
                                      {0.32, 0, 0.18, 0.15, 0.7},
                                      {-0.08, 0.04, 0.3, 0.14, 0.85},
                                      {0.1, 0.02, 0.28, 0.13, 0.85},
                                      {0, 0.08, 0.38, 0.1, 0.6}}};

void drawClouds(QPainter& p, const WeatherParticles& particles, std::size_t count, double opacity, double w, double h,
                double a) {
    const auto clouds = first(particles.clouds, count);
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        const auto& cloud = clouds[i];
        const double sway = 0.02 * std::sin(kTwoPi * cloud.phase + a);
        const double cx = (cloud.x + (i % 2 == 0 ? sway : -sway)) * w;
        const double cy = cloud.y * h + 0.005 * h * std::sin(5 * cloud.phase + a);
        const double size = 0.35 * cloud.scale * w;
        for (const Puff& puff : kPuffs) {
            const QPointF centre(cx + puff.dx * size, cy + puff.dy * size);
            const double rx = puff.rx * size, ry = puff.ry * size;
            const double alpha = puff.opacity * opacity;
            fillEllipse(p, centre, rx, ry,
                        glow(centre - QPointF(0, 0.15 * ry), std::max(rx, ry),
                             {{0, white(alpha)}, {0.55, white(alpha * 0.3)}, {1, white(0)}}));
        }
    }
}

struct Blob {
    double dx, dy, rx, ry;
};
constexpr std::array<Blob, 6> kBlobs{{{-0.35, -0.02, 0.4, 0.08},
                                      {-0.1, 0.01, 0.45, 0.07},
                                      {0.2, -0.01, 0.38, 0.09},
                                      {0.42, 0.02, 0.3, 0.06},
                                      {-0.22, 0.03, 0.35, 0.07},
                                      {0.08, -0.02, 0.42, 0.08}}};

// One blob's glow at full strength, drawn once: the gradient inside its ellipse, white fading
// from the centre to its horizontal radius. A frame scales it and sets its strength as opacity,
// which gives the same picture as the gradient (its stops scale with the strength) at a small
// part of the cost of drawing an antialiased gradient-filled ellipse for every blob.
struct BlobSprite {
    QImage image;
    QRectF unit;  // where the image lies, in units of the layer size, around the blob's centre
};

BlobSprite makeBlobSprite(const Blob& blob) {
    constexpr int kWidth = 96;
    const double aspect = blob.ry / blob.rx;
    const int height = std::max(2, int(std::ceil(kWidth * aspect)) + 2);
    QImage image(kWidth + 2, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double rx = kWidth / 2.0, ry = rx * aspect;
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    fillEllipse(p, centre, rx, ry, glow(centre, rx, {{0, white(1)}, {0.5, white(0.3)}, {1, white(0)}}));
    p.end();
    // The image's pixels in units of the horizontal radius, then of the layer size.
    const double unitsPerPixel = blob.rx / rx;
    return {image, QRectF(-centre.x() * unitsPerPixel, -centre.y() * unitsPerPixel, image.width() * unitsPerPixel,
                          image.height() * unitsPerPixel)};
}

const std::array<BlobSprite, kBlobs.size()>& blobSprites() {
    static const std::array<BlobSprite, kBlobs.size()> sprites = [] {
        std::array<BlobSprite, kBlobs.size()> made;
        for (std::size_t i = 0; i < kBlobs.size(); ++i) made[i] = makeBlobSprite(kBlobs[i]);
        return made;
    }();
    return sprites;
}

// Mist, rain and snow move on the loop's own time (`a` is its angle), each in whole cycles, so
// that they wrap seamlessly; their speeds pick how many cycles.
void drawMist(QPainter& p, const WeatherParticles& particles, double w, double h, double a, double loop) {
    const auto& sprites = blobSprites();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& layer : particles.fogLayers) {
        const double drift = cyclesPerLoop(layer.speed, loop) * a;
        const double breath = cyclesPerLoop(0.5 * layer.speed, loop) * a;
        const QPointF centre(layer.x * w + 0.12 * w * std::sin(5 * layer.phase + drift), layer.y * h);
        const double size = layer.scale * w;
        const double alpha = 0.05 + 0.025 * std::sin(3 * layer.phase + breath);
        if (!(size > 0) || !std::isfinite(size) || !(alpha > 0)) continue;
        p.setOpacity(std::min(alpha, 1.0));
        for (std::size_t i = 0; i < kBlobs.size(); ++i) {
            const QPointF at = centre + QPointF(kBlobs[i].dx * size, kBlobs[i].dy * size);
            const QRectF& unit = sprites[i].unit;
            p.drawImage(QRectF(at.x() + unit.x() * size, at.y() + unit.y() * size, unit.width() * size,
                               unit.height() * size),
                        sprites[i].image);
        }
    }
    p.restore();
}

void drawStreaks(QPainter& p, const WeatherParticles& particles, std::size_t count, double fall, double size,
                 double w, double h, double a, double loop) {
    const double progress = a / kTwoPi;
    const double swayCycles = cyclesPerLoop(1.5, loop);
    QPen pen;
    pen.setCapStyle(Qt::FlatCap);
    for (const auto& drop : first(particles.rain, count)) {
        const double period = 0.7 / ((0.85 + 0.15 * drop.speed) * fall);
        const double q = fraction(drop.phase + passesPerLoop(period, loop) * progress);
        const double y0 = q * (h + 8) - 4;  // enters above the top and leaves below the bottom
        const double sway = 0.008 * w * drop.speed * std::sin(12 * drop.phase + swayCycles * a);
        const double x0 = drop.x * w + sway;
        const double length = (2 + 6 * drop.speed + 3 * drop.phase) * size;
        pen.setWidthF(std::max((0.4 + 0.5 * drop.speed) * size, 0.0));
        pen.setColor(white(0.15 + 0.35 * drop.speed));
        p.setPen(pen);
        p.drawLine(QPointF(x0, y0), QPointF(x0 + 0.15 * sway, y0 + length));
    }
}

void drawFlakes(QPainter& p, const WeatherParticles& particles, double w, double h, double a, double loop) {
    const double progress = a / kTwoPi;
    const double driftCycles = cyclesPerLoop(0.6, loop);
    p.setPen(Qt::NoPen);
    for (const auto& flake : particles.snow) {
        if (!(flake.speed > 0)) continue;  // a flake that never falls has no period
        const double period = 3 / flake.speed;
        const double q = fraction(flake.phase + passesPerLoop(period, loop) * progress);
        const double x = flake.x * w + 0.1 * flake.drift * w * std::sin(8 * flake.phase + driftCycles * a);
        const double y = q * (h + 4) - 2;
        const double r = 0.6 + 1.8 * flake.scale;
        p.setBrush(white(0.35 + 0.45 * flake.scale));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void drawLightning(QPainter& p, double w, double h, double t) {
    const double period = 4 + 2 * std::sin(0.3 * t);  // between 2 and 6 seconds
    const double flash = std::floor(t / period);
    const double c = t - flash * period;
    if (!(c >= 0 && c < 0.2)) return;
    p.fillRect(QRectF(0, 0, w, h), white(c < 0.06 ? 0.2 : c < 0.12 ? 0.08 : 0.03));
    if (c >= 0.1) return;
    // Only n mod 5 and n mod 11 matter, which repeat every 55 flashes; this keeps huge times exact.
    double wrapped = std::fmod(flash, 55.0);
    if (wrapped < 0) wrapped += 55;
    const auto n = static_cast<int>(wrapped);
    double x = (0.25 + 0.12 * double(n % 5)) * w;
    QPainterPath bolt(QPointF(x, 0));
    for (int j = 0; j < 5; ++j) {
        x += double((n + 7 * j) % 11 - 5) * 0.04 * w;
        bolt.lineTo(x, h * (j + 1) / 5);
    }
    const double alpha = c < 0.04 ? 0.9 : 0.4;
    const auto stroke = [&p, &bolt](const QColor& colour, double width) {
        p.strokePath(bolt, QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    };
    stroke(white(alpha), 1.5);
    stroke(rgba(0.7, 0.8, 1.0, alpha / 2), 4);
}

}  // namespace

void drawWeatherFrame(QPainter& painter, WeatherCategory category, const WeatherParticles& particles, double w,
                      double h, double t, double progress) {
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0 || !std::isfinite(t) || !std::isfinite(progress))
        return;
    const double a = kTwoPi * progress;
    const double loop = loopSeconds(category);
    const SkyPalette palette = weatherPalette(category);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, palette.top);
    sky.setColorAt(1, palette.bottom);
    painter.fillRect(QRectF(0, 0, w, h), sky);

    painter.save();
    switch (category) {
    case WeatherCategory::clearDay:
        drawSun(painter, w, h, a);
        break;
    case WeatherCategory::clearNight:
        drawStars(painter, particles, w, h, a);
        break;
    case WeatherCategory::partlyCloudyDay:
        drawSun(painter, w, h, a);
        drawClouds(painter, particles, 4, 0.55, w, h, a);
        break;
    case WeatherCategory::partlyCloudyNight:
        drawStars(painter, particles, w, h, a);
        drawClouds(painter, particles, 4, 0.35, w, h, a);
        break;
    case WeatherCategory::cloudy:
        drawClouds(painter, particles, 6, 0.3, w, h, a);
        break;
    case WeatherCategory::foggy:
        drawMist(painter, particles, w, h, a, loop);
        break;
    case WeatherCategory::drizzle:
        drawMist(painter, particles, w, h, a, loop);
        drawStreaks(painter, particles, 12, 0.5, 0.5, w, h, a, loop);
        break;
    case WeatherCategory::rain:
        drawMist(painter, particles, w, h, a, loop);
        drawStreaks(painter, particles, 25, 0.9, 0.8, w, h, a, loop);
        break;
    case WeatherCategory::heavyRain:
        drawMist(painter, particles, w, h, a, loop);
        drawStreaks(painter, particles, 40, 1.3, 1, w, h, a, loop);
        break;
    case WeatherCategory::snow:
        drawFlakes(painter, particles, w, h, a, loop);
        break;
    case WeatherCategory::storm:
        drawMist(painter, particles, w, h, a, loop);
        drawLightning(painter, w, h, t);
        drawStreaks(painter, particles, 35, 1.2, 1, w, h, a, loop);
        break;
    }
    painter.restore();
}

WeatherSource::WeatherSource(WeatherCategory category, WeatherParticles particles)
    : category_(category), particles_(std::move(particles)) {}

int WeatherSource::fps() const { return isPrecipitation(category_) ? 20 : 8; }

double WeatherSource::loopDuration() const { return loopSeconds(category_); }

void WeatherSource::drawFrame(QPainter& painter, double width, double height, double time, double progress) const {
    drawWeatherFrame(painter, category_, particles_, width, height, time, progress);
}

bool WeatherSource::equals(const LoopedSceneSource& other) const {
    const auto* weather = dynamic_cast<const WeatherSource*>(&other);
    return weather && weather->category_ == category_;
}

}  // namespace varomint
