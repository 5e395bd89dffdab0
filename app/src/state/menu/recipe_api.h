#pragma once
// Recipes: who sees and changes them, the recipes and their versions, a version's lines, cost,
// comparison and approval.
//
// A group is made as a temporary (RecipeApi(c).recipes()) and its tasks run past it: a coroutine
// here never uses `this` after a suspension.

#include "state/common/business_controller.h"
#include "state/common/rights.h"
#include "state/menu/recipe_approval_records.h"
#include "state/menu/recipe_compare_records.h"
#include "state/menu/recipe_records.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// The recipe of a subject ("item:<id>" for a made item, else a dish size) with its versions;
// none of either when it has no recipe.
struct RecipeLoad {
    std::optional<Recipe> recipe;
    QList<RecipeVersion> versions;
};

// A version with its cost and, for a draft, the version it was cloned from and that one's cost.
// A cost is not needed to show a version: its failure gives none.
struct RecipeVersionLoad {
    RecipeVersion version;
    std::optional<RecipeCost> cost;
    std::optional<RecipeVersion> source;
    std::optional<RecipeCost> sourceCost;
};

// Which recipes: of a dish size, of a made item, found by text; all when none is given.
struct RecipeQuery {
    std::optional<QString> productVariantId{};
    std::optional<QString> outputItemId{};
    std::optional<QString> q{};
};

class RecipeApi {
public:
    explicit RecipeApi(BusinessController& controller) : _c(controller) {}

    static bool canSeeRecipes(const BusinessController& c) {
        return holdsAny(c.permissions(), {"recipe.view", "recipe.edit"});
    }
    static bool canEditRecipes(const BusinessController& c) {
        return holdsAny(c.permissions(), {"recipe.edit"});
    }
    static bool canApproveRecipes(const BusinessController& c) {
        return holdsAny(c.permissions(), {"recipe.approve"});
    }

    // The recipes asked for, in the current branch.
    QCoro::Task<QList<Recipe>> recipes(RecipeQuery which = {}) const;
    // All versions of a recipe, in the server's order.
    QCoro::Task<QList<RecipeVersion>> recipeVersions(QString recipeId) const;
    // One version with its "recipeId".
    QCoro::Task<RecipeVersion> recipeVersion(QString versionId) const;
    // What the version costs in the current branch.
    QCoro::Task<RecipeCost> recipeCost(QString versionId) const;
    QCoro::Task<RecipeComparison> compareRecipeVersions(QString versionId, QString otherVersionId) const;
    // How many past sales from that moment an approval would recalculate.
    QCoro::Task<RecipeRecalcPreview> recipeRecalcPreview(QString versionId, QDateTime from) const;

    // The draft of the subject's recipe: "item:<id>" for a made stock item, else a dish size.
    // The recipe is made when there is none, and an empty draft when it has none.
    QCoro::Task<RecipeVersion> createRecipeWithDraft(QString subjectId) const;
    // Replaces all lines of the version (the object as received); its "version" is the precondition.
    QCoro::Task<RecipeVersion> replaceRecipeLines(QJsonObject version, QJsonArray lines) const;
    // A new draft from the source version (the object as received), at the source's level.
    QCoro::Task<RecipeVersion> cloneRecipeVersion(QString recipeId, QJsonObject source) const;

    QCoro::Task<RecipeVersion> submitRecipeVersion(QString versionId) const;
    QCoro::Task<RecipeApproval> approveRecipeVersion(QString versionId, QString reason,
                                                     std::optional<QDateTime> from = std::nullopt,
                                                     std::optional<bool> recalcPast = std::nullopt) const;
    struct ApproveMany {
        std::optional<QStringList> versionIds{};
        bool allDrafts = false;
        std::optional<QString> importBatchId{};
    };
    // Exactly once under the caller's operation name.
    QCoro::Task<RecipeApprovalReport> approveManyRecipeVersions(QString operationName, QString reason,
                                                                ApproveMany which) const;
    QCoro::Task<RecipeVersion> returnRecipeVersion(QString versionId, QString reason) const;
    QCoro::Task<RecipeVersion> archiveRecipeVersion(QString versionId, QString reason) const;

    // The recipe of a subject with its versions, for the recipe block and the menu.
    QCoro::Task<RecipeLoad> recipeOf(QString subjectId) const;
    // The versions still to approve (drafts and those on review) of the recipes, asked one
    // recipe after another.
    QCoro::Task<QStringList> openVersionIds(QStringList recipeIds) const;
    // The versions are those of the recipe as loaded: a draft's source is found among them.
    QCoro::Task<RecipeVersionLoad> versionWithCost(QString versionId, QList<RecipeVersion> versions) const;
    QCoro::Task<RecipeVersion> saveLines(RecipeVersion version, QList<RecipeLineInput> lines) const;
    QCoro::Task<RecipeVersion> draftFrom(QString recipeId, RecipeVersion source) const;
    // A draft cloned from the version, then given the lines. Once the draft exists its id is
    // noted, so that a failure of the lines still lets the caller open it.
    QCoro::Task<RecipeVersion> draftWithLines(QString recipeId, RecipeVersion source,
                                              QList<RecipeLineInput> lines,
                                              std::shared_ptr<std::optional<QString>> cloned) const;
    // A draft is submitted first: an approver approves it in one go.
    QCoro::Task<RecipeApproval> approve(RecipeVersion version, QString reason, std::optional<QDateTime> from,
                                        std::optional<bool> recalcPast) const;

    // A moment as the recipe calls send it: UTC, ISO 8601 with milliseconds and "Z".
    static QString utcMoment(const QDateTime& moment);

private:
    static QCoro::Task<QList<QJsonObject>> _recipes(BusinessController& c, RecipeQuery which);
    static QCoro::Task<RecipeVersion> _createRecipeWithDraft(BusinessController& c, QString subjectId);

    BusinessController& _c;
};
