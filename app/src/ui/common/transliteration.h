#pragma once
// Latin codes made from names (stations here; promotion and venue codes elsewhere): upper-case
// Latin letters, digits and single underscores between them, whatever script the name is in.

#include <QString>
#include <QStringList>

// Lower-cased, Cyrillic and Kazakh letters written in Latin, "a"–"z" and "0"–"9" upper-cased,
// anything else an underscore; runs of underscores made one and one dropped at each end. May
// be empty.
QString latinCode(const QString& text);

// A new station's code from its name: never empty, beginning with a letter, at least two
// characters, cut to 40 (a suffix may pass that), and not among the codes already taken.
QString newStationCode(const QString& name, const QStringList& taken);
