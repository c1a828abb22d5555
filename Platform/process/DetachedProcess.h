#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Starts the program at the full path `program` with `arguments`, in `workingDirectory`,
// detached: it outlives this process and is never a child of it to reap. No shell reads the
// arguments. Paths and arguments are in the form pathFromNative gives and reach the program as
// their own bytes, where QProcess would write a byte that is not UTF-8 as a replacement
// character. Whether the program was started; false when it could not be executed, the folder
// could not be entered, or an argument holds a NUL.
bool startDetachedProcess(const QString& program, const QStringList& arguments, const QString& workingDirectory);

}  // namespace platform
