/*
 * Talks to the server about the site's legal documents and contacts and turns its JSON into
 * records. Each coroutine builds one request, awaits the answer and reads it through a member
 * table; lists pass through answerItems and single records through answerObject. Changes go the
 * other way: a draft or a SiteContactsChange is written into a JSON body by hand, so that a member
 * left out and a member sent as null stay different things. Nothing is cached here, so each call
 * asks the server again.
 */
#include "state/sites/site_documents_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

// The last row reads a nested value into a flat field: the name inside the publishedBy object
// lands in publisherName. publishedAt is optional, so a missing moment stays apart from an empty
// text.
RECORD_TABLE(SiteDocumentVersion, FIELD(version, LooseString), FIELD(title, LooseString),
             FIELD(text, LooseString), FIELD(source, LooseString), FIELD(publishedAt, LooseOptString),
             member<&R::publisherName, LooseString>("publishedBy.name"))

QCoro::Task<QList<SiteDocumentVersion>> SiteDocumentsApi::siteDocuments(BusinessController& c, QString kind) {
    // The request is built in a statement of its own, so the temporary strings and query end here
    // and do not live on across the suspension below. The other coroutines of this file keep the
    // same two steps.
    auto documentsCall =
        c.api().get(QStringLiteral("/site-documents"), ApiQuery{{QStringLiteral("kind"), kind}});
    const QJsonValue answer = co_await std::move(documentsCall);
    QList<SiteDocumentVersion> versions;
    for (const QJsonObject& item : answerItems(answer))
        versions << SiteDocumentVersion::fromJson(item);
    co_return versions;
}

// The draft is taken by value so that the coroutine owns its texts. The controller is a reference
// and is used only before the co_await.
QCoro::Task<SiteDocumentVersion> SiteDocumentsApi::publishSiteDocument(BusinessController& c,
                                                                       SiteDocumentDraft draft) {
    QJsonObject body{{QStringLiteral("kind"), draft.kind},
                     {QStringLiteral("version"), draft.version},
                     {QStringLiteral("title"), draft.title},
                     {QStringLiteral("text"), draft.text}};
    // Trimming comes before the test, so a source of three blanks is left out of the body and "
    // Gazette " goes as "Gazette". The other four texts go untrimmed.
    const QString source = draft.source.trimmed();
    if (!source.isEmpty())
        body.insert(QStringLiteral("source"), source);
    auto publishCall = c.api().post(QStringLiteral("/site-documents"), body);
    const QJsonValue answer = co_await std::move(publishCall);
    co_return SiteDocumentVersion::fromJson(answerObject(answer));
}

// A city's phone is read as ownPhone here, while SiteContactsChange sends it as phone, so the two
// shapes cannot be copied field by field under the same names.
RECORD_TABLE(SiteCityContacts, FIELD(cityId, LooseString), FIELD(name, LooseString),
             FIELD(instagramUrl, LooseString), FIELD(ownPhone, LooseString), FIELD(nameKk, LooseString),
             FIELD(slug, LooseString), FIELD(nameIn, LooseString), FIELD(nameInKk, LooseString))

RECORD_TABLE(SiteSeller, FIELD(legalName, LooseString), FIELD(taxId, LooseString),
             FIELD(address, LooseString))

RECORD_TABLE(SiteBranchContacts, FIELD(restaurantId, LooseString), FIELD(name, LooseString),
             FIELD(cityName, LooseString), FIELD(address, LooseString), FIELD(pickupHint, LooseString),
             FIELD(pickupHintKk, LooseString), FIELD(seller, LooseNested<SiteSeller>),
             FIELD(opensAt, LooseString), FIELD(closesAt, LooseString))

RECORD_TABLE(SiteContacts, FIELD(phone, LooseString), FIELD(whatsappUrl, LooseString),
             FIELD(appStoreUrl, LooseString), FIELD(googlePlayUrl, LooseString),
             FIELD(cities, LooseObjects<SiteCityContacts>),
             FIELD(restaurants, LooseObjects<SiteBranchContacts>))

