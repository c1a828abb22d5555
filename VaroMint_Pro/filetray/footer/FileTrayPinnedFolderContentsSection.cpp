#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderContentsSection.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/dock/interaction/DockDropEvents.h"
#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"
#include "VaroMint_Pro/filetray/DroppedURLs.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayFolderScanner.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentKey.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FolderItemMove.h"
#include "VaroMint_Pro/filetray/footer/FileTrayTopFileIcon.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneClippedScrollableStrip.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneCubbySlot.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneFileSlot.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSectionShell.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSlotEntrance.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/HapticFeedback.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

#include <chrono>

namespace varomint {

namespace {

// The card follows a hovering drag and a finished move on this spring.
constexpr SpringCurve kCardSpring(0.15, 1);
// Files and empty slots new to the strip come in on this spring.
constexpr SpringCurve kFilesSpring(0.2, 1);

const SettingsKeyList& sortKeys() {
    static const SettingsKeyList keys{SettingsKeys::folderSortOrders(), SettingsKeys::folderSortReversed(),
                                      SettingsKeys::folderSortDisabled()};
    return keys;
}

FooterZoneScrollConfiguration stripConfiguration(const FileTrayPinnedFolderSectionInputs& inputs) {
    return {.dockPosition = inputs.appearance.dockPosition,
            .iconSize = inputs.appearance.iconSize,
            .itemSpacing = FileTrayPinnedFolderContentsSection::slotSpacing,
            .contentPadding = 4,
            .featherScale = 1.2,
            .showsBackground = false,
            .fixesCrossAxis = true,
            .leadingSlackFraction = 0,
            .visibleSlotCount = inputs.visibleSlotCount,
            .slotExtentOverride = inputs.slotExtent};
}

}  // namespace

class FileTrayPinnedFolderContentsSection::Parts {
public:
    std::shared_ptr<FileTrayFolderScanner> scanner;
    std::optional<FileTrayPinnedFolderContentKey> scannerKeyInUse;
    QMetaObject::Connection scannerFiles;
    // The files the strip was last built from, so a rescan that lists the same files keeps it.
    QList<QUrl> builtFiles;
    // The tile metrics the strip was built with.
    struct Metrics {
        int visibleSlotCount = 0;
        double slotExtent = 0;
        double iconSize = 0;
        DockPosition dockPosition = DockPosition::bottom;
        bool showsThumbnails = false;
        bool operator==(const Metrics&) const = default;
    };
    std::optional<Metrics> builtMetrics;
    Animation enter;
    QList<QPointer<FooterZoneSlotEntrance>> entering;
    Animation leave;
    QList<QPointer<QWidget>> leaving;  // slots fading out where they stood
    std::optional<platform::WorkItem> confirmationReset;
    platform::TaskHandle<void> settingsTask;
    FooterZoneSectionShell* shell = nullptr;
    FooterZoneClippedScrollableStrip* strip = nullptr;
    // The inputs a rebind follows: the folder's resolved URL and its sort settings.
    std::optional<FileTrayPinnedFolderContentKey> lastKey;
    QUrl lastResolvedURL;
};

FileTrayPinnedFolderContentsSection::FileTrayPinnedFolderContentsSection(FileTrayPinnedFolderSectionInputs inputs,
                                                                         QWidget* parent, platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      inputs_(std::move(inputs)),
      parts_(std::make_unique<Parts>()) {
    DockDropEvents::install(this, {.delegate =
                                       [this](const QMimeData*) {
                                           return DockDropDelegate{
                                               .isDropTargeted = [this] { return isTargeted(); },
                                               .setDropTargeted = [this](bool on) { setTargeted(on); },
                                               .acceptedTypes = {DockDropType::fileUrl}};
                                       },
                                   .performDrop = [this](const QMimeData* mime) {
                                       setTargeted(false);
                                       return handleDrop(mime);
                                   }});
    parts_->strip = new FooterZoneClippedScrollableStrip(stripConfiguration(inputs_));
    parts_->shell = new FooterZoneSectionShell(isTargeted(), inputs_.appearance.dockPosition, false,
                                               inputs_.showsBackground, parts_->strip, this);
    parts_->lastKey = contentKey();
    parts_->lastResolvedURL = inputs_.folder.resolvedURL(inputs_.bookmarks());
    rebuildStrip();
    followSettings();
}

FileTrayPinnedFolderContentsSection::~FileTrayPinnedFolderContentsSection() {
    parts_->settingsTask.cancel();
    if (parts_->confirmationReset) parts_->confirmationReset->cancel();
}

void FileTrayPinnedFolderContentsSection::setInputs(FileTrayPinnedFolderSectionInputs inputs) {
    inputs_ = std::move(inputs);
    parts_->strip->setConfiguration(stripConfiguration(inputs_));
    const QUrl resolved = inputs_.folder.resolvedURL(inputs_.bookmarks());
    const FileTrayPinnedFolderContentKey key = contentKey();
    if (resolved != parts_->lastResolvedURL || key != parts_->lastKey) {
        parts_->lastResolvedURL = resolved;
        parts_->lastKey = key;
        bindScanner();
    }
    rebuildStrip();
    updateShell();
}

FileTrayPinnedFolderContentKey FileTrayPinnedFolderContentsSection::contentKey() const {
    const Defaults& defaults = Defaults::standard();
    return FileTrayPinnedFolderContentKey::make(inputs_.folder, inputs_.bookmarks(),
                                                defaults.get(SettingsKeys::folderSortOrders()),
                                                defaults.get(SettingsKeys::folderSortReversed()),
                                                defaults.get(SettingsKeys::folderSortDisabled()), displayLimit);
}

std::shared_ptr<FileTrayFolderScanner> FileTrayPinnedFolderContentsSection::activeScanner() const {
    const FileTrayPinnedFolderContentKey key = contentKey();
    if (parts_->scanner && parts_->scannerKeyInUse == key) return parts_->scanner;
    return inputs_.folderContents ? inputs_.folderContents->existingScanner(key) : nullptr;
}

void FileTrayPinnedFolderContentsSection::bindScanner() {
    if (!inputs_.folder.isAccessibleDirectory(inputs_.bookmarks()) || !inputs_.folderContents) return;
    const FileTrayPinnedFolderContentKey key = contentKey();
    parts_->scanner = inputs_.folderContents->scanner(key, inputs_.folder.resolvedURL(inputs_.bookmarks()));
    parts_->scannerKeyInUse = key;
    disconnect(parts_->scannerFiles);
    parts_->scannerFiles =
        connect(parts_->scanner.get(), &FileTrayFolderScanner::filesChanged, this, [this] { rebuildStrip(); });
    rebuildStrip();
}

void FileTrayPinnedFolderContentsSection::followSettings() {
    auto follow = [](QPointer<FileTrayPinnedFolderContentsSection> section,
                     platform::AsyncStream<Defaults::Changed> changes) -> platform::Task<void> {
        while (true) {
            const std::optional<Defaults::Changed> change = co_await changes.next();
            if (!change || !section) break;
            const FileTrayPinnedFolderContentKey key = section->contentKey();
            if (key == section->parts_->lastKey) continue;
            section->parts_->lastKey = key;
            section->bindScanner();
            section->rebuildStrip();
        }
    };
    parts_->settingsTask = platform::spawn(platform_.executor().main(),
                                           follow(QPointer(this), Defaults::standard().changes(sortKeys(), {})));
}

QList<QUrl> FileTrayPinnedFolderContentsSection::shownFiles() const {
    QList<QUrl> urls;
    if (const std::shared_ptr<FileTrayFolderScanner> scanner = activeScanner())
        for (const FileItem& file : scanner->files()) urls.append(file.originalURL());
    return urls;
}

int FileTrayPinnedFolderContentsSection::itemCount() const {
    const int files = int(shownFiles().size());
    return files + std::max(0, inputs_.visibleSlotCount - files);
}

void FileTrayPinnedFolderContentsSection::rebuildStrip() {
    const std::shared_ptr<FileTrayFolderScanner> scanner = activeScanner();
    const QList<FileItem> files = scanner ? scanner->files() : QList<FileItem>{};
    QList<QUrl> urls;
    for (const FileItem& file : files) urls.append(file.originalURL());
    const Parts::Metrics metrics{inputs_.visibleSlotCount, inputs_.slotExtent, inputs_.appearance.iconSize,
                                 inputs_.appearance.dockPosition, inputs_.showsThumbnails};
    if (urls == parts_->builtFiles && parts_->builtMetrics == metrics) return;
    // Only a change of the files animates: a first strip and new metrics stand at once.
    const bool filesChanged = parts_->builtMetrics && urls != parts_->builtFiles;
    const QList<QUrl> previousFiles = parts_->builtFiles;
    const qsizetype previousCubbies =
        parts_->builtMetrics ? std::max<qsizetype>(0, parts_->builtMetrics->visibleSlotCount - previousFiles.size()) : 0;
    parts_->builtFiles = urls;
    parts_->builtMetrics = metrics;

    // The old strip holds the previous files' slots in order, then its empty slots.
    QList<QWidget*> leavingFiles, leavingCubbies;
    if (filesChanged) {
        const QList<QPointer<QWidget>> old = parts_->strip->tiles();
        const qsizetype cubbies = std::max<qsizetype>(0, inputs_.visibleSlotCount - urls.size());
        for (qsizetype i = 0; i < old.size(); ++i) {
            if (!old[i]) continue;
            if (i < previousFiles.size()) {
                if (!urls.contains(previousFiles[i])) leavingFiles.append(old[i]);
            } else if (i - previousFiles.size() >= cubbies) {
                leavingCubbies.append(old[i]);
            }
        }
    }

    QList<QWidget*> tiles;
    QList<QWidget*> enteringFiles, enteringCubbies;
    for (const FileItem& file : files) {
        FooterFileIconCore* icon = FileTrayTopFileIcon::make(file, inputs_, platform_);
        auto* slot = new FooterZoneFileSlot(inputs_.slotExtent, inputs_.appearance.iconSize,
                                            inputs_.appearance.dockPosition, icon);
        if (filesChanged && !previousFiles.contains(file.originalURL())) enteringFiles.append(slot);
        tiles.append(slot);
    }
    // Empty slots are known by their index among the empty slots.
    for (qsizetype i = files.size(); i < inputs_.visibleSlotCount; ++i) {
        auto* cubby =
            new FooterZoneCubbySlot(inputs_.slotExtent, inputs_.appearance.iconSize, inputs_.appearance.dockPosition);
        if (filesChanged && i - files.size() >= previousCubbies) enteringCubbies.append(cubby);
        tiles.append(cubby);
    }
    const bool animates = scaledSpring(kFilesSpring, currentAnimationSpeed()).has_value();
    finishLeaving();
    parts_->strip->setTiles(tiles, animates ? leavingFiles + leavingCubbies : QList<QWidget*>{});
    if (animates) leaveSlots(leavingFiles, leavingCubbies);
    enterSlots(enteringFiles, enteringCubbies);
    emit filesShown();
}

void FileTrayPinnedFolderContentsSection::finishLeaving() {
    parts_->leave.stop();
    for (const QPointer<QWidget>& slot : parts_->leaving) parts_->strip->removeLeavingTile(slot);
    parts_->leaving.clear();
}

void FileTrayPinnedFolderContentsSection::leaveSlots(const QList<QWidget*>& files, const QList<QWidget*>& cubbies) {
    const std::optional<SpringCurve> spring = scaledSpring(kFilesSpring, currentAnimationSpeed());
    if (!spring || (files.isEmpty() && cubbies.isEmpty())) return;
    // The way they came in, backwards.
    QList<QPointer<FooterZoneSlotEntrance>> effects;
    for (QWidget* slot : files + cubbies) {
        auto* exit = new FooterZoneSlotEntrance(files.contains(slot), slot);
        exit->setAppearance(1);
        slot->setGraphicsEffect(exit);
        effects.append(exit);
        parts_->leaving.append(slot);
    }
    parts_->leave.start(*spring, [effects](double progress) {
        for (const QPointer<FooterZoneSlotEntrance>& exit : effects)
            if (exit) exit->setAppearance(1 - progress);
    }, [this] { finishLeaving(); });
}

void FileTrayPinnedFolderContentsSection::enterSlots(const QList<QWidget*>& files, const QList<QWidget*>& cubbies) {
    parts_->enter.stop();
    parts_->entering.clear();
    const std::optional<SpringCurve> spring = scaledSpring(kFilesSpring, currentAnimationSpeed());
    if (!spring || (files.isEmpty() && cubbies.isEmpty())) return;
    // A file grows in as it fades in; an empty slot only fades in.
    for (QWidget* slot : files) {
        auto* entrance = new FooterZoneSlotEntrance(true, slot);
        slot->setGraphicsEffect(entrance);
        parts_->entering.append(entrance);
    }
    for (QWidget* slot : cubbies) {
        auto* entrance = new FooterZoneSlotEntrance(false, slot);
        slot->setGraphicsEffect(entrance);
        parts_->entering.append(entrance);
    }
    parts_->enter.start(*spring, [this](double progress) {
        for (const QPointer<FooterZoneSlotEntrance>& entrance : parts_->entering)
            if (entrance) entrance->setAppearance(progress);
    }, [this] {
        // Standing slots draw without an effect.
        for (const QPointer<FooterZoneSlotEntrance>& entrance : parts_->entering)
            if (entrance)
                if (auto* slot = qobject_cast<QWidget*>(entrance->parent())) slot->setGraphicsEffect(nullptr);
        parts_->entering.clear();
    });
}

bool FileTrayPinnedFolderContentsSection::isTargeted() const { return inputs_.isTargeted.get && inputs_.isTargeted.get(); }

void FileTrayPinnedFolderContentsSection::setTargeted(bool targeted) {
    if (inputs_.isTargeted.set) inputs_.isTargeted.set(targeted);
    updateShell();
}

void FileTrayPinnedFolderContentsSection::updateShell() {
    const FooterZoneSectionShell::Flags now = parts_->shell->flags();
    const FooterZoneSectionShell::Flags next{.isTargeted = isTargeted(),
                                             .confirmationActive = showConfirmation_,
                                             .showsBackground = inputs_.showsBackground};
    // Only the drag and the confirmation animate; the background switch applies at once.
    const bool animates = next.isTargeted != now.isTargeted || next.confirmationActive != now.confirmationActive;
    parts_->shell->setFlags(next, animates ? scaledSpring(kCardSpring, currentAnimationSpeed()) : std::nullopt);
}

bool FileTrayPinnedFolderContentsSection::handleDrop(const QMimeData* drop) {
    QList<FileItem> trayItems;
    if (inputs_.fileTrayState) {
        trayItems = draggedTrayItems(*inputs_.fileTrayState);
        inputs_.fileTrayState->endDrag();
    }
    if (!trayItems.isEmpty()) {
        moveTrayItems(trayItems);
        return true;
    }
    const QList<DockDropPayload> payloads = DockDropPayload::fromMimeData(drop, {DockDropType::fileUrl});
    QPointer<FileTrayPinnedFolderContentsSection> self(this);
    loadDroppedURLs(
        payloads, false,
        [self](QList<QUrl> urls) {
            if (self) self->moveDroppedURLs(urls);
        },
        platform_);
    return true;
}

void FileTrayPinnedFolderContentsSection::moveTrayItems(const QList<FileItem>& items) {
    QList<QUrl> sources;
    for (const FileItem& item : items) sources.append(item.originalURL());
    QPointer<FileTrayPinnedFolderContentsSection> self(this);
    moveNext(sources, {}, [self, items](const QList<QUrl>& moved) {
        if (!self || moved.isEmpty()) return;
        if (FileTrayState* state = self->inputs_.fileTrayState)
            for (const FileItem& item : items)
                if (moved.contains(item.originalURL())) state->removeFile(item.id());
        self->closeSuccessfulMove();
    });
}

void FileTrayPinnedFolderContentsSection::moveDroppedURLs(const QList<QUrl>& urls, std::function<void(bool)> done) {
    QPointer<FileTrayPinnedFolderContentsSection> self(this);
    moveNext(urls, {}, [self, done = std::move(done)](const QList<QUrl>& moved) {
        if (self && !moved.isEmpty()) self->closeSuccessfulMove();
        if (done) done(!moved.isEmpty());
    });
}

// One move at a time, in order, each off the main thread; `done` gets the sources that moved.
void FileTrayPinnedFolderContentsSection::moveNext(QList<QUrl> remaining, QList<QUrl> moved,
                                                   std::function<void(QList<QUrl>)> done) {
    if (remaining.isEmpty()) return done(std::move(moved));
    const QUrl source = remaining.takeFirst();
    QPointer<FileTrayPinnedFolderContentsSection> self(this);
    moveItemIntoFolderAsync(source, inputs_.folder.resolvedURL(inputs_.bookmarks()), platform_,
                            [self, source, remaining = std::move(remaining), moved = std::move(moved),
                             done = std::move(done)](std::optional<QUrl> destination) mutable {
                                if (destination) moved.append(source);
                                if (self)
                                    self->moveNext(std::move(remaining), std::move(moved), std::move(done));
                                else
                                    done(std::move(moved));
                            });
}

void FileTrayPinnedFolderContentsSection::closeSuccessfulMove() {
    hapticIfLightOrAbove();
    flashConfirmation();
    bindScanner();
    if (const std::shared_ptr<FileTrayFolderScanner> scanner = activeScanner()) scanner->scan();
}

void FileTrayPinnedFolderContentsSection::flashConfirmation() {
    if (parts_->confirmationReset) parts_->confirmationReset->cancel();
    setShowConfirmation(true);
    QPointer<FileTrayPinnedFolderContentsSection> self(this);
    parts_->confirmationReset = platform_.executor().main().postAfter(
        std::chrono::milliseconds(int(confirmationSeconds * 1000)), [self] {
            if (self) self->setShowConfirmation(false);
        });
}

void FileTrayPinnedFolderContentsSection::setShowConfirmation(bool on) {
    if (showConfirmation_ == on) return;
    showConfirmation_ = on;
    updateShell();
    emit confirmationChanged(on);
}

void FileTrayPinnedFolderContentsSection::resizeEvent(QResizeEvent*) { parts_->shell->setGeometry(rect()); }

void FileTrayPinnedFolderContentsSection::showEvent(QShowEvent*) { bindScanner(); }

}  // namespace varomint
