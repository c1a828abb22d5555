#include "VaroMint_Pro/settingspages/SearchableAppPickerView.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsDivider.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/SearchableAppPickerRow.h"
#include "VaroMint_Pro/settingspages/SettingsSheetWindowConfigurator.h"
#include "VaroMint_Pro/systemwidgets/appsearch/AppSearchService.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

using Kind = DockConfiguration::AppKeyLocation::Kind;

constexpr double kEmptySymbolSize = 28;
constexpr double kQuaternaryOpacity = 0.35;
const QString kGroupIdPrefix = QStringLiteral("appGroup:");

// The header's round close button: the cross on a faint disc.
class PickerCloseButton : public corvalle::SettingsGlyphButton {
public:
    PickerCloseButton(std::function<void()> action, QWidget* parent)
        : corvalle::SettingsGlyphButton(QStringLiteral("xmark"), 12, std::move(action), parent) {
        setFixedSize(24, 24);
        setPrimaryOpacity(corvalle::kSecondaryTextOpacity);
    }

protected:
    void paintButton(QPainter& painter) override {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(corvalle::SettingsColors::of(*this).primaryAt(0.08));
        painter.drawEllipse(QRectF(rect()));
        corvalle::SettingsGlyphButton::paintButton(painter);
    }
};

QWidget* divider(QWidget* parent) {
    auto* line = new corvalle::SettingsDivider(parent);
    line->layout()->setContentsMargins(0, 0, 0, 0);
    return line;
}

}  // namespace

SearchableAppPickerView::SearchableAppPickerView(QString title, LocationOf location, bool allowMoveHere,
                                                 std::optional<QString> currentGroupId,
                                                 std::function<void(const QString&)> onMoveHere,
                                                 std::function<void(const QList<AppLauncherResult>&)> onConfirm,
                                                 std::function<void()> onCancel, std::function<void()> onUseFinder,
                                                 DockItemIconMemo* iconMemo, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), location_(std::move(location)), allowMoveHere_(allowMoveHere),
      currentGroupId_(std::move(currentGroupId)), onMoveHere_(std::move(onMoveHere)),
      onConfirm_(std::move(onConfirm)), onCancel_(std::move(onCancel)), onUseFinder_(std::move(onUseFinder)),
      appSearch_(new AppSearchService(platform::Platform::current(), iconMemo, this)) {
    const auto cancel = [this] {
        if (onCancel_) onCancel_();
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 12, 12);
    header->addWidget(corvalle::settingsLabel(title_, corvalle::settingsFont(corvalle::SettingsFont::headline, font()),
                                              std::nullopt, this),
                      1);
    close_ = new PickerCloseButton(cancel, this);
    header->addWidget(close_);
    column->addLayout(header);
    column->addWidget(divider(this));

    auto* search = new QHBoxLayout;
    search->setContentsMargins(16, 8, 12, 8);
    search->setSpacing(8);
    search->addWidget(corvalle::settingsSymbol(QStringLiteral("magnifyingglass"), 13,
                                               corvalle::SettingsColors::of(*this).secondaryText(), this));
    searchField_ = new QLineEdit(this);
    searchField_->setFrame(false);
    searchField_->setPlaceholderText(localizedText(u"Search apps", u"App picker search field placeholder"));
    searchField_->setAttribute(Qt::WA_MacShowFocusRect, false);
    // A plain field: the sheet's own ground shows through.
    QPalette fieldPalette = searchField_->palette();
    fieldPalette.setColor(QPalette::Base, Qt::transparent);
    fieldPalette.setColor(QPalette::PlaceholderText, corvalle::SettingsColors::of(*this).tertiaryText());
    searchField_->setPalette(fieldPalette);
    search->addWidget(searchField_, 1);
    auto* clear = new corvalle::SettingsGlyphButton(QStringLiteral("xmark.circle.fill"), 13,
                                                    [this] { searchField_->clear(); }, this);
    clear->setPrimaryOpacity(corvalle::kTertiaryTextOpacity);
    clear_ = clear;
    clear_->hide();
    search->addWidget(clear_);
    column->addLayout(search);
    column->addWidget(divider(this));
    // Every change of the text after the first searches again; clearing lists everything.
    connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        clear_->setVisible(!text.isEmpty());
        appSearch_->search(text, true);
    });

    resultArea_ = new QStackedWidget(this);
    auto* scroll = new QScrollArea(resultArea_);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    list->setAutoFillBackground(false);
    rowsLayout_ = new QVBoxLayout(list);
    rowsLayout_->setContentsMargins(8, 6, 8, 6);
    rowsLayout_->setSpacing(0);
    rowsLayout_->addStretch(1);
    scroll->setWidget(list);
    scroll->viewport()->setAutoFillBackground(false);
    resultArea_->addWidget(scroll);
    auto* empty = new QWidget(resultArea_);
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setSpacing(8);
    emptyColumn->addStretch(1);
    emptySymbol_ = new QLabel(empty);
    emptySymbol_->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptySymbol_);
    emptyText_ = corvalle::settingsLabel({}, corvalle::settingsFont(corvalle::SettingsFont::callout, font()),
                                         corvalle::kTertiaryTextOpacity, empty);
    emptyText_->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyText_);
    emptyColumn->addStretch(1);
    resultArea_->addWidget(empty);
    column->addWidget(resultArea_, 1);
    column->addWidget(divider(this));

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 10, 16, 12);
    footer->setSpacing(8);
    if (onUseFinder_) {
        useFinder_ = new corvalle::SettingsSecondaryButton(
            localizedText(u"Use File Manager...", u"App picker fallback button to use the file manager's open panel"),
            std::nullopt, false, false, [this] { onUseFinder_(); }, this);
        footer->addWidget(useFinder_);
    }
    footer->addStretch(1);
    cancel_ = new corvalle::SettingsSecondaryButton(localizedText(u"Cancel", u"Settings control title"), std::nullopt,
                                                    false, false, cancel, this);
    footer->addWidget(cancel_);
    confirm_ = new corvalle::SettingsPrimaryButton(confirmTitle(), std::nullopt, false, true, false,
                                                   corvalle::SettingsPrimaryButton::ButtonStyle::filled,
                                                   [this] { confirm(); }, this);
    footer->addWidget(confirm_);
    column->addLayout(footer);
    // The window hosting the sheet may be resized, never below the picker's minimum.
    column->addWidget(new SettingsSheetWindowConfigurator(QSizeF(kMinimumSize), this));

    connect(appSearch_, &AppSearchService::resultsChanged, this, [this] {
        rebuildRows();
        refreshEmptyState();
    });
    connect(appSearch_, &AppSearchService::isSearchingChanged, this, [this] { refreshEmptyState(); });
    refreshEmptyState();
}

