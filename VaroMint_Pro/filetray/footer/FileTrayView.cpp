#include "VaroMint_Pro/filetray/footer/FileTrayView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/dock/interaction/DockDropDelegate.h"
#include "VaroMint_Pro/dock/interaction/DockDropEvents.h"
#include "VaroMint_Pro/dock/motion/scroll/FeatheredEdgeMask.h"
#include "VaroMint_Pro/filetray/FileTrayDragOut.h"
#include "VaroMint_Pro/filetray/FileTrayItemDrag.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/TrayDropIngestion.h"
#include "VaroMint_Pro/filetray/footer/FileTrayFileIcon.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneCubbySlot.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneFileSlot.h"
#include "VaroMint_Pro/previews/cards/CardColors.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"
#include "VaroMint_Pro/ui/WidgetPictures.h"

#include <QDragEnterEvent>
#include <QGraphicsEffect>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace varomint {

namespace {

double backgroundRadius() { return Defaults::standard().get(SettingsKeys::dockBackgroundRadius()); }

// Fades the far end of the slot strip while items overflow.
class StripFadeEffect final : public QGraphicsEffect {
public:
    // Always on, also without a fade: the tiles' own looks land in their slots only when each
    // slot is drawn on its own, also where an effect further up (the tray's reveal) draws the
    // strip.
    // `appearance` gives how far a slot has come in: 1 when it stands, less while it enters;
    // `scale` how large about its centre; `shift` where it is drawn away from its place while it
    // moves there.
    StripFadeEffect(QWidget* strip, std::function<double(const QWidget*)> appearance,
                    std::function<double(const QWidget*)> scale, std::function<QPointF(const QWidget*)> shift)
        : QGraphicsEffect(strip),
          strip_(strip),
          appearance_(std::move(appearance)),
          scale_(std::move(scale)),
          shift_(std::move(shift)) {}

    void setMask(const FeatheredEdgeMask& mask) {
        if (mask == mask_) return;
        mask_ = mask;
        update();
    }

protected:
    void draw(QPainter* painter) override {
        if (!strip_) return drawSource(painter);
        // Each slot is drawn apart (see WidgetPictures.h).
        const qreal density = painter->device()->devicePixelRatio();
        QPixmap layer = transparentPicture(strip_->size(), density);
        {
            QPainter onto(&layer);
            for (QWidget* slot : shownChildWidgets(*strip_)) {
                const QRectF at = QRectF(slot->geometry()).translated(shift_ ? shift_(slot) : QPointF());
                if (!at.intersects(QRectF(strip_->rect()))) continue;  // cut off at the far end
                const double appear = appearance_ ? std::clamp(appearance_(slot), 0.0, 1.0) : 1.0;
                if (appear <= 0) continue;
                const QPixmap picture = pictureOf(*slot, slot->rect(), density);
                const double scale = scale_ ? scale_(slot) : 1.0;
                onto.save();
                onto.setOpacity(appear);
                onto.translate(at.center());
                onto.scale(scale, scale);
                onto.drawPixmap(QPointF(-at.width() / 2, -at.height() / 2), picture);
                onto.restore();
            }
            if (mask_.trailingFadeOpacity > 0) {
                onto.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                mask_.paint(onto, QRectF(QPointF(), QSizeF(strip_->size())));
            }
        }
        painter->drawPixmap(QPointF(), layer);
    }

private:
    QPointer<QWidget> strip_;
    std::function<double(const QWidget*)> appearance_;
    std::function<double(const QWidget*)> scale_;
    std::function<QPointF(const QWidget*)> shift_;
    FeatheredEdgeMask mask_;
};

// What lies over the slots: the overflow badge, the marquee and the drop highlight.
class TrayOverlay final : public QWidget {
public:
    explicit TrayOverlay(const FileTrayView& tray, QWidget* parent) : QWidget(parent), tray_(tray) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorScheme scheme = systemColorScheme();
        const FileTrayLayout layout = tray_.layout();
        const double pad = FileTrayLayout::kTrayContentPadding;
        const QRectF inner = QRectF(rect()).adjusted(pad, pad, -pad, -pad);
        const QString badge = layout.overflowBadgeText();
        if (!badge.isEmpty()) {
            QFont font = systemFont(SystemTextStyle::caption2, QFont::DemiBold);
            painter.setFont(font);
            const QSizeF text = QFontMetricsF(font).size(Qt::TextSingleLine, badge);
            const QSizeF capsule(text.width() + 10, text.height() + 4);
            QRectF at(QPointF(), capsule);
            if (layout.isVertical())
                at.moveCenter({inner.center().x(), inner.bottom() - 3 - capsule.height() / 2});
            else
                at.moveCenter({inner.right() - 3 - capsule.width() / 2, inner.center().y()});
            painter.setPen(Qt::NoPen);
            painter.setBrush(card_colors::quaternary(scheme));
            painter.drawRoundedRect(at, capsule.height() / 2, capsule.height() / 2);
            painter.setPen(secondaryColor(scheme));
            painter.drawText(at, Qt::AlignCenter, badge);
        }
        const double radius = backgroundRadius();
        const QPainterPath clip = geometry::continuousRoundedRect(QRectF(rect()), radius);
        if (const std::optional<QRectF> marquee = tray_.marqueeRect()) {
            painter.save();
            painter.setClipPath(clip);
            DockCardBackground::paint(painter, *marquee, DockCardState::pendingSelection, 0, tray_.fields().cardRadius,
                                      0, Qt::BottomEdge, 1, {}, false, scheme);
            painter.restore();
        }
        if (const double opacity = tray_.dropHighlightOpacity(); opacity > 0) {
            QColor accent = resolvedAccentColor();
            accent.setAlphaF(float(opacity));
            QPen pen(accent, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
            pen.setDashPattern({8.0 / 2, 4.0 / 2});  // in line widths
            pen.setMiterLimit(10);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(geometry::continuousRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), std::max(radius - 1, 0.0)));
        }
    }

