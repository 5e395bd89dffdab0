#pragma once
// What changed in a recipe version, in the menu's words: a draft against the version it was
// cloned from (worked out here from both versions' lines), and the server's comparison of two
// versions. Which version each is compared with is decided here too.

#include "state/menu/recipe_compare_records.h"
#include "state/menu/recipe_records.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Strings;

// A line each change of the draft's lines against the source's: changed quantities (the gross,
// else the net), added lines, then removed ones.
QStringList recipeChanges(const Strings& s, const QList<RecipeVersionLine>& lines, const QList<RecipeVersionLine>& source);
// What the line's quantity was in the source, when it differs ("было 350 г").
std::optional<QString> recipeWasOf(const Strings& s, const RecipeVersionLine& line, const QList<RecipeVersionLine>& source);

// The server's comparison: its title (with the number of the version compared with, when
// given) and a text line each line that changed. Units are by item, from the lines shown.
struct RecipeCompareText {
    QString title;
    QStringList lines;
};
RecipeCompareText recipeCompareText(const Strings& s, const RecipeComparison& compare,
                                    const std::optional<qint64>& versionNo,
                                    const QHash<QString, QString>& units);

// The version a chosen one is compared with from the history: the last one numbered before
// it that is closed (neither a draft nor on review), at the same level.
std::optional<RecipeVersion> previousRecipeVersion(const QList<RecipeVersion>& versions, const RecipeVersion& version);
// The version "compare with the active one" takes: the last active one of any level.
std::optional<QString> activeRecipeVersion(const QList<RecipeVersion>& versions);
