/*
 * Turns recipe operations into API calls and reads the answers into typed records. Many methods
 * pack their request in a lambda that recordOf or itemsOf runs inside a coroutine, so bad input
 * found while building the request fails the returned task, as a failed answer does. The second
 * half chains those single calls into the recipe block's loads and saves: find a recipe and its
 * versions, add costs, clone and then write lines, submit and then approve. Lambdas and coroutines
 * hold the controller by reference and their other arguments by value, so the controller must
 * outlive the calls.
 */
#include "state/menu/recipe_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"
#include "state/common/record_answers.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using MakeCall = std::function<QCoro::Task<QJsonValue>()>;

// `make` is taken by value, so the lambda and its captures live in the coroutine's frame until the
// answer is read. Calling it in here, not in the caller, turns a throw from idOf or versionOf into
// a failure of the task.
QCoro::Task<QJsonObject> objectOf(MakeCall make) {
    auto answerCall = make();
    const QJsonValue answer = co_await std::move(answerCall);
    co_return answerObject(answer);
}

QCoro::Task<QList<QJsonObject>> itemsOf(MakeCall make) {
    auto answerCall = make();
    const QJsonValue answer = co_await std::move(answerCall);
    co_return answerItems(answer);
}

// An answer read into its record once it came.
template <class Record> QCoro::Task<Record> recordOf(MakeCall make) {
    auto answerCall = objectOf(std::move(make));
    const QJsonObject answer = co_await std::move(answerCall);
    co_return Record::fromJson(answer);
}

// The current branch, when one is chosen, narrows a read to it.
void addBranch(const BusinessController& c, ApiQuery& query) {
    if (c.currentBranch())
        query.append({u"restaurantId"_s, c.currentBranch()->id});
}

// Gives the number that replaceRecipeLines sends with its PUT. A record without a whole "version"
// throws here, before the request is sent.
ApiVersion versionOf(const QJsonObject& version) {
    const std::optional<qint64> number = jsonInteger(version.value(u"version"));
    if (!number)
        throw FormatException(u"the recipe version has no whole version"_s);
    return *number;
}

// Takes a non-empty text only: a number such as 17 throws just as a missing or empty id does, so
// no path or body is built around a blank id.
QString idOf(const QJsonObject& record) {
    const QJsonValue id = record.value(u"id");
    if (!id.isString() || id.toString().isEmpty())
        throw FormatException(u"the record has no id"_s);
    return id.toString();
}

// The body of a return or an archiving: the reason only when one was given.
QJsonObject reasonBody(const QString& reason) {
    QJsonObject body;
    if (!reason.isEmpty())
        body.insert(u"reason", reason);
    return body;
}

} // namespace

