#include "VaroMint_Pro/nowplaying/panel/NowPlayingPopover.h"

#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/controls/AnimatedSkipButton.h"
#include "VaroMint_Pro/nowplaying/controls/MediaControlButton.h"
#include "VaroMint_Pro/nowplaying/controls/MediaProgressBar.h"
#include "VaroMint_Pro/nowplaying/lyrics/LyricsService.h"
#include "VaroMint_Pro/nowplaying/lyrics/MediaLyricsView.h"
#include "VaroMint_Pro/nowplaying/panel/LyricsSyncTick.h"
#include "VaroMint_Pro/nowplaying/panel/MediaSourceIcon.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingArtworkSlot.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPinState.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingTextColumn.h"
#include "VaroMint_Pro/nowplaying/panel/SourceApplicationOpener.h"
#include "VaroMint_Pro/panels/WidgetIconButton.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include <utility>

namespace varomint {

namespace {

constexpr double kSpacing = 8;
constexpr double kHeaderSpacing = 10;
constexpr double kButtonSpacing = 6;
constexpr double kCompactArtwork = 56;
constexpr double kFullArtwork = 200;
constexpr double kProgressHeight = 28;
constexpr double kCompactLyricsHeight = 130;
constexpr double kFullLyricsHeight = 160;
constexpr double kPressedScale = 0.9;
constexpr double kPopScale = 1.12;
constexpr double kPopSettleDelay = 0.3;

constexpr SpringCurve kTurnSpring{0.5, 1.0};
constexpr SpringCurve kPopSpring{0.3, 0.5};
constexpr SpringCurve kSettleSpring{0.4, 0.6};
constexpr SpringCurve kPressSpring{0.15, 0.6};

// The row of transport buttons, centred, with the source icon over its leading end and the
// lyrics toggle over its trailing end.
class ControlsRow : public QWidget {
public:
    ControlsRow(QWidget* leading, QWidget* trailing, QWidget* parent)
        : QWidget(parent), leading_(leading), trailing_(trailing) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        place(leading_, 0);
        if (trailing_) place(trailing_, width() - trailing_->sizeHint().width());
    }

private:
    void place(QWidget* w, int x) {
        if (!w) return;
        const QSize hint = w->sizeHint();
        w->setGeometry(x, (height() - hint.height()) / 2, hint.width(), hint.height());
        w->raise();
    }

    QWidget* leading_;
    QWidget* trailing_;
};

bool hasText(const std::optional<QString>& text) { return text && !text->isEmpty(); }

}  // namespace

NowPlayingPopover::NowPlayingPopover(MediaServiceProtocol* mediaService, std::function<void()> onDismiss,
                                     NowPlayingPanelMode panelMode, NowPlayingCardServices services, bool readOnly,
                                     QWidget* parent)
    : QWidget(parent),
      mediaService_(mediaService),
      onDismiss_(std::move(onDismiss)),
      panelMode_(panelMode),
      services_(std::move(services)),
      readOnly_(readOnly),
      rotation_(0, [this](double) { drawArtwork(); }),
      scale_(1, [this](double) { drawArtwork(); }),
      lyricsService_(services_.makeLyricsService ? services_.makeLyricsService() : std::make_unique<LyricsService>()) {
    setFocusPolicy(Qt::NoFocus);
    // The body fills the card and keeps the margin inside itself: the artwork's pop reaches into
    // the margin, and a child is drawn only within its parent.
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    // 320 wide with the margin inside; the height follows the content, both ways.
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    tick_ = new LyricsSyncTick(mediaService_, lyricsService_.get(), false, this);
    if (mediaService_) {
        lastTitle_ = mediaService_->currentMedia().title;
        connect(mediaService_, &MediaServiceProtocol::currentMediaChanged, this, &NowPlayingPopover::mediaChanged);
    }
    connect(lyricsService_.get(), &LyricsService::currentLyricsChanged, this, &NowPlayingPopover::lyricsChanged);
    buildLayout();
}

NowPlayingPopover::~NowPlayingPopover() {
    // The views below hold the lyrics service weakly; they go first.
    delete body_;
    body_ = nullptr;
}

void NowPlayingPopover::setPanelMode(NowPlayingPanelMode mode) {
    if (mode == panelMode_) return;
    panelMode_ = mode;
    buildLayout();
}

