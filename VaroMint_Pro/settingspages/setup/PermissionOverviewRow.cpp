#include "VaroMint_Pro/settingspages/setup/PermissionOverviewRow.h"

#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/setup/SemiboldFont.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsTintedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace varomint {

namespace {

using Status = PermissionOverviewEntry::Status;

struct BadgeLook {
    QString symbol;
    std::optional<QColor> tint;  // none: the primary colour at 56 %
};

BadgeLook badgeLook(Status status) {
    switch (status) {
        case Status::granted: return {QStringLiteral("checkmark.circle.fill"), QColor(52, 199, 89)};
        case Status::denied: return {QStringLiteral("circle"), QColor(255, 149, 0)};
        case Status::contextual: return {QStringLiteral("clock.arrow.circlepath"), std::nullopt};
        case Status::ready: return {QStringLiteral("checkmark.circle.fill"), QColor(52, 199, 89)};
        case Status::off: return {QStringLiteral("circle"), QColor(255, 149, 0)};
        case Status::missing: return {QStringLiteral("xmark.circle.fill"), QColor(255, 59, 48)};
        case Status::checking: return {QStringLiteral("clock.arrow.circlepath"), std::nullopt};
    }
    return {};
}

}  // namespace

QString permissionStatusText(Status status) {
    switch (status) {
        case Status::granted: return localizedText(u"Granted", u"Permission status");
        case Status::denied: return localizedText(u"Not granted", u"Permission status");
        case Status::contextual: return localizedText(u"In context", u"Permission status");
        case Status::ready: return localizedText(u"Ready", u"Permission status");
        case Status::off: return localizedText(u"Off", u"Permission status");
        case Status::missing: return localizedText(u"Not available", u"Permission status");
        case Status::checking: return localizedText(u"Checking", u"Permission status");
    }
    return {};
}

PermissionOverviewRow::PermissionOverviewRow(PermissionOverviewEntry entry, QWidget* parent)
    : corvalle::SettingsPlainButton(parent), entry_(std::move(entry)) {
    setAccessibleName(entry_.title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new corvalle::SettingsStyledCard({}, this);
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    outer->addWidget(card);
    auto* row = new QHBoxLayout(card);
    row->setSpacing(12);
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);

    auto* symbol = corvalle::settingsSymbol(entry_.icon, 15, colors.primaryAt(corvalle::kIconOpacity), card);
    symbol->setFixedSize(24, 24);
    row->addWidget(symbol, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* title = new corvalle::SettingsTintedLabel(entry_.title, corvalle::settingsFont(corvalle::SettingsFont::headline, font()), 1, card);
    title->setTextFormat(Qt::PlainText);
    auto* detail = new corvalle::SettingsTintedLabel(entry_.detail, corvalle::settingsFont(corvalle::SettingsFont::body, font()),
                                                     corvalle::kSecondaryTextOpacity, card);
    detail->setTextFormat(Qt::PlainText);
    detail->setWordWrap(true);
    column->addWidget(title);
    column->addWidget(detail);
    row->addLayout(column, 1);

    const BadgeLook look = badgeLook(entry_.status);
    auto* badge = new QHBoxLayout;
    badge->setSpacing(5);
    const QFont badgeFont = semiboldFont(font(), 12);
    badge->addWidget(corvalle::settingsSymbol(look.symbol, 12, look.tint.value_or(colors.primaryAt(0.56)), card));
    badge_ = new corvalle::SettingsTintedLabel(permissionStatusText(entry_.status), badgeFont, corvalle::kSecondaryTextOpacity, card);
    badge_->setTextFormat(Qt::PlainText);
    badge->addWidget(badge_);
    row->addLayout(badge);
    // A row that leads nowhere shows no chevron.
    if (entry_.open)
        row->addWidget(corvalle::settingsSymbol(QStringLiteral("chevron.right"), 11, colors.primaryAt(0.56), card));

    connect(this, &QAbstractButton::clicked, this, [this] {
        if (entry_.open) entry_.open();
    });
}

QString PermissionOverviewRow::badgeSymbol() const { return badgeLook(entry_.status).symbol; }

QSize PermissionOverviewRow::sizeHint() const { return layout()->sizeHint(); }
QSize PermissionOverviewRow::minimumSizeHint() const { return layout()->minimumSize(); }
int PermissionOverviewRow::heightForWidth(int width) const { return layout()->heightForWidth(width); }

void PermissionOverviewRow::paintButton(QPainter&) {
    // The card draws the row; the button only takes the press.
}

}  // namespace varomint
