#pragma once

#include <QString>
#include <Qt>

class QObject;

namespace keyboard {

// A key press as the keyboard sends it to `target`, with the text it types; whether it was accepted.
bool press(QObject& target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
// Each character of `text` as one key press that types it, as an input method hands text on.
void type(QObject& target, const QString& text);

}  // namespace keyboard
