#pragma once

#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSectionInputs.h"

#include <QWidget>

namespace platform {
class Platform;
}

namespace varomint {

class FileTrayPinnedFolderContentsSection;
class FooterZoneSectionShell;

// A pinned folder's section body: the folder's files while it is an existing directory, else
// the "Folder not found" hint, which takes no drops. The folder is tested again at each
// evaluate(); a folder that comes back gets a new contents section. [main]
class FileTrayPinnedFolderSection : public QWidget {
    Q_OBJECT

public:
    explicit FileTrayPinnedFolderSection(FileTrayPinnedFolderSectionInputs inputs, QWidget* parent = nullptr,
                                         platform::Platform* platform = nullptr);

    void setInputs(FileTrayPinnedFolderSectionInputs inputs);
    // Tests the folder and shows the matching body.
    void evaluate();

    // The contents while the folder is available; none in the unavailable state.
    FileTrayPinnedFolderContentsSection* contents() const { return contents_; }
    bool isShowingUnavailable() const { return unavailable_ != nullptr; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::Platform& platform_;
    FileTrayPinnedFolderSectionInputs inputs_;
    FileTrayPinnedFolderContentsSection* contents_ = nullptr;
    FooterZoneSectionShell* unavailable_ = nullptr;
};

}  // namespace varomint
