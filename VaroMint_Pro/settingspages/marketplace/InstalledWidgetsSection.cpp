#include "VaroMint_Pro/settingspages/marketplace/InstalledWidgetsSection.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsEmptyState.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settingspages/marketplace/AppearanceTrigger.h"
#include "VaroMint_Pro/settingspages/marketplace/InstalledWidgetText.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceOperations.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QHBoxLayout>
#include <QSet>
#include <QUrl>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr int kBlockSpacing = 8;
constexpr double kIconPointSize = 12;
// The removed row leaves on this spring, at the global animation speed.
constexpr SpringCurve kRemovalSpring{0.225, 0.85};

QWidget* iconButton(const QString& symbol, std::optional<QColor> tint, double primaryOpacity, const QString& tooltip,
                    std::function<void()> action) {
    auto* button = new corvalle::SettingsGlyphButton(symbol, kIconPointSize, std::move(action));
    button->setTint(tint);
    button->setPrimaryOpacity(primaryOpacity);
    button->setToolTip(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

InstalledWidgetsSection::InstalledWidgetsSection(std::shared_ptr<MarketplaceOperations> operations, QWidget* parent)
    : QWidget(parent), operations_(std::move(operations)) {
    auto* blocks = new QVBoxLayout(this);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(kBlockSpacing);

    auto* warning = new corvalle::SettingsNote(
        localizedText(u"Local widget bundles run unverified code. Only install bundles you built or trust.",
                      u"Local widget security warning"),
        QStringLiteral("exclamationmark.triangle.fill"), corvalle::SettingsNote::NoteStyle::warning);
    corvalle::settingsSearchTarget(*warning, QString(kWarningId));
    corvalle::settingsNewBadge(*warning, QString(kWarningId));
    blocks->addWidget(warning);

    auto* list = new QWidget(this);
    list->setObjectName(QStringLiteral("installedWidgetsList"));
    list_ = new QVBoxLayout(list);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(kBlockSpacing);
    blocks->addWidget(list);

    empty_ = new corvalle::SettingsEmptyState(
        QStringLiteral("shippingbox"), localizedText(u"No Widgets Installed", u"Empty installed widgets title"),
        localizedText(u"Install from the Marketplace tab or place bundles in the widgets folder",
                      u"Empty installed widgets subtitle"),
        this);
    blocks->addWidget(empty_);

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    auto* open = new corvalle::SettingsSecondaryButton(localizedText(u"Open Folder", u"Open widgets folder button"),
                                                       std::nullopt, false, false, [this] { openWidgetsFolder(); });
    open->setObjectName(QStringLiteral("openWidgetsFolder"));
    footer->addWidget(open);
    blocks->addLayout(footer);
    blocks->addStretch(1);

    // Installs, updates, removals and start-up pruning all move the generation.
    new SettingBinding<qint64>(this, SettingsKeys::marketplaceWidgetGeneration(), [this](qint64) { refresh(); });
    new AppearanceTrigger(*this, [this] { refresh(); });
    present({}, false);
}

InstalledWidgetsSection::~InstalledWidgetsSection() = default;

void InstalledWidgetsSection::refresh() {
    operations_->loadAll();
    present(operations_->installedWidgets(), false);
}

void InstalledWidgetsSection::revealInFinder(const InstalledWidgetInfo& info) {
    // A bundle that is gone shows nothing; there is nothing to tell.
    (void)platform::Platform::current().workspace().activateFileViewerSelecting({info.bundleURL});
}

void InstalledWidgetsSection::removeWidget(const InstalledWidgetInfo& info) {
    operations_->remove(info.id);
    operations_->loadAll();
    present(operations_->installedWidgets(), true);
}

void InstalledWidgetsSection::openWidgetsFolder() {
    // Already there, or not possible: either way the file manager shows what there is.
    operations_->createWidgetsDirectory();
    (void)platform::Platform::current().workspace().openURL(QUrl::fromLocalFile(operations_->widgetsDirectory()));
}

int InstalledWidgetsSection::leavingRowCount() const {
    return int(std::ranges::count_if(leaving_, [](const auto& leaving) { return !leaving->finished; }));
}

void InstalledWidgetsSection::present(QList<InstalledWidgetInfo> widgets, bool animated) {
    std::erase_if(leaving_, [](const auto& leaving) { return leaving->finished; });
    QHash<QString, int> oldIndex;
    for (int i = 0; i < list_->count(); ++i)
        if (QWidget* w = list_->itemAt(i)->widget()) oldIndex.insert(w->property("installedWidgetId").toString(), i);
    while (QLayoutItem* item = list_->takeAt(0)) delete item;

    QSet<QString> kept;
    for (const InstalledWidgetInfo& info : widgets) kept.insert(info.id);
    for (auto it = rows_.begin(); it != rows_.end();) {
        const bool stays = kept.contains(it.key()) && shown_.value(it.key()) ==
                                                          *std::ranges::find(widgets, it.key(), &InstalledWidgetInfo::id);
        if (stays) {
            ++it;
            continue;
        }
        QWidget* row = it.value();
        if (animated && !kept.contains(it.key())) animateOut(row, oldIndex.value(it.key()));
        else retireWidget(row);
        shown_.remove(it.key());
        it = rows_.erase(it);
    }
    for (const InstalledWidgetInfo& info : widgets) {
        if (!rows_.contains(info.id)) {
            rows_.insert(info.id, makeRow(info));
            shown_.insert(info.id, info);
        }
        list_->addWidget(rows_.value(info.id));
    }
    for (const auto& leaving : leaving_)
        if (!leaving->finished && leaving->row)
            list_->insertWidget(std::min(leaving->index, list_->count()), leaving->row);

    installedWidgets_ = std::move(widgets);
    empty_->setVisible(installedWidgets_.isEmpty());
    list_->parentWidget()->setVisible(list_->count() > 0);
}

QWidget* InstalledWidgetsSection::makeRow(const InstalledWidgetInfo& info) {
    auto* controls = new QWidget;
    auto* buttons = new QHBoxLayout(controls);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    QPointer<InstalledWidgetsSection> self(this);
    QWidget* reveal = iconButton(QStringLiteral("folder"), std::nullopt, corvalle::kIconOpacity,
                                 // The bundle is shown by the desktop's own file manager, named so.
                                 safeLocalizedFormat(QStringLiteral("Show in %@"),
                                                     {systemFileManagerDisplayName(platform::Platform::current())}),
                                 [self, info] {
                                     if (self) self->revealInFinder(info);
                                 });
    reveal->setObjectName(QStringLiteral("revealWidget"));
    QWidget* trash = iconButton(QStringLiteral("trash"), QColor(255, 59, 48, 178), 1,
                                localizedText(u"Remove Widget", u"Tooltip for remove widget"), [self, info] {
                                    if (self) self->removeWidget(info);
                                });
    trash->setObjectName(QStringLiteral("removeWidget"));
    buttons->addWidget(reveal, 0, Qt::AlignVCenter);
    buttons->addWidget(trash, 0, Qt::AlignVCenter);
    auto* row = new corvalle::SettingsRow(info.name, installedWidgetDescription(info), controls);
    row->setProperty("installedWidgetId", info.id);
    return row;
}

void InstalledWidgetsSection::animateOut(QWidget* row, int index) {
    auto leaving = std::make_unique<Leaving>();
    leaving->row = row;
    leaving->animation = std::make_unique<Animation>();
    leaving->height = row->height();
    leaving->index = index;
    row->setEnabled(false);
    Leaving* state = leaving.get();
    leaving_.push_back(std::move(leaving));
    const auto changed = [state] {
        if (state->row) state->row->setMaximumHeight(std::max(0, int(state->height * state->amount)));
    };
    springTo(*state->animation, kRemovalSpring, state->amount, 0, changed, [state] {
        state->finished = true;
        retireWidget(state->row);
    });
}

}  // namespace varomint
