#pragma once

#include "VaroMint_Pro/dockmodel/TrashSettings.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

class CustomIconPickerRow;

// The custom images of one trash widget, empty and full. A replaced or reset image that we
// imported is deleted from the custom icon folder. [main]
class TrashWidgetOptions : public QWidget {
    Q_OBJECT

public:
    explicit TrashWidgetOptions(Binding<WidgetInstance> instance, QWidget* parent = nullptr);

    static TrashSettings settings(const WidgetInstance& instance);

    CustomIconPickerRow* emptyIconRow() const { return empty_; }
    CustomIconPickerRow* fullIconRow() const { return full_; }

    // What the rows do with their field; public so that each can be driven without a file panel.
    enum class Field { empty, full };
    void choose(Field field, const QString& path);
    void reset(Field field);

private:
    // The field's stored path, read afresh and written through to the instance.
    Binding<std::optional<QString>> pathOf(Field field);
    void write(TrashSettings settings);

    Binding<WidgetInstance> instance_;
    CustomIconPickerRow* empty_;
    CustomIconPickerRow* full_;
};

}  // namespace varomint
