#include "ui/menu/recipe_workflow.h"

#include "format/json_number.h"
#include "i18n/menu.h"
#include "state/answers.h"
#include "state/recipe_api.h"
#include "ui/menu/recipe_lines.h"

#include <functional>

using namespace Qt::StringLiterals;

// Versions.

QString RecipeVersions::status(const QJsonObject& version) {
    return recipeText(version.value(u"status"));
}

QString RecipeVersions::number(const QJsonObject& version) {
    return jsonDecimalText(version.value(u"versionNo"));
}

bool RecipeVersions::open(const QString& status) {
    return status == u"DRAFT" || status == u"ON_REVIEW";
}

bool RecipeVersions::sameLevel(const QJsonObject& a, const QJsonObject& b) {
    for (const char16_t* key : {u"scopeType", u"cityId", u"restaurantId"}) {
        const QJsonValue x = a.value(QStringView(key));
        const QJsonValue y = b.value(QStringView(key));
        const bool xNone = x.isNull() || x.isUndefined();
        const bool yNone = y.isNull() || y.isUndefined();
        if (xNone != yNone || (!xNone && x != y))
            return false;
    }
    return true;
}

QList<QJsonObject> RecipeVersions::visible(const QList<QJsonObject>& versions, const std::optional<QString>& chosen) {
    QList<QJsonObject> shown;
    for (const QJsonObject& v : versions)
        if (status(v) != u"ARCHIVED" || (chosen && recipeText(v.value(u"id")) == *chosen))
            shown.append(v);
    return shown;
}

std::optional<QString> RecipeVersions::chosen(const QList<QJsonObject>& versions,
                                              const std::optional<QString>& requested) {
    const QList<QJsonObject> shown = visible(versions, requested);
    if (requested)
        for (const QJsonObject& v : shown)
            if (recipeText(v.value(u"id")) == *requested)
                return requested;
    const auto last = [&shown](const std::function<bool(const QString&)>& wanted) -> std::optional<QString> {
        for (auto it = shown.crbegin(); it != shown.crend(); ++it)
            if (wanted(status(*it)))
                return recipeText(it->value(u"id"));
        return std::nullopt;
    };
    if (const auto draft = last(open))
        return draft;
    if (const auto active = last([](const QString& s) { return s == u"ACTIVE"; }))
        return active;
    return last([](const QString&) { return true; });
}

std::optional<QJsonObject> RecipeVersions::activeAt(const QList<QJsonObject>& versions, const QJsonObject& version) {
    std::optional<QJsonObject> active;
    for (const QJsonObject& v : versions)
        if (status(v) == u"ACTIVE" && sameLevel(v, version))
            active = v;
    if (active && recipeText(active->value(u"id")) == recipeText(version.value(u"id")))
        return std::nullopt;
    return active;
}

QDate RecipeVersions::firstApproveDay(const QDate& today) {
    return today.addYears(-2);
}

// What is loaded.

QString RecipeState::status() const {
    return version ? RecipeVersions::status(*version) : QString();
}

bool RecipeState::isDraft() const {
    return status() == u"DRAFT";
}

bool RecipeState::activeEditable(bool canEdit) const {
    if (status() != u"ACTIVE" || !canEdit)
        return false;
    for (const QJsonObject& v : versions)
        if (RecipeVersions::open(RecipeVersions::status(v)))
            return false;
    return true;
}

QList<QJsonObject> RecipeState::lines() const {
    return version ? objectsIn(version->value(u"lines")) : QList<QJsonObject>();
}

QList<QJsonObject> RecipeState::sourceLines() const {
    return source ? objectsIn(source->value(u"lines")) : QList<QJsonObject>();
}

// The steps.

namespace {

QString versionIdOf(const RecipeStepCall& call) {
    return recipeText(call.version.value(u"id"));
}

QCoro::Task<QJsonObject> submitVersion(BusinessController& c, RecipeStepCall call) {
    return RecipeApi(c).submitRecipeVersion(versionIdOf(call));
}

// A draft is submitted first: an approver approves it in one go.
QCoro::Task<QJsonObject> approveVersion(BusinessController& c, RecipeStepCall call) {
    const QString versionId = versionIdOf(call);
    if (RecipeVersions::status(call.version) == u"DRAFT") {
        auto submitCall = RecipeApi(c).submitRecipeVersion(versionId);
        co_await std::move(submitCall);
    }
    auto approveCall =
        RecipeApi(c).approveRecipeVersion(versionId, call.answer.reason, call.answer.from, call.answer.recalc);
    co_return co_await std::move(approveCall);
}

QCoro::Task<QJsonObject> giveBackVersion(BusinessController& c, RecipeStepCall call) {
    return RecipeApi(c).returnRecipeVersion(versionIdOf(call), call.answer.reason);
}

QCoro::Task<QJsonObject> archiveVersion(BusinessController& c, RecipeStepCall call) {
    return RecipeApi(c).archiveRecipeVersion(versionIdOf(call), call.answer.reason);
}

QCoro::Task<QJsonObject> cloneVersion(BusinessController& c, RecipeStepCall call) {
    return RecipeApi(c).cloneRecipeVersion(call.recipeId, call.version);
}

std::optional<QString> submitted(const MenuTexts& m, const QJsonObject&) {
    return m.draftSubmitted();
}

std::optional<QString> approved(const MenuTexts& m, const QJsonObject& answer) {
    const std::optional<qint64> sales = jsonWhole(answer.value(u"recalc").toObject().value(u"sales"));
    return sales ? m.recalcDone(clampedInt(*sales)) : m.versionApproved();
}

std::optional<QString> cancelled(const MenuTexts& m, const QJsonObject&) {
    return m.changesCancelled();
}

std::optional<QString> draftMade(const MenuTexts& m, const QJsonObject& draft) {
    return m.draftCreated(RecipeVersions::number(draft));
}

using Rule = RecipeStepRule;

const QList<RecipeStepRule>& stepRules() {
    static const QList<RecipeStepRule> rules{
        {.step = RecipeStep::submit, .key = u"submitRecipe"_s, .send = submitVersion, .said = submitted},
        {.step = RecipeStep::approve,
         .key = u"approveRecipe"_s,
         .ask = Rule::Ask::approval,
         .send = approveVersion,
         .said = approved,
         .reloadAfterFailure = true,
         .sells = true},
        {.step = RecipeStep::giveBack,
         .key = u"returnRecipe"_s,
         .ask = Rule::Ask::reason,
         .title = &MenuTexts::returnForRework,
         .send = giveBackVersion},
        {.step = RecipeStep::discard,
         .key = u"discardDraft"_s,
         .ask = Rule::Ask::reason,
         .title = &MenuTexts::discardDraft,
         .note = &MenuTexts::discardNote,
         .send = archiveVersion,
         .then = Rule::Then::chosen},
        {.step = RecipeStep::cancelChanges,
         .key = u"cancelChanges"_s,
         .given = &MenuTexts::changesCancelledReason,
         .send = archiveVersion,
         .said = cancelled,
         .then = Rule::Then::source},
        {.step = RecipeStep::edit,
         .key = u"editRecipe"_s,
         .send = cloneVersion,
         .said = draftMade,
         .then = Rule::Then::made},
    };
    return rules;
}

} // namespace

