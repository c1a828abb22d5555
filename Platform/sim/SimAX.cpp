#include "Platform/sim/SimAX.h"

#include "Platform/ax/AXObserver.h"
#include "Platform/ax/Constants.h"
#include "Platform/ax/MessagingTimeouts.h"
#include "Platform/exec/Executor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/ax/RegisteredAXObserver.h"

#include <QHash>
#include <QSet>
#include <QUrl>
#include <QtEndian>

#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::sim {

namespace {

constexpr QLatin1StringView kTrustPromptJournal{"ax.trustPrompt"};
constexpr quint64 kMaxWindowElementId = 0xFFFF;

// The slots of a window's child elements.
enum class ButtonSlot : quint64 { close = 1, minimize = 2, zoom = 3 };

// The system Dock's own elements, above the window and button ids.
constexpr quint64 kDockListId = 0x1'0000'0000ull;
constexpr quint64 kDockItemBase = 0x2'0000'0000ull;      // + the item's serial
constexpr quint64 kSwitcherListBase = 0x3'0000'0000ull;  // + the session
constexpr quint64 kSwitcherItemBase = 0x4'0000'0000ull;  // + session * kSwitcherStride + tile
constexpr quint64 kSwitcherStride = 0x10000;
constexpr quint64 kDockElementEnd = 0x5'0000'0000ull;
// An application's menu bar, and the entries of its "menus" tree in preorder: an entry's
// element is kMenuItemBase + 2 * its index, the submenu it opens the next number.
constexpr quint64 kMenuBarId = 0x5'0000'0000ull;
constexpr quint64 kMenuItemBase = 0x6'0000'0000ull;
constexpr quint64 kMenuElementEnd = 0x7'0000'0000ull;
// The Command-Tab tiles: a row of squares centred on the main display.
constexpr double kSwitcherTileSize = 128;
constexpr QLatin1StringView kHandoffJournal{"dock.handoffOpened"};
constexpr QLatin1StringView kExposeJournal{"dock.showExpose"};
constexpr QLatin1StringView kMenuPressJournal{"menu.pressed"};

// What an element names in the model at the moment of the call.
struct Target {
    enum class Kind { systemWide, application, window, button, dockList, dockItem, switcherList, switcherTile, menuBar,
                      menuItem, menu };
    Kind kind = Kind::application;
    ApplicationState app;
    WindowState window;
    ButtonSlot slot = ButtonSlot::close;
    DockItemState item;
    CommandTabState commandTab;
    qsizetype tile = 0;
    ValueMap menuEntry;                // a menu item, or the item whose submenu a menu is
    QList<qsizetype> menuChildren;     // indexes of the entries under it, or the bar's entries
    qsizetype menuIndex = 0;
};

// One entry of an application's "menus" tree, with the preorder indexes of its own entries.
struct MenuEntry {
    ValueMap fields;
    QList<qsizetype> children;
};

// The tree flattened in preorder; the first list holds the bar's entries.
QList<qsizetype> flattenMenus(const Value& entries, QList<MenuEntry>& out) {
    QList<qsizetype> indexes;
    if (!entries.isList()) return indexes;
    for (const Value& entry : entries.list()) {
        const qsizetype index = out.size();
        indexes.append(index);
        out.append({entry.isMap() ? entry.map() : ValueMap{}, {}});
        QList<qsizetype> children = flattenMenus(out[index].fields.value(QStringLiteral("items")), out);
        out[index].children = std::move(children);
    }
    return indexes;
}

AXElement menuItemElement(qint64 pid, qsizetype index) { return AXElement(qint32(pid), kMenuItemBase + 2 * quint64(index)); }

AXElement switcherList(qint64 dockPid, quint64 session) { return AXElement(qint32(dockPid), kSwitcherListBase + session); }
AXElement switcherTile(qint64 dockPid, quint64 session, qsizetype tile) {
    return AXElement(qint32(dockPid), kSwitcherItemBase + session * kSwitcherStride + quint64(tile));
}

QLatin1StringView dockItemSubrole(DockItemState::Kind kind) {
    switch (kind) {
    case DockItemState::Kind::application: return kAXApplicationDockItemSubrole;
    case DockItemState::Kind::handoff: return kAXHandoffDockItemSubrole;
    case DockItemState::Kind::minimizedWindow: return kAXMinimizedWindowDockItemSubrole;
    }
    return {};
}

AXElement windowElement(qint64 pid, quint64 elementId) { return AXElement(qint32(pid), elementId); }
AXElement buttonElement(qint64 pid, quint64 windowElementId, ButtonSlot slot) {
    return AXElement(qint32(pid), windowElementId * SimAX::kChildStride + quint64(slot));
}

bool hasButton(const WindowState& window, ButtonSlot slot) {
    switch (slot) {
    case ButtonSlot::close: return window.hasCloseButton;
    // A window that cannot be minimized (a fixed panel) has no zoom button either.
    case ButtonSlot::minimize:
    case ButtonSlot::zoom: return window.hasMinimizeButton;
    }
    return false;
}

QLatin1StringView buttonSubrole(ButtonSlot slot) {
    switch (slot) {
    case ButtonSlot::close: return kAXCloseButtonSubrole;
    case ButtonSlot::minimize: return kAXMinimizeButtonSubrole;
    case ButtonSlot::zoom: return kAXZoomButtonSubrole;
    }
    return {};
}

std::optional<ButtonSlot> slotForAttribute(const QString& attribute) {
    if (attribute == kAXCloseButtonAttribute) return ButtonSlot::close;
    if (attribute == kAXMinimizeButtonAttribute) return ButtonSlot::minimize;
    if (attribute == kAXZoomButtonAttribute) return ButtonSlot::zoom;
    return std::nullopt;
}

// A respond(Value) fault's value as an attribute value.
AXValue axValueFrom(const Value& value) {
    switch (value.type()) {
    case Value::Type::boolean: return AXValue(*value.toBool());
    case Value::Type::integer: return AXValue(*value.toInteger());
    case Value::Type::real: return AXValue(*value.toDouble());
    case Value::Type::string: return AXValue(*value.toString());
    default: return AXValue();
    }
}

AXError faultError(const FaultAction& action) {
    if (const auto code = action.value.toInteger()) return AXError(qint32(*code));
    return AXError::failure;
}

}  // namespace

