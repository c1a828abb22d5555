#include "VaroMint_Pro/folders/accordion/FolderAccordionFanOutView.h"

#include "Platform/core/Platform.h"
#include "Platform/files/NativePath.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/folders/MemoizedDockItemIcon.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/folders/accordion/FolderAccordionOverflowSlot.h"
#include "VaroMint_Pro/folders/fanout/FanOutArcStack.h"
#include "VaroMint_Pro/folders/fanout/FanOutIconButton.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/folders/FolderSortRefresh.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <chrono>

namespace varomint {

namespace {

using namespace std::chrono_literals;

// After a change is read, further changes within this window are read once, at its end.
constexpr auto kRescanWindow = 300ms;

platform::Task<void> followChanges(std::shared_ptr<DirectoryMonitor::Stream> stream, std::function<void()> onChange) {
    for (;;) {
        auto next = co_await stream->next();
        if (!next) co_return;
        onChange();
    }
}

}  // namespace

// The folder's watch for the life of the view, and the scans it starts.
struct FolderAccordionFanOutView::Watch {
    explicit Watch(platform::Executor& runOn) : executor(runOn), scans(runOn) {}
    ~Watch() {
        follower.cancel();
        window.cancel();
    }

    platform::Executor& executor;
    FolderSortRefresh scans;
    platform::TaskHandle<void> follower;
    platform::WorkItem window;
    bool changedDuringWindow = false;
};

FolderAccordionFanOutView::FolderAccordionFanOutView(Fields fields, Services services, QWidget* parent)
    : QWidget(parent),
      folderPath_(std::move(fields.folderPath)),
      dockPosition_(fields.dockPosition),
      longPressDelay_(fields.longPressDelay),
      onDismiss_(std::move(fields.onDismiss)),
      services_(services),
      iconSize_(services.defaults.get(SettingsKeys::fanOutIconSize())),
      sort_(folderPath_ ? FolderSort::read(services.defaults, *folderPath_) : FolderSort{}) {
    platform::Platform& platform = platform::Platform::current();
    contents_ = FolderAccordionContents::arranged(platform.fileSystem(), std::move(fields.items), sort_);
    buildStack(std::move(services_.environment));

    if (!services_.monitor || !folderPath_) return;
    watch_ = std::make_unique<Watch>(platform.executor());
    const QPointer<FolderAccordionFanOutView> self(this);
    watch_->follower = platform::spawn(
        watch_->executor.main(),
        followChanges(std::make_shared<DirectoryMonitor::Stream>(services_.monitor->vnodeStream(*folderPath_)), [self] {
            if (self) self->folderChanged();
        }));
}

FolderAccordionFanOutView::~FolderAccordionFanOutView() = default;

QString FolderAccordionFanOutView::slotLabel(const AccordionSlot& slot) const {
    if (slot.item) return slot.item->displayName();
    return safeLocalizedFormat(QStringLiteral("Open in %@"), {fileManagerDisplayName(platform::Platform::current())});
}

QList<AccordionMenuEntry> FolderAccordionFanOutView::contextMenuItems(const DockItem& item) const {
    QList<AccordionMenuEntry> entries{{localizedText(u"Open", u"Folder accordion context menu action"),
                                       QStringLiteral("arrow.up.forward.square"), [this, item] { openItem(item); }}};
    if (const std::optional<QUrl> url = item.resolvedURL())
        entries.push_back({revealMenuTitle(platform::Platform::current()), QStringLiteral("magnifyingglass"),
                           [this, url = *url] { revealItem(url); }});
    return entries;
}

QMenu* FolderAccordionFanOutView::makeContextMenu(const DockItem& item, QWidget* parent) const {
    auto* menu = new QMenu(parent);
    for (const AccordionMenuEntry& entry : contextMenuItems(item)) {
        QAction* action =
            menu->addAction(QIcon(QPixmap::fromImage(platform::Platform::current().symbols().image(
                                entry.symbolName, {.pointSize = 16, .scale = menu->devicePixelRatioF()}))),
                            entry.title);
        QObject::connect(action, &QAction::triggered, menu, entry.action);
    }
    return menu;
}

void FolderAccordionFanOutView::openItem(const DockItem& item) const {
    openDockItem(platform::Platform::current(), item);
    dismiss();
}

void FolderAccordionFanOutView::revealItem(const QUrl& url) const {
    revealInFileManager(platform::Platform::current(), url);
    dismiss();
}

void FolderAccordionFanOutView::openFolder() const {
    if (!folderPath_) return;
    const QString directory = folderPath_->endsWith(u'/') ? *folderPath_ : *folderPath_ + u'/';
    openFolderInFileManager(platform::Platform::current(), platform::fileUrl(directory));
    dismiss();
}

void FolderAccordionFanOutView::folderChanged() {
    // The first change shows at once; the rest of a burst costs one more scan, at the end of the
    // window, which sees the final state.
    if (!watch_->window.isCancelled()) {
        watch_->changedDuringWindow = true;
        return;
    }
    rescan();
}

void FolderAccordionFanOutView::rescan() {
    Watch& watch = *watch_;
    watch.changedDuringWindow = false;
    const QPointer<FolderAccordionFanOutView> self(this);
    watch.window = watch.executor.main().postAfter(kRescanWindow, [self] {
        if (!self) return;
        self->watch_->window = {};
        if (self->watch_->changedDuringWindow) self->rescan();
    });
    platform::Platform& platform = platform::Platform::current();
    watch.scans.start<FolderScanResult>(
        [&fs = platform.fileSystem(), &bundles = platform.bundles(), path = *folderPath_] {
            return FolderScanResult::scanFolder(fs, bundles, path);
        },
        [self](FolderScanResult result) {
            if (self) self->setItems(std::move(result.items));
        });
}

void FolderAccordionFanOutView::setItems(QList<DockItem> items) {
    const FolderAccordionContents arranged =
        FolderAccordionContents::arranged(platform::Platform::current().fileSystem(), std::move(items), sort_);
    if (arranged == contents_) return;
    contents_ = arranged;
    // Slots that stay keep their buttons; only the open-folder slot's count changes in place.
    stack_->setSlots(accordionSlots());
    if (overflow_) overflow_->setOverflowCount(contents_.overflowCount);
}

void FolderAccordionFanOutView::buildStack(FanOutArcStack::Environment environment) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    stack_ = new FanOutArcStack(
        dockPosition_, iconSize_, accordionSlots(),
        FanOutArcStack::LabelProvider<AccordionSlot>([this](const AccordionSlot& slot) { return slotLabel(slot); }),
        FanOutArcStack::ContentBuilder<AccordionSlot>(
            [this](const AccordionSlot& slot, FanOutArcStack::HoverCallback hover) {
                return slotContent(slot, std::move(hover));
            }),
        std::move(environment), this);
    layout->addWidget(stack_);
}

