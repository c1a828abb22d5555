#include "VaroMint_Pro/folders/list/FolderFanOutView.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/folders/list/FolderFanOutModel.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/previews/scroll/ScrollWheelTracker.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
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

QIcon symbolIcon(const QString& name, const QColor& color, double scale) {
    return QIcon(QPixmap::fromImage(platform::Platform::current().symbols().image(
        name, {.pointSize = 15, .color = color, .scale = scale})));
}

std::unique_ptr<QToolButton> symbolButton(const QString& symbol, const QString& tooltip, QWidget& owner) {
    auto button = std::make_unique<QToolButton>();
    button->setAutoRaise(true);
    button->setIcon(symbolIcon(symbol, owner.palette().color(QPalette::WindowText), owner.devicePixelRatioF()));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(26, 26);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    return button;
}

// Forwards a row's hover and right clicks to the model; the row keeps its own click.
class RowEvents : public QObject {
public:
    RowEvents(QObject* parent, std::function<void(bool)> hover, std::function<void()> rightClick)
        : QObject(parent), hover_(std::move(hover)), rightClick_(std::move(rightClick)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Enter: hover_(true); break;
        case QEvent::Leave: hover_(false); break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                rightClick_();
                return true;
            }
            break;
        default: break;
        }
        return false;
    }

private:
    std::function<void(bool)> hover_;
    std::function<void()> rightClick_;
};

QString fileManagerName() { return localizedText(u"File Manager", u"Generic file manager name"); }

}  // namespace

FolderFanOutView::FolderFanOutView(QList<DockItem> items, std::optional<QString> folderPath,
                                   std::function<void()> onDismiss, Context context, QWidget* parent)
    : QWidget(parent), context_(context) {
    platform::Platform& platform = platform::Platform::current();
    FolderFanOutModel::Hooks hooks{
        .onDismiss = std::move(onDismiss),
        .openItem = [](const DockItem& item) { item.open(); },
        .openFolderInFileManager =
            [](const QUrl& url) {
                const QString path = url.toLocalFile();
                DockItem(DockItem::Folder{.path = path, .name = QFileInfo(path).fileName()}).open();
            },
        .showPreview = {},
        .showActions = {},
        .dismissChildPanels = [this] { panels().dismissChildPanels(true, 0); },
        .screenFrame = [this](const QString& id) -> std::optional<QRectF> {
            const auto found = rowsById_.find(id);
            if (found == rowsById_.end() || !found.value()) return std::nullopt;
            QWidget* row = found.value();
            return QRectF(row->mapToGlobal(QPoint(0, 0)), QSizeF(row->size()));
        },
        .forgetFrames = [this] { rowsById_.clear(); },
        .isHoverPreviewable = {},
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
                                      [this](const ScrollWheelEvent& event) { return model_->handleScroll(event); });

    connect(model_.get(), &FolderFanOutModel::displayItemsChanged, this, &FolderFanOutView::rebuild);
    connect(model_.get(), &FolderFanOutModel::levelChanged, this, &FolderFanOutView::rebuild);
    connect(model_.get(), &FolderFanOutModel::sortChanged, this, &FolderFanOutView::rebuild);
    connect(model_.get(), &FolderFanOutModel::sortAttributePickerChanged, this, &FolderFanOutView::rebuild);
    rebuild();
}

FolderFanOutView::~FolderFanOutView() { model_->viewHidden(); }

PanelCoordinator& FolderFanOutView::panels() const {
    return context_.panels ? *context_.panels : PanelCoordinator::shared();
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
}

QSize FolderFanOutView::sizeHint() const { return body_ ? body_->sizeHint() : QWidget::sizeHint(); }

void FolderFanOutView::rebuild() {
    rowsById_.clear();
    listScrolls_ = false;
    if (body_) {
        column_->removeWidget(body_);
        body_->deleteLater();
    }
    const bool grid = model_->effectiveViewStyle() == FolderViewStyle::grid;
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    auto layout = std::make_unique<PanelLayout>(grid ? kGridWidth : kListWidth, model_->maxPanelWidth(), spacing);
    layout->addWidget(makeHeader());
    if (model_->showSortAttributePicker()) layout->addWidget(makeSortOptions());
    layout->addWidget(makeContent());
    body_ = layout.release();
    column_->addWidget(body_);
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
        const QString tooltip = safeLocalizedFormat(localizedText(u"Open in %@", u"Folder fan-out open button"),
                                                    {fileManagerName()});
        auto open = symbolButton(QStringLiteral("arrow.up.forward.square"), tooltip, *this);
        open->setObjectName(QStringLiteral("folderOpenButton"));
        connect(open.get(), &QToolButton::clicked, this, [this] { model_->openCurrentFolder(); });
        row->addWidget(open.release());
    }

    auto sort = symbolButton(symbolName(model_->sortOrder()), model_->sortTooltip(), *this);
    sort->setObjectName(QStringLiteral("folderSortToggle"));
    sort->setCheckable(true);
    sort->setChecked(model_->showSortAttributePicker());
    connect(sort.get(), &QToolButton::toggled, this, [this](bool on) { model_->setShowSortAttributePicker(on); });
    row->addWidget(sort.release());
    return header;
}