SearchableAppPickerView::~SearchableAppPickerView() = default;

QString SearchableAppPickerView::appKey(const AppLauncherResult& result) {
    if (result.bundleIdentifier && !result.bundleIdentifier->isEmpty()) return *result.bundleIdentifier;
    return result.name;
}

std::optional<QString> SearchableAppPickerView::locationBadge(const Location& location, bool moved) {
    if (moved) return std::nullopt;
    switch (location.kind) {
    case Kind::none:
        return std::nullopt;
    case Kind::topLevel:
        return localizedText(u"Pinned", u"App picker badge: app is pinned at top level");
    case Kind::group:
        return safeLocalizedFormat(QStringLiteral("In %@"), {location.groupName});
    }
    return std::nullopt;
}

SearchableAppPickerView::RowState SearchableAppPickerView::rowState(const AppLauncherResult& result) const {
    RowState state;
    state.appKey = appKey(result);
    state.moved = movedKeys_.contains(state.appKey);
    if (!state.moved && location_) state.location = location_(state.appKey);
    state.inThisGroup = currentGroupId_ && state.location.kind == Kind::group &&
                        kGroupIdPrefix + state.location.groupId == *currentGroupId_;
    state.placed = !state.moved && state.location.kind != Kind::none;
    state.badge = locationBadge(state.location, state.moved);
    if (state.inThisGroup || state.moved) state.accessory = Accessory::added;
    else if (state.placed) state.accessory = allowMoveHere_ && onMoveHere_ ? Accessory::moveHere : Accessory::none;
    else state.accessory = Accessory::tick;
    state.ticked = std::ranges::any_of(selected_, [&](const AppLauncherResult& r) { return r.id == result.id; });
    return state;
}

