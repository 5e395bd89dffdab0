/*
 * Wraps the calls for site documents and site contacts as coroutines over the controller's API
 * client. Each one builds its request, starts it, awaits the answer and returns either parsed
 * versions or the answer's JSON object as it is. Nothing is kept between calls; every input comes
 * through the parameters.
 */
#include "state/site_documents_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/answers.h"

namespace {
// An absent key, a null or a number all give an empty string, so one odd member does not cost the
// whole record.
QString textOf(const QJsonObject& o, QLatin1StringView key) {
    const QJsonValue v = o.value(key);
    return v.isString() ? v.toString() : QString();
}
} // namespace

SiteDocumentVersion SiteDocumentVersion::fromJson(const QJsonObject& json) {
    // Unlike the other texts, a missing date stays distinct from an empty one: no string here
    // means nullopt.
    const QJsonValue at = json.value(QLatin1StringView("publishedAt"));
    // A "publishedBy" that is null or no object becomes an empty object, which leaves
    // publisherName empty.
    return {.version = textOf(json, QLatin1StringView("version")),
            .title = textOf(json, QLatin1StringView("title")),
            .text = textOf(json, QLatin1StringView("text")),
            .source = textOf(json, QLatin1StringView("source")),
            .publishedAt = at.isString() ? std::optional(at.toString()) : std::nullopt,
            .publisherName = textOf(json.value(QLatin1StringView("publishedBy")).toObject(), QLatin1StringView("name"))};
}

QCoro::Task<QList<SiteDocumentVersion>> SiteDocumentsApi::siteDocuments(BusinessController& c, QString kind) {
    auto documentsCall = c.api().get(QStringLiteral("/site-documents"), ApiQuery{{QStringLiteral("kind"), kind}});
    const QJsonValue answer = co_await std::move(documentsCall);
    QList<SiteDocumentVersion> versions;
    // Keeps the order of the answer; nothing is sorted here.
    for (const QJsonObject& item : answerItems(answer))
        versions << SiteDocumentVersion::fromJson(item);
    co_return versions;
}

QCoro::Task<QJsonObject> SiteDocumentsApi::publishSiteDocument(BusinessController& c, SiteDocumentDraft draft) {
    QJsonObject body{{QStringLiteral("kind"), draft.kind},
                     {QStringLiteral("version"), draft.version},
                     {QStringLiteral("title"), draft.title},
                     {QStringLiteral("text"), draft.text}};
    // Trimmed before the test, so "  " adds no "source" key and " law " goes out as "law", while
    // the other texts are sent as typed.
    const QString source = draft.source.trimmed();
    if (!source.isEmpty())
        body.insert(QStringLiteral("source"), source);
    auto publishCall = c.api().post(QStringLiteral("/site-documents"), body);
    const QJsonValue answer = co_await std::move(publishCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> SiteDocumentsApi::siteContacts(BusinessController& c) {
    auto contactsCall = c.api().get(QStringLiteral("/site-contacts"));
    const QJsonValue answer = co_await std::move(contactsCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> SiteDocumentsApi::updateSiteContacts(BusinessController& c, QJsonObject body) {
    auto updateCall = c.api().patch(QStringLiteral("/site-contacts"), body);
    const QJsonValue answer = co_await std::move(updateCall);
    co_return answerObject(answer);
}
