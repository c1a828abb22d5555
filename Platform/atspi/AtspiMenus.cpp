#include "Platform/atspi/AtspiMenus.h"

#include "Platform/atspi/AtspiConstants.h"
#include "Platform/atspi/MenuShortcut.h"
#include "Platform/ax/Constants.h"

#include <QSet>

namespace platform::atspi {

namespace {

constexpr quint64 kSystemMenuBit = 1ull << 62;
constexpr quint64 kMenuOfBit = 1ull << 61;
constexpr quint64 kSerialMask = (1ull << 48) - 1;
// The mark the system's menus show by a checked item.
constexpr QStringView kCheckMark = u"\u2713";

bool isItem(quint32 role) {
    switch (Role(role)) {
    case Role::menuItem:
    case Role::checkMenuItem:
    case Role::radioMenuItem:
    case Role::tearoffMenuItem:
    case Role::separator:
    // GTK's items with a submenu are menus holding their items themselves.
    case Role::menu: return true;
    default: return false;
    }
}

// Items that can have a shortcut.
bool hasKeyBinding(quint32 role) { return isItem(role) && Role(role) != Role::separator; }

AXError toAXError(AtspiClient::Failure failure) {
    switch (failure) {
    case AtspiClient::Failure::timedOut: return AXError::cannotComplete;
    case AtspiClient::Failure::failed: return AXError::failure;
    case AtspiClient::Failure::noBus:
    case AtspiClient::Failure::gone: break;
    }
    return AXError::invalidUIElement;
}

// What a menu bar read answers when it does not get one: the attribute is missing unless the
// application did not answer in time.
AXError missingMenuBar(AtspiClient::Failure failure) {
    return failure == AtspiClient::Failure::timedOut ? AXError::cannotComplete : AXError::noValue;
}

}  // namespace

AtspiMenus::AtspiMenus(std::unique_ptr<AtspiClient> client) : client_(std::move(client)) {}

AtspiMenus::~AtspiMenus() = default;

AtspiMenus::Decoded AtspiMenus::decode(quint64 id) {
    const View view = (id & kSystemMenuBit) ? View::systemMenu : (id & kMenuOfBit) ? View::menuOf : View::node;
    return {view, id & kSerialMask};
}

quint64 AtspiMenus::idOf(View view, quint64 serial) {
    switch (view) {
    case View::systemMenu: return kElementBit | kSystemMenuBit | serial;
    case View::menuOf: return kElementBit | kMenuOfBit | serial;
    case View::node: break;
    }
    return kElementBit | serial;
}

quint64 AtspiMenus::internLocked(qint32 pid, const AtspiObject& object, quint32 parentRole) {
    if (const auto found = serials_.constFind(object); found != serials_.cend()) {
        Record& known = records_[*found];
        known.pid = pid;
        if (parentRole != 0) known.parentRole = parentRole;
        return *found;
    }
    // Serials are never reused, so a forgotten element stays invalid rather than naming another.
    if (records_.size() >= kMaxElements) {
        records_.clear();
        serials_.clear();
    }
    const quint64 serial = nextSerial_++ & kSerialMask;
    records_.insert(serial, Record{.pid = pid, .object = object, .parentRole = parentRole});
    serials_.insert(object, serial);
    return serial;
}

std::optional<AtspiMenus::Record> AtspiMenus::record(quint64 serial, qint32 pid) {
    std::lock_guard lock(mutex_);
    const auto found = records_.constFind(serial);
    if (found == records_.cend() || found->pid != pid) return std::nullopt;
    return *found;
}

QList<AXElement> AtspiMenus::elementsOf(qint32 pid, const QList<AtspiObject>& objects, quint32 parentRole) {
    QList<AXElement> out;
    out.reserve(objects.size());
    std::lock_guard lock(mutex_);
    for (const AtspiObject& object : objects) out.append(AXElement(pid, idOf(View::node, internLocked(pid, object, parentRole))));
    return out;
}

std::expected<AtspiObject, AXError> AtspiMenus::findMenuBar(const AtspiObject& application, Duration timeout,
                                                            QString& applicationName) {
    struct Candidate {
        AtspiObject object;
        qsizetype window;  // which of the application's windows it lies in
    };
    QList<Candidate> level{{application, -1}};
    QSet<qsizetype> activeWindows;
    qsizetype visited = 1;
    for (int depth = 0; depth <= kMaxSearchLevel && !level.isEmpty(); ++depth) {
        QList<AtspiClient::Request> requests;
        for (const Candidate& c : level) requests.append({.object = c.object, .details = true, .children = true});
        const auto nodes = client_->read(requests, timeout);
        if (!nodes) return std::unexpected(missingMenuBar(nodes.error()));
        if (depth == 0) {
            if (!nodes->constFirst()) return std::unexpected(AXError::noValue);
            applicationName = nodes->constFirst()->name;
        }
        QList<Candidate> next;
        std::optional<Candidate> found;
        for (qsizetype i = 0; i < level.size(); ++i) {
            const std::optional<AtspiNode>& node = (*nodes)[i];
            if (!node) continue;
            const qsizetype window = depth == 1 ? i : level[i].window;
            if (depth == 1 && node->has(State::active)) activeWindows.insert(window);
            if (depth > 0 && node->roleKind() == Role::menuBar) {
                // The active window's menu bar, else the first one found.
                if (!found || (!activeWindows.contains(found->window) && activeWindows.contains(window)))
                    found = Candidate{level[i].object, window};
                continue;
            }
            for (const AtspiObject& child : node->children) {
                if (visited >= kMaxSearchNodes) break;
                ++visited;
                next.append({child, depth == 0 ? next.size() : window});
            }
        }
        if (found) return found->object;
        level = std::move(next);
    }
    return std::unexpected(AXError::noValue);
}

std::expected<AXValue, AXError> AtspiMenus::menuBar(qint32 pid, Duration timeout) {
    const auto application = client_->application(pid, timeout);
    if (!application) return std::unexpected(missingMenuBar(application.error()));
    QString applicationName;
    const auto bar = findMenuBar(*application, timeout, applicationName);
    if (!bar) return std::unexpected(bar.error());

    // Level by level: the details and children of one level, with the key bindings of the
    // items of the level before.
    struct Entry {
        AtspiObject object;
        quint32 parentRole;
        int level;
    };
    struct Read {
        AtspiNode node;
        quint32 parentRole;
        int level;
    };
    QHash<AtspiObject, Read> nodes;
    QSet<AtspiObject> seen{*bar};
    QList<Entry> pendingDetails{{*bar, 0, 0}};
    QList<AtspiObject> pendingBindings;
    while (!pendingDetails.isEmpty() || !pendingBindings.isEmpty()) {
        QList<AtspiClient::Request> requests;
        for (const Entry& e : pendingDetails)
            requests.append({.object = e.object, .details = true, .children = e.level < kMaxMenuLevel});
        for (const AtspiObject& o : pendingBindings) requests.append({.object = o, .details = false, .keyBinding = true});
        const auto read = client_->read(requests, timeout);
        if (!read) return std::unexpected(missingMenuBar(read.error()));

        QList<Entry> nextDetails;
        QList<AtspiObject> nextBindings;
        for (qsizetype i = 0; i < pendingDetails.size(); ++i) {
            const Entry& e = pendingDetails[i];
            const std::optional<AtspiNode>& node = (*read)[i];
            if (!node) {
                if (e.level == 0) return std::unexpected(AXError::noValue);
                continue;
            }
            nodes.insert(e.object, Read{*node, e.parentRole, e.level});
            if (e.level > 0 && hasKeyBinding(node->role)) nextBindings.append(e.object);
            for (const AtspiObject& child : node->children) {
                // A tree that names an object twice (or its own ancestor) is read once.
                if (seen.size() >= kMaxMenuNodes || seen.contains(child)) continue;
                seen.insert(child);
                nextDetails.append({child, node->role, e.level + 1});
            }
        }
        for (qsizetype i = 0; i < pendingBindings.size(); ++i)
            if (const std::optional<AtspiNode>& answer = (*read)[pendingDetails.size() + i])
                nodes[pendingBindings[i]].node.keyBinding = answer->keyBinding;
        pendingDetails = std::move(nextDetails);
        pendingBindings = std::move(nextBindings);
    }

    std::lock_guard lock(mutex_);
    quint64 barSerial = 0;
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        const quint64 serial = internLocked(pid, it.key(), it->parentRole);
        Record& r = records_[serial];
        r.node = it->node;
        // The deepest level's children were not asked for.
        r.childrenRead = it->level < kMaxMenuLevel;
        if (it.key() == *bar) {
            r.applicationName = applicationName;
            barSerial = serial;
        }
    }
    // Children named by the deepest level get elements too, read when asked for.
    for (const Read& read : std::as_const(nodes))
        for (const AtspiObject& child : read.node.children)
            if (!nodes.contains(child)) internLocked(pid, child, read.node.role);
    if (!records_.contains(barSerial)) return std::unexpected(AXError::noValue);
    return AXValue(AXElement(pid, idOf(View::node, barSerial)));
}

