#include "VaroMint_Pro/folders/list/FolderFanOutView.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/folders/DockItemAnchorRegistry.h"
#include "VaroMint_Pro/folders/DockItemAnchorReporter.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/folders/DockItemOpensAsFolder.h"
#include "VaroMint_Pro/folders/FolderSortControls.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/folders/grid/DockItemGridPanel.h"
#include "VaroMint_Pro/folders/grid/DockItemPanelScrollView.h"
#include "VaroMint_Pro/folders/grid/HoverPreviewable.h"
#include "VaroMint_Pro/folders/list/FilePreviewRow.h"
#include "VaroMint_Pro/folders/list/FolderFanOutModel.h"
#include "VaroMint_Pro/folders/list/FolderItemActionsPanel.h"
#include "VaroMint_Pro/folders/list/FolderItemPreviewPanel.h"
#include "VaroMint_Pro/folders/list/FolderRowStack.h"
#include "VaroMint_Pro/folders/list/FolderViewTransitions.h"
#include "VaroMint_Pro/panels/WidgetIconButton.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/previews/scroll/ScrollWheelTracker.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr double kListWidth = 240;
constexpr double kGridWidth = 200;
constexpr int kHeaderSpacing = 4;
constexpr int kHeaderIconSize = 22;
constexpr QSize kEmptyStateSize{150, 80};

QColor tertiaryColor(const QWidget& widget) {
    QColor color = widget.palette().color(QPalette::WindowText);
    color.setAlphaF(0.35);
    return color;
}

// Tells the model when the pointer enters or leaves a row; the row handles its own clicks.
class RowHover : public QObject {
public:
    RowHover(QObject* parent, std::function<void(bool)> hover) : QObject(parent), hover_(std::move(hover)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Enter) hover_(true);
        if (event->type() == QEvent::Leave) hover_(false);
        return false;
    }

private:
    std::function<void(bool)> hover_;
};

// Keeps the scrolled rows as wide as the scroll view, which sizes its content by itself.
class RowsFillWidth : public QObject {
public:
    RowsFillWidth(QWidget* scroll, QWidget* rows) : QObject(scroll), rows_(rows) { scroll->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && rows_) {
            const int width = static_cast<QWidget*>(watched)->width();
            rows_->setFixedWidth(width);
            rows_->resize(width, rows_->sizeHint().height());
        }
        return false;
    }

private:
    QPointer<QWidget> rows_;
};

}  // namespace

FolderFanOutView::FolderFanOutView(QList<DockItem> items, std::optional<QString> folderPath,
                                   std::function<void()> onDismiss, Context context, QWidget* parent)
    : QWidget(parent), context_(context), anchorRegistry_(std::make_shared<DockItemAnchorRegistry>([panels = context.panels] { return panels->frame(); })) {
    platform::Platform& platform = platform::Platform::current();
    FolderFanOutModel::Hooks hooks{
        .onDismiss = std::move(onDismiss),
        .openItem = [&platform](const DockItem& item) { openDockItem(platform, item); },
        .openFolderInFileManager = [&platform](const QUrl& url) { openFolderInFileManager(platform, url); },
        .showPreview =
            [this](const DockItem&, const QUrl& url, std::optional<double> anchor) {
                panels().showChildPanel(0, true, anchor, std::make_unique<FolderItemPreviewPanel>(url, [this] {
                                            model_->closePreview();
                                        }));
            },
        .showActions =
            [this](const DockItem& item, std::optional<double> anchor) {
                panels().showChildPanel(0, true, anchor, std::make_unique<FolderItemActionsPanel>(item, [this] {
                                            model_->actionsFinished();
                                        }));
            },
        .dismissChildPanels = [this] { panels().dismissChildPanels(true, 0); },
        .screenFrame = [this](const QString& id) { return anchorRegistry_->screenFrame(id); },
        .forgetFrames = [this] { anchorRegistry_->removeAll(); },
        .isHoverPreviewable = [](const QUrl& url) { return isHoverPreviewable(url); },
    };
    model_ = std::make_unique<FolderFanOutModel>(
        std::move(items), std::move(folderPath),
        FolderFanOutModel::Environment{
            .defaults = Defaults::standard(),
            .fileSystem = platform.fileSystem(),
            .bundles = platform.bundles(),
            .executor = platform.executor(),
            .monitor = context_.monitor,
        },
        std::move(hooks), context_.accessState);

    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    tracker_ = new ScrollWheelTracker(this, DockPosition::left, false,
                                      [this](const ScrollWheelEvent& event) {
                                          // The swipe belongs to the list; the grid has none.
                                          if (model_->effectiveViewStyle() == FolderViewStyle::grid) return false;
                                          return model_->handleScroll(event);
                                      });

    connect(model_.get(), &FolderFanOutModel::displayItemsChanged, this, &FolderFanOutView::changeContent);
    connect(model_.get(), &FolderFanOutModel::levelChanged, this, &FolderFanOutView::changeContent);
    connect(model_.get(), &FolderFanOutModel::sortChanged, this, &FolderFanOutView::rebuild);
    connect(model_.get(), &FolderFanOutModel::sortAttributePickerChanged, this, &FolderFanOutView::changeSortPicker);
    rebuild();
}

