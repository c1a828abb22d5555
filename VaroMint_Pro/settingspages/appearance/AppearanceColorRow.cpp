#include "VaroMint_Pro/settingspages/appearance/AppearanceColorRow.h"

#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/controlcenter/IconColorWell.h"

#include <QHBoxLayout>

namespace varomint {

namespace {

QWidget* controlBox() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->setAlignment(Qt::AlignVCenter);
    return box;
}

}  // namespace

AppearanceColorRow::AppearanceColorRow(const QString& title, const QString& description,
                                       std::shared_ptr<corvalle::ValueBinding<std::optional<CodableColor>>> color,
                                       std::function<QColor()> systemColor, QWidget* parent)
    : corvalle::SettingsRow(title, description, controlBox(), parent),
      color_(std::move(color)),
      systemColor_(std::move(systemColor)) {
    well_ = new IconColorWell([this](const QColor& picked) { choose(picked); });
    reset_ = new corvalle::SettingsSecondaryButton(localizedText(u"Reset", u"Button to return a colour to the system colour"),
                                                   std::nullopt, false, false, [this] { reset(); });
    control()->layout()->addWidget(well_);
    control()->layout()->addWidget(reset_);
    color_->follow([this](const std::optional<CodableColor>&) { refresh(); });
    refresh();
}

void AppearanceColorRow::choose(const QColor& color) { color_->setValue(CodableColor::fromColor(color)); }

void AppearanceColorRow::reset() { color_->setValue(std::nullopt); }

QColor AppearanceColorRow::shownColor() const {
    const std::optional<CodableColor> stored = color_->value();
    QColor shown = stored ? stored->color() : systemColor_();
    shown.setAlphaF(1);
    return shown;
}

void AppearanceColorRow::refresh() {
    well_->setColor(shownColor());
    reset_->setVisible(color_->value().has_value());
}

}  // namespace varomint
