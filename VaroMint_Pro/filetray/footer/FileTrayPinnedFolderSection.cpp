#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSection.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderContentsSection.h"

#include <QPainter>

namespace varomint {

FileTrayPinnedFolderSection::FileTrayPinnedFolderSection(FileTrayPinnedFolderSectionInputs inputs, QWidget* parent,
                                                         platform::Platform* platform)
    : QWidget(parent), platform_(platform ? *platform : platform::Platform::current()), inputs_(std::move(inputs)) {
    update();
}

void FileTrayPinnedFolderSection::setInputs(FileTrayPinnedFolderSectionInputs inputs) {
    inputs_ = std::move(inputs);
    update();
}

void FileTrayPinnedFolderSection::update() { QWidget::update(); }

void FileTrayPinnedFolderSection::paintEvent(QPaintEvent*) {}

void FileTrayPinnedFolderSection::resizeEvent(QResizeEvent*) {
    if (contents_) contents_->setGeometry(rect());
}

}  // namespace varomint
