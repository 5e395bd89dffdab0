#pragma once
// The road of a recipe version: which versions show and which one opens, what the block has
// loaded, which actions a version offers, and the steps that move it on. Every step (submit,
// approve, give back, discard, cancel the changes, edit) is a row of one table: what is asked
// first, the call, what is said after it and which version opens then. The recipe block runs
// every row through one flow (RecipeBlock::_step). The loads are RecipeApi's.

#include "state/menu/recipe_compare_records.h"
#include "state/menu/recipe_records.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class BusinessController;
class MenuTexts;

// The rules of a recipe's versions.
struct RecipeVersions {
    // A draft or a version on review.
    static bool open(const QString& status);
    // The versions the chips show: all but the archived ones, except the chosen one.
    static QList<RecipeVersion> visible(const QList<RecipeVersion>& versions, const std::optional<QString>& chosen);
    // The version to open first: the requested one, else the last open one (draft or on
    // review), else the last active one, else the last visible one.
    static std::optional<QString> chosen(const QList<RecipeVersion>& versions, const std::optional<QString>& requested);
    // The last active version at the version's level; none when there is none or it is the
    // version itself.
    static std::optional<RecipeVersion> activeAt(const QList<RecipeVersion>& versions, const RecipeVersion& version);
    // The first day an approval may start on: today's month and day two years back (28
    // February for 29 February).
    static QDate firstApproveDay(const QDate& today);
};

// What the block has loaded of its subject's recipe.
struct RecipeState {
    std::optional<Recipe> recipe;
    QList<RecipeVersion> versions;
    std::optional<QString> versionId;
    std::optional<RecipeVersion> version;
    std::optional<RecipeCost> cost;
    // The version a draft was cloned from, and its cost.
    std::optional<RecipeVersion> source;
    std::optional<RecipeCost> sourceCost;
    std::optional<RecipeComparison> compare;
    // The number of the version compared with from the history.
    std::optional<qint64> compareVersionNo;
    bool loading = true;
    // The network's smallest sensible quantity in grams or millilitres.
    std::optional<QString> minBaseQty;

    QString status() const;
    bool isDraft() const;
    // An active version whose quantities are edited into a new draft: no version is open beside it.
    bool activeEditable(bool canEdit) const;
    QList<RecipeVersionLine> lines() const;
    QList<RecipeVersionLine> sourceLines() const;
};

enum class RecipeStep { submit, approve, giveBack, discard, cancelChanges, edit };

// What the user said before a step's call.
struct RecipeStepAnswer {
    QString reason;
    std::optional<QDateTime> from{};
    std::optional<bool> recalc{};
    bool sell = false;
};

// What a step's call is made with.
struct RecipeStepCall {
    QString recipeId;
    RecipeVersion version;
    RecipeStepAnswer answer;
};

// What a step's call brought: the version it made, the past sales an approval recalculated.
struct RecipeStepResult {
    std::optional<RecipeVersion> made{};
    std::optional<qint64> recalcSales{};
};

struct RecipeStepRule {
    enum class Ask { nothing, reason, approval };
    // Which version opens after the step: the same one, the one the block would choose, the
    // draft's source, or the version the call made.
    enum class Then { same, chosen, source, made };

    RecipeStep step;
    // The button's key.
    QString key;
    Ask ask = Ask::nothing;
    // The reason dialog's title and note.
    QString (MenuTexts::*title)() const = nullptr;
    QString (MenuTexts::*note)() const = nullptr;
    // The reason sent without asking.
    QString (MenuTexts::*given)() const = nullptr;
    QCoro::Task<RecipeStepResult> (*send)(BusinessController& c, RecipeStepCall call) = nullptr;
    // What is said once the call succeeded; none for nothing.
    std::optional<QString> (*said)(const MenuTexts& m, const RecipeStepResult& result) = nullptr;
    Then then = Then::same;
    // The version is loaded again even after a failure: a part of the call may have been done.
    bool reloadAfterFailure = false;
    // The host is asked to put the dish on sale when the user chose so.
    bool sells = false;
};

const RecipeStepRule& recipeStep(RecipeStep step);

// An action the version offers, in the order shown; a disabled one is shown without its tap.
struct RecipeAction {
    RecipeStep step;
    TextOf label;
    bool enabled = true;
    bool main = false;
    TabroIcon glyph{};
};
QList<RecipeAction> recipeActions(const RecipeState& state, bool canEdit, bool canApprove);