void SearchableAppPickerView::toggleSelection(const AppLauncherResult& result) {
    const auto ticked = std::ranges::find(selected_, result.id, &AppLauncherResult::id);
    if (ticked != selected_.end()) selected_.erase(ticked);
    else selected_.append(result);
    refreshRows();
    refreshFooter();
}

void SearchableAppPickerView::tapRow(const AppLauncherResult& result) {
    const RowState state = rowState(result);
    if (state.placed || state.moved) return;
    toggleSelection(result);
}

void SearchableAppPickerView::moveHere(const QString& key, const AppLauncherResult& result) {
    if (onMoveHere_) onMoveHere_(key);
    movedKeys_.insert(key);
    selected_.removeIf([&](const AppLauncherResult& r) { return r.id == result.id; });
    refreshRows();
    refreshFooter();
}

QString SearchableAppPickerView::confirmTitle() const {
    if (selected_.size() > 1) return safeLocalizedFormat(QStringLiteral("Add %lld Apps"), {qint64(selected_.size())});
    return localizedText(u"Add App", u"App picker add button, singular");
}

void SearchableAppPickerView::confirm() {
    if (onConfirm_) onConfirm_(selected_);
}

QString SearchableAppPickerView::searchText() const { return searchField_->text(); }

void SearchableAppPickerView::setSearchText(const QString& text) { searchField_->setText(text); }

QWidget* SearchableAppPickerView::clearButton() const { return clear_; }

QList<SearchableAppPickerRow*> SearchableAppPickerView::rows() const {
    QList<SearchableAppPickerRow*> out;
    for (int i = 0; i < rowsLayout_->count(); ++i)
        if (auto* row = qobject_cast<SearchableAppPickerRow*>(rowsLayout_->itemAt(i)->widget())) out.append(row);
    return out;
}

QString SearchableAppPickerView::emptyText() const {
    return resultArea_->currentIndex() == 1 ? emptyText_->text() : QString();
}

QSize SearchableAppPickerView::sizeHint() const { return kIdealSize; }

void SearchableAppPickerView::placeIn(QDialog& sheet) {
    sheet.setWindowModality(Qt::WindowModal);
    sheet.setWindowTitle(title_);
    auto* layout = new QVBoxLayout(&sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    setParent(&sheet);
    layout->addWidget(this);
    sheet.resize(kIdealSize);
}

void SearchableAppPickerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (appeared_) return;
    appeared_ = true;
    appSearch_->search(QString(), true);
    searchField_->setFocus(Qt::OtherFocusReason);
}

void SearchableAppPickerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

void SearchableAppPickerView::rebuildRows() {
    for (SearchableAppPickerRow* row : rows()) delete row;
    const QList<AppLauncherResult>& results = appSearch_->results();
    for (qsizetype i = 0; i < results.size(); ++i) {
        const AppLauncherResult& result = results[i];
        auto* row = new SearchableAppPickerRow(
            result, [this, result] { tapRow(result); }, [this, result] { moveHere(appKey(result), result); });
        rowsLayout_->insertWidget(int(i), row);
    }
    refreshRows();
}

void SearchableAppPickerView::refreshRows() {
    for (SearchableAppPickerRow* row : rows()) row->setState(rowState(row->result()));
}

void SearchableAppPickerView::refreshFooter() {
    confirm_->setTitle(confirmTitle());
    confirm_->setDisabled(selected_.isEmpty());
}

void SearchableAppPickerView::refreshEmptyState() {
    if (!appSearch_->results().isEmpty()) {
        resultArea_->setCurrentIndex(0);
        return;
    }
    const bool searching = appSearch_->isSearching();
    const QString symbol = searching ? QStringLiteral("hourglass") : QStringLiteral("magnifyingglass");
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    const double scale = devicePixelRatioF();
    QPixmap glyph = QPixmap::fromImage(platform::Platform::current().symbols().image(
        symbol, {.pointSize = kEmptySymbolSize, .color = colors.primaryAt(kQuaternaryOpacity), .scale = scale}));
    glyph.setDevicePixelRatio(scale);
    emptySymbol_->setPixmap(glyph);
    emptyText_->setText(searching ? localizedText(u"Searching…", u"App picker searching state")
                                  : localizedText(u"No apps found", u"App picker empty state"));
    resultArea_->setCurrentIndex(1);
}

}  // namespace varomint
