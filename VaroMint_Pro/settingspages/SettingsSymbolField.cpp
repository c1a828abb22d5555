#include "VaroMint_Pro/settingspages/SettingsSymbolField.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/SettingsTintedGround.h"
#include "VaroMint_Pro/settingspages/SymbolPickerSheet.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr double kTileSize = 28;
constexpr double kSymbolSize = 16;
constexpr double kRadius = 6;

}  // namespace

SettingsSymbolField::SettingsSymbolField(std::shared_ptr<corvalle::ValueBinding<QString>> symbol, const QString& label,
                                         QWidget* parent)
    : QWidget(parent), picker_(std::move(symbol), [this](const QString& name) { showSymbol(name); }) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    caption_ = new QLabel(label, this);
    caption_->setTextFormat(Qt::PlainText);
    QFont captionFont = corvalle::settingsFont(corvalle::SettingsFont::caption, font());
    captionFont.setWeight(QFont::Medium);
    caption_->setFont(captionFont);
    column->addWidget(caption_);

    auto* box = new SettingsTintedGround(kRadius, 0.03, this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(10);
    tile_ = new SettingsTintedGround(kRadius, 0.06, box);
    tile_->setFixedSize(int(kTileSize), int(kTileSize));
    auto* centred = new QVBoxLayout(tile_);
    centred->setContentsMargins(0, 0, 0, 0);
    preview_ = new QLabel(tile_);
    preview_->setAlignment(Qt::AlignCenter);
    centred->addWidget(preview_);
    row->addWidget(tile_);
    name_ = new QLabel(box);
    // A stored name from a setting or a plug-in: plain text.
    name_->setTextFormat(Qt::PlainText);
    name_->setFont(corvalle::settingsFont(corvalle::SettingsFont::footnote, font()));
    row->addWidget(name_);
    row->addStretch(1);
    change_ = new corvalle::SettingsSecondaryButton(localizedText(u"Change", u""), std::nullopt, false, false,
                                                    [this] { choose(); }, box);
    row->addWidget(change_);
    column->addWidget(box);

    showSymbol(picker_.symbol());
}

void SettingsSymbolField::choose() { picker_.choose(this); }

void SettingsSymbolField::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && preview_) showSymbol(picker_.symbol());
}

void SettingsSymbolField::showSymbol(const QString& name) {
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    QPalette captionPalette = caption_->palette();
    captionPalette.setColor(QPalette::WindowText, colors.secondaryText());
    caption_->setPalette(captionPalette);
    name_->setText(name.isEmpty() ? localizedText(u"None", u"Placeholder when no SF Symbol is selected")
                                   : platform::Symbols::label(name));
    const bool previews = SymbolPickerSheet::previewsSymbol(name);
    tile_->setVisible(previews);
    if (!previews) {
        preview_->clear();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QImage image = platform::Platform::current().symbols().image(
        name, {.pointSize = kSymbolSize, .color = colors.icon(), .scale = ratio});
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    preview_->setPixmap(pixmap);
}

}  // namespace varomint
