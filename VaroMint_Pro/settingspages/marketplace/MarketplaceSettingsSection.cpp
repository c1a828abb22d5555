#include "VaroMint_Pro/settingspages/marketplace/MarketplaceSettingsSection.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSegmentedControl.h"
#include "Corvalle/controls/SettingsTintedLabel.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/marketplace/AppearanceTrigger.h"
#include "VaroMint_Pro/settingspages/marketplace/FooterSymbolButton.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceSettingsState.h"
#include "VaroMint_Pro/settingspages/marketplace/ProgressSpinner.h"
#include "VaroMint_Pro/settingspages/marketplace/ProminentSmallButton.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

using Content = MarketplaceSettingsState::Content;
using EntryControl = MarketplaceSettingsState::EntryControl;

constexpr int kBlockSpacing = 8;
const QColor kUpdateTint(255, 149, 0);
const QColor kInstalledTint(52, 199, 89);

// The selected segment as a position in the filter cases, kept in the state.
class FilterSelection final : public corvalle::ValueBinding<int> {
public:
    explicit FilterSelection(MarketplaceSettingsState& state) : state_(state) {}
    int value() const override {
        return int(allMarketplaceOrientationFilters().indexOf(state_.orientationFilter()));
    }
    void setValue(const int& position) override {
        if (position < 0 || position >= allMarketplaceOrientationFilters().size()) return;
        state_.setOrientationFilter(allMarketplaceOrientationFilters()[position]);
        if (follower_) follower_(position);
    }
    void follow(Follower follower) override { follower_ = std::move(follower); }

private:
    MarketplaceSettingsState& state_;
    Follower follower_;
};

QWidget* filledBlock(QLayout* layout, int minimumHeight) {
    auto* block = new QWidget;
    block->setLayout(layout);
    block->setMinimumHeight(minimumHeight);
    block->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    return block;
}

QWidget* entryControl(const MarketplaceSettingsState::EntryRow& row, const MarketplaceWidgetEntry& entry,
                      MarketplaceSettingsState& state, QWidget& section) {
    switch (row.control) {
    case EntryControl::requiresAppUpdate:
        return new corvalle::SettingsTintedLabel(
            localizedText(u"Requires app update", u"Marketplace label for a widget needing a newer client"),
            corvalle::settingsFont(corvalle::SettingsFont::caption, section.font()), corvalle::kSecondaryTextOpacity);
    case EntryControl::installed: return corvalle::settingsSymbol(QStringLiteral("checkmark.circle.fill"), 16, kInstalledTint, nullptr);
    case EntryControl::get:
    case EntryControl::update: break;
    }
    const bool update = row.control == EntryControl::update;
    const QString title = update ? localizedText(u"Update", u"Marketplace update button")
                                 : localizedText(u"Get", u"Marketplace install button");
    QPointer<MarketplaceSettingsState> owner(&state);
    auto* button = new ProminentSmallButton(title, [owner, entry] {
        if (owner) owner->install(entry);
    });
    if (update) button->setTint(kUpdateTint);
    button->setBusy(row.installing);
    button->setEnabled(!row.installing);
    return button;
}

}  // namespace

MarketplaceSettingsSection::MarketplaceSettingsSection(std::shared_ptr<MarketplaceOperations> operations,
                                                       QWidget* parent)
    : QWidget(parent), state_(new MarketplaceSettingsState(std::move(operations), this)) {
    auto* blocks = new QVBoxLayout(this);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(kBlockSpacing);

    auto* note = new corvalle::SettingsNote(
        localizedText(u"Install community widgets directly from the marketplace. Widgets run natively in your dock. "
                      u"Widget updates may require a restart of the app to fully take effect.",
                      u"Marketplace info note"),
        QStringLiteral("info.circle"), corvalle::SettingsNote::NoteStyle::info);
    corvalle::settingsSearchTarget(*note, QString(kNoteId));
    corvalle::settingsNewBadge(*note, QString(kNoteId));
    blocks->addWidget(note);

    QStringList segments;
    for (const MarketplaceOrientationFilter filter : allMarketplaceOrientationFilters()) segments.append(title(filter));
    auto* picker = new corvalle::SettingsSegmentedControl(segments, std::make_shared<FilterSelection>(*state_));
    picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* filter = new corvalle::SettingsRow(
        localizedText(u"Filter", u"Orientation filter label"),
        localizedText(u"Show widgets that support a specific layout", u"Orientation filter description"), picker);
    corvalle::settingsSearchTarget(*filter, QString(kFilterId));
    corvalle::settingsNewBadge(*filter, QString(kFilterId));
    blocks->addWidget(filter);

    content_ = new QWidget(this);
    contentLayout_ = new QVBoxLayout(content_);
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    contentLayout_->setSpacing(kBlockSpacing);
    blocks->addWidget(content_);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->addStretch(1);
    QPointer<MarketplaceSettingsState> owner(state_);
    refresh_ = new FooterSymbolButton(localizedText(u"Refresh", u"Marketplace refresh button"),
                                      QStringLiteral("arrow.clockwise"), [owner] {
                                          if (owner) (void)owner->startLoading();
                                      });
    footer->addWidget(refresh_);
    blocks->addLayout(footer);
    blocks->addStretch(1);

    connect(state_, &MarketplaceSettingsState::changed, this, &MarketplaceSettingsSection::rebuildContent);
    new AppearanceTrigger(*this, [this] {
        appearanceLoad_.cancel();
        appearanceLoad_ = state_->startLoading();
    });
    rebuildContent();
}

