#include "VaroMint_Pro/nowplaying/tile/NowPlayingWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/dock/icons/HoverActionIconOverlayView.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/dockmodel/views/ResolvedDockItemIcon.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/MediaSource.h"
#include "VaroMint_Pro/nowplaying/controls/AnimatedSkipButton.h"
#include "VaroMint_Pro/nowplaying/tile/AnimatedNowPlayingArtwork.h"
#include "VaroMint_Pro/nowplaying/tile/NowPlayingIdleSymbol.h"
#include "VaroMint_Pro/nowplaying/tile/NowPlayingIdleVolumeView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/MarqueeText.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/widgets/content/WidgetContent.h"

#include <QGraphicsEffect>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kSpacing = 0.08;
constexpr double kTallTitleFont = 0.24;
constexpr double kWideTitleFont = 0.28;
constexpr double kWideTitleSlack = 0.1;
constexpr double kWideColumnSpacing = 3;
constexpr double kTallControlsWidth = 0.8;
constexpr double kTallControlsHeight = 0.5;
constexpr double kWideControlsHeight = 0.3;
constexpr double kWideButtonSpacing = 8;
constexpr double kWideControlsPadding = 2;
constexpr double kButtonDesignSide = 48;
constexpr double kButtonScale = 0.8;
constexpr double kHoverIconSize = 0.3;
constexpr double kNoteFit = 0.85 * 0.5;
constexpr double kIdleTint = 0.08;

QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), QString::fromUtf8(comment));
}

double cornerRadiusExtra() { return Defaults::standard().get(SettingsKeys::cardCornerRadiusExtra()); }

// Draws the button stack smaller or larger about its centre and faded, as one picture.
class ScaledFadeEffect : public QGraphicsEffect {
public:
    ScaledFadeEffect(double scale, double opacity, QObject* parent)
        : QGraphicsEffect(parent), scale_(scale), opacity_(opacity) {}

protected:
    QRectF boundingRectFor(const QRectF& rect) const override {
        const double grow = std::max(1.0, scale_);
        QRectF r(0, 0, rect.width() * grow, rect.height() * grow);
        r.moveCenter(rect.center());
        return r;
    }

    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        if (picture.isNull()) return;
        const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setOpacity(painter->opacity() * opacity_);
        painter->translate(centre);
        painter->scale(scale_, scale_);
        painter->translate(-centre);
        painter->drawPixmap(offset, picture);
        painter->restore();
    }

private:
    const double scale_;
    const double opacity_;
};

// The music note drawn when the track's source has no dock item.
class NoteFallback : public QWidget {
public:
    NoteFallback(double side, QWidget* parent) : QWidget(parent), side_(side) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QSize sizeHint() const override {
        const int s = int(std::ceil(side_));
        return {s, s};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QRectF frame(0, 0, side_, side_);
        frame.moveCenter(QRectF(rect()).center());
        DockItemIcon::paintSymbol(p, QStringLiteral("music.note"), frame, QColor(255, 255, 255, 128));
    }

private:
    const double side_;
};

// What decides the fallback: the track's source application.
QString sourceKey(const MediaInfo& media) {
    return media.appBundleIdentifier.value_or(QString()) + u'|' +
           (media.appPID ? QString::number(*media.appPID) : QString()) + u'|' + media.appName.value_or(QString());
}

}  // namespace

