#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']'; }
QT_END_NAMESPACE

namespace folderrowstest {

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
