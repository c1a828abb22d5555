#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QString>
#include <QWidget>

namespace corvalle {
class SettingsTextField;
}

namespace varomint {

class DockSettingsPage;
class SettingsSymbolField;

// The name, address and symbol of the selected web link. Each keystroke is a whole edit of the
// stored link; the fields then show what was stored. [main]
class WebLinkEditor : public QWidget {
    Q_OBJECT

public:
    WebLinkEditor(DockSettingsPage& page, DockItem item, QWidget* parent = nullptr);

    // What an address typed into the field is stored as: text beginning "http" as it is,
    // anything else behind "https://".
    static QString normalizedUrlString(const QString& typed);

    corvalle::SettingsTextField* nameField() const { return name_; }
    corvalle::SettingsTextField* urlField() const { return url_; }
    SettingsSymbolField* symbolField() const { return symbol_; }

private:
    corvalle::SettingsTextField* name_;
    corvalle::SettingsTextField* url_;
    SettingsSymbolField* symbol_;
};

}  // namespace varomint