struct SimAX::Shared {
    Shared(Desktop& d, Executor& e, Cb<Duration> pass)
        : desktop(d), executor(e), passTime(std::move(pass)), driver(std::this_thread::get_id()) {}

    Desktop& desktop;
    Executor& executor;
    const Cb<Duration> passTime;
    const std::thread::id driver;

    std::mutex mutex;
    MessagingTimeouts timeouts{AXElement(0, SimAX::kSystemWideId)};
    std::vector<std::weak_ptr<RegisteredAXObserver>> observers;
    // The Dock's item serials as its observers last saw them, per Dock pid.
    std::map<qint64, QSet<quint64>> dockItemsSeen;

    // Each application's menus flattened once per version of them: every element of a menu is
    // resolved against the whole tree, which for a large menu bar is read thousands of times.
    struct FlatMenus {
        Value menus;  // held, so that the list it was made from stays the same list
        QList<MenuEntry> entries;
        QList<qsizetype> bar;
    };
    mutable std::mutex flatMenusMutex;
    mutable std::map<qint64, std::shared_ptr<const FlatMenus>> flatMenus;

    std::shared_ptr<const FlatMenus> flattened(qint64 pid, const Value& menus) const {
        const auto same = [&](const FlatMenus& f) {
            return f.menus.isList() && menus.isList() && &f.menus.list() == &menus.list();
        };
        std::lock_guard lock(flatMenusMutex);
        std::shared_ptr<const FlatMenus>& slot = flatMenus[pid];
        if (!slot || !same(*slot)) {
            auto made = std::make_shared<FlatMenus>();
            made->menus = menus;
            made->bar = flattenMenus(made->menus, made->entries);
            slot = std::move(made);
        }
        return slot;
    }

    bool trusted() const { return desktop.permissions().accessibility == PermissionStatus::granted; }

    void pass(Duration d) const {
        if (passTime && d > Duration::zero()) passTime(d);
    }

    // A hang on the thread that drives virtual time could never be released.
    void hang() const {
        if (std::this_thread::get_id() == driver) {
            executor.reportViolation(QStringLiteral("an accessibility call hung on the thread that drives virtual time"));
            return;
        }
        desktop.faults().waitWhileHung();
    }

    std::optional<FaultAction> fault(QLatin1StringView point, ValueMap arguments) {
        return desktop.faults().inject(QString(point), arguments, passTime, [this] { hang(); });
    }

    Duration timeoutFor(const AXElement& element) const {
        return timeouts.timeoutFor(element, kAXDefaultMessagingTimeoutSeconds);
    }

    // Messaging the application: its latency, or its timeout when it does not answer.
    AXError message(const AXElement& element, const ApplicationState& app) {
        if (!app.ax.responsive) {
            pass(timeoutFor(element));
            return AXError::cannotComplete;
        }
        pass(std::chrono::milliseconds(app.ax.latencyMs));
        return AXError::success;
    }

    std::expected<Target, AXError> resolve(const AXElement& element) const {
        if (element.isNull()) return std::unexpected(AXError::illegalArgument);
        if (element.pid() == 0) {
            if (element.id() == kSystemWideId) return Target{Target::Kind::systemWide, {}, {}, {}};
            return std::unexpected(AXError::invalidUIElement);
        }
        auto app = desktop.application(element.pid());
        if (!app) return std::unexpected(AXError::invalidUIElement);
        if (element.id() == 0) return Target{Target::Kind::application, std::move(*app), {}, {}};
        if (element.id() >= kDockListId && element.id() < kDockElementEnd) return resolveDock(element, std::move(*app));
        if (element.id() >= kMenuBarId && element.id() < kMenuElementEnd) return resolveMenu(element, std::move(*app));
        const quint64 windowElementId = element.id() <= kMaxWindowElementId ? element.id() : element.id() / kChildStride;
        auto window = desktop.windowWithElement(element.pid(), windowElementId);
        if (!window) return std::unexpected(AXError::invalidUIElement);
        if (element.id() <= kMaxWindowElementId)
            return Target{Target::Kind::window, std::move(*app), std::move(*window), {}};
        const quint64 slotNumber = element.id() % kChildStride;
        if (slotNumber < quint64(ButtonSlot::close) || slotNumber > quint64(ButtonSlot::zoom))
            return std::unexpected(AXError::invalidUIElement);
        const auto slot = ButtonSlot(slotNumber);
        if (!hasButton(*window, slot)) return std::unexpected(AXError::invalidUIElement);
        return Target{Target::Kind::button, std::move(*app), std::move(*window), slot};
    }

