#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderContentsSection.h"

#include "Platform/core/Platform.h"

#include <QDragEnterEvent>

namespace varomint {

class FileTrayPinnedFolderContentsSection::Binder {};

FileTrayPinnedFolderContentsSection::FileTrayPinnedFolderContentsSection(FileTrayPinnedFolderSectionInputs inputs,
                                                                         QWidget* parent, platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      inputs_(std::move(inputs)),
      binder_(std::make_unique<Binder>()) {
    setAcceptDrops(true);
}

FileTrayPinnedFolderContentsSection::~FileTrayPinnedFolderContentsSection() = default;

void FileTrayPinnedFolderContentsSection::setInputs(FileTrayPinnedFolderSectionInputs inputs) {
    inputs_ = std::move(inputs);
}

bool FileTrayPinnedFolderContentsSection::handleDrop(const QMimeData*) { return true; }
bool FileTrayPinnedFolderContentsSection::moveDroppedURLs(const QList<QUrl>&) { return false; }
void FileTrayPinnedFolderContentsSection::flashConfirmation() {}
QList<QUrl> FileTrayPinnedFolderContentsSection::shownFiles() const { return {}; }
int FileTrayPinnedFolderContentsSection::itemCount() const { return inputs_.visibleSlotCount; }
void FileTrayPinnedFolderContentsSection::dragEnterEvent(QDragEnterEvent*) {}
void FileTrayPinnedFolderContentsSection::dragLeaveEvent(QDragLeaveEvent*) {}
void FileTrayPinnedFolderContentsSection::dropEvent(QDropEvent*) {}
void FileTrayPinnedFolderContentsSection::paintEvent(QPaintEvent*) {}
void FileTrayPinnedFolderContentsSection::resizeEvent(QResizeEvent*) {}
void FileTrayPinnedFolderContentsSection::showEvent(QShowEvent*) { bindScanner(); }
void FileTrayPinnedFolderContentsSection::bindScanner() {}
void FileTrayPinnedFolderContentsSection::setShowConfirmation(bool on) { showConfirmation_ = on; }

}  // namespace varomint
