#pragma once

#include <QObject>
#include <QString>

class QLabel;

namespace varomint {

// Keeps a one-line label's text cut to the label's width with an ellipsis, the full text kept
// here; a long name from outside (an app's, a profile's) never widens its row. [main]
class LabelElision : public QObject {
    Q_OBJECT

public:
    // Owned by `label`; shows `text` cut from now on.
    LabelElision(QLabel& label, QString text);

    const QString& text() const { return text_; }
    void setText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QLabel& label_;
    QString text_;
};

}  // namespace varomint
