#pragma once

#include <QLineEdit>
#include <QString>

#include "Platform/core/Value.h"
#include "fixtures/widgets/FakeWidgetProvider.h"
#include "support/KeyEvents.h"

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

inline void backspace(QLineEdit& field, int times) {
    for (int i = 0; i < times; ++i) {
        keyboard::press(field, Qt::Key_Backspace);
    }
}

}  // namespace widgetoptions_test