std::optional<AXError> AtspiMenus::readMissing(const QList<quint64>& serials, Duration timeout) {
    QList<quint64> missing;
    QList<AtspiClient::Request> requests;
    {
        std::lock_guard lock(mutex_);
        for (const quint64 serial : serials) {
            const auto found = records_.constFind(serial);
            if (found == records_.cend() || (found->node && found->childrenRead)) continue;
            missing.append(serial);
            requests.append({.object = found->object, .details = true, .children = true, .keyBinding = true});
        }
    }
    if (requests.isEmpty()) return std::nullopt;
    const auto read = client_->read(requests, timeout);
    if (!read) return toAXError(read.error());
    std::lock_guard lock(mutex_);
    for (qsizetype i = 0; i < missing.size(); ++i) {
        const auto found = records_.find(missing[i]);
        if (found == records_.end() || !(*read)[i]) continue;
        found->node = (*read)[i];
        found->childrenRead = true;
    }
    return std::nullopt;
}

std::expected<AXValue, AXError> AtspiMenus::copyAttributeValue(const AXElement& element, const QString& attribute,
                                                               Duration timeout) {
    const Decoded decoded = decode(element.id());
    std::optional<Record> found = record(decoded.serial, element.pid());
    if (!found) return std::unexpected(AXError::invalidUIElement);
    if (decoded.view == View::systemMenu) {
        if (attribute == kAXRoleAttribute) return AXValue(QString(kAXMenuBarItemRole));
        if (attribute == kAXTitleAttribute) return AXValue(found->applicationName);
        if (attribute == kAXChildrenAttribute) return AXValue(QList<AXElement>{});
        if (attribute == kAXEnabledAttribute) return AXValue(true);
        return std::unexpected(AXError::noValue);
    }
    if (!found->node || !found->childrenRead) {
        if (const auto error = readMissing({decoded.serial}, timeout)) return std::unexpected(*error);
        found = record(decoded.serial, element.pid());
        if (!found || !found->node) return std::unexpected(AXError::invalidUIElement);
    }
    if (decoded.view == View::menuOf) {
        if (attribute == kAXRoleAttribute) return AXValue(QString(kAXMenuRole));
        if (attribute == kAXChildrenAttribute) return AXValue(elementsOf(element.pid(), found->node->children, found->node->role));
        return std::unexpected(AXError::noValue);
    }
    return answer(*found, decoded.serial, attribute, timeout);
}

