#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dock/interaction/DockDropDelegate.h"
#include "VaroMint_Pro/dock/interaction/DockDropEvents.h"
#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/TrayDropIngestion.h"
#include "VaroMint_Pro/filetray/widgets/TrayWidgetTilePainter.h"
#include "VaroMint_Pro/settings/FormatArgument.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/AppearanceAdaptiveIconView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace varomint {

namespace {

constexpr double kVerticalPadding = 4;
constexpr double kVeryLongHorizontalPadding = 12;
constexpr int kVerticalIconCount = 2;
constexpr double kVerticalIconSide = 14;
constexpr int kHorizontalIconCount = 3;
constexpr double kHorizontalIconSide = 20;

QString titleText() { return localizedText(u"File Tray", u"File tray widget label"); }
QString emptyHintText() { return localizedText(u"Drop files here", u"File tray widget empty hint"); }
QString countText(qint64 count) { return safeLocalizedFormat(QStringLiteral("%lld files"), {FormatArgument(count)}); }

TrayWidgetIconRow iconRow(qint64 count, int most, double side, bool trailing) {
    const int shown = int(std::min<qint64>(count, most));
    return {.iconCount = shown, .iconSide = side, .rest = count - shown, .trailing = trailing};
}

}  // namespace

FileTrayWidgetContent::FileTrayWidgetContent(QSizeF size, bool isVertical, FileTrayState& fileTrayState,
                                             DockExpansionController& expansionController,
                                             MagnificationCoordinator* magnificationCoordinator, QWidget* parent)
    : QWidget(parent),
      shape_{size, isVertical},
      fileTrayState_(&fileTrayState),
      expansionController_(&expansionController),
      magnificationCoordinator_(magnificationCoordinator),
      highlight_(std::make_unique<Animation>(fileTrayState.platform())) {
    setAttribute(Qt::WA_TranslucentBackground);
    DockDropEvents::install(this, {.delegate = [this](const QMimeData* mime) { return dropDelegate(mime); },
                                   .acceptsTrayItem = true});
    setFixedSize(size.toSize());
    connect(&fileTrayState.storage(), &FileTrayStorage::storedFilesChanged, this, [this] { refresh(); });
    refresh();
}

FileTrayWidgetContent::~FileTrayWidgetContent() = default;

FileTrayState* FileTrayWidgetContent::fileTrayState() const { return fileTrayState_; }

DockExpansionController* FileTrayWidgetContent::expansionController() const { return expansionController_; }

TrayWidgetTileLook FileTrayWidgetContent::look(const TrayWidgetTileShape& shape, qint64 count) {
    const double m = shape.minSide();
    const bool veryLong = shape.isVeryLong();
    TrayWidgetTileLook look{.layout = shape.layout(), .symbol = count > 0 ? QStringLiteral("tray.full") : QStringLiteral("tray")};
    switch (look.layout) {
    case TrayWidgetTileShape::Layout::compact: break;
    case TrayWidgetTileShape::Layout::stackedVertical:
        look.spacing = 0.08 * m;
        look.horizontalPadding = kVerticalPadding;
        look.texts.append({titleText(), SystemTextStyle::caption2, QFont::Medium, TrayWidgetTone::secondary});
        if (veryLong && count > 0) {
            look.texts.append({countText(count), SystemTextStyle::caption2, QFont::Normal, TrayWidgetTone::tertiary});
            look.iconRow = iconRow(count, kVerticalIconCount, kVerticalIconSide, false);
        } else if (veryLong) {
            look.texts.append({emptyHintText(), SystemTextStyle::caption2, QFont::Normal, TrayWidgetTone::tertiary, 2, 0.7});
        }
        break;
    case TrayWidgetTileShape::Layout::stackedHorizontal:
        look.spacing = 0.1 * m;
        look.horizontalPadding = veryLong ? kVeryLongHorizontalPadding : 0;
        look.texts.append({titleText(), SystemTextStyle::subheadline, QFont::DemiBold, TrayWidgetTone::primary});
        if (count > 0)
            look.texts.append({countText(count), SystemTextStyle::caption2, QFont::Normal, TrayWidgetTone::secondary});
        else if (veryLong)
            look.texts.append({emptyHintText(), SystemTextStyle::caption2, QFont::Normal, TrayWidgetTone::tertiary});
        if (veryLong && count > 0) look.iconRow = iconRow(count, kHorizontalIconCount, kHorizontalIconSide, true);
        break;
    }
    return look;
}

