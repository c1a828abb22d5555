#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

namespace corvalle {

class SettingsGlyphButton;

// Settings that need more room than a row, in a sheet over the settings window while the
// caller's flag is set: a title bar with a round close button (none without a title), the
// padded content on the window's material, 380 to 420 points wide. Closing in any way clears
// the flag. [main]
class SettingsSheet : public QDialog {
    Q_OBJECT

public:
    SettingsSheet(std::shared_ptr<ValueBinding<bool>> isPresented, std::optional<QString> title, QWidget* content,
                  QWidget* host);

    // Null without a title.
    SettingsGlyphButton* closeButton() const { return close_; }

protected:
    void done(int result) override;

private:
    void follow(bool presented);

    std::shared_ptr<ValueBinding<bool>> isPresented_;
    SettingsGlyphButton* close_ = nullptr;
};

}  // namespace corvalle
