#pragma once
// What a calculation will make of a field's text, told to the user before the
// calculation runs. Each note is empty when the text is used as typed; the
// notes only describe: they never change what a calculation reads.
#include <QString>

namespace qtshared {

// mirtal's fields: the text of the error box that reading this field and
// storing it as a double would show, or empty when both succeed.
QString StrictReadingNote(const QString& text);

// zorbaks's fields, in Russian: for a text the lenient reading does not use to
// its end, the value the calculation will take and where the reading stopped;
// for a text read to its end whose value is not the one written (an
// exponent beyond 32 bits wraps around, a value too small becomes 0, an
// exponent without digits before it reads as 0), the value and why; for an
// infinite value, what it leads to; for a value the calculation cannot
// read or store, the error box it will show. Empty when the text is read to
// its end as a finite double.
QString LenientReadingNote(const QString& text);

}  // namespace qtshared
