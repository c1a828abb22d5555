#pragma once

#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSectionInputs.h"

#include <QWidget>

namespace platform {
class Platform;
}

namespace varomint {

class FileTrayPinnedFolderSection;
class FooterZoneSection;

// A pinned folder's titled section on the file tray page: the folder's display name over its
// section body, held at `contentCrossExtent` across the dock, with a hover status of its own.
// [main]
class FileTrayPinnedFolderFooterSection : public QWidget {
    Q_OBJECT

public:
    FileTrayPinnedFolderFooterSection(FileTrayPinnedFolderSectionInputs inputs, double contentCrossExtent,
                                      QWidget* parent = nullptr, platform::Platform* platform = nullptr);

    const QString& folderId() const { return folderId_; }
    FileTrayPinnedFolderSection* body() const { return body_; }
    FooterZoneSection* section() const { return section_; }
    DockHoverStatusState* hoverState() const { return hoverState_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString folderId_;
    DockHoverStatusState* hoverState_;  // child
    FileTrayPinnedFolderSection* body_ = nullptr;
    FooterZoneSection* section_ = nullptr;
};

}  // namespace varomint
