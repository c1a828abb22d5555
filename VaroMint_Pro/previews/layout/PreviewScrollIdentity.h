#pragma once

#include <QString>

namespace varomint {

// The identities that keeping a selection in view scrolls to: a card or compact row is known by
// its window id, a flow row by "window-preview-flow-row-" and its number counted from 0. The
// widgets carry them as their objectName, so a host can find them with findChild.
namespace preview_scroll_identity {

QString forWindow(qint64 windowId);
QString forFlowRow(int row);

}  // namespace preview_scroll_identity

}  // namespace varomint
