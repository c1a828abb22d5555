#pragma once

#include <QString>

#include <variant>

namespace varomint {

// Why the dock page's application picker is open.
struct AppPickerContext {
    struct AddToGroup {
        QString groupId;
        bool operator==(const AddToGroup&) const = default;
    };
    struct AppSense {
        QString profileId;
        bool operator==(const AppSense&) const = default;
    };
    struct AddTopLevel {
        bool operator==(const AddTopLevel&) const = default;
    };
    struct NewGroup {
        bool operator==(const NewGroup&) const = default;
    };

    std::variant<AddToGroup, AppSense, AddTopLevel, NewGroup> reason;

    bool operator==(const AppPickerContext&) const = default;
};

}  // namespace varomint
