#include "VaroMint_Pro/nowplaying/panel/NowPlayingTextColumn.h"

#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/MarqueeText.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kStartDelay = 3;
constexpr double kTextFade = 0.35;

// Outside text: the lines never read it as markup (a marquee draws it verbatim).
NowPlayingLineText textOr(const std::optional<QString>& text, double opacity) {
    if (text && !text->isEmpty()) return {*text, opacity};
    return {QStringLiteral(" "), 0};
}

}  // namespace

NowPlayingTextLine::NowPlayingTextLine(double height, double maxWidth, QFont font, Qt::Alignment alignment,
                                       QWidget* parent)
    : QWidget(parent),
      marquee_(new MarqueeText(QString(), kStartDelay, maxWidth, this)),
      alignment_(alignment),
      opacity_(1, [this](double) { applyOpacity(); }) {
    setFixedHeight(int(height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    marquee_->setFont(font);
    applyOpacity();
}

NowPlayingTextLine::~NowPlayingTextLine() = default;

QString NowPlayingTextLine::text() const { return marquee_->text(); }

void NowPlayingTextLine::setText(const QString& text, double opacity) {
    if (text == marquee_->text() && opacity == targetOpacity_) return;
    const bool first = marquee_->text().isEmpty();  // no line ever shows an empty text
    const bool newText = text != marquee_->text();
    marquee_->setText(text);
    targetOpacity_ = opacity;
    place();
    if (first) {
        opacity_.set(opacity);
        return;
    }
    // A new text replaces the old one by fading in.
    if (newText) opacity_.set(0);
    opacity_.animate(opacity, seconds(kTextFade), TimingCurve::easeInOut());
}

void NowPlayingTextLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void NowPlayingTextLine::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyOpacity();
}

void NowPlayingTextLine::place() {
    const int w = std::min(width(), marquee_->sizeHint().width());
    const int x = alignment_.testFlag(Qt::AlignHCenter) ? (width() - w) / 2 : 0;
    marquee_->setGeometry(x, 0, w, height());
}

void NowPlayingTextLine::applyOpacity() {
    QPalette palette = marquee_->palette();
    QColor color = this->palette().color(QPalette::WindowText);
    color.setAlphaF(float(std::clamp(opacity_.value(), 0.0, 1.0) * color.alphaF()));
    palette.setColor(QPalette::WindowText, color);
    marquee_->setPalette(palette);
    marquee_->update();
}

NowPlayingLineText nowPlayingTitleLine(const MediaInfo& media) {
    if (media.title && !media.title->isEmpty()) return {*media.title, 1};
    return {localizedText(u"Not Playing", u"Now playing placeholder"), 0.5};
}

NowPlayingLineText nowPlayingArtistLine(const MediaInfo& media) { return textOr(media.artist, 0.7); }

NowPlayingLineText nowPlayingAlbumLine(const MediaInfo& media) { return textOr(media.album, 0.6); }

NowPlayingTextColumn::NowPlayingTextColumn(bool full, double width, QWidget* parent) : QWidget(parent) {
    const Qt::Alignment alignment = full ? Qt::AlignHCenter : Qt::AlignLeft;
    const QFont titleFont = systemFont(full ? SystemTextStyle::headline : SystemTextStyle::body, QFont::ExtraBold);
    title_ = new NowPlayingTextLine(18, width, titleFont, alignment, this);
    artist_ = new NowPlayingTextLine(16, width, systemFont(SystemTextStyle::subheadline), alignment, this);
    album_ = new NowPlayingTextLine(14, width, systemFont(SystemTextStyle::caption1), alignment, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(title_);
    layout->addWidget(artist_);
    layout->addWidget(album_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NowPlayingTextColumn::display(const MediaInfo& media) {
    const auto apply = [](NowPlayingTextLine& line, const NowPlayingLineText& text) {
        line.setText(text.text, text.opacity);
    };
    apply(*title_, nowPlayingTitleLine(media));
    apply(*artist_, nowPlayingArtistLine(media));
    apply(*album_, nowPlayingAlbumLine(media));
}

}  // namespace varomint
