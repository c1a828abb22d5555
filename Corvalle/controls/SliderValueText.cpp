#include "Corvalle/controls/SliderValueText.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace corvalle {

SliderValueText::SliderValueText(const QString& text, const QFont& font, QWidget* parent)
    : SettingsTintedLabel({}, font, kSecondaryTextOpacity, parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValueText(text);
}

void SliderValueText::setValueText(const QString& text) {
    setText(text);
    // The widest digit in every digit's place, so that the width never shrinks back and forth.
    QString widest = text;
    widest.replace(QRegularExpression(QStringLiteral("[0-9]")), QStringLiteral("0"));
    setMinimumWidth(std::max(minimumWidth(), QFontMetrics(font()).horizontalAdvance(widest) + 2));
}

}  // namespace corvalle
