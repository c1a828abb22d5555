#include "VaroMint_Pro/nowplaying/lyrics/MediaLyricsView.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/lyrics/LyricsLinesView.h"
#include "VaroMint_Pro/nowplaying/lyrics/LyricsService.h"
#include "VaroMint_Pro/panels/DrawerContainer.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varomint {

namespace {

constexpr double kCardTopPadding = 8;
constexpr int kSpinnerSide = 16;  // the small control size
constexpr int kLoadingSpacing = 16;
constexpr int kNoLyricsSpacing = 14;
constexpr double kLoadingOpacity = 0.5;
constexpr double kSymbolOpacity = 0.3;
constexpr double kNoLyricsTextOpacity = 0.4;

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

// The indeterminate progress indicator: twelve spokes fading round the circle, one turn a second
// while shown.
class Spinner : public QWidget {
public:
    explicit Spinner(QWidget* parent) : QWidget(parent) {
        setFixedSize(kSpinnerSide, kSpinnerSide);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    void setColor(const QColor& color) {
        color_ = color;
        update();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        turn();
    }
    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        turning_.stop();  // off screen it schedules no frames
    }
    void paintEvent(QPaintEvent*) override {
        constexpr int kSpokes = 12;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(width() / 2.0, height() / 2.0);
        const double side = std::min(width(), height());
        const int lead = int(std::floor(phase_ * kSpokes)) % kSpokes;
        for (int i = 0; i < kSpokes; ++i) {
            const int behind = (lead - i + kSpokes) % kSpokes;
            QPen pen(withAlpha(color_, color_.alphaF() * std::max(0.2, 1.0 - behind / double(kSpokes))), side / 10.0);
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            const double angle = 2 * std::numbers::pi * i / kSpokes - std::numbers::pi / 2;
            const QPointF direction(std::cos(angle), std::sin(angle));
            painter.drawLine(direction * side * 0.25, direction * side * 0.45);
        }
    }

private:
    void turn() {
        turning_.start(std::chrono::seconds(1), [](double t) { return t; }, [this](double p) {
            phase_ = p;
            update();
        }, [this] {
            if (isVisible()) turn();
        });
    }

    QColor color_ = Qt::black;
    double phase_ = 0;
    Animation turning_;
};

QLabel* fixedText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(SystemTextStyle::subheadline, QFont::Medium));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void setTextColor(QLabel& label, const QColor& color) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

// A vertical stack of `items`, centred in its page with `spacing` between them.
QWidget* centredStack(std::initializer_list<QWidget*> items, int spacing, QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addStretch(1);
    for (QWidget* item : items) layout->addWidget(item, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return page;
}

}  // namespace

struct MediaLyricsView::Parts {
    DrawerContainer* card = nullptr;
    QStackedLayout* pages = nullptr;
    QWidget* loading = nullptr;
    QWidget* noLyrics = nullptr;
    Spinner* spinner = nullptr;
    QLabel* findingText = nullptr;
    QLabel* symbol = nullptr;
    QLabel* noLyricsText = nullptr;
    LyricsLinesView* lines = nullptr;
    std::optional<QString> shownTrack;
    ColorScheme scheme = systemColorScheme();
};

