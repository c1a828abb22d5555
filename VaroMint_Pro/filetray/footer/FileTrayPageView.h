#pragma once

#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPageLayout.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSectionInputs.h"
#include "VaroMint_Pro/filetray/footer/FileTrayView.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>

namespace platform {
class Platform;
}

namespace varomint {

class AirDropZone;
class FileTrayPinnedFolderFooterSection;
class DockExpansionController;
class DockHoverStatusState;
class FileTrayState;
class MagnificationCoordinator;

// What the paged content hands the file tray page. Two inputs are equal when the shared
// objects are the same and the numbers and flags equal (NaN never equals); the binding takes
// no part, so a page is rebuilt only when these change.
struct FileTrayPageInputs {
    QPointer<FileTrayState> fileTrayState;
    QPointer<DockExpansionController> expansionController;
    double spacing = 8;
    double cardRadius = 14;
    DockTileAppearance appearance;
    double referenceLength = 0;
    bool showBackgrounds = true;
    Binding<bool> isAnyZoneTargeted;
    bool keepMagnificationWithPanels = false;
    QPointer<MagnificationCoordinator> hoverIntentCoordinator;

    bool operator==(const FileTrayPageInputs& other) const;
};

// The footer zone's file tray page: a row (bottom and top docks) or column (left and right) of
// the "File Tray" section, the "AirDrop" section while "showAirDropZone" is on and one section
// per shown pinned folder, sized by FileTrayPageLayout. Follows "fileTrayPinnedFolders",
// "showAirDropZone" and "fileTrayShowThumbnails" by itself; a new slot count of the tray moves
// the sections on a spring. [main]
class FileTrayPageView : public QWidget {
    Q_OBJECT

public:
    explicit FileTrayPageView(FileTrayPageInputs inputs, QWidget* parent = nullptr,
                              platform::Platform* platform = nullptr);
    // `services` reach the tray and every file tile of the page (platform, dock environment,
    // panels, frames, drop ingestion).
    FileTrayPageView(FileTrayPageInputs inputs, FileTrayView::Services services, QWidget* parent = nullptr);
    ~FileTrayPageView() override;

    const FileTrayPageInputs& inputs() const { return inputs_; }
    // Takes new inputs; nothing is rebuilt when they equal the current ones.
    void setInputs(FileTrayPageInputs inputs);

    // The layout over the current inputs and settings.
    FileTrayPageLayout layout() const;

    bool isAirDropTargeted() const { return isAirDropTargeted_; }
    const QSet<QString>& targetedFolderIds() const { return targetedFolderIds_; }
    // A drag over the AirDrop zone or a folder section: the tray sees a sibling targeted.
    bool isExternalZoneTargeted() const { return isAirDropTargeted_ || !targetedFolderIds_.isEmpty(); }
    // The targeting binding of one folder section: reads and edits `targetedFolderIds`.
    Binding<bool> folderTargeting(const QString& folderId);

    AirDropZone* airDropZone() const;
    FileTrayView* fileTrayView() const;
    QList<FileTrayPinnedFolderFooterSection*> folderSections() const;
    // The sections in page order: the tray's, the AirDrop one when shown, the folders'.
    QList<QWidget*> sections() const;

    // The sections' summed extent along the dock by the section height across it.
    QSize sizeHint() const override;

signals:
    void externalZoneTargetedChanged(bool targeted);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Sections;
    struct Structure;
    Structure structure(const FileTrayPagePlan& plan) const;
    FileTrayView::Fields trayFields(bool thumbnails) const;
    FileTrayPinnedFolderSectionInputs folderInputs(const FileTrayPageFolderSection& folder, bool thumbnails);
    void setAirDropTargeted(bool targeted);
    void externalTargetingChanged(bool before);
    void rebuild();
    // The sections glide to the layout of a new tray slot count, at the animation speed.
    void moveSections();
    void relayout();
    void followSettings();

    platform::Platform& platform_;
    FileTrayPageInputs inputs_;
    FileTrayView::Services services_;
    bool isAirDropTargeted_ = false;
    QSet<QString> targetedFolderIds_;
    std::unique_ptr<Sections> sections_;
};

}  // namespace varomint
