#include "Corvalle/controls/SettingsEmptyState.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvalle {

SettingsEmptyState::SettingsEmptyState(const QString& systemImage, const QString& title,
                                       std::optional<QString> subtitle, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 0, 20);
    column->setSpacing(8);
    column->setAlignment(Qt::AlignCenter);
    auto* symbol = new SettingsGlyphButton(systemImage, 28, {}, this);
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    symbol->setFocusPolicy(Qt::NoFocus);
    symbol->setPrimaryOpacity(kTertiaryTextOpacity);
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    auto* titleLabel = settingsLabel(title, settingsFont(SettingsFont::callout, font()), kSecondaryTextOpacity, this);
    titleLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(titleLabel, 0, Qt::AlignHCenter);
    if (subtitle) {
        auto* sub = settingsLabel(*subtitle, settingsFont(SettingsFont::caption, font()), kTertiaryTextOpacity, this);
        sub->setAlignment(Qt::AlignCenter);
        sub->setWordWrap(true);
        column->addWidget(sub, 0, Qt::AlignHCenter);
    }
}

}  // namespace corvalle
