// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sentences of a page text, for marking the one being read and for stepping through
// them. A sentence ends at a full stop, a question or exclamation mark or an ellipsis
// ("...", "…", and runs of them such as "?!" or "!.."), with the closing quotes or brackets
// after it, when a space or the end of the text follows; and at every line end of the text.
// It does not end where the next word begins with a small letter (an ellipsis or an
// abbreviation inside a sentence, the author's words after a line of dialogue: "— Ну! —
// сказал он."), after a single letter (initials "А. С. Пушкин", "т. е."), or after an
// abbreviation that always has words after it ("см.", "ул.", "проф.", "Mr." ...). A full
// stop without a space after it ("3.14", "т.е.") is inside its word.
//
// Each sentence is trimmed of the spaces around it; a stretch with no letter or digit
// (a row of asterisks) is no sentence.

#include "platform/speech/speechtext.h"

#include <QList>
#include <QString>

namespace Lumora {

QList<TextSpan> TextSentences(const QString &text);

// The index of the sentence holding position, or of the first one after it; -1 when no
// sentence starts at or after it.
int SentenceAt(const QList<TextSpan> &sentences, int position);

} // namespace Lumora
