#pragma once

#include "Corvalle/shell/SettingsTab.h"

#include <QList>

#include <optional>
#include <utility>

namespace corvalle {

// Writes a tab list as one block of parts, in the written order: single tabs, lists of tabs
// and optional parts, an absent one adding nothing. It keeps no state.
//
//     const QList<SettingsTab> tabs = SettingsTabBuilder::build(
//         general, appearance, widgetTabs, showsDebug ? std::optional(debug) : std::nullopt);
struct SettingsTabBuilder {
    static QList<SettingsTab> buildExpression(SettingsTab tab) { return {std::move(tab)}; }
    static QList<SettingsTab> buildExpression(QList<SettingsTab> tabs) { return tabs; }
    template <typename Part>
    static QList<SettingsTab> buildExpression(std::optional<Part> part) {
        return buildOptional(part ? std::optional(buildExpression(std::move(*part))) : std::nullopt);
    }
    static QList<SettingsTab> buildOptional(std::optional<QList<SettingsTab>> component) {
        return component ? std::move(*component) : QList<SettingsTab>{};
    }
    template <typename... Components>
    static QList<SettingsTab> buildBlock(Components... components) {
        QList<SettingsTab> tabs;
        (tabs.append(std::move(components)), ...);
        return tabs;
    }
    template <typename... Parts>
    static QList<SettingsTab> build(Parts&&... parts) {
        return buildBlock(buildExpression(std::forward<Parts>(parts))...);
    }
};

}  // namespace corvalle
