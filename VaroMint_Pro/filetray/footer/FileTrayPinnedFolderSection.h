#pragma once

#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSectionInputs.h"

#include <QWidget>

namespace platform {
class Platform;
}

namespace varomint {

class FileTrayPinnedFolderContentsSection;

// A pinned folder's section body: the folder's files while it is an existing directory, else
// the "Folder not found" hint (no drop target then). The test runs at each update. [main]
class FileTrayPinnedFolderSection : public QWidget {
    Q_OBJECT

public:
    explicit FileTrayPinnedFolderSection(FileTrayPinnedFolderSectionInputs inputs, QWidget* parent = nullptr,
                                         platform::Platform* platform = nullptr);

    void setInputs(FileTrayPinnedFolderSectionInputs inputs);
    // Tests the folder again and shows the matching body.
    void update();

    // The contents while the folder is available; none in the unavailable state.
    FileTrayPinnedFolderContentsSection* contents() const { return contents_; }
    bool isShowingUnavailable() const { return contents_ == nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::Platform& platform_;
    FileTrayPinnedFolderSectionInputs inputs_;
    FileTrayPinnedFolderContentsSection* contents_ = nullptr;
};

}  // namespace varomint