private:
    const FileTrayView& tray_;
};

}  // namespace

FileTrayView::FileTrayView(Fields fields, Services services, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), services_(std::move(services)) {
    Q_ASSERT(fields_.fileTrayState && services_.platform);
    setAttribute(Qt::WA_TranslucentBackground);
    DockDropEvents::install(this, {.delegate = [this](const QMimeData* mime) { return dropDelegate(mime); },
                                   .acceptsTrayItem = true,
                                   .takes = [](const QMimeData* mime) { return !trayDropProviders(mime).isEmpty(); },
                                   .performDrop = [this](const QMimeData* mime) { return performDrop(mime); }});
    dragOut_ = std::make_unique<FileTrayDragOut>(*fields_.fileTrayState, services_.platform->executor().main(),
                                                 [this](bool on) {
                                                     if (fields_.setAnyZoneTargeted) fields_.setAnyZoneTargeted(on);
                                                 });
    strip_ = new QWidget(this);
    strip_->setAttribute(Qt::WA_TranslucentBackground);
    strip_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    strip_->setGraphicsEffect(new StripFadeEffect(
        strip_, [this](const QWidget* slot) { return slotAppearance(slot); },
        [this](const QWidget* slot) { return slotScale(slot); },
        [this](const QWidget* slot) { return slotShift(slot); }));
    overlay_ = new TrayOverlay(*this, this);
    highlight_ = std::make_unique<Animation>(*services_.platform);
    enter_ = std::make_unique<Animation>(*services_.platform);
    leave_ = std::make_unique<Animation>(*services_.platform);
    move_ = std::make_unique<Animation>(*services_.platform);
    fade_ = std::make_unique<Animation>(*services_.platform);

    FileTrayState& state = *fields_.fileTrayState;
    connections_ << connect(&state.storage(), &FileTrayStorage::storedFilesChanged, this, [this] { rebuild(); });
    connections_ << connect(&state, &FileTrayState::selectedFileIdsChanged, this, [this] { updateSelectionLooks(); });
    connections_ << connect(&state, &FileTrayState::dragSelectedIdsChanged, this, [this] { updateSelectionLooks(); });
    rebuild();
}