NowPlayingWidgetContent::NowPlayingWidgetContent(QSizeF size, bool isVertical, MediaServiceProtocol* mediaService,
                                                 QString idleSymbol, bool showVolumeWhenIdle, QWidget* parent,
                                                 VolumeController* volume, const DockProfileManager* profiles)
    : QWidget(parent),
      size_(size),
      isVertical_(isVertical),
      service_(mediaService),
      idleSymbol_(std::move(idleSymbol)),
      showVolumeWhenIdle_(showVolumeWhenIdle),
      volume_(volume), profiles_(profiles) {
    setObjectName(QStringLiteral("nowPlayingWidgetContent"));
    setAttribute(Qt::WA_TranslucentBackground);
    setProperty(kWidgetContentTakesPointerInput, true);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    if (service_) {
        connect(service_, &MediaServiceProtocol::currentMediaChanged, this, &NowPlayingWidgetContent::mediaChanged);
        connect(service_, &MediaServiceProtocol::artworkChanged, this, &NowPlayingWidgetContent::mediaChanged);
    }
    // The volume's reach decides whether an idle tile may show it.
    if (volume_)
        connect(volume_, &VolumeController::changed, this, [this] {
            if (showVolumeWhenIdle_ && shownStructure_ != structure()) rebuild();
        });
    rebuild();
}

NowPlayingWidgetContent::~NowPlayingWidgetContent() = default;

// ---- Rules

bool NowPlayingWidgetContent::isElongated(QSizeF size, bool isVertical) {
    return isVertical ? size.height() > kElongationRatio * size.width()
                      : size.width() > kElongationRatio * size.height();
}

bool NowPlayingWidgetContent::isIdle(const MediaInfo& media) { return !media.title && !media.artwork; }

NowPlayingWidgetContent::Layout NowPlayingWidgetContent::layoutFor(QSizeF size, bool isVertical, bool idle,
                                                                   bool showVolumeWhenIdle) {
    const bool elongated = isElongated(size, isVertical);
    if (showVolumeWhenIdle && idle && elongated) return Layout::volume;
    if (elongated) return isVertical ? Layout::tall : Layout::wide;
    return Layout::square;
}

double NowPlayingWidgetContent::artworkCornerRadius(double side, double cornerRadiusExtra) {
    return 0.18 * side + cornerRadiusExtra - 1;
}

QString NowPlayingWidgetContent::hoverSymbol(const MediaInfo& media) {
    return media.playbackRate > 0 ? QStringLiteral("pause.fill") : QStringLiteral("play.fill");
}

// ---- State

const MediaInfo& NowPlayingWidgetContent::media() const {
    static const MediaInfo kNothing;
    return service_ ? service_->currentMedia() : kNothing;
}

bool NowPlayingWidgetContent::isIdle() const { return isIdle(media()); }

bool NowPlayingWidgetContent::showsVolumeWhenIdle() const {
    return showVolumeWhenIdle_ && volume_ && volume_->isAvailable();
}

QString NowPlayingWidgetContent::titleText() const {
    if (isIdle()) return localized("Not Playing", "Now playing idle label");
    return media().title.value_or(QString());
}

bool NowPlayingWidgetContent::titleIsPrimary() const { return media().title.has_value() || media().artwork; }

NowPlayingWidgetContent::Structure NowPlayingWidgetContent::structure() const {
    const bool idle = isIdle();
    return {layoutFor(size_, isVertical_, idle, showsVolumeWhenIdle()), idle, showsVolumeWhenIdle()};
}

// ---- Building

void NowPlayingWidgetContent::mediaChanged() {
    if (shownStructure_ != structure()) return rebuild();
    refresh();
}

void NowPlayingWidgetContent::clearParts() {
    // The overlay watches the artwork: it goes first.
    delete overlay_;
    overlay_ = nullptr;
    for (QWidget* part : {static_cast<QWidget*>(artwork_), static_cast<QWidget*>(title_), controls_, idleView_})
        delete part;
    artwork_ = nullptr;
    title_ = nullptr;
    controls_ = previous_ = next_ = nullptr;
    idleView_ = nullptr;
    artworkRect_ = {};
    tintedSquare_ = false;
}