FolderFanOutView::~FolderFanOutView() {
    model_->viewHidden();
    if (context_.iconMemo) context_.iconMemo->removeAll();
}

PanelCoordinator& FolderFanOutView::panels() const {
    return *context_.panels;
}

int FolderFanOutView::visibleRowLimit() const {
    return FolderFanOutModel::visibleRowLimit(context_.panelMaxContentHeight);
}

bool FolderFanOutView::isListScrolling() const { return listScrolls_; }

void FolderFanOutView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    model_->viewShown();
}

void FolderFanOutView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    model_->viewHidden();
    // The rendered icons are kept only while a folder view is on screen.
    if (context_.iconMemo) context_.iconMemo->removeAll();
}

QSize FolderFanOutView::sizeHint() const { return body_ ? body_->sizeHint() : QWidget::sizeHint(); }

void FolderFanOutView::changeContent() {
    const std::optional<SpringCurve> built = model_->contentAnimation();
    const std::optional<SpringCurve> spring = built ? scaledSpring(*built, currentAnimationSpeed()) : std::nullopt;
    if (spring && body_ && body_->isVisible())
        ContentCrossfade::start(*this, body_->grab(), body_->geometry(), *spring);
    rebuild();
}

void FolderFanOutView::changeSortPicker() {
    const std::optional<SpringCurve> spring = std::exchange(pickerAnimation_, std::nullopt);
    if (!model_->showSortAttributePicker() && spring && sortOptions_) {
        // The options stay in place until they have gone.
        sortOptions_->leave(spring, [this] { rebuild(); });
        return;
    }
    rebuild();
    if (sortOptions_) sortOptions_->enter(spring);
}

void FolderFanOutView::rebuild() {
    listScrolls_ = false;
    sortOptions_ = nullptr;
    if (body_) {
        // Out of the view at once, so nothing finds the old rows; deleted later, as the click
        // that led here may still be running in one of them.
        column_->removeWidget(body_);
        body_->hide();
        body_->setParent(nullptr);
        body_->deleteLater();
    }
    const bool grid = model_->effectiveViewStyle() == FolderViewStyle::grid;
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    auto layout = std::make_unique<PanelLayout>(grid ? kGridWidth : kListWidth, model_->maxPanelWidth(), spacing);
    layout->addWidget(makeHeader());
    if (model_->showSortAttributePicker()) {
        auto options = std::make_unique<ScaleFadeTransition>(makeSortOptions(), ScaleFadeTransition::Shape{});
        sortOptions_ = options.get();
        layout->addWidget(std::move(options));
    }
    layout->addWidget(makeContent());
    body_ = layout.release();
    column_->addWidget(body_);
    // Shown now rather than on the next turn of the event loop: a change right after this one
    // blends from its picture.
    if (isVisible()) body_->show();
    updateGeometry();
    adjustSize();
}