FileTrayView::~FileTrayView() = default;

FileTrayLayout FileTrayView::layout() const {
    const qsizetype count = fields_.fileTrayState ? fields_.fileTrayState->storage().storedFiles().size() : 0;
    return {.count = count,
            .visibleSlotCount = fields_.visibleSlotCount,
            .slotExtent = fields_.slotExtent,
            .iconSize = fields_.appearance.iconSize,
            .dockPosition = fields_.appearance.dockPosition};
}

std::optional<QRectF> FileTrayView::marqueeRect() const { return FileTrayLayout::marqueeRect(dragOrigin_, dragCurrent_); }

QList<FooterFileIconCore*> FileTrayView::tiles() const { return tiles_; }

void FileTrayView::setFields(Fields fields) {
    const bool external = fields.externalZoneTargeted != fields_.externalZoneTargeted;
    fields_ = std::move(fields);
    rebuild();
    if (external) dragOut_->targetingChanged(isFileTrayTargeted_ || fields_.externalZoneTargeted);
}

void FileTrayView::setExternalZoneTargeted(bool targeted) {
    if (fields_.externalZoneTargeted == targeted) return;
    fields_.externalZoneTargeted = targeted;
    dragOut_->targetingChanged(isFileTrayTargeted_ || fields_.externalZoneTargeted);
}

FileTrayFileIcon::Fields FileTrayView::tileFields(const FileItem& item) const {
    const FileTrayState& state = *fields_.fileTrayState;
    const QPointer<FileTrayView> self(const_cast<FileTrayView*>(this));
    const QUuid id = item.id();
    return {.file = item,
            .isSelected = state.selectedFileIds().contains(id) || state.dragSelectedIds().contains(id),
            .fileTrayState = fields_.fileTrayState,
            .expansionController = fields_.expansionController,
            .appearance = fields_.appearance,
            .keepMagnificationWithPanels = fields_.keepMagnificationWithPanels,
            .hoverIntentCoordinator = fields_.hoverIntentCoordinator,
            .hoverStatusState = fields_.hoverStatusState,
            .showsThumbnail = fields_.showsThumbnails,
            .onStartDrag = [self, item]() -> std::unique_ptr<QMimeData> {
                return self ? self->startDrag(item) : nullptr;
            },
            .onDragEnded = [self, id](const FileDragOutcome& outcome) {
                if (self) self->dragEnded(id, outcome);
            }};
}

void FileTrayView::rebuild() {
    if (!fields_.fileTrayState) return;
    const FileTrayLayout l = layout();
    const QList<FileItem> shown = fields_.fileTrayState->storage().storedFiles().mid(0, l.renderedCount());

    // Tiles of items still shown are kept; a tile whose drag still runs is only put aside.
    QList<FooterZoneFileSlot*> keptSlots;
    QList<FooterFileIconCore*> keptTiles;
    for (const FileItem& item : shown) {
        const qsizetype at = builtIds_.indexOf(item.id());
        if (at < 0) {
            keptSlots << nullptr;
            keptTiles << nullptr;
            continue;
        }
        keptSlots << slots_[at];
        keptTiles << tiles_[at];
        slots_[at] = nullptr;
    }
    QList<QWidget*> gone;
    for (FooterZoneFileSlot* slot : slots_)
        if (slot) gone << slot;
    slots_.clear();
    tiles_.clear();
    builtIds_.clear();
    QList<QWidget*> entered;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const FileTrayFileIcon::Fields fields = tileFields(shown[i]);
        FooterZoneFileSlot* slot = keptSlots[i];
        FooterFileIconCore* tile = keptTiles[i];
        if (tile) {
            tile->setFields(FileTrayFileIcon::coreFields(fields));
            slot->setMetrics(fields_.slotExtent, fields_.appearance.iconSize, fields_.appearance.dockPosition);
        } else {
            tile = FileTrayFileIcon::create(fields, services_.tile);
            slot = new FooterZoneFileSlot(fields_.slotExtent, fields_.appearance.iconSize,
                                          fields_.appearance.dockPosition, tile, strip_);
            slot->show();
            if (built_) entered << slot;
        }
        slots_ << slot;
        tiles_ << tile;
        builtIds_ << shown[i].id();
    }
    const qint64 placeholders = l.placeholderCount();
    while (cubbies_.size() > placeholders) gone << cubbies_.takeLast();
    for (FooterZoneCubbySlot* cubby : cubbies_)
        cubby->setMetrics(fields_.slotExtent, fields_.appearance.iconSize, fields_.appearance.dockPosition);
    while (cubbies_.size() < placeholders) {
        auto* cubby = new FooterZoneCubbySlot(fields_.slotExtent, fields_.appearance.iconSize,
                                              fields_.appearance.dockPosition, strip_);
        cubby->show();
        cubbies_ << cubby;
        if (built_) entered << cubby;
    }
    leaveSlots(gone);
    QHash<const QWidget*, QPointF> before;
    for (QWidget* slot : slots_) before.insert(slot, QPointF(slot->pos()) + slotShift(slot));
    for (QWidget* cubby : cubbies_) before.insert(cubby, QPointF(cubby->pos()) + slotShift(cubby));
    for (QWidget* slot : entered) before.remove(slot);
    const bool animates = built_;
    built_ = true;
    enterSlots(entered);
    relayout();
    if (animates) moveSlots(before);
}

