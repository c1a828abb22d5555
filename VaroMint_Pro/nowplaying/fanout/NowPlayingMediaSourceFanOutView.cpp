#include "VaroMint_Pro/nowplaying/fanout/NowPlayingMediaSourceFanOutView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/views/ResolvedDockItemIcon.h"
#include "VaroMint_Pro/folders/fanout/FanOutIconButton.h"
#include "VaroMint_Pro/nowplaying/fanout/AvailableMediaSourceSlot.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QVBoxLayout>

namespace varomint {

namespace {

QString addSourceLabel() {
    return localizedText(u"Add Media Source", u"Accessibility label for adding a Now Playing idle media source");
}

// A destructive entry's symbol is red, as menus mark actions that delete.
QColor menuSymbolColor(bool destructive, const QMenu& menu) {
    return destructive ? QColor(0xff, 0x3b, 0x30) : menu.palette().color(QPalette::Text);
}

}  // namespace

NowPlayingMediaSourceFanOutView::NowPlayingMediaSourceFanOutView(Fields fields, Services services, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), picker_(std::move(services.picker)), profiles_(services.profiles) {
    if (!picker_) picker_ = presentApplicationPicker;
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    stack_ = new FanOutArcStack(
        fields_.dockPosition, fields_.iconSize, sourceSlots(),
        FanOutArcStack::LabelProvider<MediaSourceSlot>([this](const MediaSourceSlot& slot) { return slotLabel(slot); }),
        FanOutArcStack::ContentBuilder<MediaSourceSlot>(
            [this](const MediaSourceSlot& slot, FanOutArcStack::HoverCallback hover) {
                return slotContent(slot, std::move(hover));
            }),
        std::move(services.environment), this);
    layout->addWidget(stack_);
}

NowPlayingMediaSourceFanOutView::~NowPlayingMediaSourceFanOutView() = default;

QList<MediaSourceApplication> NowPlayingMediaSourceFanOutView::installedSources() const {
    const QList<MediaSourceApplication> stored =
        fields_.applications.get ? fields_.applications.get() : QList<MediaSourceApplication>{};
    return mediasources::installed(stored, systemApplicationLocator());
}

std::vector<MediaSourceSlot> NowPlayingMediaSourceFanOutView::sourceSlots() const {
    return mediasources::slotsFor(installedSources());
}

QString NowPlayingMediaSourceFanOutView::slotLabel(const MediaSourceSlot& slot) const {
    if (const MediaSourceApplication* app = slot.application()) return app->displayName();
    return addSourceLabel();
}

QList<NowPlayingMediaSourceFanOutView::MenuEntry> NowPlayingMediaSourceFanOutView::contextMenuItems(
    const MediaSourceApplication& app) const {
    return {
        {localizedText(u"Change Source", u"Context menu action for changing a Now Playing idle media source"),
         QStringLiteral("arrow.triangle.2.circlepath"), false, [this, app] { changeSource(app); }},
        {localizedText(u"Remove", u"Context menu action for removing a Now Playing idle media source"),
         QStringLiteral("minus.circle"), true, [this, app] { removeSource(app); }},
    };
}

QMenu* NowPlayingMediaSourceFanOutView::makeContextMenu(const MediaSourceApplication& app, QWidget* parent) const {
    auto* menu = new QMenu(parent);
    for (const MenuEntry& entry : contextMenuItems(app)) {
        const QImage symbol = platform::Platform::current().symbols().image(
            entry.symbolName,
            {.pointSize = 16, .color = menuSymbolColor(entry.destructive, *menu), .scale = menu->devicePixelRatioF()});
        QAction* action = menu->addAction(QIcon(QPixmap::fromImage(symbol)), entry.title);
        action->setProperty("destructive", entry.destructive);
        QObject::connect(action, &QAction::triggered, menu, entry.action);
    }
    return menu;
}

QWidget* NowPlayingMediaSourceFanOutView::slotWidget(const QString& slotId) const {
    return stack_ ? stack_->slotContent(slotId) : nullptr;
}

void NowPlayingMediaSourceFanOutView::openSource(const MediaSourceApplication& app) const {
    // Nothing starts when the workspace no longer knows where the application is.
    app.resolved().open();
    dismiss();
}

void NowPlayingMediaSourceFanOutView::addSource() const {
    pickThen([](const QList<MediaSourceApplication>& installed, const MediaSourceApplication& chosen) {
        return mediasources::adding(installed, chosen);
    });
}

void NowPlayingMediaSourceFanOutView::changeSource(const MediaSourceApplication& old) const {
    pickThen([old](const QList<MediaSourceApplication>& installed, const MediaSourceApplication& chosen) {
        return mediasources::changing(installed, old, chosen);
    });
}

void NowPlayingMediaSourceFanOutView::removeSource(const MediaSourceApplication& old) const {
    const QList<MediaSourceApplication> edited = mediasources::removing(installedSources(), old);
    // Writing may rebuild what holds this view; the closing is taken first.
    const std::function<void()> close = fields_.onDismiss;
    if (fields_.applications.set) fields_.applications.set(edited);
    if (close) close();
}

void NowPlayingMediaSourceFanOutView::pickThen(Edit edit) const {
    const QList<MediaSourceApplication> installed = installedSources();
    // Closing the fan may delete this view: the request holds copies only.
    auto write = fields_.applications.set;
    ApplicationPicker picker = picker_;
    dismiss();
    platform::Platform& platform = platform::Platform::current();
    platform.executor().main().post([&platform, installed, write = std::move(write), picker = std::move(picker),
                                     edit = std::move(edit)] {
        picker(applicationsStartDirectory(platform), [installed, write, edit](std::optional<DockItem> chosen) {
            const std::optional<MediaSourceApplication> source = mediasources::chosenSource(chosen);
            if (!source || !write) return;
            write(edit(installed, *source));
        });
    });
}

std::unique_ptr<QWidget> NowPlayingMediaSourceFanOutView::slotContent(const MediaSourceSlot& slot,
                                                                      FanOutArcStack::HoverCallback hover) {
    const double side = fields_.iconSize;
    const MediaSourceApplication* source = slot.application();
    if (!source)
        return std::make_unique<AvailableMediaSourceSlot>(addSourceLabel(), side, fields_.longPressDelay,
                                                          [this] { addSource(); }, std::move(hover));
    const MediaSourceApplication app = *source;
    const DockItem item = app.resolved();
    auto button = std::make_unique<FanOutIconButton>(
        app.displayName(), side, fields_.longPressDelay, [this, app] { openSource(app); },
        [this, app] { changeSource(app); }, std::move(hover), std::nullopt, nullptr,
        [profiles = profiles_, item, side]() -> std::unique_ptr<QWidget> {
            if (!profiles) return nullptr;
            // The dock slot's rendering, so a custom icon given to the application shows here too.
            return std::make_unique<ResolvedDockItemIcon>(*profiles, item, side,
                                                          DockItemIcon::CustomIconRenderMode::dockSlot);
        });
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    QWidget* target = button.get();
    QObject::connect(target, &QWidget::customContextMenuRequested, this, [this, target, app](const QPoint& at) {
        QMenu* menu = makeContextMenu(app, target);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(target->mapToGlobal(at));
    });
    return button;
}

void NowPlayingMediaSourceFanOutView::dismiss() const {
    // Closing may delete this view, and the closure with it.
    const std::function<void()> close = fields_.onDismiss;
    if (close) close();
}

}  // namespace varomint