void NowPlayingPopover::buildLayout() {
    delete body_;
    lyricsView_ = nullptr;
    const bool full = panelMode_ == NowPlayingPanelMode::full;
    body_ = new QWidget(this);
    body_->setFixedWidth(int(kWidgetWidth));
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(int(kInset), int(kInset), int(kInset), int(kInset));
    column->setSpacing(int(kSpacing));
    const double innerWidth = kWidgetWidth - 2 * kInset;

    const double side = full ? kFullArtwork : kCompactArtwork;
    artwork_ = new NowPlayingArtworkSlot(mediaService_, side,
                                         {.pressChanged = [this](bool pressed) { setArtworkPressed(pressed); },
                                          .clicked = [this] { openSourceApplication(); }},
                                         body_);
    artwork_->setInteractive(!readOnly_);
    const double textWidth = full ? innerWidth : innerWidth - side - kHeaderSpacing;
    text_ = new NowPlayingTextColumn(full, textWidth, body_);
    if (full) {
        column->addWidget(artwork_, 0, Qt::AlignHCenter);
        column->addWidget(text_);
    } else {
        auto* header = new QHBoxLayout();
        header->setSpacing(int(kHeaderSpacing));
        header->addWidget(artwork_, 0, Qt::AlignVCenter);
        header->addWidget(text_, 1, Qt::AlignVCenter);
        column->addLayout(header);
    }

    auto* progress = new MediaProgressBar(mediaService_, full, body_);
    progress->setFixedHeight(int(kProgressHeight));
    // Read-only, the bar shows the position but does not seek.
    progress->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly_);
    progress_ = progress;
    column->addWidget(progress_);

    lyricsToggle_ = new WidgetIconButton(QStringLiteral("text.bubble"), WidgetIconButton::Size::medium, false, false);
    lyricsToggle_->setFocusPolicy(Qt::NoFocus);
    connect(lyricsToggle_, &QAbstractButton::clicked, this, &NowPlayingPopover::toggleLyrics);
    sourceIcon_ = readOnly_ ? nullptr : new MediaSourceIcon(mediaService_, [this] { openSourceApplication(); });
    auto* row = new ControlsRow(sourceIcon_, lyricsToggle_, body_);
    if (sourceIcon_) sourceIcon_->setParent(row);
    lyricsToggle_->setParent(row);
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(int(kButtonSpacing));
    buttons->addStretch(1);
    if (readOnly_) {
        previousButton_ = nextButton_ = nullptr;
        backwardButton_ = playPauseButton_ = forwardButton_ = nullptr;
        // Room for the toggle: the row keeps the height the buttons give it elsewhere.
        row->setMinimumHeight(lyricsToggle_->sizeHint().height());
    } else {
        previousButton_ = new AnimatedSkipButton(SkipDirection::backward, true, row);
        backwardButton_ = new MediaControlButton(QStringLiteral("gobackward.10"), true, false, true, row);
        playPauseButton_ = new MediaControlButton(QStringLiteral("play.fill"), true, false, true, row);
        forwardButton_ = new MediaControlButton(QStringLiteral("goforward.10"), true, false, true, row);
        nextButton_ = new AnimatedSkipButton(SkipDirection::forward, true, row);
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                 previousButton_, backwardButton_, playPauseButton_, forwardButton_, nextButton_}) {
            button->setFocusPolicy(Qt::NoFocus);
            buttons->addWidget(button, 0, Qt::AlignVCenter);
        }
        connect(previousButton_, &QAbstractButton::clicked, this, &NowPlayingPopover::previousTrack);
        connect(backwardButton_, &QAbstractButton::clicked, this, &NowPlayingPopover::goBackward);
        connect(playPauseButton_, &QAbstractButton::clicked, this, &NowPlayingPopover::togglePlayPause);
        connect(forwardButton_, &QAbstractButton::clicked, this, &NowPlayingPopover::goForward);
        connect(nextButton_, &QAbstractButton::clicked, this, &NowPlayingPopover::nextTrack);
    }
    buttons->addStretch(1);
    controls_ = row;
    column->addWidget(row);

    if (showLyrics_) {
        lyricsView_ = new MediaLyricsView(mediaService_, lyricsService_.get(),
                                          full ? kFullLyricsHeight : kCompactLyricsHeight, body_);
        column->addWidget(lyricsView_);
    }
    layout_->addWidget(body_);
    if (mediaService_) text_->display(mediaService_->currentMedia());
    updateControls();
    drawArtwork();
    refit();
}

void NowPlayingPopover::mediaChanged() {
    if (!mediaService_) return;
    const MediaInfo& media = mediaService_->currentMedia();
    text_->display(media);
    updateControls();
    const std::optional<QString> title = media.title;
    if (title == lastTitle_) return;
    const std::optional<QString> old = std::exchange(lastTitle_, title);
    handleTitleChange(old, title);
}

void NowPlayingPopover::lyricsChanged() {
    // Newly arrived lyrics start on the right line.
    if (showLyrics_ && mediaService_) lyricsService_->updateCurrentLine(mediaService_->interpolatedElapsedTime());
}

void NowPlayingPopover::updateControls() {
    if (playPauseButton_) playPauseButton_->setSystemName(playPauseSymbol());
    lyricsToggle_->setSystemName(showLyrics_ ? QStringLiteral("text.bubble.fill") : QStringLiteral("text.bubble"));
    lyricsToggle_->setActive(showLyrics_);
}

QString NowPlayingPopover::playPauseSymbol() const {
    const bool playing = mediaService_ && mediaService_->currentMedia().playbackRate > 0;
    return playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill");
}

QString NowPlayingPopover::titleText() const { return text_->title().text(); }
QString NowPlayingPopover::artistText() const { return text_->artist().text(); }
QString NowPlayingPopover::albumText() const { return text_->album().text(); }

