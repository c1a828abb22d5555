#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']'; }
QT_END_NAMESPACE

namespace folderrowstest {

inline void mouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// A press and release of one button at a point.
inline void click(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    mouse(widget, QEvent::MouseButtonPress, at, button, button);
    mouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

inline void clickCentre(QWidget& widget, Qt::MouseButton button = Qt::LeftButton) {
    click(widget, QRectF(widget.rect()).center(), button);
}

inline QStringList titles(const QList<varomint::DrawerActionRow*>& rows) {
    QStringList out;
    for (const varomint::DrawerActionRow* row : rows) out << row->options().title;
    return out;
}

inline QStringList symbols(const QList<varomint::DrawerActionRow*>& rows) {
    QStringList out;
    for (const varomint::DrawerActionRow* row : rows) {
        const auto* symbol = std::get_if<varomint::IconContent::SfSymbol>(&row->options().iconContent.value);
        out << (symbol ? symbol->name : QStringLiteral("<no symbol>"));
    }
    return out;
}

}  // namespace folderrowstest
