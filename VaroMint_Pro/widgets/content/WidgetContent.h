#pragma once

#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/widgets/content/WidgetContentServices.h"

#include <QSizeF>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

class QWidget;

namespace varomint {

// A content view that sets this property to true takes pointer input itself (buttons, hovering);
// what it leaves unhandled goes on to the stack. Any other content lets the pointer through.
inline constexpr char kWidgetContentTakesPointerInput[] = "takesPointerInput";
// A content that also sets this lets the stack see the presses it takes, so that holding it
// still counts as the stack's long press.
inline constexpr char kWidgetContentSharesPresses[] = "sharesPresses";

// The content a widget stack tile draws for a widget, chosen by its type id. [main]
struct WidgetContent {
    enum class Kind {
        builtIn,  // a built-in widget's own view
        tray,     // the file tray or AirDrop widget
        plugin,   // drawn by a loaded plug-in's provider
        clear,    // nothing: a missing service, an unknown or empty type id
    };

    // How `typeId` is drawn with `services`: a built-in id is never looked up among the plug-ins,
    // and without the marketplace no plug-in is drawn.
    static Kind kindFor(const QString& typeId, const WidgetContentServices& services);

    // The view for `typeId` (and its instance, when there is one) laid out at `size`, owned by
    // `parent`; never null: a clear view of that size stands for what cannot be drawn.
    static QWidget* make(const QString& typeId, const std::optional<WidgetInstance>& instance, bool isVertical,
                         QSizeF size, const WidgetContentServices& services, QWidget* parent);

    // The page identity: a change of widget type or of the installed plug-ins rebuilds the page.
    static QString identity(QStringView typeId, qint64 marketplaceGeneration);
};

}  // namespace varomint