void FileTrayView::enterSlots(const QList<QWidget*>& added) {
    // Slots that went are forgotten; new ones start from nothing.
    for (auto it = entering_.begin(); it != entering_.end();)
        it = slots_.contains(it.key()) || cubbies_.contains(it.key()) ? std::next(it) : entering_.erase(it);
    if (added.isEmpty()) return;
    QHash<const QWidget*, double> from;
    for (QWidget* slot : added) from.insert(slot, 0);
    for (auto it = entering_.cbegin(); it != entering_.cend(); ++it) from.insert(it.key(), it.value());
    entering_ = from;
    enter_->start(kStripSpring, [this, from](double progress) {
        for (auto it = from.cbegin(); it != from.cend(); ++it)
            if (entering_.contains(it.key())) entering_[it.key()] = it.value() + (1 - it.value()) * progress;
        strip_->update();
    }, [this] {
        entering_.clear();
        strip_->update();
    });
}

void FileTrayView::leaveSlots(const QList<QWidget*>& gone) {
    if (gone.isEmpty()) return;
    // Each stays where it is drawn now, out of reach of the pointer, and fades from however far
    // it had come in.
    for (QWidget* slot : gone) {
        slot->move((QPointF(slot->pos()) + slotShift(slot)).toPoint());
        slot->setAttribute(Qt::WA_TransparentForMouseEvents);
        leaving_.insert(slot, entering_.value(slot, 1.0));
        entering_.remove(slot);
        moving_.remove(slot);
        leavingSlots_ << slot;
    }
    const QHash<const QWidget*, double> from = leaving_;
    leave_->start(kStripSpring, [this, from](double progress) {
        for (auto it = from.cbegin(); it != from.cend(); ++it)
            if (leaving_.contains(it.key())) leaving_[it.key()] = it.value() * (1 - progress);
        strip_->update();
    }, [this] { finishLeaving(); });
}

void FileTrayView::finishLeaving() {
    leaving_.clear();
    for (QWidget* slot : std::exchange(leavingSlots_, {})) {
        // A tile whose drag still runs is only put aside.
        if (tileDragRunning_) {
            slot->hide();
            retired_ << slot;
        } else {
            delete slot;
        }
    }
    strip_->update();
}

double FileTrayView::slotScale(const QWidget* slot) const {
    if (dynamic_cast<const FooterZoneCubbySlot*>(slot)) return 1;
    const double appear = std::clamp(slotAppearance(slot), 0.0, 1.0);
    return kItemSlotTransitionScale + (1 - kItemSlotTransitionScale) * appear;
}

double FileTrayView::slotAppearance(const QWidget* slot) const {
    if (const auto it = leaving_.constFind(slot); it != leaving_.cend()) return *it;
    return entering_.value(slot, 1.0);
}