    std::expected<Target, AXError> resolveMenu(const AXElement& element, ApplicationState app) const {
        const std::shared_ptr<const FlatMenus> flat = flattened(app.pid, app.menus);
        const QList<MenuEntry>& entries = flat->entries;
        const QList<qsizetype>& bar = flat->bar;
        Target t;
        t.app = std::move(app);
        if (element.id() == kMenuBarId) {
            if (bar.isEmpty()) return std::unexpected(AXError::invalidUIElement);
            t.kind = Target::Kind::menuBar;
            t.menuChildren = bar;
            return t;
        }
        const quint64 offset = element.id() - kMenuItemBase;
        if (element.id() < kMenuItemBase || offset / 2 >= quint64(entries.size())) return std::unexpected(AXError::invalidUIElement);
        const MenuEntry& entry = entries[qsizetype(offset / 2)];
        const bool isMenu = offset % 2 == 1;
        if (isMenu && !entry.fields.contains(QStringLiteral("items"))) return std::unexpected(AXError::invalidUIElement);
        t.kind = isMenu ? Target::Kind::menu : Target::Kind::menuItem;
        t.menuIndex = qsizetype(offset / 2);
        t.menuEntry = entry.fields;
        t.menuChildren = entry.children;
        return t;
    }

    // A menu item answers what its entry states; an entry without "items" opens no submenu.
    static std::expected<AXValue, AXError> readMenuItem(const Target& t, const QString& attribute) {
        const ValueMap& e = t.menuEntry;
        const auto field = [&](const QString& name) -> std::expected<AXValue, AXError> {
            const Value v = e.value(name);
            if (!v.isValid()) return std::unexpected(AXError::noValue);
            return axValueFrom(v);
        };
        const bool separator = e.value(QStringLiteral("separator")).toBool().value_or(false);
        if (attribute == kAXRoleAttribute) return AXValue(QStringLiteral("AXMenuItem"));
        if (attribute == kAXSubroleAttribute) {
            if (separator) return AXValue(QString(kAXSeparatorMenuItemSubrole));
            return std::unexpected(AXError::noValue);
        }
        if (attribute == kAXTitleAttribute) return field(QStringLiteral("title"));
        if (attribute == kAXEnabledAttribute) return field(QStringLiteral("enabled"));
        if (attribute == kAXMenuItemMarkCharAttribute) return field(QStringLiteral("mark"));
        if (attribute == kAXMenuItemCmdCharAttribute) return field(QStringLiteral("key"));
        if (attribute == kAXMenuItemCmdModifiersAttribute) return field(QStringLiteral("modifiers"));
        if (attribute == kAXChildrenAttribute) {
            if (!e.contains(QStringLiteral("items"))) return AXValue(QList<AXElement>{});
            return AXValue(QList<AXElement>{AXElement(qint32(t.app.pid), menuItemElement(t.app.pid, t.menuIndex).id() + 1)});
        }
        return std::unexpected(AXError::attributeUnsupported);
    }

    static QList<AXElement> menuItemElements(const Target& t) {
        QList<AXElement> out;
        for (const qsizetype index : t.menuChildren) out.append(menuItemElement(t.app.pid, index));
        return out;
    }

    bool isDock(qint64 pid) const {
        const auto dock = desktop.dock();
        return dock && dock->pid == pid;
    }

    std::expected<Target, AXError> resolveDock(const AXElement& element, ApplicationState app) const {
        const auto dock = desktop.dock();
        if (!dock || dock->pid != element.pid()) return std::unexpected(AXError::invalidUIElement);
        Target t;
        t.app = std::move(app);
        const quint64 id = element.id();
        if (id == kDockListId) {
            t.kind = Target::Kind::dockList;
            return t;
        }
        if (id < kSwitcherListBase) {
            std::optional<DockItemState> item = desktop.dockItem(id - kDockItemBase);
            if (!item) return std::unexpected(AXError::invalidUIElement);
            t.kind = Target::Kind::dockItem;
            t.item = std::move(*item);
            return t;
        }
        t.commandTab = desktop.commandTab();
        if (!t.commandTab.visible) return std::unexpected(AXError::invalidUIElement);
        if (id < kSwitcherItemBase) {
            if (id - kSwitcherListBase != t.commandTab.session) return std::unexpected(AXError::invalidUIElement);
            t.kind = Target::Kind::switcherList;
            return t;
        }
        const quint64 offset = id - kSwitcherItemBase;
        if (offset / kSwitcherStride != t.commandTab.session || qsizetype(offset % kSwitcherStride) >= t.commandTab.apps.size())
            return std::unexpected(AXError::invalidUIElement);
        t.kind = Target::Kind::switcherTile;
        t.tile = qsizetype(offset % kSwitcherStride);
        return t;
    }