MediaLyricsView::MediaLyricsView(MediaServiceProtocol* mediaService, LyricsService* lyricsService, double maxHeight,
                                 QWidget* parent)
    : QWidget(parent), mediaService_(mediaService), lyricsService_(lyricsService), maxHeight_(maxHeight),
      parts_(std::make_unique<Parts>()) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto content = std::make_unique<QWidget>();
    content->setFixedHeight(int(std::lround(maxHeight_)));
    Parts& parts = *parts_;
    parts.pages = new QStackedLayout(content.get());
    parts.pages->setContentsMargins(0, 0, 0, 0);

    parts.loading = new QWidget;
    parts.spinner = new Spinner(parts.loading);
    parts.findingText = fixedText(
        localizedText(u"Finding lyrics...", u"Shown in the lyrics view while the lyrics of the song are looked up"),
        parts.loading);
    centredStack({parts.spinner, parts.findingText}, kLoadingSpacing, parts.loading);

    parts.noLyrics = new QWidget;
    parts.symbol = new QLabel(parts.noLyrics);
    parts.noLyricsText = fixedText(
        localizedText(u"No lyrics available", u"Shown in the lyrics view when no synced lyrics were found for the song"),
        parts.noLyrics);
    centredStack({parts.symbol, parts.noLyricsText}, kNoLyricsSpacing, parts.noLyrics);

    parts.lines = new LyricsLinesView;
    parts.lines->setObjectName(QStringLiteral("lyricsLines"));
    parts.pages->addWidget(parts.loading);
    parts.pages->addWidget(parts.noLyrics);
    parts.pages->addWidget(parts.lines);

    parts.card = new DrawerContainer(false, false, std::move(content), {}, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, int(kCardTopPadding), 0, 0);
    layout->setSpacing(0);
    layout->addWidget(parts.card);
    setFixedHeight(int(std::lround(maxHeight_ + kCardTopPadding)));

    applyColors();
    if (lyricsService_) {
        connect(lyricsService_, &LyricsService::isLoadingChanged, this, [this] { render(); });
        connect(lyricsService_, &LyricsService::currentLyricsChanged, this, [this] { render(); });
        connect(lyricsService_, &LyricsService::currentLineIndexChanged, this, [this] { render(); });
    }
    render();
}

MediaLyricsView::~MediaLyricsView() = default;

void MediaLyricsView::setColorScheme(ColorScheme scheme) {
    parts_->scheme = scheme;
    parts_->card->setColorScheme(scheme);
    applyColors();
}

void MediaLyricsView::applyColors() {
    Parts& parts = *parts_;
    const QColor primary = primaryColor(parts.scheme);
    parts.spinner->setColor(withAlpha(primary, kLoadingOpacity));
    setTextColor(*parts.findingText, withAlpha(primary, kLoadingOpacity));
    setTextColor(*parts.noLyricsText, withAlpha(primary, kNoLyricsTextOpacity));
    const double symbolSize = systemFontSize(SystemTextStyle::title1);
    const qreal ratio = std::max<qreal>(1, devicePixelRatioF());
    QPixmap symbol = QPixmap::fromImage(platform::Platform::current().symbols().image(
        QStringLiteral("music.note.list"),
        platform::SymbolConfiguration{symbolSize, withAlpha(primary, kSymbolOpacity), ratio}));
    symbol.setDevicePixelRatio(ratio);
    parts.symbol->setPixmap(symbol);
    parts.lines->setPrimaryColor(primary);
}

MediaLyricsView::Content MediaLyricsView::contentFor(bool isLoading, bool hasLines) {
    if (isLoading) return Content::loading;
    return hasLines ? Content::lyrics : Content::noLyrics;
}

MediaLyricsView::Content MediaLyricsView::content() const {
    if (!lyricsService_) return Content::noLyrics;
    const auto& lyrics = lyricsService_->currentLyrics();
    return contentFor(lyricsService_->isLoading(), lyrics && !lyrics->lines.isEmpty());
}

QString MediaLyricsView::shownCurrentLine() const { return content() == Content::lyrics ? parts_->lines->boxText() : QString(); }

QStringList MediaLyricsView::shownRows() const {
    return content() == Content::lyrics ? parts_->lines->rowTexts() : QStringList();
}

QList<double> MediaLyricsView::shownRowOpacities() const {
    return content() == Content::lyrics ? parts_->lines->rowOpacities() : QList<double>();
}

QSize MediaLyricsView::sizeHint() const { return QSize(300, int(std::lround(maxHeight_ + kCardTopPadding))); }

void MediaLyricsView::render() {
    Parts& parts = *parts_;
    switch (content()) {
    case Content::loading:
        parts.pages->setCurrentWidget(parts.loading);
        return;
    case Content::noLyrics:
        parts.pages->setCurrentWidget(parts.noLyrics);
        return;
    case Content::lyrics:
        break;
    }
    const SyncedLyrics& lyrics = *lyricsService_->currentLyrics();
    // Within one track's lyrics a change of line moves the lines; a new track shows at once.
    const bool sameTrack = parts.shownTrack == lyrics.trackId && parts.pages->currentWidget() == parts.lines;
    parts.shownTrack = lyrics.trackId;
    parts.lines->setLines(lyrics.lines, lyricsService_->currentLineIndex(), sameTrack && isVisible());
    parts.pages->setCurrentWidget(parts.lines);
}

}  // namespace varomint
