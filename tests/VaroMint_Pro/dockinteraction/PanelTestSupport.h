#pragma once

#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <cstdlib>
#include <functional>

namespace dockinteraction_test {

// The tile of the running application with that pid and bundle identifier.
inline varomint::DockAppState runningTile(platform::Workspace& workspace, qint32 pid, const QString& bundle,
                                          const QString& name) {
    varomint::DockAppState s;
    s.id = s.key = s.bundleIdentifier = bundle;
    s.name = name;
    s.runningApp = workspace.runningApplication(pid);
    s.pid = pid;
    return s;
}

// Pictures to look at: `show` gives the widget under a light, then a dark palette; it is drawn
// on the panel's ground and, with VAROMINT_TEST_PICTURES set, saved as <name>-light.png and
// <name>-dark.png there. `check` looks at each widget drawn.
inline void renderInLightAndDark(const QString& name, const std::function<QWidget*()>& show,
                                 const std::function<void(QWidget&)>& check = {}) {
    const QPalette saved = QApplication::palette();
    for (const bool dark : {false, true}) {
        QPalette palette = saved;
        if (dark) {
            palette.setColor(QPalette::Window, QColor(30, 30, 32));
            palette.setColor(QPalette::WindowText, Qt::white);
            palette.setColor(QPalette::Text, Qt::white);
        }
        QApplication::setPalette(palette);
        QWidget* widget = show();
        widget->adjustSize();
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(dark ? QColor(40, 40, 44) : QColor(236, 236, 238));
        QPainter painter(&image);
        widget->render(&painter, {}, {}, QWidget::DrawChildren);
        painter.end();
        if (check) check(*widget);
        if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
            image.save(QStringLiteral("%1/%2-%3.png").arg(dir, name, dark ? u"dark" : u"light"));
    }
    QApplication::setPalette(saved);
}

}  // namespace dockinteraction_test