    QList<AXElement> dockChildren(const ApplicationState& dockApp) const {
        QList<AXElement> children{AXElement(qint32(dockApp.pid), kDockListId)};
        if (const CommandTabState c = desktop.commandTab(); c.visible) children.append(switcherList(dockApp.pid, c.session));
        return children;
    }

    QRectF switcherTileFrame(const CommandTabState& c, qsizetype tile) const {
        QRectF screen(0, 0, 1440, 900);
        for (const DisplayState& d : desktop.displays())
            if (d.main || screen == QRectF(0, 0, 1440, 900)) screen = d.bounds;
        const double width = kSwitcherTileSize * double(c.apps.size());
        const QPointF origin(screen.center().x() - width / 2, screen.center().y() - kSwitcherTileSize / 2);
        return QRectF(origin + QPointF(kSwitcherTileSize * double(tile), 0), QSizeF(kSwitcherTileSize, kSwitcherTileSize));
    }

    std::expected<AXValue, AXError> readDock(const Target& t, const QString& attribute) const {
        const qint64 pid = t.app.pid;
        switch (t.kind) {
        case Target::Kind::dockList:
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXListRole));
            if (attribute == kAXParentAttribute) return AXValue(AXElement(qint32(pid), 0));
            if (attribute == kAXChildrenAttribute) {
                QList<AXElement> items;
                for (const DockItemState& item : desktop.dockItems())
                    items.append(AXElement(qint32(pid), kDockItemBase + item.serial));
                return AXValue(items);
            }
            return std::unexpected(AXError::attributeUnsupported);
        case Target::Kind::dockItem: {
            const DockItemState& item = t.item;
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXDockItemRole));
            if (attribute == kAXSubroleAttribute) return AXValue(QString(dockItemSubrole(item.kind)));
            if (attribute == kAXTitleAttribute) return AXValue(item.title);
            if (attribute == kAXParentAttribute) return AXValue(AXElement(qint32(pid), kDockListId));
            if (attribute == kAXStatusLabelAttribute) {
                if (!item.statusLabel) return std::unexpected(AXError::noValue);
                return AXValue(*item.statusLabel);
            }
            if (attribute == kAXURLAttribute) {
                if (item.url.isEmpty()) return std::unexpected(AXError::noValue);
                return AXValue(QUrl(item.url));
            }
            if (attribute == kAXChildrenAttribute) return AXValue(QList<AXElement>{});
            return std::unexpected(AXError::attributeUnsupported);
        }
        case Target::Kind::switcherList: {
            const CommandTabState& c = t.commandTab;
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXListRole));
            if (attribute == kAXSubroleAttribute) return AXValue(QString(kAXProcessSwitcherListSubrole));
            if (attribute == kAXParentAttribute) return AXValue(AXElement(qint32(pid), 0));
            if (attribute == kAXChildrenAttribute) {
                QList<AXElement> tiles;
                for (qsizetype i = 0; i < c.apps.size(); ++i) tiles.append(switcherTile(pid, c.session, i));
                return AXValue(tiles);
            }
            if (attribute == kAXSelectedChildrenAttribute)
                return AXValue(QList<AXElement>{switcherTile(pid, c.session, c.selected)});
            return std::unexpected(AXError::attributeUnsupported);
        }
        case Target::Kind::switcherTile: {
            const CommandTabState& c = t.commandTab;
            const auto owner = desktop.application(c.apps.at(t.tile));
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXDockItemRole));
            if (attribute == kAXSubroleAttribute) return AXValue(QString(kAXApplicationDockItemSubrole));
            if (attribute == kAXParentAttribute) return AXValue(switcherList(pid, c.session));
            if (attribute == kAXPositionAttribute) return AXValue(switcherTileFrame(c, t.tile).topLeft());
            if (attribute == kAXSizeAttribute) return AXValue(switcherTileFrame(c, t.tile).size());
            if (attribute == kAXTitleAttribute) {
                if (!owner) return std::unexpected(AXError::noValue);
                return AXValue(owner->name);
            }
            if (attribute == kAXURLAttribute) {
                if (!owner || owner->path.isEmpty()) return std::unexpected(AXError::noValue);
                return AXValue(QUrl::fromLocalFile(owner->path + u'/'));
            }
            return std::unexpected(AXError::attributeUnsupported);
        }
        default: return std::unexpected(AXError::attributeUnsupported);
        }
    }

    AXError pressDockItem(const DockItemState& item) {
        switch (item.kind) {
        case DockItemState::Kind::application:
            return item.pid != 0 && desktop.activateApplication(item.pid) ? AXError::success : AXError::failure;
        case DockItemState::Kind::handoff:
            desktop.journal().record(QString(kHandoffJournal), {{QStringLiteral("title"), item.title}});
            return AXError::success;
        case DockItemState::Kind::minimizedWindow:
            if (!desktop.setWindowMinimized(item.windowId, false)) return AXError::failure;
            desktop.activateApplication(item.pid);
            return AXError::success;
        }
        return AXError::failure;
    }

    // Created and destroyed notifications for the Dock's items, from what its observers saw last.
    void publishDockItems(std::vector<std::shared_ptr<RegisteredAXObserver>>& dockObservers, qint64 dockPid) {
        QSet<quint64> now;
        for (const DockItemState& item : desktop.dockItems()) now.insert(item.serial);
        QSet<quint64> before;
        {
            std::lock_guard lock(mutex);
            QSet<quint64>& seen = dockItemsSeen[dockPid];
            before = std::exchange(seen, now);
        }
        const AXElement app(qint32(dockPid), 0);
        for (const quint64 serial : now - before)
            for (const auto& o : dockObservers)
                o->deliver(AXElement(qint32(dockPid), kDockItemBase + serial), app, QString(kAXCreatedNotification));
        for (const quint64 serial : before - now)
            for (const auto& o : dockObservers)
                o->deliver(AXElement(qint32(dockPid), kDockItemBase + serial), app, QString(kAXUIElementDestroyedNotification));
    }

    void rememberDockItems(qint64 pid) {
        const auto dock = desktop.dock();
        if (!dock || dock->pid != pid) return;
        QSet<quint64> now;
        for (const DockItemState& item : desktop.dockItems()) now.insert(item.serial);
        std::lock_guard lock(mutex);
        dockItemsSeen[pid] = now;
    }

    // The application's listed windows, front to back: one walk over the desktop's order,
    // so that a large application costs a lookup per window, not a scan of its windows.
    QList<AXElement> listedWindows(const ApplicationState& app) const {
        QHash<quint32, quint64> elementOfWindow;
        elementOfWindow.reserve(app.windows.size());
        for (const WindowState& w : app.windows)
            if (w.axListed) elementOfWindow.insert(w.id, w.elementId);
        QList<AXElement> out;
        if (elementOfWindow.isEmpty()) return out;
        out.reserve(elementOfWindow.size());
        for (const quint32 id : desktop.windowOrder()) {
            if (const auto it = elementOfWindow.constFind(id); it != elementOfWindow.cend())
                out.append(windowElement(app.pid, *it));
            if (out.size() == elementOfWindow.size()) break;
        }
        return out;
    }

    std::expected<AXValue, AXError> focusedWindowOf(const ApplicationState& app) const {
        const quint32 focused = desktop.focusedWindow(app.pid);
        for (const WindowState& w : app.windows)
            if (w.id == focused && focused != 0) return AXValue(windowElement(app.pid, w.elementId));
        return std::unexpected(AXError::noValue);
    }

    std::expected<AXValue, AXError> read(const Target& t, const QString& attribute) const {
        switch (t.kind) {
        case Target::Kind::systemWide:
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXSystemWideRole));
            return std::unexpected(AXError::attributeUnsupported);
        case Target::Kind::application:
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXApplicationRole));
            if (attribute == kAXTitleAttribute) return AXValue(t.app.name);
            if (attribute == kAXChildrenAttribute && isDock(t.app.pid)) return AXValue(dockChildren(t.app));
            if (attribute == kAXMenuBarAttribute) {
                if (!t.app.menus.isList() || t.app.menus.list().isEmpty()) return std::unexpected(AXError::noValue);
                return AXValue(AXElement(qint32(t.app.pid), kMenuBarId));
            }
            if (attribute == kAXWindowsAttribute || attribute == kAXChildrenAttribute) return AXValue(listedWindows(t.app));
            if (attribute == kAXFocusedWindowAttribute || attribute == kAXMainWindowAttribute) return focusedWindowOf(t.app);
            if (attribute == kAXHiddenAttribute) return AXValue(t.app.hidden);
            if (attribute == kAXFrontmostAttribute) return AXValue(desktop.frontmostPid() == t.app.pid);
            return std::unexpected(AXError::attributeUnsupported);
        case Target::Kind::window: {
            const WindowState& w = t.window;
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXWindowRole));
            if (attribute == kAXSubroleAttribute)
                return AXValue(w.subrole.isEmpty() ? QString(kAXStandardWindowSubrole) : w.subrole);
            if (attribute == kAXTitleAttribute) return AXValue(w.title);
            if (attribute == kAXPositionAttribute) return AXValue(w.frame.topLeft());
            if (attribute == kAXSizeAttribute) return AXValue(w.frame.size());
            if (attribute == kAXMinimizedAttribute) return AXValue(w.minimized);
            if (attribute == kAXFullScreenAttribute) return AXValue(w.fullScreen);
            if (attribute == kAXMainAttribute || attribute == kAXFocusedAttribute)
                return AXValue(desktop.focusedWindow(t.app.pid) == w.id);
            if (attribute == kAXParentAttribute) return AXValue(AXElement(qint32(t.app.pid), 0));
            if (attribute == kAXChildrenAttribute) {
                QList<AXElement> children;
                for (const ButtonSlot slot : {ButtonSlot::close, ButtonSlot::minimize, ButtonSlot::zoom})
                    if (hasButton(w, slot)) children.append(buttonElement(t.app.pid, w.elementId, slot));
                return AXValue(children);
            }
            if (const auto slot = slotForAttribute(attribute)) {
                if (!hasButton(w, *slot)) return std::unexpected(AXError::noValue);
                return AXValue(buttonElement(t.app.pid, w.elementId, *slot));
            }
            return std::unexpected(AXError::attributeUnsupported);
        }
        case Target::Kind::button:
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXButtonRole));
            if (attribute == kAXSubroleAttribute) return AXValue(QString(buttonSubrole(t.slot)));
            if (attribute == kAXParentAttribute) return AXValue(windowElement(t.app.pid, t.window.elementId));
            return std::unexpected(AXError::attributeUnsupported);
        case Target::Kind::menuBar:
        case Target::Kind::menu:
            if (attribute == kAXRoleAttribute)
                return AXValue(t.kind == Target::Kind::menuBar ? QStringLiteral("AXMenuBar") : QStringLiteral("AXMenu"));
            if (attribute == kAXChildrenAttribute) return AXValue(menuItemElements(t));
            return std::unexpected(AXError::attributeUnsupported);
        case Target::Kind::menuItem: return readMenuItem(t, attribute);
        default: return readDock(t, attribute);
        }
        return std::unexpected(AXError::attributeUnsupported);
    }

    static AXError result(bool changed) { return changed ? AXError::success : AXError::failure; }

    AXError write(const Target& t, const QString& attribute, const AXValue& value) {
        if (t.kind == Target::Kind::application) {
            if (attribute != kAXHiddenAttribute) return AXError::attributeUnsupported;
            const auto hidden = value.toBool();
            if (!hidden) return AXError::illegalArgument;
            return result(desktop.setApplicationHidden(t.app.pid, *hidden));
        }
        if (t.kind != Target::Kind::window) return AXError::attributeUnsupported;
        const WindowState& w = t.window;
        if (attribute == kAXMinimizedAttribute || attribute == kAXFullScreenAttribute || attribute == kAXMainAttribute) {
            const auto flag = value.toBool();
            if (!flag) return AXError::illegalArgument;
            if (attribute == kAXMinimizedAttribute) return result(desktop.setWindowMinimized(w.id, *flag));
            if (attribute == kAXFullScreenAttribute) return result(desktop.setWindowFullScreen(w.id, *flag));
            // Only becoming main changes anything; giving it up is the next window's business.
            return *flag ? result(desktop.raiseWindow(w.id)) : AXError::success;
        }
        if (attribute == kAXPositionAttribute) {
            const auto point = value.toPoint();
            if (!point) return AXError::illegalArgument;
            return result(desktop.setWindowFrame(w.id, QRectF(*point, w.frame.size())));
        }
        if (attribute == kAXSizeAttribute) {
            const auto size = value.toSize();
            if (!size || size->width() < 0 || size->height() < 0) return AXError::illegalArgument;
            QSizeF bounded = *size;
            if (w.minSize) bounded = bounded.expandedTo(*w.minSize);
            return result(desktop.setWindowFrame(w.id, QRectF(w.frame.topLeft(), bounded)));
        }
        return AXError::attributeUnsupported;
    }

    AXError act(const Target& t, const QString& action) {
        if (t.kind == Target::Kind::menuItem && action == kAXPressAction) {
            desktop.journal().record(QString(kMenuPressJournal),
                                     {{QStringLiteral("pid"), t.app.pid},
                                      {QStringLiteral("title"), t.menuEntry.value(QStringLiteral("title"))}});
            return AXError::success;
        }
        if (t.kind == Target::Kind::dockItem && action == kAXPressAction) return pressDockItem(t.item);
        if (t.kind == Target::Kind::dockItem && action == kAXShowExposeAction) {
            if (t.item.kind != DockItemState::Kind::application) return AXError::actionUnsupported;
            desktop.journal().record(QString(kExposeJournal), {{QStringLiteral("bundleIdentifier"), t.item.bundleIdentifier}});
            return AXError::success;
        }
        if (t.kind == Target::Kind::window && action == kAXRaiseAction) return result(desktop.raiseWindow(t.window.id));
        if (t.kind == Target::Kind::button && action == kAXPressAction) {
            switch (t.slot) {
            case ButtonSlot::close: return result(desktop.closeWindow(t.window.id));
            case ButtonSlot::minimize: return result(desktop.setWindowMinimized(t.window.id, true));
            // The green button takes the window into full screen and back out.
            case ButtonSlot::zoom: return result(desktop.setWindowFullScreen(t.window.id, !t.window.fullScreen));
            }
        }
        return AXError::actionUnsupported;
    }

    // The common front of every messaging call: trust, a live element, the fault table, then
    // the application's answer time.
    std::expected<Target, AXError> begin(const AXElement& element, QLatin1StringView point, ValueMap arguments,
                                         std::optional<AXValue>* responded = nullptr) {
        if (!trusted()) return std::unexpected(AXError::apiDisabled);
        auto target = resolve(element);
        if (!target) return target;
        arguments.insert(QString(kFaultArgumentPid), qint64(element.pid()));
        if (const auto action = fault(point, arguments)) {
            if (action->kind == FaultAction::Kind::respond && responded) *responded = axValueFrom(action->value);
            else if (action->kind == FaultAction::Kind::fail) return std::unexpected(faultError(*action));
        }
        if (target->kind != Target::Kind::systemWide) {
            if (const AXError answered = message(element, target->app); answered != AXError::success)
                return std::unexpected(answered);
        }
        return target;
    }

    std::vector<std::shared_ptr<RegisteredAXObserver>> observersOf(qint64 pid) {
        std::vector<std::shared_ptr<RegisteredAXObserver>> targets;
        std::lock_guard lock(mutex);
        std::erase_if(observers, [](const auto& weak) { return weak.expired(); });
        for (const auto& weak : observers)
            if (auto observer = weak.lock(); observer && observer->pid() == pid) targets.push_back(observer);
        return targets;
    }

    // The Dock's notifications: its items coming and going, the switcher list's life and selection.
    void publishDock(const DesktopEvent& event) {
        using K = DesktopEvent::Kind;
        const auto dock = desktop.dock();
        const qint64 dockPid = event.kind == K::commandTabDismissed && event.pid != 0 ? event.pid : dock ? dock->pid : 0;
        if (dockPid == 0) return;
        auto targets = observersOf(dockPid);
        if (targets.empty()) return;
        const AXElement app(qint32(dockPid), 0);
        const AXElement list = switcherList(dockPid, event.elementId);
        switch (event.kind) {
        case K::commandTabShown:
            for (const auto& o : targets) o->deliver(list, app, QString(kAXCreatedNotification));
            return;
        case K::commandTabSelectionChanged:
            for (const auto& o : targets) o->deliver(list, app, QString(kAXSelectedChildrenChangedNotification));
            return;
        case K::commandTabDismissed:
            for (const auto& o : targets) o->deliver(list, app, QString(kAXUIElementDestroyedNotification));
            return;
        default:
            if (dock && dock->pid == dockPid) publishDockItems(targets, dockPid);
        }
    }

    void publish(const DesktopEvent& event) {
        using K = DesktopEvent::Kind;
        publishDock(event);
        QLatin1StringView name;
        bool aboutWindow = true;
        switch (event.kind) {
        case K::windowCreated: name = kAXWindowCreatedNotification; break;
        case K::windowDestroyed: name = kAXUIElementDestroyedNotification; break;
        case K::windowMinimized: name = kAXWindowMiniaturizedNotification; break;
        case K::windowDeminiaturized: name = kAXWindowDeminiaturizedNotification; break;
        case K::windowMoved: name = kAXWindowMovedNotification; break;
        case K::windowResized: name = kAXWindowResizedNotification; break;
        case K::windowTitleChanged: name = kAXTitleChangedNotification; break;
        case K::focusedWindowChanged: name = kAXFocusedWindowChangedNotification; break;
        case K::mainWindowChanged: name = kAXMainWindowChangedNotification; break;
        case K::applicationHidden: name = kAXApplicationHiddenNotification; aboutWindow = false; break;
        case K::applicationShown: name = kAXApplicationShownNotification; aboutWindow = false; break;
        default: return;
        }
        const AXElement app(qint32(event.pid), 0);
        const AXElement element = aboutWindow && event.elementId != 0 ? windowElement(event.pid, event.elementId) : app;
        std::vector<std::shared_ptr<RegisteredAXObserver>> targets;
        {
            std::lock_guard lock(mutex);
            std::erase_if(observers, [](const auto& weak) { return weak.expired(); });
            for (const auto& weak : observers)
                if (auto observer = weak.lock(); observer && observer->pid() == event.pid) targets.push_back(observer);
        }
        for (const auto& observer : targets) observer->deliver(element, app, QString(name));
    }
};

