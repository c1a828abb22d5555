#include "VaroMint_Pro/settingspages/widgets/AddWidgetList.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/SettingsTintedGround.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetPickerCard.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetCatalogue.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kGroundOpacity = 0.06;
constexpr double kMessageOpacity = 0.68;
constexpr double kSearchSymbolOpacity = 0.56;
const QString kTrash = QStringLiteral("trash");

void showSymbol(QLabel& label, const QString& name, double size, double opacity, QWidget& owner) {
    const qreal ratio = owner.devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(platform::Platform::current().symbols().image(
        name, {.pointSize = size, .color = corvalle::SettingsColors::of(owner).primaryAt(opacity), .scale = ratio}));
    pixmap.setDevicePixelRatio(ratio);
    label.setPixmap(pixmap);
}

QLabel* symbolLabel(const QString& name, double size, double opacity, QWidget& owner) {
    auto* label = new QLabel;
    showSymbol(*label, name, size, opacity, owner);
    return label;
}

QLabel* messageText(const QString& text, QWidget& owner) {
    auto* label = new QLabel(text);
    // The no-match text carries what the user typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(corvalle::settingsFont(corvalle::SettingsFont::callout, owner.font()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, corvalle::SettingsColors::of(owner).primaryAt(kMessageOpacity));
    label->setPalette(palette);
    return label;
}

}  // namespace

QList<WidgetDefinition> AddWidgetList::availableDefinitions(const WidgetStackConfig& config,
                                                            const QList<WidgetDefinition>& all) {
    const QStringList held = config.widgetIds();
    QList<WidgetDefinition> available;
    for (const WidgetDefinition& definition : all)
        if (definition.id != kTrash && !held.contains(definition.id)) available.append(definition);
    return available;
}

QList<WidgetDefinition> AddWidgetList::shownDefinitions(const QList<WidgetDefinition>& available,
                                                        const QString& searchText) {
    if (searchText.isEmpty()) return available;
    QList<WidgetDefinition> shown;
    for (const WidgetDefinition& definition : available)
        if (definition.name.contains(searchText, Qt::CaseInsensitive)) shown.append(definition);
    return shown;
}

AddWidgetList::AddWidgetList(Binding<WidgetStackConfig> config, const WidgetMarketplace& marketplace,
                             std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), config_(std::move(config)), marketplace_(marketplace), onClose_(std::move(onClose)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    searchRow_ = new SettingsTintedGround(7, kGroundOpacity, this);
    auto* searchLayout = new QHBoxLayout(searchRow_);
    searchLayout->setContentsMargins(8, 6, 8, 6);
    searchLayout->setSpacing(6);
    magnifier_ = new QLabel(searchRow_);
    searchLayout->addWidget(magnifier_);
    searchField_ = new QLineEdit(searchRow_);
    searchField_->setFrame(false);
    searchField_->setAttribute(Qt::WA_MacShowFocusRect, false);
    searchField_->setFont(corvalle::settingsFont(corvalle::SettingsFont::callout, font()));
    searchField_->setPlaceholderText(settingsrows::localized("Search Widgets", "Add widget picker search placeholder"));
    searchLayout->addWidget(searchField_, 1);
    tintSearch();
    layout->addWidget(searchRow_);
    connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchText_ = text;
        rebuild();
    });

    // Plug-ins installed, updated or removed: offer the current ones.
    new SettingBinding<qint64>(this, SettingsKeys::marketplaceWidgetGeneration(), [this](qint64) { refresh(); });
    reload();
}

QList<WidgetPickerCard*> AddWidgetList::cards() const { return cards_; }

void AddWidgetList::tintSearch() {
    // The symbol as tall as the subheadline's letters.
    const QFontInfo subheadline(corvalle::settingsFont(corvalle::SettingsFont::subheadline, font()));
    showSymbol(*magnifier_, QStringLiteral("magnifyingglass"), subheadline.pixelSize() * 1.2, kSearchSymbolOpacity,
               *this);
    // A field without a ground of its own on the tinted row; the placeholder in the current tint.
    QPalette palette = searchField_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::PlaceholderText, corvalle::SettingsColors::of(*this).secondaryText());
    searchField_->setPalette(palette);
}

void AddWidgetList::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange || !searchField_) return;
    tintSearch();
    // Only the message states carry baked tints; cards paint with the current palette.
    if (message_) rebuild();
}

void AddWidgetList::reload() {
    searchText_.clear();
    {
        const QSignalBlocker blocker(searchField_);
        searchField_->clear();
    }
    refresh();
}

void AddWidgetList::refresh() {
    available_ = availableDefinitions(config_.get(), allWidgetDefinitions(marketplace_));
    rebuild();
}

void AddWidgetList::showSearch(bool shown) {
    searchRow_->setVisible(shown);
    searchField_->setEnabled(shown);
}

void AddWidgetList::rebuild() {
    showSearch(available_.size() >= kSearchThreshold);
    if (content_) {
        layout()->removeWidget(content_);
        content_->deleteLater();
        content_->hide();
    }
    cards_.clear();
    message_ = nullptr;

    const QList<WidgetDefinition> shown = shownDefinitions(available_, searchText_);
    if (available_.isEmpty()) {
        content_ = new QWidget(this);
        auto* column = new QVBoxLayout(content_);
        column->setContentsMargins(0, 20, 0, 20);
        column->setSpacing(8);
        column->addWidget(symbolLabel(QStringLiteral("checkmark.circle"), 28, kMessageOpacity, *this), 0,
                          Qt::AlignHCenter);
        message_ = messageText(settingsrows::localized("All widgets have been added", ""), *this);
        column->addWidget(message_);
    } else if (!shown.isEmpty()) {
        content_ = new SettingsTintedGround(10, kGroundOpacity, this);
        auto* grid = new QGridLayout(content_);
        grid->setContentsMargins(10, 10, 10, 10);
        grid->setVerticalSpacing(10);
        grid->setHorizontalSpacing(10);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            auto* card = new WidgetPickerCard(shown[i], [this, definition = shown[i]] { addWidget(definition); },
                                              content_);
            card->setObjectName(shown[i].id);
            cards_.append(card);
            grid->addWidget(card, int(i / 2), int(i % 2));
        }
    } else {
        content_ = new QWidget(this);
        auto* column = new QVBoxLayout(content_);
        column->setContentsMargins(0, 20, 0, 20);
        message_ = messageText(safeLocalizedFormat(QStringLiteral("No widgets match \"%@\""), {searchText_}), *this);
        column->addWidget(message_);
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(content_);
}

void AddWidgetList::addWidget(const WidgetDefinition& definition) {
    WidgetStackConfig config = config_.get();
    config.widgetInstances.append(WidgetInstance::make(definition.id, systemApplicationLocator()));
    config_.set(config);
    if (onClose_) onClose_();
}

}  // namespace varomint
