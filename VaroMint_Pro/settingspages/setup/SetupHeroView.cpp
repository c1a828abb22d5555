#include "VaroMint_Pro/settingspages/setup/SetupHeroView.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/settingspages/AppIconLabel.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/setup/SemiboldFont.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr int kIconSide = 92;
constexpr double kNamePointSize = 28;

QLabel* plainLabel(const QString& text, const QFont& font, std::optional<double> opacity, QWidget* parent) {
    QLabel* label = corvalle::settingsLabel(text, font, opacity, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

SetupHeroView::SetupHeroView(std::function<void()> reviewPermissions, QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new corvalle::SettingsStyledCard(
        {.highlighted = false, .cornerRadius = 8, .horizontalPadding = 18, .verticalPadding = 24}, this);
    outer->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(18, 24, 18, 24);
    column->setSpacing(12);

    const QImage image = platform::Platform::current().application().applicationIconImage();
    if (!image.isNull()) {
        icon_ = appIconLabel(image, kIconSide, card);
        auto* shadow = new QGraphicsDropShadowEffect(icon_);
        shadow->setColor(QColor(0, 0, 0, qRound(0.18 * 255)));
        shadow->setBlurRadius(28);  // twice the radius: Qt's blur spans the whole shadow edge
        shadow->setOffset(0, 8);
        icon_->setGraphicsEffect(shadow);
        column->addWidget(icon_, 0, Qt::AlignHCenter);
    }

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(plainLabel(settingsrows::localized("VaroMint Pro", "Setup hero app name"),
                                semiboldFont(font(), kNamePointSize),
                                std::nullopt, card),
                     0, Qt::AlignHCenter);
    QLabel* description = plainLabel(
        settingsrows::localized("Set up the dock by jumping straight to the settings that matter.", "Setup hero description"),
        corvalle::settingsFont(corvalle::SettingsFont::body, font()), corvalle::kSecondaryTextOpacity, card);
    description->setAlignment(Qt::AlignHCenter);
    description->setWordWrap(true);
    texts->addWidget(description);
    column->addLayout(texts);

    review_ = new corvalle::SettingsSecondaryButton(
        settingsrows::localized("Review Permissions", "Setup hero review permissions button"), std::nullopt, false,
        false, std::move(reviewPermissions), card);
    column->addWidget(review_, 0, Qt::AlignHCenter);
}

}  // namespace varomint
