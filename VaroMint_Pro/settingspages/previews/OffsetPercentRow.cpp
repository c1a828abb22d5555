#include "VaroMint_Pro/settingspages/previews/OffsetPercentRow.h"

#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SliderValueText.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace varomint {

QString offsetPercentText(double percent) {
    // std::lround rounds halves away from zero.
    return safeLocalizedFormat(QStringLiteral("%lld"), {qint64(std::lround(percent))}) + QLatin1Char('%');
}

OffsetPercentRow::OffsetPercentRow(const QString& title, const QString& description, const SettingsKey<double>& key,
                                   QWidget* parent)
    : corvalle::SettingsLabeledContent(title, description, nullptr, parent), key_(key),
      slider_(new QSlider(Qt::Horizontal)) {
    auto* content = new QWidget;
    layout()->addWidget(content);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    const double current = Defaults::standard().get(key_);
    valueText_ = new corvalle::SliderValueText(offsetPercentText(current),
                                               corvalle::settingsFont(corvalle::SettingsFont::body, font()));
    reset_ = new corvalle::SettingsSecondaryButton(localizedText(u"Reset", u"Reset offset button"), std::nullopt, false,
                                                   current == key_.defaultValue(),
                                                   [this] { Defaults::standard().set(key_, key_.defaultValue()); });
    line->addStretch(1);
    line->addWidget(valueText_, 0, Qt::AlignVCenter);
    line->addWidget(reset_, 0, Qt::AlignVCenter);
    stack->addLayout(line);
    slider_->setRange(-kLimit, kLimit);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    stack->addWidget(slider_);
    present(current);

    new SettingBinding<double>(this, key_, [this](const double& value) { present(value); });
    connect(slider_, &QSlider::valueChanged, this,
            [this](int position) { Defaults::standard().set(key_, double(position)); });
}

void OffsetPercentRow::present(double value) {
    {
        const QSignalBlocker quiet(slider_);
        slider_->setValue(int(std::clamp(std::lround(value), long(-kLimit), long(kLimit))));
    }
    valueText_->setValueText(offsetPercentText(value));
    reset_->setDisabled(value == key_.defaultValue());
}

}  // namespace varomint