// Converts before formatting, so the text ends in Z: 12:30 at UTC+3 is sent as 09:30:00.000Z of
// that day.
QString RecipeApi::utcMoment(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

QCoro::Task<QList<Recipe>> RecipeApi::recipes(RecipeQuery which) const {
    return answerRecords<Recipe>(_recipes(_c, std::move(which)));
}

// Gives the raw objects, which _createRecipeWithDraft needs for its lookup; recipes() wraps the
// same task into records. The filters that are set go out together, along with the current branch.
QCoro::Task<QList<QJsonObject>> RecipeApi::_recipes(BusinessController& c, RecipeQuery which) {
    ApiQuery query;
    if (which.productVariantId)
        query.append({u"productVariantId"_s, *which.productVariantId});
    if (which.outputItemId)
        query.append({u"outputItemId"_s, *which.outputItemId});
    if (which.q)
        query.append({u"q"_s, *which.q});
    addBranch(c, query);
    auto recipesCall = c.api().get(u"/recipes"_s, query);
    const QJsonValue answer = co_await std::move(recipesCall);
    co_return answerItems(answer);
}

QCoro::Task<QList<RecipeVersion>> RecipeApi::recipeVersions(QString recipeId) const {
    // Captures the controller and not `this`, as callers here use a temporary RecipeApi(c) that is
    // gone before the answer comes.
    return answerRecords<RecipeVersion>(itemsOf([&c = _c, recipeId] {
        return c.api().get(apiPath({u"recipes"_s, recipeId, u"versions"_s}));
    }));
}

QCoro::Task<RecipeVersion> RecipeApi::recipeVersion(QString versionId) const {
    return recordOf<RecipeVersion>([&c = _c, versionId] {
        return c.api().get(apiPath({u"recipe-versions"_s, versionId}));
    });
}

QCoro::Task<RecipeCost> RecipeApi::recipeCost(QString versionId) const {
    return recordOf<RecipeCost>([&c = _c, versionId] {
        ApiQuery query;
        addBranch(c, query);
        return c.api().get(apiPath({u"recipe-versions"_s, versionId, u"cost"_s}), query);
    });
}

QCoro::Task<RecipeComparison> RecipeApi::compareRecipeVersions(QString versionId,
                                                               QString otherVersionId) const {
    return recordOf<RecipeComparison>([&c = _c, versionId, otherVersionId] {
        return c.api().get(apiPath({u"recipe-versions"_s, versionId, u"compare"_s}),
                           ApiQuery{{u"with"_s, otherVersionId}});
    });
}

QCoro::Task<RecipeRecalcPreview> RecipeApi::recipeRecalcPreview(QString versionId, QDateTime from) const {
    return recordOf<RecipeRecalcPreview>([&c = _c, versionId, from] {
        return c.api().get(apiPath({u"recipe-versions"_s, versionId, u"recalc-preview"_s}),
                           ApiQuery{{u"from"_s, utcMoment(from)}});
    });
}

QCoro::Task<RecipeVersion> RecipeApi::createRecipeWithDraft(QString subjectId) const {
    return _createRecipeWithDraft(_c, std::move(subjectId));
}

// Finds or makes a recipe for the subject and returns a draft of it. "item:42" is posted as
// outputItemId "42", a plain "42" as productVariantId "42". A recipe or draft that exists already
// is taken up, so running it again can go on from what an earlier run made.
QCoro::Task<RecipeVersion> RecipeApi::_createRecipeWithDraft(BusinessController& c, QString subjectId) {
    const bool item = subjectId.startsWith(u"item:");
    const QString key = item ? u"outputItemId"_s : u"productVariantId"_s;
    const QString subject = item ? subjectId.mid(5) : subjectId;
    QJsonObject recipe;
    // Keeps the refusal past the handler, because C++ allows no co_await inside a catch block and
    // the lookup has to be awaited.
    std::optional<ApiException> taken;
    try {
        auto createCall = c.api().post(u"/recipes"_s, QJsonObject{{key, subject}});
        const QJsonValue created = co_await std::move(createCall);
        recipe = answerObject(created);
    } catch (const ApiException& refusal) {
        if (refusal.statusCode != 409)
            throw;
        taken = refusal;
    }
    if (taken) {
        // The subject has a recipe already: take the one the lookup finds.
        auto lookupCall = _recipes(c, item ? RecipeQuery{.outputItemId = subject} : RecipeQuery{.productVariantId = subject});
        const QList<QJsonObject> found = co_await std::move(lookupCall);
        // The lookup is narrowed to the current branch and may find nothing despite the conflict;
        // the caller then gets the first refusal.
        if (found.isEmpty())
            throw *taken;
        recipe = found.first();
    }
    const QString recipeId = idOf(recipe);
    auto versionsCall = RecipeApi(c).recipeVersions(recipeId);
    const QList<RecipeVersion> versions = co_await std::move(versionsCall);
    // The first draft in answer order is used, and a new version is posted only when no version
    // has the status DRAFT.
    for (const RecipeVersion& version : versions)
        if (version.status == u"DRAFT")
            co_return version;
    auto draftCall = c.api().post(apiPath({u"recipes"_s, recipeId, u"versions"_s}), QJsonObject());
    const QJsonValue draft = co_await std::move(draftCall);
    co_return RecipeVersion::fromJson(answerObject(draft));
}

QCoro::Task<RecipeVersion> RecipeApi::replaceRecipeLines(QJsonObject version, QJsonArray lines) const {
    // Read before the call is made, so a version without id or number fails the call.
    return recordOf<RecipeVersion>([&c = _c, version, lines] {
        return c.api().put(apiPath({u"recipe-versions"_s, idOf(version), u"lines"_s}),
                           QJsonObject{{u"lines"_s, lines}}, versionOf(version));
    });
}

// The new version takes its scope from the source: scopeType "CITY", cityId "7" and a null
// restaurantId give a body with "CITY" and cityId "7" and no restaurantId. A scopeType that is not
// a text becomes "NETWORK", while the two ids are passed on in the type they came in.
QCoro::Task<RecipeVersion> RecipeApi::cloneRecipeVersion(QString recipeId, QJsonObject source) const {
    return recordOf<RecipeVersion>([&c = _c, recipeId, source] {
        QJsonObject body{{u"sourceVersionId"_s, idOf(source)}};
        const QJsonValue scope = source.value(u"scopeType");
        body.insert(u"scopeType", scope.isString() ? scope.toString() : u"NETWORK"_s);
        for (const QString& key : {u"cityId"_s, u"restaurantId"_s})
            if (const QJsonValue value = source.value(key); !value.isNull() && !value.isUndefined())
                body.insert(key, value);
        return c.api().post(apiPath({u"recipes"_s, recipeId, u"versions"_s}), body);
    });
}

QCoro::Task<RecipeVersion> RecipeApi::submitRecipeVersion(QString versionId) const {
    return recordOf<RecipeVersion>([&c = _c, versionId] {
        return c.api().post(apiPath({u"recipe-versions"_s, versionId, u"submit"_s}), QJsonObject());
    });
}

QCoro::Task<RecipeApproval> RecipeApi::approveRecipeVersion(QString versionId, QString reason,
                                                            std::optional<QDateTime> from,
                                                            std::optional<bool> recalcPast) const {
    return recordOf<RecipeApproval>([&c = _c, versionId, reason, from, recalcPast] {
        // What is not given stays out of the body. recalcPast has three states: none sends no
        // member, while false and true are both sent.
        QJsonObject body;
        if (!reason.isEmpty())
            body.insert(u"changeReason", reason);
        if (from)
            body.insert(u"effectiveFrom", utcMoment(*from));
        if (recalcPast)
            body.insert(u"recalcPast", *recalcPast);
        return c.api().post(apiPath({u"recipe-versions"_s, versionId, u"approve"_s}), body);
    });
}

QCoro::Task<RecipeApprovalReport> RecipeApi::approveManyRecipeVersions(QString operationName, QString reason,
                                                                       ApproveMany which) const {
    return recordOf<RecipeApprovalReport>([&c = _c, operationName, reason, which] {
        // A versionIds list that is set goes out even when empty, as [], while allDrafts is sent
        // only when true. Unlike the other posts here, this one goes through postOnce with the
        // operation's name.
        QJsonObject body;
        if (which.versionIds)
            body.insert(u"versionIds", QJsonArray::fromStringList(*which.versionIds));
        if (which.allDrafts)
            body.insert(u"allDrafts", true);
        if (which.importBatchId)
            body.insert(u"importBatchId", *which.importBatchId);
        if (!reason.isEmpty())
            body.insert(u"changeReason", reason);
        return c.api().postOnce(u"/recipe-versions/approve-many"_s, body, operationName);
    });
}

QCoro::Task<RecipeVersion> RecipeApi::returnRecipeVersion(QString versionId, QString reason) const {
    return recordOf<RecipeVersion>([&c = _c, versionId, reason] {
        return c.api().post(apiPath({u"recipe-versions"_s, versionId, u"return"_s}), reasonBody(reason));
    });
}

QCoro::Task<RecipeVersion> RecipeApi::archiveRecipeVersion(QString versionId, QString reason) const {
    return recordOf<RecipeVersion>([&c = _c, versionId, reason] {
        return c.api().post(apiPath({u"recipe-versions"_s, versionId, u"archive"_s}), reasonBody(reason));
    });
}

// The records of the recipe block.

namespace {

// Takes the first recipe the lookup finds and then its versions; with no recipe the versions are
// not asked for and the load is empty. mid(5) drops the five characters of "item:".
QCoro::Task<RecipeLoad> recipeOfSubject(BusinessController& c, QString subjectId) {
    const bool item = subjectId.startsWith(u"item:");
    auto recipesCall = item ? RecipeApi(c).recipes({.outputItemId = subjectId.mid(5)})
                            : RecipeApi(c).recipes({.productVariantId = subjectId});
    const QList<Recipe> found = co_await std::move(recipesCall);
    if (found.isEmpty())
        co_return RecipeLoad{};
    Recipe recipe = found.first();
    auto versionsCall = RecipeApi(c).recipeVersions(recipe.id);
    QList<RecipeVersion> versions = co_await std::move(versionsCall);
    co_return RecipeLoad{.recipe = std::move(recipe), .versions = std::move(versions)};
}

// Turns a failed cost request into none, so versionAndCost can still deliver the version.
QCoro::Task<std::optional<RecipeCost>> costOrNone(BusinessController& c, QString versionId) {
    try {
        auto costCall = RecipeApi(c).recipeCost(versionId);
        RecipeCost cost = co_await std::move(costCall);
        co_return cost;
    } catch (const std::exception&) {
    }
    co_return std::nullopt;
}

// The version must load, the costs need not. For a draft made from another version, the source is
// looked up in `versions` as the caller passed it, without a request; when it is not there, source
// and sourceCost both stay none.
QCoro::Task<RecipeVersionLoad> versionAndCost(BusinessController& c, QString versionId,
                                              QList<RecipeVersion> versions) {
    auto versionCall = RecipeApi(c).recipeVersion(versionId);
    RecipeVersion version = co_await std::move(versionCall);
    RecipeVersionLoad load{.version = std::move(version)};
    auto costCall = costOrNone(c, versionId);
    load.cost = co_await std::move(costCall);
    if (load.version.status == u"DRAFT" && load.version.sourceVersionId) {
        const QString sourceId = *load.version.sourceVersionId;
        for (const RecipeVersion& v : versions)
            if (v.id == sourceId) {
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

QJsonArray linesBody(const QList<RecipeLineInput>& lines) {
    QJsonArray body;
    for (const RecipeLineInput& line : lines)
        body.append(line.toJson());
    return body;
}

// The second request can fail after the first has made a draft. The draft's id is therefore stored
// in *cloned before the lines are sent, so the caller can still find the draft after an error.
// `cloned` must not be null.
QCoro::Task<RecipeVersion> cloneThenLines(BusinessController& c, QString recipeId, RecipeVersion source,
                                          QJsonArray lines, std::shared_ptr<std::optional<QString>> cloned) {
    auto cloneCall = RecipeApi(c).cloneRecipeVersion(recipeId, source.raw);
    const RecipeVersion draft = co_await std::move(cloneCall);
    *cloned = recordId(draft.raw, "recipe version");
    // The id and version number are read from the raw object passed here, so it has to be the new
    // draft's and not the source's.
    auto linesCall = RecipeApi(c).replaceRecipeLines(draft.raw, lines);
    RecipeVersion saved = co_await std::move(linesCall);
    co_return saved;
}

QCoro::Task<RecipeApproval> submitThenApprove(BusinessController& c, RecipeVersion version, QString reason,
                                              std::optional<QDateTime> from, std::optional<bool> recalcPast) {
    // Only a draft is submitted first; a version in another status, such as ON_REVIEW, goes
    // straight to approval. A failed submit throws before the approval is sent. The submit's
    // answer is not kept, as the approval needs just the id.
    if (version.status == u"DRAFT") {
        auto submitCall = RecipeApi(c).submitRecipeVersion(version.id);
        co_await std::move(submitCall);
    }
    auto approveCall = RecipeApi(c).approveRecipeVersion(version.id, reason, from, recalcPast);
    RecipeApproval approval = co_await std::move(approveCall);
    co_return approval;
}

// Asks recipe by recipe and keeps that order. One failed request fails the whole list, and a
// recipe id given twice gives its open versions twice.
QCoro::Task<QStringList> openVersionsOf(BusinessController& c, QStringList recipeIds) {
    QStringList ids;
    for (const QString& recipeId : recipeIds) {
        auto versionsCall = RecipeApi(c).recipeVersions(recipeId);
        const QList<RecipeVersion> versions = co_await std::move(versionsCall);
        for (const RecipeVersion& version : versions) {
            if (version.status == u"DRAFT" || version.status == u"ON_REVIEW")
                ids.append(version.id);
        }
    }
    co_return ids;
}

} // namespace

QCoro::Task<QStringList> RecipeApi::openVersionIds(QStringList recipeIds) const {
    return openVersionsOf(_c, std::move(recipeIds));
}

QCoro::Task<RecipeLoad> RecipeApi::recipeOf(QString subjectId) const {
    return recipeOfSubject(_c, std::move(subjectId));
}

QCoro::Task<RecipeVersionLoad> RecipeApi::versionWithCost(QString versionId, QList<RecipeVersion> versions) const {
    return versionAndCost(_c, std::move(versionId), std::move(versions));
}

// version.raw must hold the id and the version number, as the request is built from it and not
// from the typed fields.
QCoro::Task<RecipeVersion> RecipeApi::saveLines(RecipeVersion version, QList<RecipeLineInput> lines) const {
    return replaceRecipeLines(version.raw, linesBody(lines));
}

QCoro::Task<RecipeVersion> RecipeApi::draftFrom(QString recipeId, RecipeVersion source) const {
    return cloneRecipeVersion(std::move(recipeId), source.raw);
}

QCoro::Task<RecipeVersion> RecipeApi::draftWithLines(QString recipeId, RecipeVersion source,
                                                     QList<RecipeLineInput> lines,
                                                     std::shared_ptr<std::optional<QString>> cloned) const {
    return cloneThenLines(_c, std::move(recipeId), std::move(source), linesBody(lines), std::move(cloned));
}

// The status in the given record decides whether a submit is sent, so pass the version as last
// loaded.
QCoro::Task<RecipeApproval> RecipeApi::approve(RecipeVersion version, QString reason, std::optional<QDateTime> from,
                                               std::optional<bool> recalcPast) const {
    return submitThenApprove(_c, std::move(version), std::move(reason), from, recalcPast);
}
