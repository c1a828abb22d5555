#pragma once

#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"
#include "VaroMint_Pro/dock/icons/HoverActionIconOverlay.h"
#include "VaroMint_Pro/nowplaying/MediaInfo.h"

#include <QFont>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

class AnimatedNowPlayingArtwork;
class AnimatedSkipButton;
class DockProfileManager;
class HoverActionIconOverlayView;
class MarqueeText;
class MediaServiceProtocol;
class VolumeController;

// The now-playing widget's tile in a widget stack: the current track's cover, its title and
// skip buttons, in a square, wide or tall layout; an idle symbol, or the output volume, when
// nothing plays. It takes only hovering and its buttons' clicks: every other press goes on to
// the stack beneath it. Its parts are made anew when the layout or the idle state changes; the
// artwork view lives on from track to track, so that it cross-fades between covers. [main]
class NowPlayingWidgetContent : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
    Q_OBJECT

public:
    enum class Layout { volume, tall, wide, square };

    static constexpr double kElongationRatio = 1.5;
    static constexpr double kSquareArtworkWithCover = 0.805;
    static constexpr double kCrossfadeDuration = 0.3;
    static constexpr double kTitleStartDelay = 2;
    static constexpr double kIdleButtonOpacity = 0.3;

    // Without `volume`, or with an unavailable one, the tile shows no volume.
    // Without artwork the source application's dock icon stands in, drawn with the custom icons
    // of `profiles`; without profiles, the note.
    NowPlayingWidgetContent(QSizeF size, bool isVertical, MediaServiceProtocol* mediaService, QString idleSymbol,
                            bool showVolumeWhenIdle, QWidget* parent = nullptr, VolumeController* volume = nullptr,
                            const DockProfileManager* profiles = nullptr);
    ~NowPlayingWidgetContent() override;

    // ---- Rules
    // Longer than 1.5 times the other side along the dock's axis (exactly 1.5 is not).
    static bool isElongated(QSizeF size, bool isVertical);
    static bool isIdle(const MediaInfo& media);
    static Layout layoutFor(QSizeF size, bool isVertical, bool idle, bool showVolumeWhenIdle);
    static double artworkCornerRadius(double side, double cornerRadiusExtra);
    // "pause.fill" while playing, else "play.fill".
    static QString hoverSymbol(const MediaInfo& media);

    // ---- State
    const QString& idleSymbol() const { return idleSymbol_; }
    bool showVolumeWhenIdle() const { return showVolumeWhenIdle_; }
    Layout layout() const { return layout_; }
    bool isIdle() const;
    bool isHovered() const { return isHovered_; }
    bool hasArtwork() const { return hasArtwork_; }
    bool previousTrackTrigger() const { return previousTrigger_; }
    bool nextTrackTrigger() const { return nextTrigger_; }
    // Shows the volume view when idle and elongated: on, and the volume can be read.
    bool showsVolumeWhenIdle() const;
    // The artwork square's frame in the tile; empty while the volume view shows.
    QRectF artworkRect() const { return artworkRect_; }
    QString titleText() const;
    bool titleIsPrimary() const;

    // ---- Parts, for the tests: null when the layout has none
    AnimatedNowPlayingArtwork* artwork() const { return artwork_; }
    HoverActionIconOverlayView* hoverOverlay() const { return overlay_; }
    MarqueeText* title() const { return title_; }
    QWidget* previousButton() const { return previous_; }
    QWidget* nextButton() const { return next_; }
    QWidget* controls() const { return controls_; }
    QWidget* idleView() const { return idleView_; }

    // SelfDrawingView: what paintEvent draws.
    void drawSelf(QPainter& painter, const QRegion& area) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // What decides which parts the tile has; a change rebuilds them.
    struct Structure {
        Layout layout = Layout::square;
        bool idle = true;
        bool showsVolume = false;
        bool operator==(const Structure&) const = default;
    };

    const MediaInfo& media() const;
    Structure structure() const;
    void mediaChanged();
    void rebuild();
    void clearParts();
    void refresh();
    QRectF squareArtworkRect() const;
    void buildArtworkSquare(QRectF square, double side, bool elongated, bool idle);
    void placeArtwork();
    HoverActionIconOverlay overlayFor(double side) const;
    QWidget* buildFallback(QWidget* parent, double a, double side);
    void buildTitle(const QFont& font, double maxWidth, QRectF frame);
    void makeTitle(const QString& text);
    void buildControls(QRectF box, double side, bool tall, bool idle);
    void setHasArtwork(bool hasArtwork);
    void setHovered(bool hovered);
    void updateOverlay();

    const QSizeF size_;
    const bool isVertical_;
    QPointer<MediaServiceProtocol> service_;
    const QString idleSymbol_;
    const bool showVolumeWhenIdle_;
    QPointer<VolumeController> volume_;
    const DockProfileManager* const profiles_;

    bool isHovered_ = false;
    bool hasArtwork_ = false;
    bool previousTrigger_ = false;
    bool nextTrigger_ = false;

    Structure shownStructure_;
    Layout layout_ = Layout::square;
    QRectF artworkRect_;
    double artworkRadius_ = 0;
    bool tintedSquare_ = false;
    QString fallbackSource_;
    bool building_ = false;
    QFont titleFont_;
    double titleMaxWidth_ = 0;
    QRectF titleFrame_;

    AnimatedNowPlayingArtwork* artwork_ = nullptr;
    HoverActionIconOverlayView* overlay_ = nullptr;
    MarqueeText* title_ = nullptr;
    QWidget* controls_ = nullptr;
    QWidget* previous_ = nullptr;
    QWidget* next_ = nullptr;
    QWidget* idleView_ = nullptr;
};

}  // namespace varomint
