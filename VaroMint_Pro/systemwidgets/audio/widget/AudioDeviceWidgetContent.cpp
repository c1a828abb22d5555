#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceWidgetContent.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceChangeObserver.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceServiceProtocol.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/MarqueeText.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

AudioDeviceWidgetContent::AudioDeviceWidgetContent(QSizeF size, bool isVertical,
                                                   std::shared_ptr<AudioDeviceServiceProtocol> audioService,
                                                   QWidget* parent)
    : QWidget(parent),
      size_(size),
      layout_(AudioDeviceTileLayout::forSize(size, isVertical)),
      audioService_(std::move(audioService)) {
    setAttribute(Qt::WA_TranslucentBackground);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    if (layout_.isElongated) {
        label_ = new MarqueeText(label(), kLabelStartDelay, layout_.labelMaxWidth, this);
        label_->setFont(systemFont(layout_.labelStyle, QFont::DemiBold));
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        sublabel_ = new QLabel(localizedText(u"Output", u"Audio device output sublabel"), this);
        sublabel_->setTextFormat(Qt::PlainText);
        sublabel_->setFont(systemFont(SystemTextStyle::caption2, QFont::Medium));
        sublabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        applyColors();
    }
    placeContent();
}

AudioDeviceWidgetContent::~AudioDeviceWidgetContent() = default;

QString AudioDeviceWidgetContent::symbolName() const {
    return currentDevice_ ? currentDevice_->symbolName() : QStringLiteral("speaker.fill");
}

QString AudioDeviceWidgetContent::label() const {
    return currentDevice_ ? currentDevice_->name : localizedText(u"Audio", u"Audio device widget idle label");
}

void AudioDeviceWidgetContent::refreshDevice() {
    currentDevice_ = audioService_ ? audioService_->defaultOutputDevice() : std::nullopt;
    // A new label is a new marquee: setText starts its scrolling over.
    if (label_) label_->setText(label());
    placeContent();
    update();
}

void AudioDeviceWidgetContent::placeContent() {
    const QRectF bounds(QPointF(0, 0), size_);
    const double side = layout_.symbolSide;
    if (!layout_.isElongated) {
        symbolRect_ = QRectF(0, 0, side, side);
        symbolRect_.moveCenter(bounds.center());
        return;
    }
    const QSizeF labelSize(std::min<double>(label_->sizeHint().width(), layout_.labelMaxWidth),
                           label_->sizeHint().height());
    const QSizeF subSize = sublabel_->sizeHint();
    const double textWidth = std::max(labelSize.width(), subSize.width());
    const double textHeight = labelSize.height() + AudioDeviceTileLayout::kTextSpacing + subSize.height();
    if (layout_.isVertical) {
        // Icon over the texts, the whole column centred, each line centred across.
        const double total = side + layout_.spacing + textHeight;
        const double top = bounds.center().y() - total / 2;
        const double x = bounds.center().x();
        symbolRect_ = QRectF(x - side / 2, top, side, side);
        const double textTop = symbolRect_.bottom() + layout_.spacing;
        label_->setGeometry(
            QRectF(x - labelSize.width() / 2, textTop, labelSize.width(), labelSize.height()).toAlignedRect());
        sublabel_->setGeometry(QRectF(x - subSize.width() / 2,
                                      textTop + labelSize.height() + AudioDeviceTileLayout::kTextSpacing,
                                      subSize.width(), subSize.height())
                                   .toAlignedRect());
        return;
    }
    // Icon beside the texts, the row centred, the texts leading-aligned.
    const double total = side + layout_.spacing + textWidth;
    const double left = bounds.center().x() - total / 2;
    symbolRect_ = QRectF(left, bounds.center().y() - side / 2, side, side);
    const double textLeft = symbolRect_.right() + layout_.spacing;
    const double textTop = bounds.center().y() - textHeight / 2;
    label_->setGeometry(QRectF(textLeft, textTop, labelSize.width(), labelSize.height()).toAlignedRect());
    sublabel_->setGeometry(QRectF(textLeft, textTop + labelSize.height() + AudioDeviceTileLayout::kTextSpacing,
                                  subSize.width(), subSize.height())
                               .toAlignedRect());
}

void AudioDeviceWidgetContent::applyColors() {
    const ColorScheme scheme = systemColorScheme();
    QPalette primary = label_->palette();
    primary.setColor(QPalette::WindowText, primaryColor(scheme));
    label_->setPalette(primary);
    QPalette secondary = sublabel_->palette();
    secondary.setColor(QPalette::WindowText, secondaryColor(scheme));
    sublabel_->setPalette(secondary);
}

void AudioDeviceWidgetContent::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = systemColorScheme();
    DockItemIcon::paintSymbol(p, symbolName(), symbolRect_,
                              layout_.isElongated ? primaryColor(scheme) : secondaryColor(scheme));
}

void AudioDeviceWidgetContent::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshDevice();
    observer_ = std::make_unique<AudioDeviceChangeObserver>([this] {
        refreshDevice();
    });
}

void AudioDeviceWidgetContent::hideEvent(QHideEvent* event) {
    // Dropping the observer removes its listener; a change while hidden is read at the next show.
    observer_.reset();
    QWidget::hideEvent(event);
}

void AudioDeviceWidgetContent::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && label_ && sublabel_) applyColors();
}

}  // namespace varomint
