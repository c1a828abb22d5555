#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawer.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/view/DockUpdateStatus.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/DockProfilesSection.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerActionStrip.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerAppsSection.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerInstallBadge.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerPowerRow.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

template <StoredValue T>
void followSetting(QObject* owner, const SettingsKey<T>& key, const std::function<void()>& changed, const Defaults& d) {
    new SettingBinding<T>(owner, key, [changed](const T&) { changed(); }, d);
}

}  // namespace

ControlPanelDrawer::ControlPanelDrawer(ControlPanelDrawerInputs inputs, Services services, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), services_(std::move(services)),
      showDockSets_(corvalle::localValue(false)) {
    if (!services_.platform) services_.platform = &platform::Platform::current();
    if (!services_.defaults) services_.defaults = &Defaults::standard();
    // A snapshot: devices that come or go while the drawer shows are listed at the next opening.
    audioDevices_ = DrawerAudioDevices::read();
    auto* row = new QHBoxLayout(this);
    const int padding = int(kPadding);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(int(kColumnSpacing));
    column_ = new QWidget(this);
    auto* column = new QVBoxLayout(column_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(kMainColumnSpacing));
    column->setAlignment(Qt::AlignTop);
    rebuildStrip();
    row->addWidget(column_, 1, Qt::AlignTop);
    rebuildColumn();
    setFixedWidth(int(kWidth + 2 * kPadding));
    followChanges();
}

ControlPanelDrawer::~ControlPanelDrawer() = default;

void ControlPanelDrawer::followChanges() {
    const Defaults& d = *services_.defaults;
    const auto both = [this] { scheduleRebuild(true); };
    const auto column = [this] { scheduleRebuild(false); };
    followSetting(this, SettingsKeys::actionButtonConfiguration(), both, d);
    followSetting(this, SettingsKeys::panelCornerRadius(), both, d);
    followSetting(this, SettingsKeys::drawerApps(), column, d);
    followSetting(this, SettingsKeys::drawerAppSortOrder(), column, d);
    followSetting(this, SettingsKeys::controlPanelSections(), column, d);
    followSetting(this, SettingsKeys::enableAppSense(), column, d);
    followSetting(this, SettingsKeys::displayProfileMapping(), column, d);
    connect(services_.profiles, &DockProfileManager::profilesChanged, this, [this] { scheduleRebuild(false); });
    if (services_.updateStatus)
        connect(services_.updateStatus, &DockUpdateStatus::statusChanged, this, [this] { scheduleRebuild(false); });
}

void ControlPanelDrawer::scheduleRebuild(bool strip) {
    rebuildStrip_ = rebuildStrip_ || strip;
    if (rebuildPending_) return;
    rebuildPending_ = true;
    // A change made by a click inside the drawer lands after that click has returned.
    services_.platform->executor().main().post([self = QPointer<ControlPanelDrawer>(this)] {
        if (!self) return;
        self->rebuildPending_ = false;
        if (std::exchange(self->rebuildStrip_, false)) self->rebuildStrip();
        self->rebuildColumn();
    });
}

void ControlPanelDrawer::rebuildStrip() {
    const Defaults& d = *services_.defaults;
    auto* strip = new DrawerActionStrip({.buttons = d.get(SettingsKeys::actionButtonConfiguration()).controlPanelButtons(),
                                         .panelCornerRadius = d.get(SettingsKeys::panelCornerRadius()),
                                         .expansionController = inputs_.expansionController,
                                         .fileTrayState = inputs_.fileTrayState,
                                         .onDismiss = inputs_.onDismiss,
                                         .runner = services_.actionRunner},
                                        this);
    auto* row = static_cast<QHBoxLayout*>(layout());
    if (strip_) {
        // The layout hands back the old strip's item, which is ours to delete.
        delete row->replaceWidget(strip_, strip);
        strip_->hide();
        strip_->deleteLater();
        strip->show();
    } else {
        row->insertWidget(0, strip);
    }
    strip_ = strip;
}

