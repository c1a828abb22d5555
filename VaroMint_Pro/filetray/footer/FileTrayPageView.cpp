#include "VaroMint_Pro/filetray/footer/FileTrayPageView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/footer/AirDropDropTarget.h"
#include "VaroMint_Pro/filetray/footer/AirDropZone.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderFooterSection.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSection.h"
#include "VaroMint_Pro/filetray/footer/SectionContentCrossExtent.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QResizeEvent>

#include <cmath>

namespace varomint {

namespace {

// The system blue of the current appearance.
QColor systemBlue() { return systemColorScheme() == ColorScheme::dark ? QColor(10, 132, 255) : QColor(0, 122, 255); }

const SettingsKeyList& pageKeys() {
    static const SettingsKeyList keys{SettingsKeys::fileTrayPinnedFolders(), SettingsKeys::showAirDropZone(),
                                      SettingsKeys::fileTrayShowThumbnails()};
    return keys;
}

}  // namespace

bool FileTrayPageInputs::operator==(const FileTrayPageInputs& other) const {
    return fileTrayState == other.fileTrayState && expansionController == other.expansionController &&
           hoverIntentCoordinator == other.hoverIntentCoordinator && spacing == other.spacing &&
           cardRadius == other.cardRadius && iconSize == other.iconSize && referenceLength == other.referenceLength &&
           adornmentTextSize == other.adornmentTextSize && dockPosition == other.dockPosition &&
           showBackgrounds == other.showBackgrounds && keepMagnificationWithPanels == other.keepMagnificationWithPanels;
}

class FileTrayPageView::Sections {
public:
    // Lives as long as the page, so the tray's hover status survives rebuilds.
    DockHoverStatusState* trayHover = nullptr;
    FooterZoneSection* tray = nullptr;
    FileTrayView* trayView = nullptr;
    FooterZoneSection* airDrop = nullptr;
    AirDropDropTarget* airDropTarget = nullptr;
    QList<FileTrayPinnedFolderFooterSection*> folders;
    FileTrayPagePlan plan;
    platform::TaskHandle<void> settingsTask;
};

FileTrayPageView::FileTrayPageView(FileTrayPageInputs inputs, QWidget* parent, platform::Platform* platform)
    : FileTrayPageView(std::move(inputs),
                       FileTrayView::Services{.platform = platform ? platform : &platform::Platform::current()},
                       parent) {}

FileTrayPageView::FileTrayPageView(FileTrayPageInputs inputs, FileTrayView::Services services, QWidget* parent)
    : QWidget(parent),
      platform_(services.platform ? *services.platform : platform::Platform::current()),
      inputs_(std::move(inputs)),
      services_(std::move(services)),
      sections_(std::make_unique<Sections>()) {
    services_.platform = &platform_;
    sections_->trayHover = new DockHoverStatusState(this);
    rebuild();
    followSettings();
}

FileTrayPageView::~FileTrayPageView() { sections_->settingsTask.cancel(); }

void FileTrayPageView::setInputs(FileTrayPageInputs inputs) {
    if (inputs == inputs_) return;
    inputs_ = std::move(inputs);
    rebuild();
}

FileTrayPageLayout FileTrayPageView::layout() const {
    const Defaults& defaults = Defaults::standard();
    return {.iconSize = inputs_.iconSize,
            .spacing = inputs_.spacing,
            .referenceLength = inputs_.referenceLength,
            .dockPosition = inputs_.dockPosition,
            .showAirDropZone = defaults.get(SettingsKeys::showAirDropZone()),
            .pinnedFolders = defaults.get(SettingsKeys::fileTrayPinnedFolders())};
}

void FileTrayPageView::followSettings() {
    auto follow = [](QPointer<FileTrayPageView> page,
                     platform::AsyncStream<Defaults::Changed> changes) -> platform::Task<void> {
        while (true) {
            const std::optional<Defaults::Changed> change = co_await changes.next();
            if (!change || !page) break;
            page->rebuild();
        }
    };
    sections_->settingsTask = platform::spawn(platform_.executor().main(),
                                              follow(QPointer(this), Defaults::standard().changes(pageKeys(), {})));
}

void FileTrayPageView::externalTargetingChanged(bool before) {
    const bool now = isExternalZoneTargeted();
    if (now == before) return;
    if (sections_->trayView) sections_->trayView->setExternalZoneTargeted(now);
    emit externalZoneTargetedChanged(now);
}

Binding<bool> FileTrayPageView::folderTargeting(const QString& folderId) {
    QPointer<FileTrayPageView> self(this);
    return {.get = [self, folderId] { return self && self->targetedFolderIds_.contains(folderId); },
            .set =
                [self, folderId](bool on) {
                    if (!self) return;
                    const bool before = self->isExternalZoneTargeted();
                    if (on)
                        self->targetedFolderIds_.insert(folderId);
                    else
                        self->targetedFolderIds_.remove(folderId);
                    self->externalTargetingChanged(before);
                }};
}

AirDropZone* FileTrayPageView::airDropZone() const {
    return sections_->airDropTarget ? sections_->airDropTarget->zone() : nullptr;
}

FileTrayView* FileTrayPageView::fileTrayView() const { return sections_->trayView; }

QList<FileTrayPinnedFolderFooterSection*> FileTrayPageView::folderSections() const { return sections_->folders; }

QList<QWidget*> FileTrayPageView::sections() const {
    QList<QWidget*> all{sections_->tray};
    if (sections_->airDrop) all.append(sections_->airDrop);
    for (FileTrayPinnedFolderFooterSection* folder : sections_->folders) all.append(folder);
    return all;
}

void FileTrayPageView::setAirDropTargeted(bool targeted) {
    if (isAirDropTargeted_ == targeted) return;
    const bool before = isExternalZoneTargeted();
    isAirDropTargeted_ = targeted;
    externalTargetingChanged(before);
}

void FileTrayPageView::rebuild() {
    Sections& s = *sections_;
    delete s.tray;
    delete s.airDrop;
    qDeleteAll(s.folders);
    s.tray = nullptr;
    s.trayView = nullptr;
    s.airDrop = nullptr;
    s.airDropTarget = nullptr;
    s.folders.clear();

    const FileTrayPageLayout pageLayout = layout();
    s.plan = pageLayout.plan();
    const bool thumbnails = Defaults::standard().get(SettingsKeys::fileTrayShowThumbnails());
    const double contentCross = inputs_.iconSize + FileTrayPageLayout::sectionInnerPadding;
    const DockPosition position = inputs_.dockPosition;
    platform::Localizer& localizer = platform_.localizer();
    const QString sectionComment = QStringLiteral("Footer zone section label");

    s.trayView = new FileTrayView(
        FileTrayView::Fields{.fileTrayState = inputs_.fileTrayState,
                             .expansionController = inputs_.expansionController,
                             .cardRadius = inputs_.cardRadius,
                             .iconSize = inputs_.iconSize,
                             .adornmentTextSize = inputs_.adornmentTextSize,
                             .dockPosition = position,
                             .visibleSlotCount = s.plan.traySlots.count,
                             .slotExtent = s.plan.traySlots.extent,
                             .setAnyZoneTargeted = inputs_.isAnyZoneTargeted.set,
                             .keepMagnificationWithPanels = inputs_.keepMagnificationWithPanels,
                             .hoverStatusState = s.trayHover,
                             .hoverIntentCoordinator = inputs_.hoverIntentCoordinator,
                             .externalZoneTargeted = isExternalZoneTargeted(),
                             .showsThumbnails = thumbnails,
                             .showsBackground = inputs_.showBackgrounds},
        services_);
    s.tray = new FooterZoneSection(localizer.localized(QStringLiteral("File Tray"), sectionComment), position,
                                   inputs_.iconSize, s.trayHover,
                                   new SectionContentCrossExtent(contentCross, position, s.trayView), this);

    if (s.plan.airDropExtent) {
        QPointer<FileTrayPageView> self(this);
        s.airDropTarget = new AirDropDropTarget(
            {.get = [self] { return self && self->isAirDropTargeted_; },
             .set = [self](bool on) {
                 if (self) self->setAirDropTargeted(on);
             }},
            nullptr, &platform_);
        AirDropZone* zone = s.airDropTarget->zone();
        zone->setDockPosition(position);
        zone->setShowBackground(inputs_.showBackgrounds);
        zone->setAccentBlue(systemBlue());
        zone->setTargeted(isAirDropTargeted_);
        s.airDrop = new FooterZoneSection(localizer.localized(QStringLiteral("AirDrop"), sectionComment), position,
                                          inputs_.iconSize, nullptr,
                                          new SectionContentCrossExtent(contentCross, position, s.airDropTarget), this);
    }

    for (const FileTrayPageFolderSection& folder : s.plan.folders) {
        FileTrayPinnedFolderSectionInputs inputs{.folder = folder.folder,
                                                 .fileTrayState = inputs_.fileTrayState,
                                                 .iconSize = inputs_.iconSize,
                                                 .adornmentTextSize = inputs_.adornmentTextSize,
                                                 .dockPosition = position,
                                                 .visibleSlotCount = folder.sectionSlots.count,
                                                 .slotExtent = folder.sectionSlots.extent,
                                                 .expansionController = inputs_.expansionController,
                                                 .keepMagnificationWithPanels = inputs_.keepMagnificationWithPanels,
                                                 .hoverStatusState = nullptr,
                                                 .hoverIntentCoordinator = inputs_.hoverIntentCoordinator,
                                                 .showsThumbnails = thumbnails,
                                                 .showsBackground = inputs_.showBackgrounds,
                                                 .isTargeted = folderTargeting(folder.folder.id),
                                                 .tileServices = services_.tile};
        s.folders.append(new FileTrayPinnedFolderFooterSection(std::move(inputs), contentCross, this, &platform_));
    }
    // Folders no longer shown cannot stay targeted.
    const bool before = isExternalZoneTargeted();
    QSet<QString> shownIds;
    for (const FileTrayPageFolderSection& folder : s.plan.folders) shownIds.insert(folder.folder.id);
    targetedFolderIds_.intersect(shownIds);
    if (!s.plan.airDropExtent) isAirDropTargeted_ = false;
    externalTargetingChanged(before);

    for (QWidget* section : sections()) section->show();
    relayout();
    updateGeometry();
}

void FileTrayPageView::relayout() {
    const Sections& s = *sections_;
    const bool vertical = isVertical(inputs_.dockPosition);
    QList<double> extents{s.plan.trayExtent};
    if (s.plan.airDropExtent) extents.append(*s.plan.airDropExtent);
    for (const FileTrayPageFolderSection& folder : s.plan.folders) extents.append(folder.extent);
    const QList<QWidget*> all = sections();

    double total = 0;
    for (const double extent : extents) total += extent;
    total += std::max<qsizetype>(0, extents.size() - 1) * inputs_.spacing;
    const double mainLength = vertical ? height() : width();
    // Centred along the dock when there is room; sections that do not fit overflow the end.
    double offset = std::max(0.0, (mainLength - total) / 2);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QRectF frame = vertical ? QRectF(0, offset, width(), extents[i]) : QRectF(offset, 0, extents[i], height());
        all[i]->setGeometry(frame.toAlignedRect());
        offset += extents[i] + inputs_.spacing;
    }
}

QSize FileTrayPageView::sizeHint() const {
    const FileTrayPagePlan& plan = sections_->plan;
    double total = plan.trayExtent + plan.airDropExtent.value_or(0);
    qsizetype count = 1 + (plan.airDropExtent ? 1 : 0) + plan.folders.size();
    for (const FileTrayPageFolderSection& folder : plan.folders) total += folder.extent;
    total += (count - 1) * inputs_.spacing;
    // Across the dock: the content and, on bottom and top docks, the title band below or above it.
    const double content = inputs_.iconSize + FileTrayPageLayout::sectionInnerPadding;
    const bool vertical = isVertical(inputs_.dockPosition);
    const double cross = vertical ? content : content + FooterZoneSection::kLabelHeight + FooterZoneSection::kSpacing;
    const int along = int(std::ceil(total));
    return vertical ? QSize(int(std::ceil(cross)), along) : QSize(along, int(std::ceil(cross)));
}

void FileTrayPageView::resizeEvent(QResizeEvent*) { relayout(); }

}  // namespace varomint
