#include "VaroMint_Pro/settingspages/setup/SetupDirectoryStepRow.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settingspages/setup/SemiboldFont.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr int kBadgeSide = 24;
constexpr double kBadgeFillOpacity = 0.10;
constexpr double kNumberPointSize = 12;
constexpr double kSymbolPointSize = 15;

// The step's number in the accent colour on a faint accent disc; drawn again when the accent changes.
class StepNumberBadge : public QLabel {
public:
    StepNumberBadge(const QString& number, QWidget* parent) : QLabel(number, parent) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setFixedSize(kBadgeSide, kBadgeSide);
        setFont(semiboldFont(font(), kNumberPointSize));
        new SettingBinding<std::optional<CodableColor>>(this, SettingsKeys::customAccentColor(),
                                                        [this](const std::optional<CodableColor>&) { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QColor accent = resolvedAccentColor();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = accent;
        fill.setAlphaF(float(kBadgeFillOpacity));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(rect()));
        painter.setPen(accent);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

}  // namespace

SetupDirectoryStepRow::SetupDirectoryStepRow(SetupDirectoryStep step, int index, QWidget* parent)
    : QWidget(parent), step_(std::move(step)), index_(index) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new corvalle::SettingsStyledCard(
        {.highlighted = false, .cornerRadius = 14, .horizontalPadding = 10, .verticalPadding = 8}, this);
    outer->addWidget(card);
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(10, 8, 10, 8);
    line->setSpacing(12);

    number_ = new StepNumberBadge(safeLocalizedFormat(QStringLiteral("%lld"), {index_ + 1}), card);
    line->addWidget(number_, 0, Qt::AlignVCenter);
    // In the primary colour at the library's icon opacity, following the scheme.
    QWidget* symbol = corvalle::settingsSymbol(step_.icon, kSymbolPointSize, std::nullopt, card);
    symbol->setFixedSize(kBadgeSide, kBadgeSide);
    line->addWidget(symbol, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = corvalle::settingsLabel(step_.title, corvalle::settingsFont(corvalle::SettingsFont::headline, font()),
                                     std::nullopt, card);
    title_->setTextFormat(Qt::PlainText);
    texts->addWidget(title_);
    description_ = corvalle::settingsLabel(step_.description,
                                           corvalle::settingsFont(corvalle::SettingsFont::body, font()),
                                           corvalle::kSecondaryTextOpacity, card);
    description_->setTextFormat(Qt::PlainText);
    description_->setWordWrap(true);
    texts->addWidget(description_);
    line->addLayout(texts, 1);

    button_ = new corvalle::SettingsSecondaryButton(step_.destination, std::nullopt, false, false,
                                                    [this] { activate(); }, card);
    line->addWidget(button_, 0, Qt::AlignVCenter);
}

void SetupDirectoryStepRow::activate() const {
    if (step_.action) {
        step_.action();
        return;
    }
    if (const corvalle::SettingsEnvironment* environment = corvalle::SettingsEnvironment::of(this))
        environment->navigate(step_.page, step_.target);
}

}  // namespace varomint
