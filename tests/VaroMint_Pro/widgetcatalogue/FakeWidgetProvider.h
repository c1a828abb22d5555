#pragma once

#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <QWidget>

#include <memory>

namespace widgetcatalogue_test {

// A loaded plug-in as the registry holds it; only its identity and orientations matter here.
class FakeWidgetProvider : public varomint::WidgetProvider {
public:
    FakeWidgetProvider(QString id, QList<varomint::WidgetOrientation> orientations = {
                                       varomint::WidgetOrientation::horizontal, varomint::WidgetOrientation::vertical})
        : id_(std::move(id)), orientations_(std::move(orientations)) {}

    QString widgetId() const override { return id_; }
    QString name() const override { return QStringLiteral("Plug-in ") + id_; }
    QString iconSymbol() const override { return QStringLiteral("star"); }
    QList<varomint::WidgetOrientation> supportedOrientations() const override { return orientations_; }
    QWidget* makeContentView(bool, QSizeF, QWidget* parent) override { return new QWidget(parent); }
    QList<varomint::WidgetSetting> settings() const override { return {}; }
    void performClick() override {}
    QWidget* makePanelView(std::function<void()>, QWidget*) override { return nullptr; }

private:
    QString id_;
    QList<varomint::WidgetOrientation> orientations_;
};

inline void registerFake(varomint::WidgetMarketplace& marketplace, const QString& id,
                         QList<varomint::WidgetOrientation> orientations = {varomint::WidgetOrientation::horizontal,
                                                                            varomint::WidgetOrientation::vertical}) {
    marketplace.registerWidget(id, std::make_shared<FakeWidgetProvider>(id, std::move(orientations)), nullptr);
}

}  // namespace widgetcatalogue_test
