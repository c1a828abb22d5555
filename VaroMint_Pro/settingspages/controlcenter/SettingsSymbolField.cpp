#include "VaroMint_Pro/settingspages/controlcenter/SettingsSymbolField.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/controls/SettingsSymbolPicker.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settings/LocalizedText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr QStringView kComment = u"Symbol field";
constexpr double kPreviewSize = 18;

}  // namespace

SettingsSymbolField::SettingsSymbolField(std::shared_ptr<corvalle::ValueBinding<QString>> symbol, const QString& label,
                                         QWidget* parent)
    : corvalle::SettingsRow(label, std::nullopt, new QWidget, parent), symbol_(std::move(symbol)) {
    auto* controls = new QHBoxLayout(control());
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(8);
    preview_ = new QLabel(control());
    controls->addWidget(preview_);
    controls->addWidget(new corvalle::SettingsSecondaryButton(localizedText(u"Change", kComment), std::nullopt, false,
                                                              false, [this] { choose(); }, control()));
    showSymbol(symbol_->value());
    symbol_->follow([this](const QString& name) { showSymbol(name); });
}

void SettingsSymbolField::changeEvent(QEvent* event) {
    corvalle::SettingsRow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && preview_) showSymbol(symbol_->value());
}

void SettingsSymbolField::showSymbol(const QString& name) {
    const platform::Symbols& symbols = platform::Platform::current().symbols();
    if (name.isEmpty() || !symbols.exists(name)) {
        preview_->setPixmap({});
        preview_->setText(localizedText(u"None", kComment));
        return;
    }
    const QImage image = symbols.image(name, {.pointSize = kPreviewSize,
                                              .color = corvalle::SettingsColors::of(*this).primary,
                                              .scale = devicePixelRatioF()});
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    preview_->setPixmap(pixmap);
}

void SettingsSymbolField::choose() {
    auto presented = corvalle::localValue(true);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new corvalle::SettingsSymbolPicker(symbol_, {}, content));
    auto* done = new corvalle::SettingsPrimaryButton(localizedText(u"Done", kComment), std::nullopt, false, false, false,
                                                     corvalle::SettingsPrimaryButton::ButtonStyle::filled,
                                                     [presented] { presented->setValue(false); }, content);
    layout->addWidget(done, 0, Qt::AlignRight);
    auto* sheet = new corvalle::SettingsSheet(presented, localizedText(u"Choose SF Symbol", kComment), content, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace varomint
