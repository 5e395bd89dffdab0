#pragma once
// Kazakh case endings after numbers, clock times and tenge amounts written with digits.

#include <QString>

enum class KkCase { dat, abl, loc };

// The text, a non-breaking hyphen and the ending its last spoken word takes; unchanged when
// the text is not a number, a time or an amount in tenge. Not "-" and a word joiner: the kit's
// font has no joiner, and drawing one has the toolkit load a fallback font for the whole run.
QString kkCase(const QString& text, KkCase kase);

// A duration in the ablative ("45 минуттан", "2 сағаттан", "2 сағ 5 минуттан").
QString kkDuration(int minutes);
