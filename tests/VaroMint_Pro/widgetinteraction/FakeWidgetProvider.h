#pragma once

#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <QLabel>

#include <optional>

namespace widgetinteraction_test {

// A plug-in widget that counts what the host asks of it.
class FakeWidgetProvider : public varomint::WidgetProvider, public varomint::WidgetScrollHandling {
public:
    explicit FakeWidgetProvider(QString id, bool hasPanel = true, bool scrolls = false)
        : id_(std::move(id)), hasPanel_(hasPanel), scrolls_(scrolls) {}

    QString widgetId() const override { return id_; }
    QString name() const override { return id_; }
    QString iconSymbol() const override { return QStringLiteral("star"); }
    QList<varomint::WidgetOrientation> supportedOrientations() const override {
        return {varomint::WidgetOrientation::horizontal, varomint::WidgetOrientation::vertical};
    }
    QWidget* makeContentView(bool, QSizeF, QWidget* parent) override { return new QLabel(id_, parent); }
    QList<varomint::WidgetSetting> settings() const override { return {}; }
    void performClick() override { ++clicks; }
    QWidget* makePanelView(std::function<void()> hidePanel, QWidget* parent) override {
        ++panelRequests;
        lastHidePanel = std::move(hidePanel);
        if (!hasPanel_) return nullptr;
        auto* label = new QLabel(QStringLiteral("Panel of ") + id_, parent);
        label->resize(200, 80);
        return label;
    }
    varomint::WidgetScrollHandling* scrollHandling() override { return scrolls_ ? this : nullptr; }
    bool handleScroll(bool fluid, double delta) override {
        scrolls.append({fluid, delta});
        return consumesScrolls;
    }
    void endScrollHandling() override { ++scrollEnds; }

    int clicks = 0;
    int panelRequests = 0;
    int scrollEnds = 0;
    bool consumesScrolls = true;
    QList<std::pair<bool, double>> scrolls;
    std::function<void()> lastHidePanel;

private:
    QString id_;
    bool hasPanel_;
    bool scrolls_;
};

}  // namespace widgetinteraction_test
