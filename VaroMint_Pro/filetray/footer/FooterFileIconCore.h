#pragma once

#include "Platform/input/DragStartGesture.h"
#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/dock/icons/DockIconEnvironment.h"
#include "VaroMint_Pro/dock/icons/DockIconState.h"
#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"
#include "VaroMint_Pro/dock/interaction/RightClickPanelModifier.h"
#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/filetray/FileDragOutcome.h"
#include "VaroMint_Pro/filetray/FileItem.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QMimeData;

namespace varomint {

class DockExpansionController;
class DockFrameRegistry;
class DockHoverStatusState;
class DockIcon;
class FileThumbnailCache;
class FileThumbnailView;
class MagnificationCoordinator;
class PanelCoordinator;

// The tile of one file or link of the footer zone (the tray's and the pinned folders'): a dock
// tile of the item's icon or thumbnail and name, that reports its frame, updates the page's
// hover status, drags the item out and opens its actions panel on a right click. [main]
class FooterFileIconCore : public QWidget {
    Q_OBJECT

public:
    // Runs the platform drag of `data` from `source` and says how it ended.
    using RunDrag = std::function<FileDragOutcome(QWidget& source, std::unique_ptr<QMimeData> data)>;

    struct Fields {
        FileItem file;
        QString iconId;
        DockIconState state = DockIconState::running;
        // Drawn with a dot and without magnification whatever it says.
        DockTileAppearance appearance;
        QPointer<DockExpansionController> expansionController;
        bool keepMagnificationWithPanels = false;
        QPointer<MagnificationCoordinator> hoverIntentCoordinator;
        QPointer<DockHoverStatusState> hoverStatusState;
        bool showsThumbnail = false;
        std::function<void()> onTap;
        // What a drag that starts on the tile carries.
        std::function<std::unique_ptr<QMimeData>()> onDrag;
        // The drag is over; none: nobody listens.
        std::function<void(const FileDragOutcome&)> onDragEnded;
        RightClickPanelModifier::Content panelContent;
    };
    struct Services {
        DockIconEnvironment environment;
        PanelCoordinator* panels = nullptr;
        DockFrameRegistry* frameRegistry = nullptr;
        std::optional<platform::Screen> panelScreen;
        RunDrag runDrag;  // none: a copy drag through Qt
        // The thumbnails the tile shows over its icon; none shows the icon only.
        FileThumbnailCache* thumbnails = nullptr;
    };

    // The name shown: a file's name, a link's host without "www.", else the whole URL.
    static QString displayName(const QUrl& url);
    // The dock tile's value.
    static UtilityDockIcon::Fields iconFields(const Fields& fields);
    // A copy drag through Qt; `landedOnTray` when a file tray of this program took it.
    static FileDragOutcome runQtDrag(QWidget& source, std::unique_ptr<QMimeData> data);

    FooterFileIconCore(Fields fields, Services services, QWidget* parent = nullptr);
    ~FooterFileIconCore() override;

    const Fields& fields() const { return fields_; }
    void setFields(Fields fields);
    DockIcon& icon() const { return *icon_; }
    // The file's icon or thumbnail, laid over the tile's face.
    FileThumbnailView& thumbnail() const { return *thumbnail_; }

    // What a press, a right click and a drag do; the tile's own events call them.
    void showActions();
    void startDrag();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    DockIconInputs inputs() const;
    void rebuildThumbnail();
    void placeThumbnail();

    Fields fields_;
    Services services_;
    DockIcon* icon_ = nullptr;
    FileThumbnailView* thumbnail_ = nullptr;  // child of the tile
    std::shared_ptr<bool> hovered_ = std::make_shared<bool>(false);
    platform::DragStartGesture dragStart_;
};

}  // namespace varomint
