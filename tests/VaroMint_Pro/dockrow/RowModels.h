#pragma once

#include "VaroMint_Pro/dockmodel/DockIconModel.h"

#include <QList>
#include <QStringList>

// Small models of a resolved pinned list for the row's tests.
namespace dockrow_test {

using varomint::DockIconModel;

inline DockIconModel app(const char* id) {
    varomint::DockAppState state;
    state.id = QString::fromLatin1(id);
    state.bundleIdentifier = QStringLiteral("com.example.") + state.id;
    state.name = state.id;
    return DockIconModel(state);
}
inline DockIconModel stack(const char* id) {
    varomint::WidgetStackConfig config;
    config.id = QString::fromLatin1(id);
    return DockIconModel(config);
}
inline DockIconModel separator(const char* id) { return DockIconModel(DockIconModel::Separator{id}); }
inline DockIconModel spacer(const char* id) { return DockIconModel(DockIconModel::Spacer{id}); }
inline DockIconModel leading() { return DockIconModel(varomint::DockZoneEdge::leading); }
inline DockIconModel trailing() { return DockIconModel(varomint::DockZoneEdge::trailing); }
inline DockIconModel runningAnchor() { return DockIconModel(DockIconModel::RunningAppsAnchor{}); }
inline DockIconModel handoffAnchor() { return DockIconModel(DockIconModel::HandoffAnchor{}); }

// "id@index" of each entry.
template <typename Entries>
QStringList labels(const Entries& entries) {
    QStringList out;
    for (const auto& e : entries) out << QStringLiteral("%1@%2").arg(e.icon.id()).arg(e.index);
    return out;
}

}  // namespace dockrow_test
