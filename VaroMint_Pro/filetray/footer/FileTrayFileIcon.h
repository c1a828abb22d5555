#pragma once

#include "VaroMint_Pro/filetray/footer/FooterFileIconCore.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace platform {
class Platform;
}

namespace varomint {

class FileTrayState;

// The file tray's tile: a footer file tile bound to the tray's selection, its click and its
// actions panels. [main]
struct FileTrayFileIcon {
    struct Fields {
        FileItem file;
        bool isSelected = false;
        QPointer<FileTrayState> fileTrayState;
        QPointer<DockExpansionController> expansionController;
        DockTileAppearance appearance;
        bool keepMagnificationWithPanels = false;
        QPointer<MagnificationCoordinator> hoverIntentCoordinator;
        QPointer<DockHoverStatusState> hoverStatusState;
        bool showsThumbnail = false;
        std::function<std::unique_ptr<QMimeData>()> onStartDrag;
        std::function<void(const FileDragOutcome&)> onDragEnded;
    };

    // "tray-" and the item's id in upper-case hyphenated form.
    static QString iconId(const QUuid& id);

    // A click: with Command held the item joins or leaves the selection; otherwise the
    // selection empties and the item opens (links always; files by "fileTrayTapAction").
    static void handleTap(const FileItem& file, FileTrayState* state, bool commandHeld, platform::Platform& platform);
    // The bulk panel when the item is one of several selected, else the item's own panel.
    static std::unique_ptr<QWidget> actionsPanel(const FileItem& file, FileTrayState* state,
                                                 std::function<void()> dismiss);
    // Whether a right click on the item shows the bulk panel.
    static bool showsBulkPanel(const FileItem& file, const FileTrayState& state);

    static FooterFileIconCore::Fields coreFields(const Fields& fields);
    static FooterFileIconCore* create(const Fields& fields, FooterFileIconCore::Services services,
                                      QWidget* parent = nullptr);
};

}  // namespace varomint
