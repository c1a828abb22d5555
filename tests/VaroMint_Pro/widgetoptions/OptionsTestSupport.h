#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include "Platform/core/Value.h"
#include "fixtures/widgets/FakeWidgetProvider.h"

#include <memory>
#include <ostream>
#include <utility>

namespace platform {
inline void PrintTo(const Value& value, std::ostream* os) { *os << value.debugText().toStdString(); }
}  // namespace platform

namespace widgetoptions_test {

// A plug-in that declares `options`.
inline std::shared_ptr<varomint::WidgetProvider> fakeProvider(QString id, QList<varomint::WidgetSetting> options) {
    using varomint::test::FakeWidgetProvider;
    return std::make_shared<FakeWidgetProvider>(std::move(id), FakeWidgetProvider::Traits{.settings = std::move(options)});
}

// Keys as the user types them, so the field's own edit signals run.
inline void typeInto(QLineEdit& field, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&field, &press);
    }
}

inline void backspace(QLineEdit& field, int times) {
    for (int i = 0; i < times; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(&field, &press);
    }
}

}  // namespace widgetoptions_test
