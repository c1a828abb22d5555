#pragma once

#include "Corvalle/controls/SettingsStyle.h"

#include <QString>

#include <optional>

namespace corvalle {

// A title and optional description with the control below them, on a row card. [main]
class SettingsLabeledContent : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsLabeledContent(const QString& title, std::optional<QString> description, QWidget* content,
                           QWidget* parent = nullptr);
};

}  // namespace corvalle