void ControlPanelDrawer::rebuildColumn() {
    auto* column = static_cast<QVBoxLayout*>(column_->layout());
    // The audio section keeps its own expanded lists: it is taken out and put back.
    if (audioSection_) column->removeWidget(audioSection_);
    const QList<QWidget*> old = sections_;
    sections_.clear();
    for (QWidget* view : old) {
        if (view == audioSection_) continue;
        column->removeWidget(view);
        view->hide();
        view->deleteLater();
    }
    if (banner_) {
        column->removeWidget(banner_);
        banner_->hide();
        banner_->deleteLater();
        banner_ = nullptr;
    }
    if (services_.updateStatus && services_.updateStatus->isUpdateAvailable()) {
        banner_ = makeUpdateBanner(column_);
        column->addWidget(banner_);
        banner_->show();
    }
    bool audioPlaced = false;
    for (const ControlPanelSection& section : services_.defaults->get(SettingsKeys::controlPanelSections())) {
        if (!section.isEnabled) continue;
        QWidget* view = nullptr;
        if (section.kind == ControlPanelSection::Kind::system && !audioPlaced) {
            if (!audioSection_) audioSection_ = makeAudioSection(column_);
            view = audioSection_;
            audioPlaced = true;
        } else if (section.kind == ControlPanelSection::Kind::system) {
            // A second audio section of the list: the same devices, lists of its own.
            view = makeAudioSection(column_);
        } else {
            view = sectionView(section, column_);
        }
        if (!view) continue;
        view->setObjectName(section.id);
        column->addWidget(view);
        view->show();
        sections_.append(view);
    }
    if (audioSection_ && !audioPlaced) audioSection_->hide();
    column_->setVisible(banner_ || !sections_.isEmpty());
}

QWidget* ControlPanelDrawer::sectionView(const ControlPanelSection& section, QWidget* parent) {
    Defaults& d = *services_.defaults;
    switch (section.kind) {
    case ControlPanelSection::Kind::apps:
        return DrawerAppsSection::make({.drawerApps = d.get(SettingsKeys::drawerApps()),
                                        .sortOrder = d.get(SettingsKeys::drawerAppSortOrder()),
                                        .profiles = services_.profiles->profiles(),
                                        .onDismiss = inputs_.onDismiss},
                                       d, parent)
            .release();
    case ControlPanelSection::Kind::profiles:
        return DockProfilesSection::make({.display = inputs_.displayKey,
                                          .onDismiss = inputs_.onDismiss,
                                          .isExpanded = showDockSets_,
                                          .enableAppSense = d.get(SettingsKeys::enableAppSense()),
                                          .displayProfileMapping = d.get(SettingsKeys::displayProfileMapping())},
                                         *services_.profiles, d, parent)
            .release();
    case ControlPanelSection::Kind::power: return new DrawerPowerRow(*services_.platform, inputs_.onDismiss, parent);
    case ControlPanelSection::Kind::system: return nullptr;  // placed by rebuildColumn
    }
    return nullptr;
}

QWidget* ControlPanelDrawer::makeAudioSection(QWidget* parent) {
    return new DrawerAudioSection(audioDevices_, parent, nullptr, services_.volume);
}

QWidget* ControlPanelDrawer::makeUpdateBanner(QWidget* parent) {
    QPointer<DockUpdateStatus> status = services_.updateStatus;
    std::function<void()> dismiss = inputs_.onDismiss;
    auto* banner = new DrawerActionRow(
        {.title = safeLocalizedFormat(QStringLiteral("Update v%@"), {status ? status->availableVersion() : QString()}),
         .action = [status, dismiss] {
             if (status) status->checkForUpdates();
             if (dismiss) dismiss();
         },
         .iconSize = 22,
         .panelTextStyle = DrawerActionRow::currentTextStyle(),
         .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
         .iconContent = IconContent::sfSymbol(QStringLiteral("arrow.down.circle.fill"))},
        std::make_unique<DrawerInstallBadge>(), parent);
    banner->setObjectName(QStringLiteral("updateBanner"));
    return banner;
}

}  // namespace varomint
