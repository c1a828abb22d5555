#pragma once

#include "VaroMint_Pro/nowplaying/panel/NowPlayingCardServices.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPinMenu.h"
#include "VaroMint_Pro/settings/NowPlayingPanelMode.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace varomint {

class AnimatedSkipButton;
class LyricsService;
class LyricsSyncTick;
class MediaControlButton;
class MediaLyricsView;
class MediaServiceProtocol;
class MediaSourceIcon;
class NowPlayingArtworkSlot;
class NowPlayingTextColumn;
class WidgetIconButton;

// The now-playing card, 320 points wide: artwork, title, artist and album, a seekable progress
// bar, five transport buttons between the source's icon and the lyrics toggle, and the synced
// lyrics while the toggle is on. Compact puts a small artwork beside the text, full a large one
// above centred text. It follows the media service, owns one lyrics service (fetching on every
// title change and when the pane opens), turns and pops the artwork when the track changes,
// and offers the pin menu as its context menu.
// A read-only card (the one pinned to the lock screen, where anyone at the machine sees it)
// shows the track and its lyrics but has no transport buttons, no source icon, no seeking and
// does not bring applications forward. [main]
class NowPlayingPopover : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidgetWidth = 320;
    static constexpr double kInset = 12;
    static constexpr double kSkipSeconds = 10;

    NowPlayingPopover(MediaServiceProtocol* mediaService, std::function<void()> onDismiss,
                      NowPlayingPanelMode panelMode, NowPlayingCardServices services = {}, bool readOnly = false,
                      QWidget* parent = nullptr);
    ~NowPlayingPopover() override;

    NowPlayingPanelMode panelMode() const { return panelMode_; }
    void setPanelMode(NowPlayingPanelMode mode);
    bool isReadOnly() const { return readOnly_; }
    // Kept for the host; no control of the card calls it.
    const std::function<void()>& onDismiss() const { return onDismiss_; }

    // The title went from `oldTitle` to `newTitle`: an ended track clears the lyrics, a new or
    // changed one turns the artwork and fetches lyrics.
    void handleTitleChange(const std::optional<QString>& oldTitle, const std::optional<QString>& newTitle);
    void playTrackChangeAnimation();
    // Fetches the current track's lyrics unless it lacks a title or an artist or was the last
    // one fetched.
    void fetchLyricsIfNeeded();
    void toggleLyrics();
    void openSourceApplication();
    // The transport actions of the controls row.
    void previousTrack();
    void goBackward();
    void togglePlayPause();
    void goForward();
    void nextTrack();

    // View state.
    double artworkRotationY() const { return rotation_.value(); }
    double artworkRotationTarget() const { return rotationTarget_; }
    double artworkScale() const { return scale_.value(); }
    double artworkScaleTarget() const { return scaleTarget_; }
    bool isArtworkPressed() const { return isArtworkPressed_; }
    void setArtworkPressed(bool pressed);
    bool previousTrackTrigger() const { return previousTrackTrigger_; }
    bool nextTrackTrigger() const { return nextTrackTrigger_; }
    bool showLyrics() const { return showLyrics_; }
    const QString& lastFetchedTrack() const { return lastFetchedTrack_; }
    LyricsService& lyricsService() const { return *lyricsService_; }
    const LyricsSyncTick& lyricsSyncTick() const { return *tick_; }
    // The symbol of the play/pause button, "pause.fill" while playing.
    QString playPauseSymbol() const;
    // The visible texts of the title, artist and album lines.
    QString titleText() const;
    QString artistText() const;
    QString albumText() const;
    MediaLyricsView* lyricsView() const { return lyricsView_; }
    // The scale drawn for a press: 0.9 held down, 1 released.
    double pressScale() const { return press_; }
    const NowPlayingArtworkSlot& artworkSlot() const { return *artwork_; }
    // The pin menu as the card's pin state stands now; none without one.
    QList<NowPlayingPinMenuEntry> pinMenuEntries() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildLayout();
    void mediaChanged();
    void lyricsChanged();
    void setShowLyrics(bool show);
    void refit();
    void drawArtwork();
    void updateControls();

    QPointer<MediaServiceProtocol> mediaService_;
    std::function<void()> onDismiss_;
    NowPlayingPanelMode panelMode_;
    NowPlayingCardServices services_;
    const bool readOnly_;

    AnimatedValue rotation_;
    double rotationTarget_ = 0;
    AnimatedValue scale_;
    double scaleTarget_ = 1;
    Animation pressAnimation_;
    double press_ = 1;
    bool isArtworkPressed_ = false;
    bool previousTrackTrigger_ = false;
    bool nextTrackTrigger_ = false;
    bool showLyrics_ = false;
    std::unique_ptr<LyricsService> lyricsService_;
    QString lastFetchedTrack_;
    std::optional<QString> lastTitle_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    QVBoxLayout* layout_ = nullptr;
    QWidget* body_ = nullptr;
    NowPlayingArtworkSlot* artwork_ = nullptr;
    NowPlayingTextColumn* text_ = nullptr;
    QWidget* progress_ = nullptr;
    QWidget* controls_ = nullptr;
    AnimatedSkipButton* previousButton_ = nullptr;
    MediaControlButton* backwardButton_ = nullptr;
    MediaControlButton* playPauseButton_ = nullptr;
    MediaControlButton* forwardButton_ = nullptr;
    AnimatedSkipButton* nextButton_ = nullptr;
    MediaSourceIcon* sourceIcon_ = nullptr;
    WidgetIconButton* lyricsToggle_ = nullptr;
    MediaLyricsView* lyricsView_ = nullptr;
    LyricsSyncTick* tick_ = nullptr;
};

}  // namespace varomint
