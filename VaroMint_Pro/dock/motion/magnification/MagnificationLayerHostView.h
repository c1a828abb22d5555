#pragma once

#include "VaroMint_Pro/dock/motion/magnification/MagnificationAppliedTransform.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerReflection.h"
#include "VaroMint_Pro/dock/motion/magnification/SettledPictureDraw.h"
#include "VaroMint_Pro/dock/motion/effects/IconReflectionGeometry.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/MagnificationRenderDensityHost.h"

#include "Platform/core/Subscription.h"

#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

// Hosts one tile's content (or an elastic piece of the dock) and moves, scales, tilts and
// stretches its drawing through its layer's transform, never through layout: the content is
// rendered once into a picture, at the boosted density while magnified, and each frame only
// draws that picture through the layer's current transform. The drawing reaches beyond the
// host's own rectangle, so the parent must leave room for it (Qt clips to the parent).
class MagnificationLayerHostView : public QWidget,
                                   public MagnificationRenderDensityHost,
                                   public DrawingChangeListener {
    Q_OBJECT

public:
    struct IdealSize {
        std::optional<double> width;
        std::optional<double> height;
        bool operator==(const IdealSize&) const = default;
    };

    explicit MagnificationLayerHostView(QWidget* parent = nullptr);
    ~MagnificationLayerHostView() override;

    // Set by the magnification when it registers this host as a stretch or nudge host; an
    // elastic host calls it when it goes away.
    std::function<void()> coordinatorUnregister;
    bool usesCachedIdealSize = false;
    bool maintainsIntrinsicContentSize = true;
    bool forwardsIntrinsicSizeInvalidation = false;
    bool continuousRenderSync = false;
    // The content's views say when their drawing changes (DrawingChange): the picture is then
    // kept through every repaint until they do, or until the content's widgets come, go, move
    // or change size.
    void setContentReportsDrawingChanges(bool reports);
    bool contentReportsDrawingChanges() const { return contentReportsDrawingChanges_; }
    // With reports on, whether they count only while every view of the content says when its
    // drawing changes (ReportsDrawingChanges); a content of views from elsewhere is rendered
    // again on every repaint meanwhile.
    void setContentReportsOnlyWhenEveryViewDoes(bool onlyThen);

    MagnificationLayer& layer() { return layer_; }
    const MagnificationLayer& layer() const { return layer_; }
    QWidget* content() const { return content_; }

    // Installs the tile content (the host takes it as its child; a different earlier content is
    // deleted) and measures it at once when asked.
    void setRootView(QWidget* content, bool measureNow);
    IdealSize idealSize() const;
    void refreshCachedIdealSize() const;
    const IdealSize& cachedIdealSize() const { return cachedIdealSize_; }
    bool cachedIdealSizeIsStale() const { return cachedIdealSizeIsStale_; }

    // Fades from the content shown now to the next one when the key changes from one value to
    // another; call it before the new content is installed.
    void updateContentCrossfade(const QVariant& key, double duration);
    bool isCrossfading() const { return crossfade_.isRunning(); }

    // Puts `transform` on the layer, as a spring under `key` when `animated` and animations are
    // on; a spring already heading for the same target is left running.
    void commitTransform(const QTransform& transform, bool animated, const QString& key);
    void setStretch(double leading, double trailing, DockPosition dockPosition, bool animated);
    void setNudge(NudgeEdge edge, double leading, double trailing, DockPosition dockPosition, bool animated);
    // Records the icon values and commits their transform (the tile's proxy calls this).
    void setIconTransform(const IconMagnificationValues& values, bool animated);
    const MagnificationAppliedTransform& appliedTransform() const { return appliedTransform_; }
    bool appliedAnimated() const { return appliedAnimated_; }

    // The mirrored copy on the dock floor toward the screen edge of a dock at `position`,
    // `outwardInset` further out than the reflection's gap; none draws the content alone. The
    // copy is part of the layer: it moves with the layer's transform.
    void setReflection(const std::optional<MagnificationLayerReflection>& reflection, DockPosition position,
                       double outwardInset);
    const std::optional<IconReflectionGeometry>& reflectionGeometry() const { return reflectionGeometry_; }
    // The copy's own hop along the bounce axis (a launch bounce keeps it mirrored under the icon).
    void setReflectionHop(double hop);

    // Sharpness: the content is rendered at max(boost, 1) x the window's pixel ratio.
    void setContentsScaleBoost(double boost);
    // On while the tile is drawn enlarged (only with a boost above 1.001). With
    // `continuousRenderSync` the boost is applied again each time the main queue is about to
    // wait, to what the content made since.
    void setRenderSyncActive(bool active);
    // Order of that pass among the main queue's before-wait work.
    static constexpr int kRenderSyncOrder = 1950000;
    bool hasRenderSyncObserver() const { return renderSyncObserver_.isActive(); }
    // Pixels per point of the picture the host draws now.
    double renderedScale() const { return picture_.isNull() ? 0 : picture_.devicePixelRatio(); }
    // The content changed its drawing: render it again on the next paint.
    void invalidateContentPicture();

    // DrawingChangeListener
    void drawingChanged() override;
    bool viewsReportDrawingChanges() const override;

    // MagnificationRenderDensityHost
    bool isRenderSyncActive() const override { return renderSyncActive_; }
    double contentsScaleBoost() const override { return contentsScaleBoost_; }
    double windowBackingScaleFactor() const override;

    // The widget the layer is drawn on: the host itself, or an enclosing widget of the same
    // rectangle whose parent leaves room for the drawing (a tile's container).
    void drawOn(QWidget* surface);

    // Where the drawing lies now, in the host's coordinates.
    QRectF drawnRect() const;
    // Draws the content picture through the layer's current transform; the painter is in the
    // host's coordinates. `changed` is where the content asked to be drawn again, in those
    // coordinates; empty when that is not known (then all of it is rendered again).
    void paintLayer(QPainter& painter, const QRegion& changed = {});
    // Whether the layer draws the content where it is laid out: no transform, no mirrored copy,
    // no crossfade.
    bool drawsAsLaidOut() const;
    // Whether a repaint over `area` (host coordinates; empty when not known) may draw the content
    // anew: it asked within its own rectangle, or said that its drawing changed.
    bool mayBringNewDrawing(const QRegion& area) const;

    QSize sizeHint() const override;

signals:
    // The layer's drawn transform moved (a frame of magnification or of a spring).
    void drawnRectChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the content's reports stand for its drawing now.
    bool contentReportsNow() const;
    std::optional<double> backingScale() const;
    double targetRenderScale() const;
    // Into `reuse` when it has the size the picture needs.
    QPixmap renderContent(QPixmap reuse) const;
    // Renders the content again into the picture within `area` (host coordinates); marks the
    // picture stale when it cannot.
    void renderContentInto(const QRegion& area);
    // `contentReports` is contentReportsNow(), which a paint has asked already.
    void ensurePicture(bool contentReports);
    void applyStoredTransform(bool animated);
    void presentationChanged();
    void requestRepaint();
    void syncRender();
    bool parentIsFlipped() const { return true; }  // Qt's widget coordinates grow downward

    void updateReflection();
    // Watches `widget` and the widgets under it for changes Qt draws without their asking.
    void watchContentTree(QWidget* widget);

    MagnificationLayer layer_;
    std::optional<MagnificationLayerReflection> reflection_;
    DockPosition reflectionDockPosition_ = DockPosition::bottom;
    double reflectionOutwardInset_ = 0;
    std::optional<IconReflectionGeometry> reflectionGeometry_;
    double reflectionHop_ = 0;
    QPointer<QWidget> surface_;
    QPointer<QWidget> content_;
    // Measured on demand, also from const size queries.
    mutable IdealSize cachedIdealSize_;
    mutable bool cachedIdealSizeIsStale_ = true;
    double contentsScaleBoost_ = 1;
    bool renderSyncActive_ = false;
    platform::Subscription renderSyncObserver_;
    QVariant lastCrossfadeKey_;
    MagnificationAppliedTransform appliedTransform_;
    bool appliedAnimated_ = false;
    QPixmap picture_;
    SettledPictureDraw settledPicture_;  // picture_ as last drawn, while it stays put
    bool pictureStale_ = true;
    bool contentReportsDrawingChanges_ = false;
    bool reportsOnlyWhenEveryViewDoes_ = false;
    // Whether the reports stood at the last paint: a change that ends a view's silence (an
    // effect removed, say) is not reported, so the picture is drawn again when they start.
    bool reportedAtLastPaint_ = false;
    bool drawingChanged_ = true;
    bool rendering_ = false;  // while the content is rendered into the picture
    bool transformOnlyRepaint_ = false;
    QPixmap fadeFrom_;
    double fadeProgress_ = 1;
    Animation crossfade_;
};

}  // namespace varomint
