#include "VaroMint_Pro/previews/layout/PreviewScrollIdentity.h"

namespace varomint::preview_scroll_identity {

QString forWindow(qint64 windowId) { return QString::number(windowId); }

QString forFlowRow(int row) { return QStringLiteral("window-preview-flow-row-") + QString::number(row); }

}  // namespace varomint::preview_scroll_identity