SimAX::SimAX(Desktop& desktop, Executor& executor, Cb<Duration> passTime)
    : shared_(std::make_shared<Shared>(desktop, executor, std::move(passTime))) {
    desktopEvents_ = desktop.subscribe([weak = std::weak_ptr<Shared>(shared_)](const DesktopEvent& event) {
        if (const auto shared = weak.lock()) shared->publish(event);
    });
}

SimAX::~SimAX() = default;

AXElement SimAX::createApplication(qint32 pid) { return AXElement(pid, 0); }

AXElement SimAX::createSystemWide() { return AXElement(0, kSystemWideId); }

QByteArray SimAX::remoteToken(qint32 pid, quint64 elementId) {
    QByteArray token(kAXRemoteTokenSize, '\0');
    auto* bytes = reinterpret_cast<uchar*>(token.data());
    qToLittleEndian<qint32>(pid, bytes);
    qToLittleEndian<quint32>(kAXRemoteTokenMarker, bytes + 8);
    qToLittleEndian<quint64>(elementId, bytes + 12);
    return token;
}

std::optional<AXElement> SimAX::createWithRemoteToken(const QByteArray& token) {
    if (token.size() != kAXRemoteTokenSize) return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(token.constData());
    const auto pid = qFromLittleEndian<qint32>(bytes);
    if (pid <= 0 || qFromLittleEndian<quint32>(bytes + 4) != 0 ||
        qFromLittleEndian<quint32>(bytes + 8) != kAXRemoteTokenMarker)
        return std::nullopt;
    const AXElement element(pid, qFromLittleEndian<quint64>(bytes + 12));
    // Any element of a running application is reachable, listed in "AXWindows" or not.
    if (!shared_->resolve(element)) return std::nullopt;
    return element;
}

