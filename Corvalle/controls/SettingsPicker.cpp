#include "Corvalle/controls/SettingsPicker.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvalle {

SettingsPicker::SettingsPicker(const QString& title, const QString& description, std::optional<QString> footnote,
                               const QStringList& choices, std::shared_ptr<ValueBinding<int>> selection, QWidget* parent)
    : SettingsStyledCard({}, parent), selection_(std::move(selection)),
      titles_(new SettingsTitleBlock(title, description.isEmpty() ? std::nullopt : std::optional(description), this)),
      menu_(new QComboBox(this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->addWidget(titles_, 1);
    row->addWidget(menu_, 0, Qt::AlignVCenter);
    stack->addLayout(row);
    // Sized to its titles when first shown (the menu's own default): asking for more now would
    // build its pop-up list before anyone opens it.
    menu_->addItems(choices);
    menu_->setCurrentIndex(selection_->value());
    if (footnote && !footnote->isEmpty()) {
        footnote_ = settingsLabel(*footnote, settingsFont(SettingsFont::footnote, font()), kTertiaryTextOpacity, this);
        footnote_->setWordWrap(true);
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        const double side = QFontMetricsF(footnote_->font()).height() * 0.8;
        line->addWidget(settingsSymbol(QStringLiteral("info.circle"), side, std::nullopt, this), 0, Qt::AlignTop);
        line->addWidget(footnote_, 1);
        stack->addLayout(line);
    }
    connect(menu_, &QComboBox::activated, this, [this](int position) { selection_->setValue(position); });
    selection_->follow([this](const int& position) {
        const QSignalBlocker quiet(menu_);
        menu_->setCurrentIndex(position);
    });
}

void SettingsPicker::setChoiceTitle(int position, const QString& title) {
    if (position < 0 || position >= menu_->count() || menu_->itemText(position) == title) return;
    // A shown menu takes the width of its new titles.
    menu_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    menu_->setItemText(position, title);
}

}  // namespace corvalle
