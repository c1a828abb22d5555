#include "VaroMint_Pro/dockmodel/DockItem.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/files/NativePath.h"
#include "Platform/ui/ModalUI.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/DockItemOpening.h"
#include "VaroMint_Pro/settingsvalues/JsonFields.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <QDir>
#include <QFileInfo>

#include <QHashFunctions>
#include <QUuid>

#include <array>
#include <type_traits>

namespace varomint {

namespace {

// The outer keys, in the order a reader tests them.
constexpr QLatin1StringView kAppKey{"app"};
constexpr QLatin1StringView kFolderKey{"folder"};
constexpr QLatin1StringView kFileKey{"file"};
constexpr QLatin1StringView kUrlKey{"url"};
constexpr QLatin1StringView kAppGroupKey{"appGroup"};
constexpr QLatin1StringView kSeparatorKey{"separator"};
constexpr QLatin1StringView kSpacerKey{"spacer"};
constexpr QLatin1StringView kWidgetStackKey{"widgetStack"};
constexpr QLatin1StringView kRunningAppsKey{"runningApps"};
constexpr QLatin1StringView kHandoffKey{"handoff"};
constexpr QLatin1StringView kZoneBoundaryKey{"zoneBoundary"};

// Fields inside the case objects.
constexpr QLatin1StringView kBundleIdentifierField{"bundleIdentifier"};
constexpr QLatin1StringView kNameField{"name"};
constexpr QLatin1StringView kCustomIconPathField{"customIconPath"};
constexpr QLatin1StringView kApplicationPathField{"applicationPath"};
constexpr QLatin1StringView kPathField{"path"};
constexpr QLatin1StringView kUrlStringField{"urlString"};
constexpr QLatin1StringView kIconNameField{"iconName"};
constexpr QLatin1StringView kIdField{"id"};
constexpr QLatin1StringView kItemsField{"items"};

// Prefixes of DockItem::id; the widget stack's differs from its case name.
constexpr QLatin1StringView kAppIdPrefix{"app:"};
constexpr QLatin1StringView kFolderIdPrefix{"folder:"};
constexpr QLatin1StringView kFileIdPrefix{"file:"};
constexpr QLatin1StringView kUrlIdPrefix{"url:"};
constexpr QLatin1StringView kAppGroupIdPrefix{"appGroup:"};
constexpr QLatin1StringView kSeparatorIdPrefix{"separator:"};
constexpr QLatin1StringView kSpacerIdPrefix{"spacer:"};
constexpr QLatin1StringView kWidgetStackIdPrefix{"widgetStack:"};
constexpr QLatin1StringView kZoneBoundaryIdPrefix{"zoneBoundary:"};
constexpr QLatin1StringView kRunningAppsAnchorId{"runningAppsAnchor"};
constexpr QLatin1StringView kHandoffAnchorId{"handoffAnchor"};

constexpr QLatin1StringView kItemTypeComment{"Dock item type"};
constexpr QLatin1StringView kUnknownCase{"Unknown dock item case"};

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};

void insertIfPresent(platform::ValueMap& object, QLatin1StringView key, const std::optional<QString>& value) {
    if (value) object.insert(QString(key), *value);
}

QString newUuidString() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

template <typename T>
std::unexpected<JsonDecodingError> failure(JsonDecoded<T>&& decoded, QLatin1StringView key) {
    return std::unexpected(std::move(decoded.error()).under(QString(key)));
}

// The case object under `key`, which must be a JSON object.
JsonDecoded<platform::Value> caseObject(const platform::Value& json, QLatin1StringView key) {
    const platform::Value* inner = jsonFields::find(json, key);
    if (!inner || !inner->isMap()) return failure(jsonFields::expectObject(inner ? *inner : platform::Value()), key);
    return *inner;
}

JsonDecoded<DockItem> decodeApp(const platform::Value& object) {
    auto bundleIdentifier = jsonFields::requiredString(object, kBundleIdentifierField);
    if (!bundleIdentifier) return std::unexpected(bundleIdentifier.error());
    auto name = jsonFields::requiredString(object, kNameField);
    if (!name) return std::unexpected(name.error());
    auto customIconPath = jsonFields::optionalString(object, kCustomIconPathField);
    if (!customIconPath) return std::unexpected(customIconPath.error());
    auto applicationPath = jsonFields::optionalString(object, kApplicationPathField);
    if (!applicationPath) return std::unexpected(applicationPath.error());
    return DockItem::App{*bundleIdentifier, *name, *customIconPath, *applicationPath};
}

// Folder and File share their fields.
template <typename C>
JsonDecoded<DockItem> decodePathItem(const platform::Value& object) {
    auto path = jsonFields::requiredString(object, kPathField);
    if (!path) return std::unexpected(path.error());
    auto name = jsonFields::requiredString(object, kNameField);
    if (!name) return std::unexpected(name.error());
    auto customIconPath = jsonFields::optionalString(object, kCustomIconPathField);
    if (!customIconPath) return std::unexpected(customIconPath.error());
    return C{*path, *name, *customIconPath};
}

JsonDecoded<DockItem> decodeUrl(const platform::Value& object) {
    auto urlString = jsonFields::requiredString(object, kUrlStringField);
    if (!urlString) return std::unexpected(urlString.error());
    auto name = jsonFields::requiredString(object, kNameField);
    if (!name) return std::unexpected(name.error());
    auto iconName = jsonFields::optionalString(object, kIconNameField);
    if (!iconName) return std::unexpected(iconName.error());
    auto customIconPath = jsonFields::optionalString(object, kCustomIconPathField);
    if (!customIconPath) return std::unexpected(customIconPath.error());
    return DockItem::Url{*urlString, *name, *iconName, *customIconPath};
}

JsonDecoded<DockItem> decodeAppGroup(const platform::Value& object) {
    auto id = jsonFields::requiredString(object, kIdField);
    if (!id) return std::unexpected(id.error());
    auto name = jsonFields::requiredString(object, kNameField);
    if (!name) return std::unexpected(name.error());
    auto items = jsonFields::member(object, kItemsField);
    if (!items) return std::unexpected(items.error());
    if (JsonDecoded<void> ok = jsonFields::expectArray(*items); !ok) return failure(std::move(ok), kItemsField);
    QList<DockItem> members;
    members.reserve(items->list().size());
    for (qsizetype i = 0; i < items->list().size(); ++i) {
        // Unlike a pinned list, a group is read strictly: one bad member fails the group.
        JsonDecoded<DockItem> member = DockItem::decode(items->list().at(i));
        if (!member)
            return std::unexpected(
                std::move(member.error()).under(jsonFields::indexComponent(i)).under(QString(kItemsField)));
        members.push_back(std::move(*member));
    }
    auto customIconPath = jsonFields::optionalString(object, kCustomIconPathField);
    if (!customIconPath) return std::unexpected(customIconPath.error());
    return DockItem::AppGroup{*id, *name, std::move(members), *customIconPath};
}

// Separator and Spacer: the id may be missing, and then a fresh one is made.
template <typename C>
JsonDecoded<DockItem> decodeGap(const platform::Value& object) {
    auto id = jsonFields::optionalString(object, kIdField);
    if (!id) return std::unexpected(id.error());
    // A fresh identifier only when none is stored: making one costs a random draw.
    return C{*id ? **id : newUuidString()};
}

JsonDecoded<DockItem> decodeWidgetStack(const platform::Value& object) {
    auto id = jsonFields::requiredString(object, kIdField);
    if (!id) return std::unexpected(id.error());
    return DockItem::WidgetStackReference{*id};
}

JsonDecoded<DockItem> decodeZoneBoundary(const platform::Value& json) {
    const platform::Value* value = jsonFields::find(json, kZoneBoundaryKey);
    auto text = jsonFields::string(value ? *value : platform::Value());
    if (!text) return failure(std::move(text), kZoneBoundaryKey);
    const std::optional<DockZoneEdge> edge = dockZoneEdgeFromRaw(*text);
    if (!edge)
        return std::unexpected(
            JsonDecodingError{JsonDecodingError::Kind::dataCorrupted, {QString(kZoneBoundaryKey)},
                              QStringLiteral("Cannot initialize DockZoneEdge from invalid String value %1").arg(*text)});
    return DockItem::ZoneBoundary{*edge};
}

using CaseReader = JsonDecoded<DockItem> (*)(const platform::Value&);

// Cases whose value is an object of fields, in the reader's order.
struct ObjectCase {
    QLatin1StringView key;
    CaseReader read;
};
constexpr std::array kObjectCases{
    ObjectCase{kAppKey, &decodeApp},
    ObjectCase{kFolderKey, &decodePathItem<DockItem::Folder>},
    ObjectCase{kFileKey, &decodePathItem<DockItem::File>},
    ObjectCase{kUrlKey, &decodeUrl},
    ObjectCase{kAppGroupKey, &decodeAppGroup},
    ObjectCase{kSeparatorKey, &decodeGap<DockItem::Separator>},
    ObjectCase{kSpacerKey, &decodeGap<DockItem::Spacer>},
    ObjectCase{kWidgetStackKey, &decodeWidgetStack},
};

void combine(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

void combine(std::size_t& seed, const QString& text) { combine(seed, std::size_t(qHash(text))); }

void combine(std::size_t& seed, const std::optional<QString>& text) {
    combine(seed, std::size_t(text.has_value()));
    if (text) combine(seed, *text);
}

// The stack of the library with the id, else the built-in one.
std::optional<WidgetStackConfig> stackNamed(const QString& id) {
    const QList<WidgetStackConfig> library = Defaults::standard().get(SettingsKeys::widgetStackLibrary());
    for (const WidgetStackConfig& stack : library)
        if (stack.id == id) return stack;
    return WidgetStackConfig::defaultStack(id);
}

QString localizedText(const QString& english, const QString& comment) {
    return platform::Platform::current().localizer().localized(english, comment);
}

// Addresses that open without asking: the web, mail, and files inside the home folder.
bool opensWithoutAsking(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto") return true;
    if (scheme != u"file") return false;
    const QString path = url.toLocalFile();
    if (path.isEmpty()) return false;
    // Links are resolved so that a link inside the home folder cannot point out of it.
    const QFileInfo info(path);
    const QString resolved = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(path);
    const QString home = QFileInfo(platform::Platform::current().locations().home()).canonicalFilePath();
    return !home.isEmpty() && resolved.startsWith(home + u'/');
}

bool userAgreesToOpen(const QString& name, const QUrl& url) {
    platform::Alert alert;
    alert.messageText = localizedText(QStringLiteral("Open \u201C%1\u201D?"), QStringLiteral("Unsafe dock item alert title")).arg(name);
    alert.informativeText =
        localizedText(QStringLiteral("This item opens %1. Open it only if you trust where the item came from."),
                      QStringLiteral("Unsafe dock item alert text"))
            .arg(url.toDisplayString());
    alert.style = platform::Alert::Style::warning;
    alert.buttons = {localizedText(QStringLiteral("Open"), QStringLiteral("Unsafe dock item alert button")),
                     localizedText(QStringLiteral("Cancel"), QStringLiteral("Unsafe dock item alert button"))};
    return platform::Platform::current().modalUI().runModal(alert) == platform::kAlertFirstButtonReturn;
}

}  // namespace

bool userMayOpen(const QString& name, const QUrl& url) { return opensWithoutAsking(url) || userAgreesToOpen(name, url); }

QString DockItem::displayName() const {
    return std::visit(
        [](const auto& c) -> QString {
            using C = std::decay_t<decltype(c)>;
            if constexpr (requires { c.name; })
                return c.name;
            else if constexpr (std::is_same_v<C, WidgetStackReference>) {
                if (const std::optional<WidgetStackConfig> stack = stackNamed(c.id)) return stack->displayName();
                return localizedText(QStringLiteral("Widget Stack"), QString(kItemTypeComment));
            } else
                return QString();
        },
        case_);
}

std::optional<QString> DockItem::appKey() const {
    const App* app = as<App>();
    if (!app) return std::nullopt;
    if (!app->bundleIdentifier.isEmpty()) return app->bundleIdentifier;
    return AppRuntimeIdentity::sanitizedName(app->name);
}

std::optional<WidgetStackConfig> DockItem::widgetStackConfig() const {
    const WidgetStackReference* reference = as<WidgetStackReference>();
    if (!reference) return std::nullopt;
    return stackNamed(reference->id);
}

std::optional<QUrl> DockItem::resolvedURL() const {
    if (const App* app = as<App>()) {
        if (app->applicationPath) {
            const QUrl stored = QUrl::fromLocalFile(*app->applicationPath);
            if (!app->bundleIdentifier.isEmpty() && AppRuntimeIdentity::bundleIdentifierMatches(stored, app->bundleIdentifier))
                return stored;
        }
        if (!app->bundleIdentifier.isEmpty())
            return AppRuntimeIdentity::applicationURL(app->bundleIdentifier, app->applicationPath);
        if (app->applicationPath && platform::Platform::current().fileSystem().exists(*app->applicationPath))
            return QUrl::fromLocalFile(*app->applicationPath);
        return std::nullopt;
    }
    if (const Folder* folder = as<Folder>()) return platform::fileUrl(folder->path);
    if (const File* file = as<File>()) return platform::fileUrl(file->path);
    if (const Url* url = as<Url>()) {
        const QUrl parsed(url->urlString, QUrl::StrictMode);
        if (!parsed.isValid() || parsed.scheme().isEmpty()) return std::nullopt;
        return parsed;
    }
    return std::nullopt;
}

void DockItem::open() const {
    const std::optional<QUrl> url = resolvedURL();
    if (!url) return;
    platform::Workspace& workspace = platform::Platform::current().workspace();
    if (is<App>()) {
        workspace.openApplication(*url);
        return;
    }
    if (is<Folder>()) {
        // The system's default handler; the dock opens folders through the preferred file manager.
        workspace.openURL(*url);
        return;
    }
    // A link or file can come from an imported profile: anything but the plainly safe
    // addresses is confirmed by the user first.
    if (!userMayOpen(displayName(), *url)) return;
    workspace.openURL(*url);
}

QStringList DockItem::customIconPaths() const {
    QStringList paths;
    if (const std::optional<QString> own = storedCustomIconPath()) paths.push_back(*own);
    if (const AppGroup* group = as<AppGroup>())
        for (const DockItem& member : group->items) paths.append(member.customIconPaths());
    return paths;
}

bool DockItem::AppGroup::operator==(const AppGroup& other) const {
    return id == other.id && name == other.name && items == other.items && customIconPath == other.customIconPath;
}

QString DockItem::id() const {
    return std::visit(
        Overloaded{
            [](const App& app) -> QString {
                if (!app.bundleIdentifier.isEmpty()) return kAppIdPrefix + app.bundleIdentifier;
                // A present application path wins even when it is empty.
                if (app.applicationPath) return kAppIdPrefix + *app.applicationPath;
                return kAppIdPrefix + app.name;
            },
            [](const Folder& folder) -> QString { return kFolderIdPrefix + folder.path; },
            [](const File& file) -> QString { return kFileIdPrefix + file.path; },
            [](const Url& url) -> QString { return kUrlIdPrefix + url.urlString; },
            [](const AppGroup& group) -> QString { return kAppGroupIdPrefix + group.id; },
            [](const Separator& separator) -> QString { return kSeparatorIdPrefix + separator.id; },
            [](const Spacer& spacer) -> QString { return kSpacerIdPrefix + spacer.id; },
            [](const WidgetStackReference& stack) -> QString { return kWidgetStackIdPrefix + stack.id; },
            [](const RunningAppsAnchor&) -> QString { return QString(kRunningAppsAnchorId); },
            [](const HandoffAnchor&) -> QString { return QString(kHandoffAnchorId); },
            [](const ZoneBoundary& boundary) -> QString { return QString(kZoneBoundaryIdPrefix) + rawValue(boundary.edge); },
        },
        case_);
}

QString DockItem::typeDisplayName() const {
    const QString english = std::visit(
        Overloaded{
            [](const App&) { return QStringLiteral("App"); },
            [](const Folder&) { return QStringLiteral("Folder"); },
            [](const File&) { return QStringLiteral("File"); },
            [](const Url&) { return QStringLiteral("URL"); },
            [](const AppGroup&) { return QStringLiteral("App Group"); },
            [](const Separator&) { return QStringLiteral("Separator"); },
            [](const Spacer&) { return QStringLiteral("Spacer"); },
            [](const WidgetStackReference&) { return QStringLiteral("Widget Stack"); },
            [](const RunningAppsAnchor&) { return QStringLiteral("Running Apps"); },
            [](const HandoffAnchor&) { return QStringLiteral("Handoff"); },
            [](const ZoneBoundary& boundary) {
                return boundary.edge == DockZoneEdge::leading ? QStringLiteral("Leading Edge")
                                                              : QStringLiteral("Trailing Edge");
            },
        },
        case_);
    return platform::Platform::current().localizer().localized(english, kItemTypeComment);
}

std::optional<QString> DockItem::appBundleIdentifier() const {
    const App* app = as<App>();
    if (!app || app->bundleIdentifier.isEmpty()) return std::nullopt;
    return app->bundleIdentifier;
}

std::optional<QString> DockItem::storedCustomIconPath() const {
    return std::visit(
        [](const auto& c) -> std::optional<QString> {
            if constexpr (requires { c.customIconPath; })
                return c.customIconPath;
            else
                return std::nullopt;
        },
        case_);
}

DockItem DockItem::withCustomIconPath(const std::optional<QString>& path) const {
    return std::visit(
        [&path](auto c) -> DockItem {
            if constexpr (requires { c.customIconPath; }) c.customIconPath = path;
            return c;
        },
        case_);
}

platform::Value DockItem::toJson() const {
    const auto single = [](QLatin1StringView key, platform::Value value) {
        return platform::Value(platform::ValueMap{{QString(key), std::move(value)}});
    };
    return std::visit(
        Overloaded{
            [&](const App& app) {
                platform::ValueMap object{{QString(kBundleIdentifierField), app.bundleIdentifier},
                                          {QString(kNameField), app.name}};
                insertIfPresent(object, kCustomIconPathField, app.customIconPath);
                insertIfPresent(object, kApplicationPathField, app.applicationPath);
                return single(kAppKey, std::move(object));
            },
            [&](const Folder& folder) {
                platform::ValueMap object{{QString(kPathField), folder.path}, {QString(kNameField), folder.name}};
                insertIfPresent(object, kCustomIconPathField, folder.customIconPath);
                return single(kFolderKey, std::move(object));
            },
            [&](const File& file) {
                platform::ValueMap object{{QString(kPathField), file.path}, {QString(kNameField), file.name}};
                insertIfPresent(object, kCustomIconPathField, file.customIconPath);
                return single(kFileKey, std::move(object));
            },
            [&](const Url& url) {
                platform::ValueMap object{{QString(kUrlStringField), url.urlString}, {QString(kNameField), url.name}};
                insertIfPresent(object, kIconNameField, url.iconName);
                insertIfPresent(object, kCustomIconPathField, url.customIconPath);
                return single(kUrlKey, std::move(object));
            },
            [&](const AppGroup& group) {
                platform::ValueList items;
                items.reserve(group.items.size());
                for (const DockItem& member : group.items) items.push_back(member.toJson());
                platform::ValueMap object{{QString(kIdField), group.id},
                                          {QString(kNameField), group.name},
                                          {QString(kItemsField), std::move(items)}};
                insertIfPresent(object, kCustomIconPathField, group.customIconPath);
                return single(kAppGroupKey, std::move(object));
            },
            [&](const Separator& separator) {
                return single(kSeparatorKey, platform::ValueMap{{QString(kIdField), separator.id}});
            },
            [&](const Spacer& spacer) {
                return single(kSpacerKey, platform::ValueMap{{QString(kIdField), spacer.id}});
            },
            [&](const WidgetStackReference& stack) {
                return single(kWidgetStackKey, platform::ValueMap{{QString(kIdField), stack.id}});
            },
            [&](const RunningAppsAnchor&) { return single(kRunningAppsKey, true); },
            [&](const HandoffAnchor&) { return single(kHandoffKey, true); },
            [&](const ZoneBoundary& boundary) { return single(kZoneBoundaryKey, QString(rawValue(boundary.edge))); },
        },
        case_);
}

JsonDecoded<DockItem> DockItem::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    // The first known key present decides the case; further keys are ignored.
    const platform::ValueMap& object = json.map();
    // Which known key comes first in the reader's order; found by one walk over the object's
    // own keys rather than a lookup per known key.
    constexpr std::array<QLatin1StringView, 3> kMarkerKeys{kRunningAppsKey, kHandoffKey, kZoneBoundaryKey};
    std::size_t first = kObjectCases.size() + kMarkerKeys.size();
    for (auto it = object.cbegin(); it != object.cend(); ++it) {
        for (std::size_t i = 0; i < first; ++i) {
            const QLatin1StringView known = i < kObjectCases.size() ? kObjectCases[i].key : kMarkerKeys[i - kObjectCases.size()];
            if (it.key() == known) {
                first = i;
                break;
            }
        }
    }
    if (first < kObjectCases.size()) {
        const ObjectCase& c = kObjectCases[first];
        JsonDecoded<platform::Value> inner = caseObject(json, c.key);
        if (!inner) return std::unexpected(inner.error());
        JsonDecoded<DockItem> item = c.read(*inner);
        if (!item) return failure(std::move(item), c.key);
        return item;
    }
    // The anchors' values are never read: any value, false included, gives the anchor.
    if (first == kObjectCases.size()) return RunningAppsAnchor{};
    if (first == kObjectCases.size() + 1) return HandoffAnchor{};
    if (first == kObjectCases.size() + 2) return decodeZoneBoundary(json);
    return std::unexpected(JsonDecodingError{JsonDecodingError::Kind::dataCorrupted, {}, QString(kUnknownCase)});
}