const RecipeStepRule& recipeStep(RecipeStep step) {
    for (const RecipeStepRule& rule : stepRules())
        if (rule.step == step)
            return rule;
    Q_UNREACHABLE();
}

QList<RecipeAction> recipeActions(const RecipeState& state, const MenuTexts& m, bool canEdit, bool canApprove) {
    QList<RecipeAction> actions;
    const QString status = state.status();
    const bool hasLines = !state.lines().isEmpty();
    if (status == u"DRAFT" && canEdit) {
        if (state.source)
            actions << RecipeAction{.step = RecipeStep::cancelChanges, .label = m.cancelChanges()};
        else
            actions << RecipeAction{.step = RecipeStep::discard, .label = m.discardDraft()};
        if (canApprove)
            actions << RecipeAction{
                .step = RecipeStep::approve, .label = m.approveDraft(), .enabled = hasLines, .main = true};
        else
            actions << RecipeAction{
                .step = RecipeStep::submit, .label = m.submitForApproval(), .enabled = hasLines, .main = true};
    } else if (status == u"ON_REVIEW" && canApprove) {
        actions << RecipeAction{.step = RecipeStep::giveBack, .label = m.giveBack()}
                << RecipeAction{.step = RecipeStep::approve, .label = m.approve(), .main = true};
    } else if (state.activeEditable(canEdit)) {
        actions << RecipeAction{.step = RecipeStep::edit, .label = m.edit(), .glyph = TabroIcon::named(u"flag")};
    }
    return actions;
}

// Loading.

QCoro::Task<RecipeLoad> loadRecipe(BusinessController* c, QString subjectId) {
    const bool item = subjectId.startsWith(u"item:");
    auto recipesCall = item ? RecipeApi(*c).recipes({.outputItemId = subjectId.mid(5)})
                            : RecipeApi(*c).recipes({.productVariantId = subjectId});
    const QList<QJsonObject> found = co_await std::move(recipesCall);
    if (found.isEmpty())
        co_return RecipeLoad{};
    auto versionsCall = RecipeApi(*c).recipeVersions(recipeText(found.first().value(u"id")));
    QList<QJsonObject> versions = co_await std::move(versionsCall);
    co_return RecipeLoad{.recipe = found.first(), .versions = std::move(versions)};
}

namespace {
QCoro::Task<std::optional<QJsonObject>> costOrNone(BusinessController* c, QString versionId) {
    try {
        auto costCall = RecipeApi(*c).recipeCost(versionId);
        QJsonObject cost = co_await std::move(costCall);
        co_return cost;
    } catch (const std::exception&) {
    }
    co_return std::nullopt;
}
} // namespace

QCoro::Task<VersionLoad> loadRecipeVersion(BusinessController* c, QString versionId, QList<QJsonObject> versions) {
    auto versionCall = RecipeApi(*c).recipeVersion(versionId);
    QJsonObject version = co_await std::move(versionCall);
    VersionLoad load{.version = std::move(version)};
    auto costCall = costOrNone(c, versionId);
    load.cost = co_await std::move(costCall);
    if (RecipeVersions::status(load.version) == u"DRAFT") {
        const QString sourceId = recipeText(load.version.value(u"sourceVersionId"));
        for (const QJsonObject& v : versions)
            if (!sourceId.isEmpty() && recipeText(v.value(u"id")) == sourceId) {
                load.source = v;
                break;
            }
        if (load.source) {
            auto sourceCostCall = costOrNone(c, sourceId);
            load.sourceCost = co_await std::move(sourceCostCall);
        }
    }
    co_return load;
}

QCoro::Task<QJsonObject> cloneWithLines(BusinessController* c, QString recipeId, QJsonObject source,
                                        QJsonArray inputs, std::shared_ptr<std::optional<QString>> cloned) {
    auto cloneCall = RecipeApi(*c).cloneRecipeVersion(recipeId, source);
    const QJsonObject draft = co_await std::move(cloneCall);
    *cloned = recipeText(draft.value(u"id"));
    auto linesCall = RecipeApi(*c).replaceRecipeLines(draft, inputs);
    co_return co_await std::move(linesCall);
}
