#include "Corvalle/controls/SettingsEmptyState.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsTitleBlock.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvalle {

SettingsEmptyState::SettingsEmptyState(const QString& systemImage, const QString& title,
                                       std::optional<QString> subtitle, QWidget* parent)
    : QWidget(parent) {
    const SettingsColors colors = SettingsColors::of(*this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 0, 20);
    column->setSpacing(8);
    column->setAlignment(Qt::AlignCenter);
    auto* symbol = new QLabel(this);
    const double side = 28;
    symbol->setPixmap(QPixmap::fromImage(platform::Platform::current().symbols().image(
        systemImage, {.pointSize = side, .color = colors.tertiaryText(), .scale = devicePixelRatioF()})));
    symbol->setAlignment(Qt::AlignCenter);
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    auto* titleLabel = settingsLabel(title, settingsFont(SettingsFont::callout, font()), colors.secondaryText(), this);
    titleLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(titleLabel, 0, Qt::AlignHCenter);
    if (subtitle) {
        auto* sub = settingsLabel(*subtitle, settingsFont(SettingsFont::caption, font()), colors.tertiaryText(), this);
        sub->setAlignment(Qt::AlignCenter);
        sub->setWordWrap(true);
        column->addWidget(sub, 0, Qt::AlignHCenter);
    }
}

}  // namespace corvalle