std::expected<AXValue, AXError> AtspiMenus::answer(const Record& r, quint64 serial, const QString& attribute,
                                                   Duration timeout) {
    const AtspiNode& node = *r.node;
    const bool item = isItem(node.role);
    const bool inMenuBar = Role(r.parentRole) == Role::menuBar;
    if (attribute == kAXRoleAttribute) {
        if (node.roleKind() == Role::menuBar) return AXValue(QString(kAXMenuBarRole));
        if (node.roleKind() == Role::popupMenu) return AXValue(QString(kAXMenuRole));
        if (item) return AXValue(QString(inMenuBar ? kAXMenuBarItemRole : kAXMenuItemRole));
        return AXValue(QString(kAXUnknownRole));
    }
    if (attribute == kAXSubroleAttribute) {
        if (node.roleKind() == Role::separator) return AXValue(QString(kAXSeparatorMenuItemSubrole));
        return std::unexpected(AXError::noValue);
    }
    if (attribute == kAXTitleAttribute) return AXValue(node.name);
    if (attribute == kAXEnabledAttribute) return AXValue(node.has(State::enabled) || node.has(State::sensitive));
    if (attribute == kAXMenuItemMarkCharAttribute) {
        if (item && node.has(State::checked)) return AXValue(kCheckMark.toString());
        return std::unexpected(AXError::noValue);
    }
    if (attribute == kAXMenuItemCmdCharAttribute || attribute == kAXMenuItemCmdModifiersAttribute) {
        // A menu-bar entry's binding is its mnemonic, which opens the menu: no command key.
        const std::optional<MenuShortcut> shortcut =
            item && !inMenuBar ? MenuShortcut::parse(node.keyBinding, node.name) : std::nullopt;
        if (!shortcut) return std::unexpected(AXError::noValue);
        if (attribute == kAXMenuItemCmdCharAttribute) return AXValue(shortcut->key);
        return AXValue(qint64(shortcut->modifiers));
    }
    if (attribute == kAXChildrenAttribute) {
        if (node.roleKind() == Role::menuBar) {
            QList<AXElement> children{AXElement(r.pid, idOf(View::systemMenu, serial))};
            children.append(elementsOf(r.pid, node.children, node.role));
            return AXValue(children);
        }
        if (!item) return AXValue(elementsOf(r.pid, node.children, node.role));
        // GTK's menu is the item holding the items; Qt's item holds a popup menu.
        if (node.roleKind() == Role::menu) {
            if (node.children.isEmpty()) return AXValue(QList<AXElement>{});
            return AXValue(QList<AXElement>{AXElement(r.pid, idOf(View::menuOf, serial))});
        }
        const QList<AXElement> children = elementsOf(r.pid, node.children, node.role);
        QList<quint64> serials;
        for (const AXElement& child : children) serials.append(decode(child.id()).serial);
        if (const auto error = readMissing(serials, timeout)) return std::unexpected(*error);
        for (const quint64 child : serials) {
            const std::optional<Record> c = record(child, r.pid);
            if (c && c->node && (c->node->roleKind() == Role::popupMenu || c->node->roleKind() == Role::menu))
                return AXValue(QList<AXElement>{AXElement(r.pid, idOf(View::node, child))});
        }
        return AXValue(QList<AXElement>{});
    }
    return std::unexpected(AXError::attributeUnsupported);
}

AXError AtspiMenus::performAction(const AXElement& element, const QString& action, Duration timeout) {
    const Decoded decoded = decode(element.id());
    const std::optional<Record> found = record(decoded.serial, element.pid());
    if (!found) return AXError::invalidUIElement;
    if (action != kAXPressAction || decoded.view != View::node) return AXError::actionUnsupported;
    const auto done = client_->doAction(found->object, 0, timeout);
    if (!done) return toAXError(done.error());
    return *done ? AXError::success : AXError::cannotComplete;
}

}  // namespace platform::atspi