std::expected<AXValue, AXError> SimAX::copyAttributeValue(const AXElement& element, const QString& attribute) {
    std::optional<AXValue> responded;
    const auto target = shared_->begin(element, kAxCopyAttributeValue,
                                       {{QString(kFaultArgumentAttribute), attribute}}, &responded);
    if (!target) return std::unexpected(target.error());
    if (responded) return *responded;
    // Behind a switch that is not on, applications publish no menus, as on the AT-SPI bus.
    const AccessibilityBusState bus = busState_.load();
    if (attribute == kAXMenuBarAttribute && bus != AccessibilityBusState::perProgramGrant && bus != AccessibilityBusState::on)
        return std::unexpected(AXError::noValue);
    return shared_->read(*target, attribute);
}

AXError SimAX::setAttributeValue(const AXElement& element, const QString& attribute, const AXValue& value) {
    const auto target = shared_->begin(element, kAxSetAttributeValue, {{QString(kFaultArgumentAttribute), attribute}});
    if (!target) return target.error();
    return shared_->write(*target, attribute, value);
}

AXError SimAX::performAction(const AXElement& element, const QString& action) {
    const auto target = shared_->begin(element, kAxPerformAction, {{QString(kFaultArgumentAction), action}});
    if (!target) return target.error();
    return shared_->act(*target, action);
}

