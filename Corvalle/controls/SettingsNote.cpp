#include "Corvalle/controls/SettingsNote.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsTintedLabel.h"

#include <QHBoxLayout>

namespace corvalle {

std::optional<QColor> SettingsNote::tint(NoteStyle style) {
    switch (style) {
    case NoteStyle::info: return std::nullopt;
    case NoteStyle::warning: return QColor(255, 149, 0);
    case NoteStyle::success: return QColor(52, 199, 89);
    }
    return std::nullopt;
}

SettingsNote::SettingsNote(const QString& text, std::optional<QString> systemImage, NoteStyle style, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 6, 0, 0);
    row->setSpacing(6);
    const QFont caption = settingsFont(SettingsFont::caption, font());
    if (systemImage) {
        auto* symbol = new SettingsGlyphButton(*systemImage, QFontMetricsF(caption).height() * 0.85, {}, this);
        symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        symbol->setTint(tint(style));
        if (!tint(style)) symbol->setPrimaryOpacity(1);
        row->addWidget(symbol, 0, Qt::AlignTop);
    }
    auto* label = new SettingsTintedLabel(text, caption, kSecondaryTextOpacity, this);
    label->setWordWrap(true);
    row->addWidget(label, 1);
}

}  // namespace corvalle