MarketplaceSettingsSection::~MarketplaceSettingsSection() { appearanceLoad_.cancel(); }

void MarketplaceSettingsSection::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The appearance fetch belongs to the section's time on screen.
    appearanceLoad_.cancel();
}

void MarketplaceSettingsSection::rebuildContent() {
    refresh_->setEnabled(!state_->isLoading());
    // A row's button may be what asked for this rebuild: old rows go once their events are done.
    retireLayoutItems(*contentLayout_);
    switch (state_->content()) {
    case Content::nothing: break;
    case Content::loading: contentLayout_->addWidget(loadingRow()); break;
    case Content::error: contentLayout_->addWidget(errorBlock(*state_->errorMessage())); break;
    case Content::list: contentLayout_->addWidget(list()); break;
    }
    content_->setVisible(contentLayout_->count() > 0);
}

QWidget* MarketplaceSettingsSection::loadingRow() {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    row->addWidget(new ProgressSpinner(14));
    row->addWidget(new corvalle::SettingsTintedLabel(localizedText(u"Loading\u2026", u"Marketplace loading"),
                                                     corvalle::settingsFont(corvalle::SettingsFont::body, font()),
                                                     corvalle::kSecondaryTextOpacity));
    row->addStretch(1);
    QWidget* block = filledBlock(row, 80);
    block->setObjectName(QStringLiteral("marketplaceLoading"));
    return block;
}

QWidget* MarketplaceSettingsSection::errorBlock(const QString& message) {
    auto* stack = new QVBoxLayout;
    stack->setSpacing(8);
    stack->addStretch(1);
    auto* text = new corvalle::SettingsTintedLabel(message, corvalle::settingsFont(corvalle::SettingsFont::caption, font()),
                                                   corvalle::kSecondaryTextOpacity);
    text->setObjectName(QStringLiteral("marketplaceErrorMessage"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    stack->addWidget(text);
    QPointer<MarketplaceSettingsState> owner(state_);
    auto* retry = new ProminentSmallButton(localizedText(u"Retry", u"Marketplace retry button"), [owner] {
        if (owner) (void)owner->startLoading();
    });
    retry->setObjectName(QStringLiteral("marketplaceRetry"));
    stack->addWidget(retry, 0, Qt::AlignHCenter);
    stack->addStretch(1);
    QWidget* block = filledBlock(stack, 80);
    block->setObjectName(QStringLiteral("marketplaceError"));
    return block;
}

QWidget* MarketplaceSettingsSection::list() {
    const QList<MarketplaceWidgetEntry> entries = state_->filteredWidgets();
    if (entries.isEmpty()) {
        auto* row = new QHBoxLayout;
        auto* text = new corvalle::SettingsTintedLabel(
            localizedText(u"No widgets match this filter", u"Empty filter state"),
            corvalle::settingsFont(corvalle::SettingsFont::body, font()), corvalle::kSecondaryTextOpacity);
        text->setAlignment(Qt::AlignCenter);
        row->addWidget(text);
        QWidget* block = filledBlock(row, 60);
        block->setObjectName(QStringLiteral("marketplaceEmpty"));
        return block;
    }
    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(kBlockSpacing);
    for (const MarketplaceWidgetEntry& entry : entries) {
        const MarketplaceSettingsState::EntryRow shown = state_->row(entry);
        auto* row = new corvalle::SettingsRow(shown.title, shown.description, entryControl(shown, entry, *state_, *this));
        row->setProperty("marketplaceEntryId", shown.id);
        rows->addWidget(row);
    }
    QWidget* block = filledBlock(rows, 0);
    block->setObjectName(QStringLiteral("marketplaceList"));
    return block;
}

}  // namespace varomint