QPointF FileTrayView::slotShift(const QWidget* slot) const { return moving_.value(slot) * (1 - moveProgress_); }

void FileTrayView::moveSlots(const QHash<const QWidget*, QPointF>& drawnAt) {
    // Each slot that stays starts from where it is drawn now and glides to its new place.
    QHash<const QWidget*, QPointF> shifts;
    for (auto it = drawnAt.cbegin(); it != drawnAt.cend(); ++it) {
        const QWidget* slot = it.key();
        if (!slots_.contains(slot) && !cubbies_.contains(slot)) continue;
        const QPointF shift = it.value() - QPointF(slot->pos());
        if (!shift.isNull()) shifts.insert(slot, shift);
    }
    moving_ = shifts;
    moveProgress_ = 0;
    if (moving_.isEmpty()) {
        move_->stop();
        return;
    }
    move_->start(kStripSpring, [this](double progress) {
        moveProgress_ = progress;
        strip_->update();
    }, [this] {
        moving_.clear();
        moveProgress_ = 0;
        strip_->update();
    });
}

void FileTrayView::relayout() {
    const FileTrayLayout l = layout();
    const double pad = FileTrayLayout::kTrayContentPadding;
    strip_->setGeometry(QRectF(rect()).adjusted(pad, pad, -pad, -pad).toRect());
    overlay_->setGeometry(rect());
    overlay_->raise();
    qsizetype index = 0;
    for (FooterZoneFileSlot* slot : slots_) slot->setGeometry(l.slotRect(index++).translated(-pad, -pad).toRect());
    for (FooterZoneCubbySlot* cubby : cubbies_) cubby->setGeometry(l.slotRect(index++).translated(-pad, -pad).toRect());
    const bool overflows = l.overflow() > 0;
    if (fadesFor_ != overflows) {
        const bool first = !fadesFor_;
        fadesFor_ = overflows;
        const double from = fadeOpacity_, to = overflows ? 1.0 : 0.0;
        const auto step = [this, from, to](double progress) {
            fadeOpacity_ = from + (to - from) * progress;
            updateFade();
        };
        if (first)
            step(1);
        else
            fade_->start(kFadeSpring, step);
    }
    updateFade();
    overlay_->update();
    update();
}

void FileTrayView::updateFade() {
    // The fade keeps its length while it fades out, so it does not snap shorter first.
    const double distance = fields_.appearance.iconSize * FileTrayLayout::kFadeFactor;
    static_cast<StripFadeEffect*>(strip_->graphicsEffect())
        ->setMask({.position = fields_.appearance.dockPosition,
                   .fadeDistance = distance,
                   .leadingFadeDistance = 0,
                   .trailingFadeDistance = fadeOpacity_ > 0 ? distance : 0,
                   .leadingFadeOpacity = 0,
                   .trailingFadeOpacity = fadeOpacity_,
                   .edgeResponse = 1});
}

void FileTrayView::updateSelectionLooks() {
    const FileTrayState& state = *fields_.fileTrayState;
    for (FooterFileIconCore* tile : tiles_) {
        FooterFileIconCore::Fields f = tile->fields();
        const QUuid id = f.file.id();
        const bool selected = state.selectedFileIds().contains(id) || state.dragSelectedIds().contains(id);
        const DockIconState look = selected ? DockIconState::selected : DockIconState::running;
        if (f.state == look) continue;
        f.state = look;
        tile->setFields(std::move(f));
    }
}

QSize FileTrayView::sizeHint() const { return layout().size().toSize(); }

void FileTrayView::paintEvent(QPaintEvent*) {
    if (!fields_.showsBackground) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = backgroundRadius();
    DockCardBackground::paint(painter, QRectF(rect()), DockCardState::auxiliary, 0, radius, 0, Qt::BottomEdge, 1, {},
                              false, systemColorScheme());
}

void FileTrayView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void FileTrayView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressAt_ = event->position();
    event->accept();
}

