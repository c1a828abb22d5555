#include "VaroMint_Pro/settingspages/SearchableAppPickerRow.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsTextButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr double kTickPointSize = 16;
const QColor kAddedGreen(52, 199, 89);

// The settings fonts' scale: the body font stands for 13 points.
QFont systemFont(const QFont& base, double pointSize, QFont::Weight weight = QFont::Normal) {
    QFont font = base;
    const double body = base.pointSizeF() > 0 ? base.pointSizeF() : 10;
    font.setPointSizeF(body * pointSize / 13);
    font.setWeight(weight);
    return font;
}

}  // namespace

SearchableAppPickerRow::SearchableAppPickerRow(AppLauncherResult result, std::function<void()> onTap,
                                               std::function<void()> onMoveHere, QWidget* parent)
    : QWidget(parent), result_(std::move(result)), onTap_(std::move(onTap)) {
    setAttribute(Qt::WA_Hover);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 12, 5);
    row->setSpacing(10);

    auto* icon = new QLabel(this);
    icon->setFixedSize(SearchableAppPickerView::kIconSize, SearchableAppPickerView::kIconSize);
    if (!result_.icon.isNull()) {
        const double scale = devicePixelRatioF();
        QPixmap pixmap = QPixmap::fromImage(result_.icon.scaled(QSize(SearchableAppPickerView::kIconSize,
                                                                      SearchableAppPickerView::kIconSize) * scale,
                                                                Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(scale);
        icon->setPixmap(pixmap);
    }
    row->addWidget(icon);

    auto* text = new QVBoxLayout;
    text->setSpacing(1);
    // Names come from the installed bundles: plain text on one line, cut at the row's end.
    name_ = corvalle::settingsLabel(result_.name, systemFont(font(), 13), std::nullopt, this);
    name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->addWidget(name_);
    badge_ = corvalle::settingsLabel({}, systemFont(font(), 10, QFont::Medium), corvalle::kTertiaryTextOpacity, this);
    badge_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->addWidget(badge_);
    row->addLayout(text, 1);

    added_ = corvalle::settingsSymbol(QStringLiteral("checkmark.circle.fill"), kTickPointSize, kAddedGreen, this);
    added_->setToolTip(localizedText(u"Added", u"App picker: app is already in this group"));
    row->addWidget(added_);
    moveHere_ = new corvalle::SettingsTextButton(
        localizedText(u"Move here", u"App picker: move an already-placed app into this group"), systemFont(font(), 11),
        corvalle::SettingsTextButton::Tint::accent, true, this);
    connect(moveHere_, &QPushButton::clicked, this, [onMoveHere = std::move(onMoveHere)] {
        if (onMoveHere) onMoveHere();
    });
    row->addWidget(moveHere_);
    ticked_ = corvalle::settingsSymbol(QStringLiteral("checkmark.circle.fill"), kTickPointSize,
                                       corvalle::SettingsColors::of(*this).accent, this);
    row->addWidget(ticked_);
    unticked_ = corvalle::settingsSymbol(QStringLiteral("circle"), kTickPointSize,
                                         corvalle::SettingsColors::of(*this).primaryAt(corvalle::kIconOpacity * 0.5), this);
    row->addWidget(unticked_);
    setState({});
}

void SearchableAppPickerRow::setState(const SearchableAppPickerView::RowState& state) {
    using Accessory = SearchableAppPickerView::Accessory;
    state_ = state;
    badge_->setText(state.badge.value_or(QString()));
    badge_->setVisible(state.badge.has_value());
    added_->setVisible(state.accessory == Accessory::added);
    moveHere_->setVisible(state.accessory == Accessory::moveHere);
    ticked_->setVisible(state.accessory == Accessory::tick && state.ticked);
    unticked_->setVisible(state.accessory == Accessory::tick && !state.ticked);
    setCursor(state.accessory == Accessory::tick ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SearchableAppPickerRow::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

}  // namespace varomint