std::optional<DockItem> DockItem::fromJson(const platform::Value& json) {
    JsonDecoded<DockItem> item = decode(json);
    if (!item) return std::nullopt;
    return std::move(*item);
}

}  // namespace varomint

std::size_t std::hash<varomint::DockItem>::operator()(const varomint::DockItem& item) const noexcept {
    using varomint::DockItem;
    std::size_t seed = item.value().index();
    std::visit(varomint::Overloaded{
                   [&](const DockItem::App& app) {
                       varomint::combine(seed, app.bundleIdentifier);
                       varomint::combine(seed, app.name);
                       varomint::combine(seed, app.customIconPath);
                       varomint::combine(seed, app.applicationPath);
                   },
                   [&](const DockItem::Folder& folder) {
                       varomint::combine(seed, folder.path);
                       varomint::combine(seed, folder.name);
                       varomint::combine(seed, folder.customIconPath);
                   },
                   [&](const DockItem::File& file) {
                       varomint::combine(seed, file.path);
                       varomint::combine(seed, file.name);
                       varomint::combine(seed, file.customIconPath);
                   },
                   [&](const DockItem::Url& url) {
                       varomint::combine(seed, url.urlString);
                       varomint::combine(seed, url.name);
                       varomint::combine(seed, url.iconName);
                       varomint::combine(seed, url.customIconPath);
                   },
                   [&](const DockItem::AppGroup& group) {
                       varomint::combine(seed, group.id);
                       varomint::combine(seed, group.name);
                       varomint::combine(seed, std::size_t(group.items.size()));
                       for (const DockItem& member : group.items) varomint::combine(seed, (*this)(member));
                       varomint::combine(seed, group.customIconPath);
                   },
                   [&](const DockItem::Separator& separator) { varomint::combine(seed, separator.id); },
                   [&](const DockItem::Spacer& spacer) { varomint::combine(seed, spacer.id); },
                   [&](const DockItem::WidgetStackReference& stack) { varomint::combine(seed, stack.id); },
                   [](const DockItem::RunningAppsAnchor&) {},
                   [](const DockItem::HandoffAnchor&) {},
                   [&](const DockItem::ZoneBoundary& boundary) { varomint::combine(seed, std::size_t(boundary.edge)); },
               },
               item.value());
    return seed;
}