void NowPlayingWidgetContent::rebuild() {
    clearParts();
    shownStructure_ = structure();
    layout_ = shownStructure_.layout;
    const bool idle = shownStructure_.idle;
    const double w = size_.width();
    const double h = size_.height();
    const double side = std::min(w, h);
    const double spacing = kSpacing * side;
    const QRectF frame(0, 0, w, h);

    switch (layout_) {
    case Layout::volume: {
        auto* view = new NowPlayingIdleVolumeView(size_, isVertical_, this, volume_);
        view->setGeometry(frame.toAlignedRect());
        idleView_ = view;
        break;
    }
    case Layout::tall: {
        const QFont font = systemFontOfSize(kTallTitleFont * side, QFont::DemiBold);
        const double titleHeight = QFontMetricsF(font).height();
        const double controlsHeight = spacing + kTallControlsHeight * side;
        const double total = side + spacing + titleHeight + spacing + controlsHeight;
        const double top = frame.center().y() - total / 2;
        const double left = frame.center().x() - side / 2;
        buildArtworkSquare(QRectF(left, top, side, side), side, true, idle);
        buildTitle(font, side, QRectF(left, top + side + spacing, side, titleHeight));
        // Below the title, after the spacing and the box's own padding of the spacing.
        const double boxTop = top + side + spacing + titleHeight + 2 * spacing;
        const QRectF box(frame.center().x() - kTallControlsWidth * side / 2, boxTop, kTallControlsWidth * side,
                         kTallControlsHeight * side);
        buildControls(box, side, true, idle);
        break;
    }
    case Layout::wide: {
        const QFont font = systemFontOfSize(kWideTitleFont * side, QFont::DemiBold);
        const double titleHeight = QFontMetricsF(font).height();
        const double maxTitle = std::max(0.0, w - side - spacing - kWideTitleSlack * side);
        const double controlsHeight = kWideControlsHeight * side + 2 * kWideControlsPadding;
        const double columnLeft = side + spacing;
        const double columnWidth = std::max(0.0, w - columnLeft);
        const double total = titleHeight + kWideColumnSpacing + controlsHeight;
        const double top = frame.center().y() - total / 2;
        buildArtworkSquare(QRectF(0, frame.center().y() - side / 2, side, side), side, true, idle);
        const double titleWidth = std::min(maxTitle, columnWidth);
        buildTitle(font, maxTitle,
                   QRectF(columnLeft + (columnWidth - titleWidth) / 2, top, titleWidth, titleHeight));
        const QRectF box(columnLeft, top + titleHeight + kWideColumnSpacing, columnWidth, controlsHeight);
        buildControls(box.adjusted(kWideControlsPadding, kWideControlsPadding, -kWideControlsPadding,
                                   -kWideControlsPadding),
                      side, false, idle);
        break;
    }
    case Layout::square:
        buildArtworkSquare({}, side, false, idle);
        break;
    }
    // Parts made after the tile was shown stay hidden until told.
    for (QWidget* part : {static_cast<QWidget*>(artwork_), idleView_})
        if (part) part->show();
    refresh();
    redraw(*this);
}

QRectF NowPlayingWidgetContent::squareArtworkRect() const {
    const double side = std::min(size_.width(), size_.height());
    const double a = hasArtwork_ ? kSquareArtworkWithCover * side : side;
    QRectF r(0, 0, a, a);
    r.moveCenter(QRectF(0, 0, size_.width(), size_.height()).center());
    return r;
}

