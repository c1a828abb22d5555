#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderFooterSection.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSection.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSection.h"
#include "VaroMint_Pro/filetray/footer/SectionContentCrossExtent.h"

namespace varomint {

FileTrayPinnedFolderFooterSection::FileTrayPinnedFolderFooterSection(FileTrayPinnedFolderSectionInputs inputs,
                                                                     double contentCrossExtent, QWidget* parent,
                                                                     platform::Platform* platform)
    : QWidget(parent), folderId_(inputs.folder.id), hoverState_(new DockHoverStatusState(this)) {
    inputs.hoverStatusState = hoverState_;
    const QString title = inputs.folder.displayName;
    const DockPosition position = inputs.appearance.dockPosition;
    const double iconSize = inputs.appearance.iconSize;
    body_ = new FileTrayPinnedFolderSection(std::move(inputs), nullptr, platform);
    section_ = new FooterZoneSection(title, position, iconSize, hoverState_,
                                     new SectionContentCrossExtent(contentCrossExtent, position, body_), this);
}

void FileTrayPinnedFolderFooterSection::setInputs(FileTrayPinnedFolderSectionInputs inputs) {
    inputs.hoverStatusState = hoverState_;
    body_->setInputs(std::move(inputs));
}

void FileTrayPinnedFolderFooterSection::resizeEvent(QResizeEvent*) { section_->setGeometry(rect()); }

}  // namespace varomint