TrayWidgetTileLook FileTrayWidgetContent::look() const { return look(shape_, count()); }

qint64 FileTrayWidgetContent::count() const {
    return fileTrayState_ ? fileTrayState_->storage().storedFiles().size() : 0;
}

void FileTrayWidgetContent::refresh() {
    const TrayWidgetTileLook current = look();
    const TrayWidgetTilePlacement placement = TrayWidgetTilePlacement::place(current, shape_);
    const QList<FileItem> files = fileTrayState_ ? fileTrayState_->storage().storedFiles() : QList<FileItem>();
    while (iconViews_.size() > placement.icons.size()) delete iconViews_.takeLast();
    while (iconViews_.size() < placement.icons.size()) {
        auto* view = new AppearanceAdaptiveIconView(this);
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        view->show();
        iconViews_.append(view);
    }
    for (qsizetype i = 0; i < iconViews_.size(); ++i) {
        iconViews_[i]->setIcon(files[i].icon(), IconContentMode::fit, systemColorScheme());
        iconViews_[i]->setGeometry(placement.icons[i].toAlignedRect());
    }
    update();
}

void FileTrayWidgetContent::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = systemColorScheme();
    const TrayWidgetTileLook current = look();
    const TrayWidgetTilePlacement placement = TrayWidgetTilePlacement::place(current, shape_);
    const QColor color = trayWidgetPaint::brightened(trayWidgetPaint::toneColor(TrayWidgetTone::secondary, scheme), brightness_);
    if (fileTrayState_) {
        const QImage symbol = fileTrayState_->platform().symbols().image(
            current.symbol, {.pointSize = placement.symbol.width(), .color = color, .scale = devicePixelRatioF()});
        painter.drawImage(placement.symbol, symbol);
    }
    const Qt::Alignment alignment =
        current.layout == TrayWidgetTileShape::Layout::stackedVertical ? Qt::AlignHCenter : Qt::AlignLeft;
    for (qsizetype i = 0; i < current.texts.size(); ++i)
        trayWidgetPaint::drawText(painter, current.texts[i], placement.texts[i], alignment, scheme);
    if (current.iconRow && !placement.rest.isEmpty()) {
        painter.setFont(TrayWidgetTilePlacement::restFont());
        painter.setPen(trayWidgetPaint::toneColor(TrayWidgetTone::secondary, scheme));
        const QString rest = TrayWidgetTilePlacement::restText(current.iconRow->rest);
        painter.drawText(placement.rest, Qt::AlignCenter,
                         QFontMetricsF(painter.font()).elidedText(rest, Qt::ElideRight, placement.rest.width() + 0.5));
    }
}

DockDropDelegate FileTrayWidgetContent::dropDelegate(const QMimeData* mime) {
    const QPointer<FileTrayWidgetContent> self(this);
    const QPointer<FileTrayState> state = fileTrayState_;
    return {.fileTrayState = state,
            .isDropTargeted = [self] { return self && self->isDropTargeted_; },
            .setDropTargeted = [self](bool on) {
                if (self) self->setDropTargeted(on);
            },
            .acceptedTypes = dockAcceptedDropTypes(),
            .operation = Qt::CopyAction,
            .trayHolds = [state](const QUuid& id) { return state && state->storage().item(id).has_value(); },
            // A tray item dropped back on its own tray's tile stays where it is.
            .onTrayDrag = [](const QUuid&) {},
            .performAction = [state, mime](const QList<DockDropPayload>& providers) {
                if (state) ingestTrayDrop(providers, mime ? DragPasteboard::urls(mime) : QList<QUrl>(), *state);
            },
            .magnification = magnificationCoordinator_};
}

void FileTrayWidgetContent::setDropTargeted(bool targeted) {
    if (isDropTargeted_ == targeted) return;
    isDropTargeted_ = targeted;
    const double from = brightness_, to = targeted ? kTargetedBrightness : 0.0;
    highlight_->start(seconds(kHighlightSeconds), TimingCurve::easeOut(), [this, from, to](double progress) {
        brightness_ = from + (to - from) * progress;
        update();
    });
}


}  // namespace varomint