void NowPlayingWidgetContent::buildArtworkSquare(QRectF square, double side, bool elongated, bool idle) {
    if (!elongated) square = squareArtworkRect();
    artworkRect_ = square;
    const double a = square.width();
    artworkRadius_ = std::max(0.0, artworkCornerRadius(a, cornerRadiusExtra()));
    if (idle) {
        tintedSquare_ = elongated;
        auto* symbol = new NowPlayingIdleSymbol(
            idleSymbol_, showsVolumeWhenIdle(),
            elongated ? NowPlayingIdleSymbol::Layout::extended() : NowPlayingIdleSymbol::Layout::compact(side), this,
            volume_);
        symbol->setGeometry(square.toAlignedRect());
        idleView_ = symbol;
        return;
    }
    fallbackSource_ = sourceKey(media());
    building_ = true;
    artwork_ = new AnimatedNowPlayingArtwork(
        service_, std::nullopt, artworkRadius_, false,
        [self = QPointer(this)](std::shared_ptr<const QImage> image) {
            if (self) self->setHasArtwork(image != nullptr);
        },
        [this, side](QWidget* parent) { return buildFallback(parent, artworkRect_.width(), side); },
        kCrossfadeDuration, this);
    building_ = false;
    // The artwork told of its first cover while being built: the square's side follows it.
    if (!elongated) artworkRect_ = squareArtworkRect();
    placeArtwork();
    overlay_ = new HoverActionIconOverlayView(artwork_, overlayFor(side));
}

void NowPlayingWidgetContent::placeArtwork() {
    if (!artwork_) return;
    const double a = artworkRect_.width();
    artworkRadius_ = std::max(0.0, artworkCornerRadius(a, cornerRadiusExtra()));
    artwork_->setCornerRadius(artworkRadius_);
    const QRect target = artworkRect_.toAlignedRect();
    if (artwork_->geometry() != target) {
        artwork_->setGeometry(target);
        artwork_->rebuildFallback();
    }
}

HoverActionIconOverlay NowPlayingWidgetContent::overlayFor(double side) const {
    return {.isVisible = isHovered_,
            .systemName = hoverSymbol(media()),
            .iconSize = kHoverIconSize * side,
            .blurRadius = 3,
            .foregroundColor = Qt::white,
            .foregroundOpacity = 0.7,
            .shadowOpacity = 0.5,
            .action = {},
            .accessibilityLabel = std::nullopt};
}

QWidget* NowPlayingWidgetContent::buildFallback(QWidget* parent, double a, double side) {
    if (const std::optional<DockItem> item = MediaSource::sourceDockItem(media()); item && profiles_)
        return new ResolvedDockItemIcon(*profiles_, *item, a, DockItemIcon::CustomIconRenderMode::dockSlot, parent);
    return new NoteFallback(kNoteFit * side, parent);
}

void NowPlayingWidgetContent::buildTitle(const QFont& font, double maxWidth, QRectF frame) {
    titleFont_ = font;
    titleMaxWidth_ = maxWidth;
    titleFrame_ = frame;
    makeTitle(titleText());
}

void NowPlayingWidgetContent::makeTitle(const QString& text) {
    delete title_;
    // A new text starts a new marquee.
    title_ = new MarqueeText(text, kTitleStartDelay, titleMaxWidth_, this);
    title_->setFont(titleFont_);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    const double width = std::min<double>(titleFrame_.width(), title_->sizeHint().width());
    QRectF r(0, 0, width, titleFrame_.height());
    r.moveCenter(titleFrame_.center());
    title_->setGeometry(r.toAlignedRect());
    title_->show();
}

