#include "VaroMint_Pro/settingspages/setup/PermissionPreflightSheet.h"

#include "VaroMint_Pro/settingspages/setup/PermissionPreflightItem.h"
#include "VaroMint_Pro/settingspages/setup/SemiboldFont.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsTintedLabel.h"
#include "Quellarix/system/SystemPermissions.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

// The accent-filled square behind the step's symbol; the symbol is swapped on every step.
class PreflightIconTile final : public QWidget {
public:
    explicit PreflightIconTile(QWidget* parent) : QWidget(parent) {
        setFixedSize(44, 44);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout_ = layout;
    }

    void setSymbol(const QString& name) {
        if (name == name_) return;
        name_ = name;
        delete symbol_;
        symbol_ = corvalle::settingsSymbol(name, 24, QColor(Qt::white), this);
        layout_->addWidget(symbol_, 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(path, resolvedAccentColor());
    }

private:
    QHBoxLayout* layout_;
    QString name_;
    QWidget* symbol_ = nullptr;
};

QLabel* wrappingLabel(const QFont& font, double opacity, QWidget* parent) {
    auto* label = new corvalle::SettingsTintedLabel(QString(), font, opacity, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    return label;
}

// A "why" or "what it does not mean" block: symbol beside subtitle and text.
QWidget* explanationBlock(const QString& symbol, const QString& subtitle, QLabel*& text, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* row = new QHBoxLayout(block);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    QColor symbolTint = corvalle::SettingsColors::of(*parent).primaryAt(corvalle::kIconOpacity);
    auto* glyph = corvalle::settingsSymbol(symbol, 14, symbolTint, block);
    glyph->setFixedSize(20, 20);
    row->addWidget(glyph, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* title = wrappingLabel(semiboldFont(block->font(), 13), 1, block);
    title->setText(subtitle);
    column->addWidget(title);
    text = wrappingLabel(corvalle::settingsFont(corvalle::SettingsFont::body, block->font()),
                         corvalle::kSecondaryTextOpacity, block);
    column->addWidget(text);
    row->addLayout(column, 1);
    return block;
}

}  // namespace

PermissionPreflightSheet::PermissionPreflightSheet(std::shared_ptr<corvalle::ValueBinding<int>> step,
                                                   std::function<void()> onFinished,
                                                   quellarix::SystemPermissions& permissions, QWidget* parent)
    : QWidget(parent), step_(std::move(step)), onFinished_(std::move(onFinished)), permissions_(permissions) {
    build();
    // The presenter's binding may outlive the sheet.
    step_->follow([self = QPointer(this)](const int&) {
        if (self) self->refresh();
    });
    // A switch turned on from here shows its new state.
    connect(&permissions_, &quellarix::SystemPermissions::currentStateChanged, this,
            [this] { refresh(); });
    refresh();
}

int PermissionPreflightSheet::currentIndex() const { return clampedPreflightStep(step_->value(), count_); }

void PermissionPreflightSheet::build() {
    const QFont body = corvalle::settingsFont(corvalle::SettingsFont::body, font());
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 4, 0, 0);
    stack->setSpacing(18);

    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    auto* tile = new PreflightIconTile(this);
    iconTile_ = tile;
    header->addWidget(tile, 0, Qt::AlignTop);
    auto* headerText = new QVBoxLayout;
    headerText->setSpacing(5);
    counter_ = wrappingLabel(corvalle::settingsFont(corvalle::SettingsFont::caption, font()),
                             corvalle::kSecondaryTextOpacity, this);
    title_ = wrappingLabel(semiboldFont(font(), 20), 1, this);
    prompt_ = wrappingLabel(body, corvalle::kSecondaryTextOpacity, this);
    headerText->addWidget(counter_);
    headerText->addWidget(title_);
    headerText->addWidget(prompt_);
    header->addLayout(headerText, 1);
    stack->addLayout(header);

    auto* explanations = new QVBoxLayout;
    explanations->setSpacing(10);
    explanations->addWidget(explanationBlock(
        QStringLiteral("questionmark.circle"),
        localizedText(u"Why VaroMint Pro may ask", u"Setup permission preflight subsection title"), why_, this));
    explanations->addWidget(explanationBlock(
        QStringLiteral("lock.shield"),
        localizedText(u"What it does not mean", u"Setup permission preflight subsection title"), reassurance_, this));
    stack->addLayout(explanations);
    // A sheet taller than its step keeps the buttons at its foot, not under an empty half.
    stack->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    back_ = new corvalle::SettingsSecondaryButton(localizedText(u"Back", u"Setup permission preflight back button"),
                                                  std::nullopt, false, false, [this] { goBack(); }, this);
    request_ = new corvalle::SettingsSecondaryButton(QString(), std::nullopt, false, false, [this] { runRequest(); }, this);
    skip_ = new corvalle::SettingsSecondaryButton(localizedText(u"Skip", u"Setup permission preflight skip button"),
                                                  std::nullopt, false, false, [this] { if (onFinished_) onFinished_(); }, this);
    primary_ = new corvalle::SettingsPrimaryButton(QString(), std::nullopt, false, false, false,
                                                   corvalle::SettingsPrimaryButton::ButtonStyle::filled,
                                                   [this] { goForward(); }, this);
    buttons->addWidget(back_);
    buttons->addStretch(1);
    buttons->addWidget(request_);
    buttons->addWidget(skip_);
    buttons->addWidget(primary_);
    stack->addLayout(buttons);
}

void PermissionPreflightSheet::refresh() {
    const std::vector<PermissionPreflightItem> items = permissionPreflightItems(permissions_);
    count_ = static_cast<int>(items.size());
    const int cur = currentIndex();
    const PermissionPreflightItem& item = items[static_cast<std::size_t>(cur)];
    static_cast<PreflightIconTile*>(iconTile_)->setSymbol(item.icon);
    counter_->setText(safeLocalizedFormat(QStringLiteral("Permission %lld of %lld"),
                                          {qint64(cur + 1), qint64(count_)}));
    title_->setText(item.title);
    prompt_->setText(item.systemPrompt);
    why_->setText(item.why);
    reassurance_->setText(item.reassurance);
    // The view disables Back, not the button's own flag, so it looks and acts disabled alike.
    back_->setEnabled(cur > 0);
    request_->setVisible(item.hasRequest());
    if (item.hasRequest()) request_->setTitle(*item.requestTitle);
    primary_->setTitle(cur + 1 < count_
                           ? localizedText(u"Next", u"Setup permission preflight next button")
                           : localizedText(u"Continue to Setup", u"Setup permission preflight done button"));
}

void PermissionPreflightSheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const int cur = currentIndex();
    if (step_->value() != cur) step_->setValue(cur);
}

void PermissionPreflightSheet::goBack() {
    const int cur = currentIndex();
    if (cur == 0) return;
    step_->setValue(cur - 1);
}

void PermissionPreflightSheet::goForward() {
    const int cur = currentIndex();
    if (cur + 1 < count_) {
        step_->setValue(cur + 1);
        return;
    }
    if (onFinished_) onFinished_();
}

void PermissionPreflightSheet::runRequest() {
    const std::vector<PermissionPreflightItem> items = permissionPreflightItems(permissions_);
    const auto index = static_cast<std::size_t>(currentIndex());
    if (index < items.size() && items[index].hasRequest()) items[index].requestAction();
}

}  // namespace varomint