std::unique_ptr<QWidget> FolderFanOutView::makeHeader() {
    auto header = std::make_unique<QWidget>();
    auto* row = new QHBoxLayout(header.get());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kHeaderSpacing);

    const bool inside = !model_->navigationStack().isEmpty();
    DrawerActionRow::Options title{
        .title = model_->headerTitle(),
        .action = [this, inside] { inside ? model_->navigateBack() : model_->openCurrentFolder(); },
        .iconSize = kHeaderIconSize,
        .panelTextStyle = DrawerActionRow::currentTextStyle(),
        .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
        .iconContent = inside ? IconContent::sfSymbol(QStringLiteral("chevron.left")) : IconContent::none(),
    };
    auto* titleRow = new DrawerActionRow(std::move(title));
    titleRow->setObjectName(QStringLiteral("folderHeaderRow"));
    titleRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(titleRow, 1);

    if (model_->currentPath()) {
        const QString tooltip =
            safeLocalizedFormat(localizedText(u"Open in %@", u"Folder fan-out open button"),
                                {fileManagerDisplayName(platform::Platform::current())});
        auto* open = new WidgetIconButton(QStringLiteral("arrow.up.forward.square"), WidgetIconButton::Size::medium,
                                          false, false);
        open->setObjectName(QStringLiteral("folderOpenButton"));
        open->setToolTip(tooltip);
        open->setAccessibleName(tooltip);
        connect(open, &QAbstractButton::clicked, this, [this] { model_->openCurrentFolder(); });
        row->addWidget(open);
    }

    auto* sort = new FolderSortHamburger(
        {.get = [this] { return model_->showSortAttributePicker(); },
         .set =
             [this](bool expanded, std::optional<SpringCurve> animation) {
                 pickerAnimation_ = animation;
                 model_->setShowSortAttributePicker(expanded);
             }},
        symbolName(model_->sortOrder()), model_->sortTooltip());
    sort->setObjectName(QStringLiteral("folderSortToggle"));
    row->addWidget(sort);
    return header;
}

std::unique_ptr<QWidget> FolderFanOutView::makeSortOptions() {
    auto options = std::make_unique<FolderSortOptionsRow>(
        model_->sortOrder(), model_->sortDirection(), [this](FolderSortOrder order) { model_->selectSortOrder(order); },
        [this] { model_->cycleSortDirection(); });
    options->setObjectName(QStringLiteral("folderSortOptions"));
    return options;
}

std::unique_ptr<QWidget> FolderFanOutView::makeContent() {
    if (model_->displayItems().isEmpty()) return makeEmptyState();
    return model_->effectiveViewStyle() == FolderViewStyle::grid ? makeGrid() : makeList();
}

std::unique_ptr<QWidget> FolderFanOutView::makeEmptyState() {
    QString symbol = QStringLiteral("folder");
    QString text = localizedText(u"Empty folder", u"Folder fan-out empty state");
    // An unreadable folder says so rather than passing for an empty one.
    switch (model_->currentAccessState()) {
    case FolderAccessState::accessible: break;
    case FolderAccessState::permissionDenied:
        symbol = QStringLiteral("lock.fill");
        text = localizedText(u"No permission to read this folder", u"Folder fan-out unreadable state");
        break;
    case FolderAccessState::missing:
        symbol = QStringLiteral("questionmark");
        text = localizedText(u"Folder not found", u"Folder fan-out missing state");
        break;
    }
    auto centred = std::make_unique<QWidget>();
    auto* across = new QHBoxLayout(centred.get());
    across->setContentsMargins(0, 0, 0, 0);
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("folderEmptyState"));
    empty->setFixedSize(kEmptyStateSize);
    across->addWidget(empty, 0, Qt::AlignHCenter);
    auto* stack = new QVBoxLayout(empty);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    stack->addStretch(1);
    const QColor color = tertiaryColor(*this);
    auto* icon = new QLabel;
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QPixmap::fromImage(platform::Platform::current().symbols().image(
        symbol, {.pointSize = 22, .color = color, .scale = devicePixelRatioF()})));
    stack->addWidget(icon);
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("folderEmptyText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(systemFontOfSize(11));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    stack->addWidget(label);
    stack->addStretch(1);
    return centred;
}