void NowPlayingWidgetContent::buildControls(QRectF box, double side, bool tall, bool idle) {
    auto* previous = new AnimatedSkipButton(SkipDirection::backward, false);
    auto* next = new AnimatedSkipButton(SkipDirection::forward, false);
    previous->setTrigger(previousTrigger_);
    next->setTrigger(nextTrigger_);
    const QSizeF p = previous->sizeHint();
    const QSizeF n = next->sizeHint();
    const QSizeF stack = tall ? QSizeF(std::max(p.width(), n.width()), p.height() + n.height())
                              : QSizeF(p.width() + kWideButtonSpacing + n.width(), std::max(p.height(), n.height()));
    // The stack stands over the box and may reach past it.
    const double scale = side / kButtonDesignSide * kButtonScale;
    QRectF area(0, 0, std::max(box.width(), stack.width() * std::max(1.0, scale)),
                std::max(box.height(), stack.height() * std::max(1.0, scale)));
    area.moveCenter(box.center());
    controls_ = new QWidget(this);
    controls_->setAttribute(Qt::WA_TranslucentBackground);
    controls_->setGeometry(area.toAlignedRect());
    previous->setParent(controls_);
    next->setParent(controls_);
    const QPointF c = QRectF(QPointF(), controls_->size()).center();
    QRectF pr(QPointF(), p), nr(QPointF(), n);
    if (tall) {
        pr.moveCenter({c.x(), c.y() - stack.height() / 2 + p.height() / 2});
        nr.moveCenter({c.x(), c.y() + stack.height() / 2 - n.height() / 2});
    } else {
        pr.moveCenter({c.x() - stack.width() / 2 + p.width() / 2, c.y()});
        nr.moveCenter({c.x() + stack.width() / 2 - n.width() / 2, c.y()});
    }
    previous->setGeometry(pr.toAlignedRect());
    next->setGeometry(nr.toAlignedRect());
    previous->setEnabled(!idle);
    next->setEnabled(!idle);
    controls_->setGraphicsEffect(new ScaledFadeEffect(scale, idle ? kIdleButtonOpacity : 1, controls_));
    connect(previous, &AnimatedSkipButton::clicked, this, [this] {
        previousTrigger_ = !previousTrigger_;
        if (auto* b = qobject_cast<AnimatedSkipButton*>(previous_)) b->setTrigger(previousTrigger_);
        if (service_) service_->previousTrack();
    });
    connect(next, &AnimatedSkipButton::clicked, this, [this] {
        nextTrigger_ = !nextTrigger_;
        if (auto* b = qobject_cast<AnimatedSkipButton*>(next_)) b->setTrigger(nextTrigger_);
        if (service_) service_->nextTrack();
    });
    previous_ = previous;
    next_ = next;
    controls_->show();
}

void NowPlayingWidgetContent::refresh() {
    if (title_) {
        const QString text = titleText();
        if (text != title_->text()) makeTitle(text);
        QPalette palette = title_->palette();
        const ColorScheme scheme = systemColorScheme();
        palette.setColor(QPalette::WindowText, titleIsPrimary() ? primaryColor(scheme) : secondaryColor(scheme));
        title_->setPalette(palette);
    }
    if (artwork_) {
        const QString source = sourceKey(media());
        if (source != fallbackSource_) {
            fallbackSource_ = source;
            artwork_->rebuildFallback();
        }
    }
    updateOverlay();
}

void NowPlayingWidgetContent::setHasArtwork(bool hasArtwork) {
    if (hasArtwork == hasArtwork_) return;
    hasArtwork_ = hasArtwork;
    // Only the square tile's artwork side follows it.
    if (building_ || layout_ != Layout::square || !artwork_) return;
    artworkRect_ = squareArtworkRect();
    placeArtwork();
}

void NowPlayingWidgetContent::updateOverlay() {
    if (!overlay_) return;
    overlay_->setOverlay(overlayFor(std::min(size_.width(), size_.height())));
}

void NowPlayingWidgetContent::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    drawSelf(p, event->region());
}

void NowPlayingWidgetContent::drawSelf(QPainter& p, const QRegion&) {
    if (!tintedSquare_) return;
    p.setRenderHint(QPainter::Antialiasing);
    QColor tint = primaryColor(systemColorScheme());
    tint.setAlphaF(tint.alphaF() * kIdleTint);
    p.fillPath(geometry::continuousRoundedRect(artworkRect_, artworkRadius_), tint);
}

void NowPlayingWidgetContent::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QWidget::enterEvent(event);
}

void NowPlayingWidgetContent::leaveEvent(QEvent* event) {
    setHovered(false);
    QWidget::leaveEvent(event);
}

void NowPlayingWidgetContent::setHovered(bool hovered) {
    if (hovered == isHovered_) return;
    isHovered_ = hovered;
    updateOverlay();
}

}  // namespace varomint
