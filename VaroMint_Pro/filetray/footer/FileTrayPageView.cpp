#include "VaroMint_Pro/filetray/footer/FileTrayPageView.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/footer/AirDropZone.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include <QResizeEvent>

namespace varomint {

bool FileTrayPageInputs::operator==(const FileTrayPageInputs& other) const {
    return fileTrayState == other.fileTrayState && expansionController == other.expansionController &&
           hoverIntentCoordinator == other.hoverIntentCoordinator && spacing == other.spacing &&
           cardRadius == other.cardRadius && iconSize == other.iconSize && referenceLength == other.referenceLength &&
           adornmentTextSize == other.adornmentTextSize && dockPosition == other.dockPosition &&
           showBackgrounds == other.showBackgrounds && keepMagnificationWithPanels == other.keepMagnificationWithPanels;
}

class FileTrayPageView::Sections {
public:
    AirDropZone* airDrop = nullptr;
};

FileTrayPageView::FileTrayPageView(FileTrayPageInputs inputs, QWidget* parent, platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      inputs_(std::move(inputs)),
      sections_(std::make_unique<Sections>()) {
    rebuild();
}

FileTrayPageView::~FileTrayPageView() = default;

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
                    if (self->isExternalZoneTargeted() != before)
                        emit self->externalZoneTargetedChanged(self->isExternalZoneTargeted());
                }};
}

AirDropZone* FileTrayPageView::airDropZone() const { return sections_->airDrop; }

void FileTrayPageView::setAirDropTargeted(bool targeted) {
    if (isAirDropTargeted_ == targeted) return;
    const bool before = isExternalZoneTargeted();
    isAirDropTargeted_ = targeted;
    if (sections_->airDrop) sections_->airDrop->setTargeted(targeted);
    if (isExternalZoneTargeted() != before) emit externalZoneTargetedChanged(isExternalZoneTargeted());
}

void FileTrayPageView::rebuild() { relayout(); }

void FileTrayPageView::relayout() {}

void FileTrayPageView::resizeEvent(QResizeEvent*) { relayout(); }

}  // namespace varomint
