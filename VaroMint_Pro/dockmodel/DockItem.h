#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/dockmodel/DockZoneEdge.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstddef>
#include <optional>
#include <variant>

namespace varomint {

// One entry the user pins in the dock, and the thing to launch wherever the program keeps one
// (action buttons, the drawer). A value: copies are independent; equality is member-wise.
class DockItem {
public:
    // The bundle identifier may be empty: an application known only by its path and name.
    struct App {
        QString bundleIdentifier;
        QString name;
        std::optional<QString> customIconPath;
        std::optional<QString> applicationPath;
        bool operator==(const App&) const = default;
    };
    struct Folder {
        QString path;
        QString name;
        std::optional<QString> customIconPath;
        bool operator==(const Folder&) const = default;
    };
    struct File {
        QString path;
        QString name;
        std::optional<QString> customIconPath;
        bool operator==(const File&) const = default;
    };
    // `iconName` names a system symbol image.
    struct Url {
        QString urlString;
        QString name;
        std::optional<QString> iconName;
        std::optional<QString> customIconPath;
        bool operator==(const Url&) const = default;
    };
    // Members in order; any case may be a member, groups included, and the list may be empty.
    struct AppGroup {
        QString id;
        QString name;
        QList<DockItem> items;
        std::optional<QString> customIconPath;
        bool operator==(const AppGroup&) const;  // defined once DockItem is complete
    };
    struct Separator {
        QString id;
        bool operator==(const Separator&) const = default;
    };
    struct Spacer {
        QString id;
        bool operator==(const Spacer&) const = default;
    };
    // Names a stack of the widget stack library by its id.
    struct WidgetStackReference {
        QString id;
        bool operator==(const WidgetStackReference&) const = default;
    };
    // Where running applications that are not pinned appear.
    struct RunningAppsAnchor {
        bool operator==(const RunningAppsAnchor&) const = default;
    };
    // Where Handoff items appear.
    struct HandoffAnchor {
        bool operator==(const HandoffAnchor&) const = default;
    };
    struct ZoneBoundary {
        DockZoneEdge edge = DockZoneEdge::leading;
        bool operator==(const ZoneBoundary&) const = default;
    };

    using Case = std::variant<App, Folder, File, Url, AppGroup, Separator, Spacer, WidgetStackReference,
                              RunningAppsAnchor, HandoffAnchor, ZoneBoundary>;

    DockItem(App v) : case_(std::move(v)) {}
    DockItem(Folder v) : case_(std::move(v)) {}
    DockItem(File v) : case_(std::move(v)) {}
    DockItem(Url v) : case_(std::move(v)) {}
    DockItem(AppGroup v) : case_(std::move(v)) {}
    DockItem(Separator v) : case_(std::move(v)) {}
    DockItem(Spacer v) : case_(std::move(v)) {}
    DockItem(WidgetStackReference v) : case_(std::move(v)) {}
    DockItem(RunningAppsAnchor v) : case_(v) {}
    DockItem(HandoffAnchor v) : case_(v) {}
    DockItem(ZoneBoundary v) : case_(v) {}

    const Case& value() const { return case_; }
    // The case's fields, or null when the item is another case.
    template <typename C>
    const C* as() const {
        return std::get_if<C>(&case_);
    }
    template <typename C>
    bool is() const {
        return std::holds_alternative<C>(case_);
    }
    bool isZoneBoundary(DockZoneEdge edge) const {
        const ZoneBoundary* boundary = as<ZoneBoundary>();
        return boundary && boundary->edge == edge;
    }

    // The identity text lists, views and drops find items by. Not unique: two items of one case
    // share it when their identifying field is equal, whatever the rest says.
    QString id() const;
    // The localized kind of the item, for lists in the settings.
    QString typeDisplayName() const;
    // The name shown under or beside the item: the name field; a widget stack's display name;
    // empty for separators, spacers, boundaries and anchors.
    QString displayName() const;
    // The application key of an app item: its bundle identifier, else its sanitized name.
    std::optional<QString> appKey() const;
    // The stack a widget stack reference names: the library's, else the built-in one.
    std::optional<WidgetStackConfig> widgetStackConfig() const;
    // Where the item points: an app's bundle, a folder's or file's path, a link's address.
    std::optional<QUrl> resolvedURL() const;
    // Opens the item; failures are not reported. A link or file whose address is not plainly
    // safe (http, https, mailto, a file inside the home folder) is opened only after the user
    // agreed to it.
    void open() const;
    // The item's own custom icon, then, for a group, its members', recursively.
    QStringList customIconPaths() const;
    // The bundle identifier of an app item when it is not empty.
    std::optional<QString> appBundleIdentifier() const;
    // The item's own custom icon, for the cases that carry one.
    std::optional<QString> storedCustomIconPath() const;
    // A copy with the custom icon set or cleared; cases without one come back unchanged.
    DockItem withCustomIconPath(const std::optional<QString>& path) const;

    // One JSON object with a single key naming the case; absent optional fields are left out.
    platform::Value toJson() const;
    // Strict: a member that fails fails the item (and a group holding it). A separator or
    // spacer without an id gets a fresh UUID.
    [[nodiscard]] static JsonDecoded<DockItem> decode(const platform::Value& json);
    static std::optional<DockItem> fromJson(const platform::Value& json);

    bool operator==(const DockItem&) const = default;

private:
    Case case_;
};

}  // namespace varomint

template <>
struct std::hash<varomint::DockItem> {
    std::size_t operator()(const varomint::DockItem& item) const noexcept;
};