std::unique_ptr<QWidget> FolderFanOutView::makeRow(const DockItem& item, const DockItemIconMetrics& metrics) {
    const bool isFolder = opensAsFolder(item);
    auto row = std::make_unique<FilePreviewRow>(FilePreviewRow::Fields{
        .item = item,
        .isFolder = isFolder,
        .launchURL = item.resolvedURL(),
        .iconMetrics = metrics,
        .onAction = [this, item, isFolder] { model_->activateItem(item, isFolder); },
        .onRightClick = [this, item] { model_->showActions(item); },
        .onDragStarted = [this] { model_->closePreview(); },
        .profiles = context_.profiles,
        .iconMemo = context_.iconMemo,
    }, FilePreviewRowDragHost{.panel = context_.panels});
    row->setFixedHeight(int(FolderFanOutModel::kRowHeight));
    OptionalAnchorReporter::attach(row.get(), item.id(), anchorRegistry_);
    row->installEventFilter(new RowHover(
        row.get(), [this, item, isFolder](bool hovering) { model_->handleRowHover(hovering, isFolder, item); }));
    return row;
}

std::unique_ptr<QWidget> FolderFanOutView::makeList() {
    const QList<DockItem> items = model_->displayItems();
    const int rows = visibleRowLimit();
    const DockItemIconMetrics metrics = DockItemIconMetrics::current();
    auto stack = std::make_unique<FolderRowStack>(
        int(items.size()), FolderFanOutModel::kRowHeight, FolderFanOutModel::kListVerticalInset,
        [this, items, metrics](int index) { return makeRow(items.at(index), metrics).release(); });
    stack->setObjectName(QStringLiteral("folderRows"));
    FolderRowStack* rowStack = stack.get();

    std::unique_ptr<QWidget> content;
    if (rows < items.size()) {
        listScrolls_ = true;
        const double viewportHeight = rows * FolderFanOutModel::kRowHeight + 2 * FolderFanOutModel::kListVerticalInset;
        auto scroll = std::make_unique<DockItemPanelScrollView>(
            std::nullopt, viewportHeight, model_->currentPath().value_or(QStringLiteral("root")), std::move(stack));
        scroll->setObjectName(QStringLiteral("folderScroll"));
        new RowsFillWidth(scroll.get(), rowStack);
        DockItemPanelScrollView* scrolled = scroll.get();
        connect(scrolled, &DockItemPanelScrollView::scrolled, rowStack,
                [rowStack, scrolled] { rowStack->showRows(scrolled->visibleContentRect()); });
        rowStack->showRows(QRect(0, 0, 1, int(viewportHeight)));
        content = std::move(scroll);
    } else {
        rowStack->showRows(QRect(0, 0, 1, rowStack->minimumHeight()));
        content = std::move(stack);
    }
    return std::make_unique<PanelSection>(std::nullopt, false, false, QMargins(8, 0, 8, 0),
                                          DrawerActionRow::currentSpacingMetrics(), std::move(content));
}

std::unique_ptr<QWidget> FolderFanOutView::makeGrid() {
    auto grid = std::make_unique<DockItemGridPanel>(
        DockItemGridPanel::Fields{
            .items = model_->displayItems(),
            .scrollResetID = model_->currentPath().value_or(QStringLiteral("root")),
            .contextMenuTitle = std::nullopt,
            .showsRunningIndicator = [](const DockItem&) { return false; },
            .dragURL = [](const DockItem& item) { return item.resolvedURL(); },
            .onDragStarted = [this] { model_->closePreview(); },
            .onAction = [this](const DockItem& item) { model_->activateItem(item, opensAsFolder(item)); },
            .onRightClick = [this](const DockItem& item) { model_->showActions(item); },
            .onContextMenuAction = {},
            .onHoverChanged =
                [this](const DockItem& item, bool hovering) {
                    hovering ? model_->schedulePreview(item) : model_->cancelScheduledPreview();
                },
            .anchorRegistry = anchorRegistry_,
        },
        DockItemGridEnvironment{.panelMaxContentHeight = context_.panelMaxContentHeight,
                                .panel = context_.panels,
                                .profiles = context_.profiles,
                                .iconMemo = context_.iconMemo});
    grid->setObjectName(QStringLiteral("folderGrid"));
    return std::make_unique<PanelSection>(std::nullopt, false, false, QMargins(0, 0, 0, 0),
                                          DrawerActionRow::currentSpacingMetrics(), std::move(grid));
}

}  // namespace varomint