std::unique_ptr<QWidget> FolderFanOutView::makeSortOptions() {
    auto options = std::make_unique<QWidget>();
    options->setObjectName(QStringLiteral("folderSortOptions"));
    auto* row = new QHBoxLayout(options.get());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kHeaderSpacing);
    for (FolderSortOrder order : {FolderSortOrder::dateModified, FolderSortOrder::name, FolderSortOrder::size,
                                  FolderSortOrder::kind}) {
        auto button = symbolButton(symbolName(order), displayName(order), *this);
        button->setCheckable(true);
        button->setChecked(order == model_->sortOrder());
        connect(button.get(), &QToolButton::clicked, this, [this, order] { model_->selectSortOrder(order); });
        row->addWidget(button.release());
    }
    row->addStretch(1);
    const FolderSortDirection direction = model_->sortDirection();
    auto cycle = symbolButton(direction == FolderSortDirection::ascending ? QStringLiteral("arrow.up")
                              : direction == FolderSortDirection::descending ? QStringLiteral("arrow.down")
                                                                              : QStringLiteral("minus"),
                              tooltip(direction), *this);
    cycle->setObjectName(QStringLiteral("folderSortDirection"));
    connect(cycle.get(), &QToolButton::clicked, this, [this] { model_->cycleSortDirection(); });
    row->addWidget(cycle.release());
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
    auto empty = std::make_unique<QWidget>();
    empty->setObjectName(QStringLiteral("folderEmptyState"));
    empty->setFixedSize(kEmptyStateSize);
    auto* stack = new QVBoxLayout(empty.get());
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
    return empty;
}

std::unique_ptr<QWidget> FolderFanOutView::makeRow(const DockItem& item) {
    const bool isFolder = model_->opensAsFolder(item);
    DrawerActionRow::Options options{
        .title = item.displayName(),
        .action = [this, item, isFolder] { model_->activateItem(item, isFolder); },
        .panelTextStyle = DrawerActionRow::currentTextStyle(),
        .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
        .iconContent = IconContent::sfSymbol(isFolder ? QStringLiteral("folder") : QStringLiteral("doc")),
    };
    auto row = std::make_unique<DrawerActionRow>(std::move(options));
    row->setFixedHeight(int(FolderFanOutModel::kRowHeight));
    row->installEventFilter(new RowEvents(
        row.get(), [this, item, isFolder](bool hovering) { model_->handleRowHover(hovering, isFolder, item); },
        [this, item] { model_->showActions(item); }));
    rowsById_.insert(item.id(), row.get());
    return row;
}

std::unique_ptr<QWidget> FolderFanOutView::makeList() {
    const QList<DockItem>& items = model_->displayItems();
    const int rows = visibleRowLimit();
    auto stack = std::make_unique<QWidget>();
    stack->setObjectName(QStringLiteral("folderRows"));
    auto* column = new QVBoxLayout(stack.get());
    column->setContentsMargins(0, int(FolderFanOutModel::kListVerticalInset), 0,
                               int(FolderFanOutModel::kListVerticalInset));
    column->setSpacing(0);
    for (const DockItem& item : items) column->addWidget(makeRow(item).release());

    std::unique_ptr<QWidget> content;
    if (rows < items.size()) {
        listScrolls_ = true;
        auto scroll = std::make_unique<QScrollArea>();
        scroll->setObjectName(QStringLiteral("folderScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        scroll->viewport()->setAutoFillBackground(false);
        stack->setAutoFillBackground(false);
        scroll->setWidget(stack.release());
        scroll->setFixedHeight(int(rows * FolderFanOutModel::kRowHeight + 2 * FolderFanOutModel::kListVerticalInset));
        content = std::move(scroll);
    } else {
        content = std::move(stack);
    }
    return std::make_unique<PanelSection>(std::nullopt, false, false, QMargins(8, 0, 8, 0),
                                          DrawerActionRow::currentSpacingMetrics(), std::move(content));
}

std::unique_ptr<QWidget> FolderFanOutView::makeGrid() {
    // Until the adaptive grid: the rows, so the style still shows every item.
    return makeList();
}

}  // namespace varomint