void FileTrayView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressAt_ || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    if (!dragOrigin_ && (event->position() - *pressAt_).manhattanLength() < kMarqueeMinimumDistance) return;
    dragOrigin_ = pressAt_;
    updateMarquee(event->position());
}

void FileTrayView::updateMarquee(QPointF current) {
    dragCurrent_ = current;
    FileTrayState& state = *fields_.fileTrayState;
    QList<QUuid> ids;
    const QList<FileItem>& stored = state.storage().storedFiles();
    ids.reserve(stored.size());
    for (const FileItem& item : stored) ids << item.id();
    QSet<QUuid> inside = layout().idsInMarquee(*marqueeRect(), ids);
    if (inside != state.dragSelectedIds()) state.setDragSelectedIds(std::move(inside));
    overlay_->update();
}

void FileTrayView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressAt_) return QWidget::mouseReleaseEvent(event);
    pressAt_.reset();
    FileTrayState& state = *fields_.fileTrayState;
    if (dragOrigin_) {
        state.commitDragSelection();
        dragOrigin_.reset();
        dragCurrent_.reset();
        overlay_->update();
        return;
    }
    // A click on empty tray space.
    state.clearSelection();
}

DockDropDelegate FileTrayView::dropDelegate(const QMimeData* mime) {
    const QPointer<FileTrayView> self(this);
    return {.fileTrayState = nullptr,  // a drag from this tray is settled before the delegate
            .isDropTargeted = [self] { return self && self->isFileTrayTargeted_; },
            .setDropTargeted = [self](bool on) {
                if (self) self->setFileTrayTargeted(on);
            },
            .performAction = [self, mime](const QList<DockDropPayload>&) {
                if (self) self->ingest(mime);
            },
            .magnification = fields_.hoverIntentCoordinator};
}

bool FileTrayView::performDrop(const QMimeData* mime) {
    FileTrayState& state = *fields_.fileTrayState;
    const DockDropDelegate delegate = dropDelegate(mime);
    if (state.draggingFromTrayId()) {
        // An item of this tray came back: it stays where it was.
        delegate.dropExited();
        state.setDraggingFromTrayId(std::nullopt);
        return false;
    }
    if (const std::optional<QUuid> id = FileTrayItemDrag::itemId(mime); id && state.storage().item(*id)) {
        // An item of another window's tray: it is in the shared tray already, so it stays there.
        delegate.dropExited();
        return true;
    }
    // Accepted whatever the ingestion makes of it; a drag of nothing the dock reads (such as
    // plain text) is still the ingestion's to judge.
    if (!delegate.performDrop(mime)) ingest(mime);
    return true;
}

void FileTrayView::ingest(const QMimeData* mime) {
    if (!mime || !fields_.fileTrayState) return;
    if (services_.ingest)
        services_.ingest(mime, *fields_.fileTrayState);
    else
        ingestTrayDrop(mime, *fields_.fileTrayState);
}

void FileTrayView::setFileTrayTargeted(bool targeted) {
    if (isFileTrayTargeted_ == targeted) return;
    isFileTrayTargeted_ = targeted;
    const double from = highlightOpacity_, to = targeted ? 1.0 : 0.0;
    highlight_->start(kHighlightDuration, TimingCurve::easeInOut(), [this, from, to](double progress) {
        highlightOpacity_ = from + (to - from) * progress;
        overlay_->update();
    });
    dragOut_->targetingChanged(isFileTrayTargeted_ || fields_.externalZoneTargeted);
}

std::unique_ptr<QMimeData> FileTrayView::startDrag(const FileItem& item) {
    fields_.fileTrayState->setDraggingFromTrayId(item.id());
    dragOut_->dragStarted(item.id());
    tileDragRunning_ = true;
    return FileTrayItemDrag::mimeData(item);
}

void FileTrayView::dragEnded(const QUuid& id, const FileDragOutcome& outcome) {
    tileDragRunning_ = false;
    // Tiles put aside while their drag ran go once it has unwound.
    for (QWidget* slot : std::exchange(retired_, {})) slot->deleteLater();
    dragOut_->dragEnded(id, outcome);
}

}  // namespace varomint
