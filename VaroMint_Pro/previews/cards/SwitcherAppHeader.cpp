#include "VaroMint_Pro/previews/cards/SwitcherAppHeader.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/MarqueeText.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kStartDelay = 1;

QFont nameFont() { return systemFont(SystemTextStyle::subheadline, QFont::DemiBold); }
QFont titleFont() { return systemFont(SystemTextStyle::caption1); }
double lineHeight(const QFont& font) { return fontLineMetrics(font).lineHeight(); }

}  // namespace

SwitcherAppHeader::SwitcherAppHeader(const PreviewConfiguration& configuration, const WindowPreview& preview,
                                     const std::optional<QString>& title, Options options,
                                     const PreviewCardHooks& hooks, QWidget* parent)
    : QWidget(parent), preview_(preview), options_(std::move(options)), name_(displayName(preview)) {
    setAttribute(Qt::WA_TranslucentBackground);
    if (!preview_.appIconPresentation) options_.iconSize.reset();
    if (hooks.makeProcessStatsText)
        stats_ = hooks.makeProcessStatsText(configuration.showsProcessStats, options_.stats, this);
    if (hooks.makeLastFocusedText)
        lastFocused_ = hooks.makeLastFocusedText(configuration.showsLastFocusedTime, preview_.lastInteractionTime, this);
    if (options_.hasTitleLine && title) {
        const double room = std::max(0.0, options_.maxWidth - textColumnX());
        titleLine_ = new MarqueeText(*title, kStartDelay, room, this);
        titleLine_->setFont(titleFont());
        QPalette palette = titleLine_->palette();
        palette.setColor(QPalette::WindowText, secondaryColor(systemColorScheme()));
        titleLine_->setPalette(palette);
        titleLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
        setTitleLineVisible(options_.titleLineVisible);
    }
    resize(sizeHint());
}

SwitcherAppHeader::~SwitcherAppHeader() = default;

QString SwitcherAppHeader::displayName(const WindowPreview& preview) {
    if (!preview.appName.isEmpty()) return preview.appName;
    return platform::Platform::current().localizer().localized(QStringLiteral("Application"),
                                                               QStringLiteral("Fallback Alt-Tab app header name"));
}

void SwitcherAppHeader::setTitleLineVisible(bool visible) {
    options_.titleLineVisible = visible;
    // The line keeps its place while hidden: the header is laid out by hand.
    if (titleLine_) titleLine_->setVisible(visible && opacity_ > 0);
}

void SwitcherAppHeader::setOpacity(double opacity) {
    opacity_ = opacity;
    for (QWidget* extra : {stats_.data(), lastFocused_.data()})
        if (extra) extra->setVisible(opacity > 0);
    if (titleLine_) {
        QPalette palette = titleLine_->palette();
        palette.setColor(QPalette::WindowText, withOpacity(secondaryColor(systemColorScheme()), opacity));
        titleLine_->setPalette(palette);
    }
    setTitleLineVisible(options_.titleLineVisible);
    update();
}

double SwitcherAppHeader::textColumnX() const {
    return options_.iconSize ? *options_.iconSize + kIconSpacing : 0;
}

double SwitcherAppHeader::textHeight() const {
    double height = lineHeight(nameFont());
    if (titleLine_) height += kLineSpacing + lineHeight(titleFont());
    return height;
}

QSize SwitcherAppHeader::sizeHint() const {
    const double icon = options_.iconSize.value_or(0);
    double nameLine = std::ceil(QFontMetricsF(nameFont()).horizontalAdvance(name_));
    for (const QWidget* extra : {stats_.data(), lastFocused_.data()})
        if (extra && !extra->sizeHint().isEmpty()) nameLine += kNameSpacing + extra->sizeHint().width();
    const double titleLine = titleLine_ ? titleLine_->sizeHint().width() : 0;
    double width = textColumnX() + std::max(nameLine, titleLine);
    if (options_.maxWidth > 0) width = std::min(width, options_.maxWidth);
    return {int(std::ceil(width)), int(std::ceil(std::max(icon, textHeight())))};
}

SwitcherAppHeader::NameLine SwitcherAppHeader::nameLine() const {
    // The name keeps its width first; the inline labels after it take what is left, cut to it.
    NameLine line;
    const double x = textColumnX();
    const double top = (height() - textHeight()) / 2;
    const double nameHeight = lineHeight(nameFont());
    const double available = std::max(0.0, width() - x);
    line.name = QRectF(x, top, std::min(std::ceil(QFontMetricsF(nameFont()).horizontalAdvance(name_)), available),
                       nameHeight);
    double cursor = line.name.right();
    for (const QWidget* extra : {stats_.data(), lastFocused_.data()}) {
        if (!extra || extra->sizeHint().isEmpty()) {
            line.extras.append(QRect());
            continue;
        }
        const QSize hint = extra->sizeHint();
        cursor += kNameSpacing;
        const double w = std::max(0.0, std::min(double(hint.width()), x + available - cursor));
        line.extras.append(QRectF(cursor, top + (nameHeight - hint.height()) / 2, w, hint.height()).toRect());
        cursor += w;
    }
    return line;
}

void SwitcherAppHeader::resizeEvent(QResizeEvent*) {
    const NameLine line = nameLine();
    QWidget* extras[] = {stats_.data(), lastFocused_.data()};
    for (int i = 0; i < 2; ++i)
        if (extras[i]) extras[i]->setGeometry(line.extras[i]);
    if (titleLine_)
        titleLine_->setGeometry(int(std::round(line.name.left())),
                                int(std::round(line.name.bottom() + kLineSpacing)),
                                int(std::floor(std::max(0.0, width() - line.name.left()))),
                                int(lineHeight(titleFont())));
}

void SwitcherAppHeader::paintEvent(QPaintEvent*) {
    const FadedDrawingKey key{opacity_, systemColorScheme()};
    QPainter painter(this);
    drawing_.paint(painter, size(), key, [this, &key](QPainter& p, const QRectF&) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(opacity_);
        if (options_.iconSize) {
            const double side = *options_.iconSize;
            p.save();
            p.translate(0, (height() - side) / 2);
            DockItemIcon::paint(p, *preview_.appIconPresentation, side, DockItemIcon::CustomIconRenderMode::dockSlot,
                                secondaryColor(key.scheme));
            p.restore();
        }
        const QRectF name = nameLine().name;
        const QFont font = nameFont();
        p.setFont(font);
        p.setPen(primaryColor(key.scheme));
        const QString shown = QFontMetricsF(font).elidedText(name_, Qt::ElideRight, name.width());
        p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    });
}

}  // namespace varomint