std::unique_ptr<QWidget> FolderAccordionFanOutView::slotContent(const AccordionSlot& slot,
                                                                FanOutArcStack::HoverCallback hover) {
    const double side = iconSize_;
    if (!slot.item) {
        auto button = std::make_unique<FanOutIconButton>(
            slotLabel(slot), side, longPressDelay_, [this] { openFolder(); }, nullptr, std::move(hover), std::nullopt,
            nullptr,
            [this, side]() -> std::unique_ptr<QWidget> {
                auto picture = std::make_unique<FolderAccordionOverflowSlot>(side, contents_.overflowCount);
                overflow_ = picture.get();
                return picture;
            });
        return button;
    }
    const DockItem item = *slot.item;
    auto button = std::make_unique<FanOutIconButton>(
        item.displayName(), side, longPressDelay_, [this, item] { openItem(item); }, nullptr, std::move(hover),
        item.resolvedURL(), nullptr,
        [item, side, profiles = services_.profiles, memo = services_.iconMemo]() -> std::unique_ptr<QWidget> {
            return std::make_unique<MemoizedDockItemIcon>(item, side, DockItemIconMetrics::current(), profiles, nullptr,
                                                          memo);
        },
        FanOutDragEnvironment{.panel = services_.panels});
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    QWidget* target = button.get();
    QObject::connect(target, &QWidget::customContextMenuRequested, this, [this, target, item](const QPoint& at) {
        QMenu* menu = makeContextMenu(item, target);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(target->mapToGlobal(at));
    });
    return button;
}

QWidget* FolderAccordionFanOutView::slotWidget(const QString& slotId) const {
    return stack_ ? stack_->slotContent(slotId) : nullptr;
}

void FolderAccordionFanOutView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Icons drawn for this folder are not kept once it leaves the screen.
    if (services_.iconMemo) services_.iconMemo->removeAll();
}

void FolderAccordionFanOutView::dismiss() const {
    if (onDismiss_) onDismiss_();
}

}  // namespace varomint