AXError SimAX::setMessagingTimeout(const AXElement& element, float seconds) { return shared_->timeouts.set(element, seconds); }

std::expected<qint32, AXError> SimAX::getPid(const AXElement& element) {
    if (element.isNull() || element.pid() == 0) return std::unexpected(AXError::illegalArgument);
    return element.pid();
}

std::expected<quint32, AXError> SimAX::getWindow(const AXElement& element) {
    const auto target = shared_->begin(element, kAxGetWindow, {});
    if (!target) return std::unexpected(target.error());
    if (target->kind != Target::Kind::window) return std::unexpected(AXError::illegalArgument);
    return target->window.id;
}

std::optional<AXValue> SimAX::createPointValue(QPointF point) {
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) return std::nullopt;
    return AXValue(point);
}

std::optional<AXValue> SimAX::createSizeValue(QSizeF size) {
    if (!std::isfinite(size.width()) || !std::isfinite(size.height())) return std::nullopt;
    return AXValue(size);
}

bool SimAX::isProcessTrusted() { return shared_->trusted(); }

bool SimAX::enableAccessibilityBus() {
    AccessibilityBusState off = AccessibilityBusState::off;
    if (busState_.compare_exchange_strong(off, AccessibilityBusState::on)) {
        busStateChanges_.notify(AccessibilityBusState::on);
        return true;
    }
    return busState_.load() == AccessibilityBusState::on;
}

