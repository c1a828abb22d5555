#include "VaroMint_Pro/filetray/footer/FileTrayPageView.h"

#include "VaroMint_Pro/filetray/footer/FooterZoneSectionTitles.h"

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
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QResizeEvent>

#include <cmath>

namespace varomint {

namespace {

// The sections move to a new slot count of the tray on this spring.
constexpr SpringCurve kSlotCountSpring(0.2, 1);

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
           cardRadius == other.cardRadius && appearance == other.appearance &&
           referenceLength == other.referenceLength && showBackgrounds == other.showBackgrounds &&
           keepMagnificationWithPanels == other.keepMagnificationWithPanels;
}

// What the sections are made of; while it stays the same the sections are kept and given
// their new lengths and flags in place, so a tray being dragged from or a folder flashing
// keeps its state as the zone measures itself.
struct FileTrayPageView::Structure {
    bool airDrop = false;
    QList<FileTrayPinnedFolder> folders;
    DockPosition dockPosition = DockPosition::bottom;
    double iconSize = 0;
    FileTrayState* fileTrayState = nullptr;
    DockExpansionController* expansionController = nullptr;
    MagnificationCoordinator* hoverIntentCoordinator = nullptr;

    bool operator==(const Structure&) const = default;
};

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
    std::optional<Structure> built;
    platform::TaskHandle<void> settingsTask;
    // While the sections move to a new tray slot count: where they stood when it began.
    Animation move;
    QList<QRectF> movingFrom;
    double moveProgress = 1;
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
    return {.iconSize = inputs_.appearance.iconSize,
            .spacing = inputs_.spacing,
            .referenceLength = inputs_.referenceLength,
            .dockPosition = inputs_.appearance.dockPosition,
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

FileTrayPageView::Structure FileTrayPageView::structure(const FileTrayPagePlan& plan) const {
    Structure structure{.airDrop = plan.airDropExtent.has_value(),
                        .dockPosition = inputs_.appearance.dockPosition,
                        .iconSize = inputs_.appearance.iconSize,
                        .fileTrayState = inputs_.fileTrayState,
                        .expansionController = inputs_.expansionController,
                        .hoverIntentCoordinator = inputs_.hoverIntentCoordinator};
    for (const FileTrayPageFolderSection& folder : plan.folders) structure.folders.append(folder.folder);
    return structure;
}

FileTrayView::Fields FileTrayPageView::trayFields(bool thumbnails) const {
    const FileTrayPagePlan& plan = sections_->plan;
    return {.fileTrayState = inputs_.fileTrayState,
            .expansionController = inputs_.expansionController,
            .cardRadius = inputs_.cardRadius,
            .appearance = inputs_.appearance,
            .visibleSlotCount = plan.traySlots.count,
            .slotExtent = plan.traySlots.extent,
            .setAnyZoneTargeted = inputs_.isAnyZoneTargeted.set,
            .keepMagnificationWithPanels = inputs_.keepMagnificationWithPanels,
            .hoverStatusState = sections_->trayHover,
            .hoverIntentCoordinator = inputs_.hoverIntentCoordinator,
            .externalZoneTargeted = isExternalZoneTargeted(),
            .showsThumbnails = thumbnails,
            .showsBackground = inputs_.showBackgrounds};
}

FileTrayPinnedFolderSectionInputs FileTrayPageView::folderInputs(const FileTrayPageFolderSection& folder,
                                                                 bool thumbnails) {
    return {.folder = folder.folder,
            .fileTrayState = inputs_.fileTrayState,
            .folderContents = inputs_.fileTrayState ? &inputs_.fileTrayState->folderContents() : nullptr,
            .appearance = inputs_.appearance,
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
}

void FileTrayPageView::rebuild() {
    Sections& s = *sections_;
    const FileTrayPagePlan plan = layout().plan();
    const bool thumbnails = Defaults::standard().get(SettingsKeys::fileTrayShowThumbnails());
    const Structure next = structure(plan);
    const int slotsBefore = s.plan.traySlots.count;
    s.plan = plan;
    if (s.tray && s.built == next) {
        if (plan.traySlots.count != slotsBefore) moveSections();
        s.trayView->setFields(trayFields(thumbnails));
        if (s.airDropTarget) s.airDropTarget->zone()->setShowBackground(inputs_.showBackgrounds);
        for (qsizetype i = 0; i < s.folders.size(); ++i)
            s.folders[i]->setInputs(folderInputs(plan.folders[i], thumbnails));
        relayout();
        updateGeometry();
        return;
    }

    s.move.stop();
    s.movingFrom.clear();
    s.moveProgress = 1;

    delete s.tray;
    delete s.airDrop;
    qDeleteAll(s.folders);
    s.tray = nullptr;
    s.trayView = nullptr;
    s.airDrop = nullptr;
    s.airDropTarget = nullptr;
    s.folders.clear();
    s.built = next;

    const double contentCross = inputs_.appearance.iconSize + FileTrayPageLayout::sectionInnerPadding;
    const DockPosition position = inputs_.appearance.dockPosition;
    platform::Localizer& localizer = platform_.localizer();
    const QString sectionComment = QStringLiteral("Footer zone section label");

    // Folders no longer shown cannot stay targeted, nor an AirDrop zone that is gone.
    const bool before = isExternalZoneTargeted();
    QSet<QString> shownIds;
    for (const FileTrayPageFolderSection& folder : plan.folders) shownIds.insert(folder.folder.id);
    targetedFolderIds_.intersect(shownIds);
    if (!plan.airDropExtent) isAirDropTargeted_ = false;

    s.trayView = new FileTrayView(trayFields(thumbnails), services_);
    s.tray = new FooterZoneSection(localizer.localized(QStringLiteral("File Tray"), sectionComment), position,
                                   inputs_.appearance.iconSize, s.trayHover,
                                   new SectionContentCrossExtent(contentCross, position, s.trayView), this);

    if (plan.airDropExtent) {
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
        s.airDrop = new FooterZoneSection(airDropSectionTitle(), position,
                                          inputs_.appearance.iconSize, nullptr,
                                          new SectionContentCrossExtent(contentCross, position, s.airDropTarget), this);
    }

    for (const FileTrayPageFolderSection& folder : plan.folders)
        s.folders.append(
            new FileTrayPinnedFolderFooterSection(folderInputs(folder, thumbnails), contentCross, this, &platform_));
    externalTargetingChanged(before);

    for (QWidget* section : sections()) section->show();
    relayout();
    updateGeometry();
}

void FileTrayPageView::moveSections() {
    Sections& s = *sections_;
    const std::optional<SpringCurve> spring = scaledSpring(kSlotCountSpring, currentAnimationSpeed());
    if (!spring) return;
    // From where each section is drawn now, mid-move included.
    s.movingFrom.clear();
    for (const QWidget* section : sections()) s.movingFrom.append(QRectF(section->geometry()));
    s.moveProgress = 0;
    s.move.start(*spring, [this](double progress) {
        sections_->moveProgress = progress;
        relayout();
    }, [this] {
        sections_->movingFrom.clear();
        sections_->moveProgress = 1;
        relayout();
    });
}

void FileTrayPageView::relayout() {
    const Sections& s = *sections_;
    const bool vertical = isVertical(inputs_.appearance.dockPosition);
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
    const bool moving = s.moveProgress < 1 && s.movingFrom.size() == all.size();
    for (qsizetype i = 0; i < all.size(); ++i) {
        QRectF frame = vertical ? QRectF(0, offset, width(), extents[i]) : QRectF(offset, 0, extents[i], height());
        if (moving) {
            const QRectF& from = s.movingFrom[i];
            const double t = s.moveProgress;
            frame = QRectF(mix(from.x(), frame.x(), t), mix(from.y(), frame.y(), t),
                           mix(from.width(), frame.width(), t), mix(from.height(), frame.height(), t));
        }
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
    const double content = inputs_.appearance.iconSize + FileTrayPageLayout::sectionInnerPadding;
    const bool vertical = isVertical(inputs_.appearance.dockPosition);
    const double cross = vertical ? content : content + FooterZoneSection::kLabelHeight + FooterZoneSection::kSpacing;
    const int along = int(std::ceil(total));
    return vertical ? QSize(int(std::ceil(cross)), along) : QSize(along, int(std::ceil(cross)));
}

void FileTrayPageView::resizeEvent(QResizeEvent*) { relayout(); }

}  // namespace varomint
