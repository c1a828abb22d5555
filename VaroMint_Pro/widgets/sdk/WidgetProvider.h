#pragma once

#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>

class QWidget;

namespace varomint {

// The dock orientations a plug-in widget can be shown in; the values are the SDK's codes.
enum class WidgetOrientation { horizontal = 0, vertical = 1 };

// One column of a plug-in's table option.
struct WidgetTableColumn {
    struct Text {
        QString placeholder;
        bool operator==(const Text&) const = default;
    };
    struct Picker {
        QStringList options;
        bool operator==(const Picker&) const = default;
    };

    QString key;
    QString title;
    std::variant<Text, Picker> kind;
    bool isFlexible = false;

    bool operator==(const WidgetTableColumn&) const = default;
};

// One row of a table option: column key to text.
using WidgetTableRow = QMap<QString, QString>;

// One option a plug-in widget offers in its settings, in the SDK's tag order.
struct WidgetSetting {
    struct Toggle {
        QString key;
        QString label;
        bool defaultValue = false;
        bool operator==(const Toggle&) const = default;
    };
    struct Picker {
        QString key;
        QString label;
        QStringList options;
        QString defaultValue;
        bool operator==(const Picker&) const = default;
    };
    struct Slider {
        QString key;
        QString label;
        double minimum = 0;
        double maximum = 1;
        double step = 0;
        double defaultValue = 0;
        bool operator==(const Slider&) const = default;
    };
    struct TextField {
        QString key;
        QString label;
        QString placeholder;
        QString defaultValue;
        bool operator==(const TextField&) const = default;
    };
    struct Table {
        QString key;
        QString label;
        QString description;
        QList<WidgetTableColumn> columns;
        QList<WidgetTableRow> defaultRows;
        bool operator==(const Table&) const = default;
    };

    std::variant<Toggle, Picker, Slider, TextField, Table> value;

    bool operator==(const WidgetSetting&) const = default;

    QString key() const {
        return std::visit([](const auto& s) { return s.key; }, value);
    }
    QString label() const {
        return std::visit([](const auto& s) { return s.label; }, value);
    }
};

// What a provider that also takes scrolls over its tile answers. Main thread.
class WidgetScrollHandling {
public:
    virtual ~WidgetScrollHandling() = default;
    // `delta` runs along the dock's scroll axis; true when the widget used it.
    virtual bool handleScroll(bool fluidGesture, double delta) = 0;
    // The stack no longer routes scrolls to the widget.
    virtual void endScrollHandling() = 0;
};

// A loaded plug-in widget as the host calls it: the principal object of its bundle. Whatever it
// returns stays valid while the provider lives. Main thread.
class WidgetProvider {
public:
    virtual ~WidgetProvider() = default;

    // The registry key, the widget type id and the middle part of its option keys.
    virtual QString widgetId() const = 0;
    virtual QString name() const = 0;
    virtual QString iconSymbol() const = 0;
    virtual QList<WidgetOrientation> supportedOrientations() const = 0;
    // The tile's content for a slot of `slotSize` points, owned by `parent`.
    virtual QWidget* makeContentView(bool isVertical, QSizeF slotSize, QWidget* parent) = 0;
    // The option rows, in this order.
    virtual QList<WidgetSetting> settings() const = 0;
    virtual void performClick() = 0;
    // The widget's panel, owned by `parent`; null when the widget has none. `hidePanel` hides
    // the shared panel.
    virtual QWidget* makePanelView(std::function<void()> hidePanel, QWidget* parent) = 0;
    // Present when the widget also takes scrolls over its tile.
    virtual WidgetScrollHandling* scrollHandling() { return nullptr; }
};

}  // namespace varomint
