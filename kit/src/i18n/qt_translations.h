#pragma once
// Qt's own dialogs and controls (the print dialog, a file dialog's labels, the text editing
// menu) speak the program's language through Qt's catalogue for it. Qt ships no Kazakh
// catalogue: in Kazakh those dialogs are Russian, the other language the program speaks, rather
// than English.

#include <QString>

// Installs Qt's catalogue for the language ("ru" or "kk") in place of the one before; the
// program's language object calls it on every change.
void tabroUseQtTranslations(const QString& code);
// The catalogue file the language reads, empty when none is found: the data folder beside the
// program first (what is shipped), then Qt's own translations folder.
QString tabroQtCatalogue(const QString& code);
