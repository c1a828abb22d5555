#include "VaroMint_Pro/settingspages/previews/WholeNumberSliderRow.h"

#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SliderValueText.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace varomint {

QString wholeNumberText(qint64 value) { return safeLocalizedFormat(QStringLiteral("%lld"), {value}); }

WholeNumberSliderRow::WholeNumberSliderRow(const QString& title, const QString& description,
                                           const SettingsKey<qint64>& key, Range range, bool showsValue,
                                           QWidget* parent)
    : corvalle::SettingsLabeledContent(title, corvalle::optionalDescription(description), nullptr, parent),
      slider_(new QSlider(Qt::Horizontal)) {
    titles_ = findChild<corvalle::SettingsTitleBlock*>(QString(), Qt::FindDirectChildrenOnly);
    auto* content = new QWidget;
    layout()->addWidget(content);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    const qint64 current = Defaults::standard().get(key);
    if (showsValue) {
        valueText_ = new corvalle::SliderValueText(wholeNumberText(current),
                                                   corvalle::settingsFont(corvalle::SettingsFont::body, font()));
        row->addWidget(valueText_, 0, Qt::AlignVCenter);
    }
    slider_->setRange(range.minimum, range.maximum);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    row->addWidget(slider_, 1, Qt::AlignVCenter);
    present(current);

    auto* binding = new SettingBinding<qint64>(this, key, [this](const qint64& value) { present(value); });
    connect(slider_, &QSlider::valueChanged, this, [binding](int position) { binding->setValue(qint64(position)); });
}

void WholeNumberSliderRow::setTitle(const QString& title) {
    if (titles_ && titles_->title()->text() != title) titles_->title()->setText(title);
}

void WholeNumberSliderRow::setDescription(const QString& description) {
    if (titles_) titles_->setDescription(corvalle::optionalDescription(description));
}

void WholeNumberSliderRow::present(qint64 value) {
    {
        const QSignalBlocker quiet(slider_);
        slider_->setValue(int(std::clamp<qint64>(value, slider_->minimum(), slider_->maximum())));
    }
    if (valueText_) valueText_->setValueText(wholeNumberText(value));
}

}  // namespace varomint
