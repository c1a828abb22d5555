#include "VaroMint_Pro/filetray/footer/FooterFileIconCore.h"

#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/filetray/footer/FileThumbnailView.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "Platform/core/Platform.h"
#include "Platform/pasteboard/Pasteboard.h"

#include <QDrag>
#include <QEvent>
#include <QMimeData>

namespace varomint {

QString FooterFileIconCore::displayName(const QUrl& url) {
    if (url.isLocalFile()) return url.fileName();
    const QString host = url.host();
    if (!host.isEmpty()) return host.startsWith(QStringLiteral("www.")) ? host.mid(4) : host;
    return url.toString(QUrl::FullyEncoded);
}

UtilityDockIcon::Fields FooterFileIconCore::iconFields(const Fields& fields) {
    const QString name = displayName(fields.file.originalURL());
    const QString iconId = fields.iconId;
    UtilityDockIcon::Fields f;
    f.id = iconId;
    f.name = name;
    f.state = fields.state;
    f.insetIcon = true;
    f.clipIcon = false;
    f.indicatorLabel = name;
    f.isSubdued = false;
    f.isDraggable = true;
    f.hoverToActivate = false;
    f.mediaInfo = std::nullopt;
    f.showsTooltip = false;
    f.tooltipAnimationStyle = TooltipAnimationStyle::local;
    f.appearance = fields.appearance;
    f.appearance.indicatorStyle = RunningAppIndicatorStyle::dot;
    f.appearance.enableMagnification = false;
    f.appearance.magnificationScale = 1;
    f.magnificationCoordinator = nullptr;
    f.hoverIntentCoordinator = fields.hoverIntentCoordinator;
    f.iconInsetPadding = 0;
    f.iconScale = 1;
    f.hoverActivateDelay = 0.3;
    f.hoverCommitDelay = 0.16;
    f.instantHoverWhenPanelOpen = false;
    f.longPressDelay = 0.3;
    f.enhancedRunningIndicators = false;
    f.showSingleWindowDot = false;
    f.collapseLabelWhenMagnified = false;
    f.cardTintColors = {};
    f.onTap = fields.onTap;
    f.onLongPress = nullptr;
    // The hover handlers hold the status label weakly.
    const QPointer<DockHoverStatusState> status = fields.hoverStatusState;
    f.onHoverActivated = [status, iconId, name] {
        if (status) status->show(iconId, name);
    };
    f.onHoverDeactivated = [status, iconId] {
        if (status) status->clear(iconId, false);
    };
    return f;
}

FileDragOutcome FooterFileIconCore::runQtDrag(QWidget& source, std::unique_ptr<QMimeData> data) {
    // The drag belongs to the window, not the tile: the tile may go while the drag runs.
    QPointer<QDrag> drag = new QDrag(source.window());
    drag->setMimeData(data.release());
    const QPixmap face = source.grab();
    if (!face.isNull()) {
        drag->setPixmap(face);
        drag->setHotSpot(QPoint(face.width() / 2, face.height() / 2));
    }
    FileDragOutcome outcome;
    outcome.action = platform::Platform::current().pasteboard().runDrag(*drag, Qt::CopyAction);
    if (!drag) return outcome;
    for (const QObject* o = drag->target(); o; o = o->parent())
        if (o->inherits("varomint::FileTrayView")) {
            outcome.landedOnTray = true;
            break;
        }
    drag->deleteLater();
    return outcome;
}

FooterFileIconCore::FooterFileIconCore(Fields fields, Services services, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), services_(std::move(services)) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The face itself draws nothing: the thumbnail view over it shows the icon or thumbnail.
    icon_ = UtilityDockIcon::create(iconFields(fields_), {}, {}, services_.environment, this);
    icon_->setInputs(inputs());
    icon_->setFrameRegistry(services_.frameRegistry);
    icon_->installEventFilter(this);
    icon_->show();
    rebuildThumbnail();
}

FooterFileIconCore::~FooterFileIconCore() {
    if (fields_.hoverStatusState) fields_.hoverStatusState->clear(fields_.iconId, true);
}

void FooterFileIconCore::setFields(Fields fields) {
    const bool sameThumbnail =
        fields.showsThumbnail == fields_.showsThumbnail && fields.appearance.iconSize == fields_.appearance.iconSize;
    fields_ = std::move(fields);
    icon_->setInputs(inputs());
    if (!sameThumbnail) {
        rebuildThumbnail();
        return;
    }
    thumbnail_->setUrl(fields_.file.originalURL());
    thumbnail_->setFallbackIcon(fields_.file.icon());
    placeThumbnail();
}

void FooterFileIconCore::rebuildThumbnail() {
    delete thumbnail_;
    thumbnail_ = new FileThumbnailView(fields_.file.originalURL(), fields_.file.icon(), fields_.appearance.iconSize,
                                       fields_.showsThumbnail, FileThumbnailView::kTileLoadDelay,
                                       services_.thumbnails, icon_);
    thumbnail_->setAttribute(Qt::WA_TransparentForMouseEvents);
    thumbnail_->show();
    placeThumbnail();
}

void FooterFileIconCore::placeThumbnail() {
    if (!thumbnail_) return;
    thumbnail_->setGeometry(icon_->layout().iconContent.toAlignedRect());
    thumbnail_->raise();
}

DockIconInputs FooterFileIconCore::inputs() const {
    DockIconInputs in = UtilityDockIcon::inputs(iconFields(fields_));
    const QPointer<FooterFileIconCore> self(const_cast<FooterFileIconCore*>(this));
    in.onRightClick = [self] {
        if (self) self->showActions();
    };
    in.iconContentID = fields_.file.originalURL();
    return in;
}

void FooterFileIconCore::showActions() {
    if (!fields_.panelContent) return;
    RightClickPanelModifier::presentPanel({.anchorId = fields_.iconId,
                                           .dockPosition = fields_.appearance.dockPosition,
                                           .expansionController = fields_.expansionController,
                                           .magnificationCoordinator = fields_.hoverIntentCoordinator,
                                           .keepsMagnificationLive = fields_.keepMagnificationWithPanels,
                                           .panelContent = fields_.panelContent,
                                           .anchorHovered = hovered_},
                                          {services_.panels, services_.frameRegistry, services_.panelScreen});
}

void FooterFileIconCore::startDrag() {
    if (!fields_.onDrag) return;
    std::unique_ptr<QMimeData> mime = fields_.onDrag();
    if (!mime) return;
    // Nothing of this tile is touched once the drag runs: the tray may take the item out meanwhile.
    const auto ended = fields_.onDragEnded;
    const RunDrag run = services_.runDrag ? services_.runDrag : RunDrag(&FooterFileIconCore::runQtDrag);
    const FileDragOutcome outcome = run(*icon_, std::move(mime));
    if (ended) ended(outcome);
}

bool FooterFileIconCore::eventFilter(QObject* watched, QEvent* event) {
    if (watched != icon_) return QWidget::eventFilter(watched, event);
    if (dragStart_.follow(*event)) {
        startDrag();
        return true;
    }
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        placeThumbnail();
        break;
    case QEvent::Enter:
        *hovered_ = true;
        break;
    case QEvent::Leave:
        *hovered_ = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FooterFileIconCore::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize tile = icon_->size();
    icon_->move((width() - tile.width()) / 2, (height() - tile.height()) / 2);
}

void FooterFileIconCore::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (fields_.hoverStatusState) fields_.hoverStatusState->clear(fields_.iconId, true);
}

}  // namespace varomint