std::optional<SiteBranchContacts> SiteContacts::branch(const QString& restaurantId) const {
    // The first match wins if an id comes twice. The result is a copy, so it stays valid after
    // these contacts are replaced or destroyed.
    for (const SiteBranchContacts& each : restaurants)
        if (each.restaurantId == restaurantId)
            return each;
    return std::nullopt;
}

QCoro::Task<SiteContacts> SiteDocumentsApi::siteContacts(BusinessController& c) {
    auto contactsCall = c.api().get(QStringLiteral("/site-contacts"));
    const QJsonValue answer = co_await std::move(contactsCall);
    co_return SiteContacts::fromJson(answerObject(answer));
}

namespace {

// A text given goes as it is, an empty one as null; none leaves the member out. The change is
// written by hand: a member table leaves out what it has none of and never writes null.
void insertTextOrNull(QJsonObject& body, const QString& key, const std::optional<QString>& value) {
    // Both arms are spelled as QJsonValue to give the conditional one type. A default-made QString
    // inside the optional counts as empty as well, so it also goes as null.
    if (value)
        body.insert(key, value->isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(*value));
}

} // namespace

// A change with nothing set gives an empty object. With phone set to "" and the other members
// unset, the body is {"phone": null}.
QJsonObject SiteContactsChange::toJson() const {
    QJsonObject body;
    insertTextOrNull(body, u"phone"_s, phone);
    insertTextOrNull(body, u"whatsappUrl"_s, whatsappUrl);
    insertTextOrNull(body, u"appStoreUrl"_s, appStoreUrl);
    insertTextOrNull(body, u"googlePlayUrl"_s, googlePlayUrl);
    // An unset list leaves the member out, while a set but empty list is sent as an empty array.
    // Callers must keep the two apart.
    if (cities) {
        QJsonArray list;
        for (const City& each : *cities) {
            // The id is written directly because it names the city the other members belong to; it
            // goes even when nothing else is set. A city "c1" with slug "a" and an empty phone
            // becomes {"cityId": "c1", "phone": null, "slug": "a"}.
            QJsonObject city{{u"cityId"_s, each.cityId}};
            insertTextOrNull(city, u"instagramUrl"_s, each.instagramUrl);
            insertTextOrNull(city, u"phone"_s, each.phone);
            insertTextOrNull(city, u"nameKk"_s, each.nameKk);
            insertTextOrNull(city, u"slug"_s, each.slug);
            insertTextOrNull(city, u"nameIn"_s, each.nameIn);
            insertTextOrNull(city, u"nameInKk"_s, each.nameInKk);
            list.append(city);
        }
        // The array is inserted once it is complete: the object holds its own value, so cities
        // appended to the list later would not reach the body.
        body.insert(u"cities"_s, list);
    }
    if (restaurants) {
        QJsonArray list;
        for (const Branch& each : *restaurants) {
            QJsonObject branch{{u"restaurantId"_s, each.restaurantId}};
            insertTextOrNull(branch, u"pickupHint"_s, each.pickupHint);
            insertTextOrNull(branch, u"pickupHintKk"_s, each.pickupHintKk);
            insertTextOrNull(branch, u"address"_s, each.address);
            // The seller goes as three flat members beside the address, although the answer nests
            // them in a seller object (see SiteBranchContacts).
            insertTextOrNull(branch, u"sellerLegalName"_s, each.sellerLegalName);
            insertTextOrNull(branch, u"sellerTaxId"_s, each.sellerTaxId);
            insertTextOrNull(branch, u"sellerAddress"_s, each.sellerAddress);
            list.append(branch);
        }
        body.insert(u"restaurants"_s, list);
    }
    return body;
}

QCoro::Task<SiteContacts> SiteDocumentsApi::updateSiteContacts(BusinessController& c,
                                                               SiteContactsChange change) {
    // The body is made from the change before the wait begins. PATCH suits it, as the body names
    // only what is to change.
    auto updateCall = c.api().patch(QStringLiteral("/site-contacts"), change.toJson());
    const QJsonValue answer = co_await std::move(updateCall);
    co_return SiteContacts::fromJson(answerObject(answer));
}
