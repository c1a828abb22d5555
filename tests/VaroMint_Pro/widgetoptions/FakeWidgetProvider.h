#pragma once

#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <memory>

namespace widgetoptions_test {

// A plug-in that declares `options` and nothing else.
class FakeWidgetProvider : public varomint::WidgetProvider {
public:
    FakeWidgetProvider(QString id, QList<varomint::WidgetSetting> options)
        : id_(std::move(id)), options_(std::move(options)) {}

    QString widgetId() const override { return id_; }
    QString name() const override { return QStringLiteral("Fake"); }
    QString iconSymbol() const override { return QStringLiteral("star"); }
    QList<varomint::WidgetOrientation> supportedOrientations() const override {
        return {varomint::WidgetOrientation::horizontal};
    }
    QWidget* makeContentView(bool, QSizeF, QWidget*) override { return nullptr; }
    QList<varomint::WidgetSetting> settings() const override { return options_; }
    void performClick() override {}
    QWidget* makePanelView(std::function<void()>, QWidget*) override { return nullptr; }

private:
    QString id_;
    QList<varomint::WidgetSetting> options_;
};

inline std::shared_ptr<varomint::WidgetProvider> fakeProvider(QString id, QList<varomint::WidgetSetting> options) {
    return std::make_shared<FakeWidgetProvider>(std::move(id), std::move(options));
}

}  // namespace widgetoptions_test
