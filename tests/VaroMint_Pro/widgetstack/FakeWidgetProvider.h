#pragma once

#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <QLabel>

#include <memory>

// A plug-in as the registry holds one: its content is a label naming it, and it counts how
// often the host asked for that content.
class FakeWidgetProvider : public varomint::WidgetProvider {
public:
    explicit FakeWidgetProvider(QString id, QList<varomint::WidgetOrientation> orientations = {
                                                varomint::WidgetOrientation::horizontal,
                                                varomint::WidgetOrientation::vertical})
        : id_(std::move(id)), orientations_(std::move(orientations)) {}

    static std::shared_ptr<FakeWidgetProvider> registered(const QString& id) {
        auto provider = std::make_shared<FakeWidgetProvider>(id);
        varomint::WidgetMarketplace::shared().registerWidget(id, provider, nullptr);
        return provider;
    }

    QString widgetId() const override { return id_; }
    QString name() const override { return QStringLiteral("Fake ") + id_; }
    QString iconSymbol() const override { return QStringLiteral("star"); }
    QList<varomint::WidgetOrientation> supportedOrientations() const override { return orientations_; }
    QWidget* makeContentView(bool isVertical, QSizeF slotSize, QWidget* parent) override {
        ++contentViews;
        lastVertical = isVertical;
        lastSize = slotSize;
        auto* label = new QLabel(id_, parent);
        label->setObjectName(QStringLiteral("pluginContent"));
        return label;
    }
    QList<varomint::WidgetSetting> settings() const override { return {}; }
    void performClick() override {}
    QWidget* makePanelView(std::function<void()>, QWidget*) override { return nullptr; }

    int contentViews = 0;
    bool lastVertical = false;
    QSizeF lastSize;

private:
    QString id_;
    QList<varomint::WidgetOrientation> orientations_;
};
