#include "VaroMint_Pro/panels/PanelContentSize.h"

#include <QWidget>

namespace varomint {

QSize panelContentSize(const QWidget& content) {
    return content.sizeHint()
        .expandedTo(content.minimumSizeHint())
        .expandedTo(content.minimumSize())
        .boundedTo(content.maximumSize())
        .expandedTo(QSize(0, 0));
}

}  // namespace varomint