void NowPlayingPopover::handleTitleChange(const std::optional<QString>& oldTitle,
                                          const std::optional<QString>& newTitle) {
    if (oldTitle && !newTitle) {
        lyricsService_->clearLyrics();
        return;
    }
    if (oldTitle == newTitle) return;
    playTrackChangeAnimation();
    fetchLyricsIfNeeded();
}

void NowPlayingPopover::playTrackChangeAnimation() {
    // The angle only grows: each change is one more full turn.
    rotationTarget_ += 360;
    rotation_.spring(rotationTarget_, kTurnSpring);
    scaleTarget_ = kPopScale;
    scale_.spring(kPopScale, kPopSpring);
    // Not cancelled when the card closes: it then finds no card.
    const std::weak_ptr<bool> alive = alive_;
    scheduleOnMainAfter(kPopSettleDelay, [this, alive] {
        if (alive.expired()) return;
        scaleTarget_ = 1;
        scale_.spring(1, kSettleSpring);
    });
}

void NowPlayingPopover::fetchLyricsIfNeeded() {
    if (!mediaService_) return;
    const MediaInfo& media = mediaService_->currentMedia();
    if (!hasText(media.title) || !hasText(media.artist)) return;
    const QString key = *media.artist + u'|' + *media.title;
    if (key == lastFetchedTrack_) return;
    lastFetchedTrack_ = key;
    lyricsService_->loadLyrics(*media.artist, *media.title, media.album);
}

void NowPlayingPopover::toggleLyrics() {
    setShowLyrics(!showLyrics_);
    if (showLyrics_) fetchLyricsIfNeeded();
}

void NowPlayingPopover::setShowLyrics(bool show) {
    if (show == showLyrics_) return;
    showLyrics_ = show;
    tick_->setActive(show);
    updateControls();
    auto* column = qobject_cast<QVBoxLayout*>(body_->layout());
    if (show) {
        const bool full = panelMode_ == NowPlayingPanelMode::full;
        lyricsView_ = new MediaLyricsView(mediaService_, lyricsService_.get(),
                                          full ? kFullLyricsHeight : kCompactLyricsHeight, body_);
        // No fade: the drawer clips itself through an effect, and an effect around it would
        // leave it undrawn.
        column->addWidget(lyricsView_);
        lyricsView_->show();
    } else {
        delete lyricsView_;
        lyricsView_ = nullptr;
    }
    refit();
}

void NowPlayingPopover::refit() {
    // Settled now, so that the host asked next finds the new height, smaller ones too.
    body_->layout()->activate();
    layout_->activate();
    updateGeometry();
}

void NowPlayingPopover::setArtworkPressed(bool pressed) {
    if (pressed == isArtworkPressed_) return;
    isArtworkPressed_ = pressed;
    // The press is a plain view animation: not scaled by the animation speed.
    const double from = press_;
    const double to = pressed ? kPressedScale : 1;
    pressAnimation_.start(kPressSpring, [this, from, to](double progress) {
        press_ = from + (to - from) * progress;
        drawArtwork();
    });
}

void NowPlayingPopover::drawArtwork() {
    if (artwork_) artwork_->setTransform(scale_.value() * press_, rotation_.value());
}

void NowPlayingPopover::openSourceApplication() {
    if (readOnly_ || !mediaService_) return;
    openMediaSourceApplication(mediaService_->currentMedia(), services_.varoMintService);
}

void NowPlayingPopover::previousTrack() {
    if (readOnly_ || !mediaService_) return;
    previousTrackTrigger_ = !previousTrackTrigger_;
    if (previousButton_) previousButton_->setTrigger(previousTrackTrigger_);
    mediaService_->previousTrack();
}

void NowPlayingPopover::goBackward() {
    if (readOnly_ || !mediaService_) return;
    const double target = mediaService_->interpolatedElapsedTime() - kSkipSeconds;
    // Not positive (or not a number): the start.
    mediaService_->seek(target > 0 ? target : 0);
}

void NowPlayingPopover::togglePlayPause() {
    if (readOnly_ || !mediaService_) return;
    mediaService_->togglePlayPause();
}

void NowPlayingPopover::goForward() {
    if (readOnly_ || !mediaService_) return;
    mediaService_->skip(kSkipSeconds);
}

void NowPlayingPopover::nextTrack() {
    if (readOnly_ || !mediaService_) return;
    nextTrackTrigger_ = !nextTrackTrigger_;
    if (nextButton_) nextButton_->setTrigger(nextTrackTrigger_);
    mediaService_->nextTrack();
}

QList<NowPlayingPinMenuEntry> NowPlayingPopover::pinMenuEntries() const {
    if (!services_.pinState) return {};
    return nowPlayingPinMenuEntries(*services_.pinState, mediaService_.data(), panelMode_, services_);
}

void NowPlayingPopover::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    const QList<NowPlayingPinMenuEntry> entries = pinMenuEntries();
    if (entries.isEmpty()) return;
    QMenu* menu = makeNowPlayingPinMenu(entries, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace varomint