void SimAX::setAccessibilityBusState(AccessibilityBusState state) {
    if (busState_.exchange(state) != state) busStateChanges_.notify(state);
}

bool SimAX::isProcessTrustedWithOptions(bool prompt) {
    PermissionState permissions = shared_->desktop.permissions();
    if (permissions.accessibility == PermissionStatus::granted) return true;
    if (!prompt) return false;
    shared_->desktop.journal().record(QString(kTrustPromptJournal));
    // The user answers the prompt later; this call still reports the state it found.
    if (permissions.accessibility == PermissionStatus::notDetermined) {
        permissions.accessibility = permissions.onRequest;
        shared_->desktop.setPermissions(permissions);
    }
    return false;
}

std::expected<std::shared_ptr<AXObserver>, AXError> SimAX::createObserver(qint32 pid, ObserverCallback callback) {
    if (!callback || pid <= 0) return std::unexpected(AXError::illegalArgument);
    if (!shared_->trusted()) return std::unexpected(AXError::apiDisabled);
    if (!shared_->desktop.application(pid)) return std::unexpected(AXError::illegalArgument);
    if (const auto action = shared_->fault(kAxCreateObserver, {{QString(kFaultArgumentPid), qint64(pid)}});
        action && action->kind == FaultAction::Kind::fail)
        return std::unexpected(faultError(*action));

    auto check = [weak = std::weak_ptr<Shared>(shared_), pid](const AXElement& element, const QString& notification) {
        const auto shared = weak.lock();
        if (!shared) return AXError::failure;
        if (element.pid() != pid) return AXError::illegalArgument;
        std::optional<AXValue> unused;
        const auto target = shared->begin(element, kAxAddNotification,
                                          {{QString(kFaultArgumentNotification), notification}}, &unused);
        if (!target) return target.error();
        if (target->app.ax.refuses.contains(notification)) return AXError::notificationUnsupported;
        return AXError::success;
    };
    auto observer = std::make_shared<RegisteredAXObserver>(pid, std::move(callback), std::move(check), shared_->executor.main());
    shared_->rememberDockItems(pid);
    {
        std::lock_guard lock(shared_->mutex);
        shared_->observers.push_back(observer);
    }
    return std::shared_ptr<AXObserver>(std::move(observer));
}

}  // namespace platform::sim
