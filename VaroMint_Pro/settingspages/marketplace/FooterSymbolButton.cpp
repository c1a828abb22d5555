#include "VaroMint_Pro/settingspages/marketplace/FooterSymbolButton.h"

#include "Corvalle/controls/SettingsButtonLabel.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"

#include <QPainter>

namespace varomint {

namespace {
constexpr int kPadding = 4;

corvalle::SettingsButtonLabel labelOf(const QWidget& button, const QString& symbol, const QString& title) {
    return {.symbol = symbol,
            .text = title,
            .font = corvalle::settingsFont(corvalle::SettingsFont::caption, button.font()),
            .color = corvalle::SettingsColors::of(button).icon(),
            .spacing = 4};
}
}  // namespace

FooterSymbolButton::FooterSymbolButton(const QString& title, const QString& symbolName, std::function<void()> action,
                                       QWidget* parent)
    : corvalle::SettingsPlainButton(parent), symbol_(symbolName) {
    setText(title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

QSize FooterSymbolButton::sizeHint() const {
    return labelOf(*this, symbol_, text()).size() + QSize(2 * kPadding, 2 * kPadding);
}

double FooterSymbolButton::opacityAt(bool hovered) const {
    if (!isEnabled()) return 0.4;
    return hovered ? 0.7 : 1;
}

void FooterSymbolButton::paintButton(QPainter& painter) {
    labelOf(*this, symbol_, text())
        .paint(painter, QRectF(rect()).adjusted(kPadding, kPadding, -kPadding, -kPadding), devicePixelRatioF());
}

}  // namespace varomint
