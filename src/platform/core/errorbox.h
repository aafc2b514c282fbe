#pragma once
// The error box: the message (with a full stop appended when its last character sorts
// after '.'), the application title as caption, the error icon and one OK button.
// Tests replace the box with a recorder.

#include <QString>
#include <functional>

namespace Lumora {

QString ErrorBoxText(const QString &message);

using ErrorReporter = std::function<void(const QString &text)>;
// Replaces how errors are shown; an empty reporter restores the error box.
void SetErrorReporter(ErrorReporter reporter);

// Shows message in the error box (or hands the box text to the installed reporter).
void ShowError(const QString &message);

} // namespace Lumora
