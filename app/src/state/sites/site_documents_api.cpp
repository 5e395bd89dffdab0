#include "state/sites/site_documents_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

SiteDocumentVersion SiteDocumentVersion::fromJson(const QJsonObject& json) {
    const QJsonValue at = json.value(QLatin1StringView("publishedAt"));
    return {.version = looseString(json, QLatin1StringView("version")),
            .title = looseString(json, QLatin1StringView("title")),
            .text = looseString(json, QLatin1StringView("text")),
            .source = looseString(json, QLatin1StringView("source")),
            .publishedAt = at.isString() ? std::optional(at.toString()) : std::nullopt,
            .publisherName = looseString(json.value(QLatin1StringView("publishedBy")).toObject(), QLatin1StringView("name"))};
}

QCoro::Task<QList<SiteDocumentVersion>> SiteDocumentsApi::siteDocuments(BusinessController& c, QString kind) {
    auto documentsCall = c.api().get(QStringLiteral("/site-documents"), ApiQuery{{QStringLiteral("kind"), kind}});
    const QJsonValue answer = co_await std::move(documentsCall);
    QList<SiteDocumentVersion> versions;
    for (const QJsonObject& item : answerItems(answer))
        versions << SiteDocumentVersion::fromJson(item);
    co_return versions;
}

QCoro::Task<SiteDocumentVersion> SiteDocumentsApi::publishSiteDocument(BusinessController& c, SiteDocumentDraft draft) {
    QJsonObject body{{QStringLiteral("kind"), draft.kind},
                     {QStringLiteral("version"), draft.version},
                     {QStringLiteral("title"), draft.title},
                     {QStringLiteral("text"), draft.text}};
    const QString source = draft.source.trimmed();
    if (!source.isEmpty())
        body.insert(QStringLiteral("source"), source);
    auto publishCall = c.api().post(QStringLiteral("/site-documents"), body);
    const QJsonValue answer = co_await std::move(publishCall);
    co_return SiteDocumentVersion::fromJson(answerObject(answer));
}

SiteContacts SiteContacts::fromJson(const QJsonObject& json) {
    const auto text = [](const QJsonObject& o, const char* key) { return looseString(o, QLatin1StringView(key)); };
    SiteContacts contacts{.phone = text(json, "phone"),
                          .whatsappUrl = text(json, "whatsappUrl"),
                          .appStoreUrl = text(json, "appStoreUrl"),
                          .googlePlayUrl = text(json, "googlePlayUrl")};
    for (const QJsonValue& entry : json.value(QLatin1StringView("cities")).toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject c = entry.toObject();
        contacts.cities << SiteCityContacts{.cityId = text(c, "cityId"),
                                            .name = text(c, "name"),
                                            .instagramUrl = text(c, "instagramUrl"),
                                            .ownPhone = text(c, "ownPhone"),
                                            .nameKk = text(c, "nameKk"),
                                            .slug = text(c, "slug"),
                                            .nameIn = text(c, "nameIn"),
                                            .nameInKk = text(c, "nameInKk")};
    }
    for (const QJsonValue& entry : json.value(QLatin1StringView("restaurants")).toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject r = entry.toObject();
        const QJsonObject seller = r.value(QLatin1StringView("seller")).toObject();
        contacts.restaurants << SiteBranchContacts{.restaurantId = text(r, "restaurantId"),
                                                   .name = text(r, "name"),
                                                   .cityName = text(r, "cityName"),
                                                   .address = text(r, "address"),
                                                   .pickupHint = text(r, "pickupHint"),
                                                   .pickupHintKk = text(r, "pickupHintKk"),
                                                   .seller = {.legalName = text(seller, "legalName"),
                                                              .taxId = text(seller, "taxId"),
                                                              .address = text(seller, "address")},
                                                   .opensAt = text(r, "opensAt"),
                                                   .closesAt = text(r, "closesAt")};
    }
    return contacts;
}

std::optional<SiteBranchContacts> SiteContacts::branch(const QString& restaurantId) const {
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

// A text given goes as it is, an empty one as null; none leaves the member out.
void insertTextOrNull(QJsonObject& body, const QString& key, const std::optional<QString>& value) {
    if (value)
        body.insert(key, value->isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(*value));
}

} // namespace

QJsonObject SiteContactsChange::toJson() const {
    QJsonObject body;
    insertTextOrNull(body, u"phone"_s, phone);
    insertTextOrNull(body, u"whatsappUrl"_s, whatsappUrl);
    insertTextOrNull(body, u"appStoreUrl"_s, appStoreUrl);
    insertTextOrNull(body, u"googlePlayUrl"_s, googlePlayUrl);
    if (cities) {
        QJsonArray list;
        for (const City& each : *cities) {
            QJsonObject city{{u"cityId"_s, each.cityId}};
            insertTextOrNull(city, u"instagramUrl"_s, each.instagramUrl);
            insertTextOrNull(city, u"phone"_s, each.phone);
            insertTextOrNull(city, u"nameKk"_s, each.nameKk);
            insertTextOrNull(city, u"slug"_s, each.slug);
            insertTextOrNull(city, u"nameIn"_s, each.nameIn);
            insertTextOrNull(city, u"nameInKk"_s, each.nameInKk);
            list.append(city);
        }
        body.insert(u"cities"_s, list);
    }
    if (restaurants) {
        QJsonArray list;
        for (const Branch& each : *restaurants) {
            QJsonObject branch{{u"restaurantId"_s, each.restaurantId}};
            insertTextOrNull(branch, u"pickupHint"_s, each.pickupHint);
            insertTextOrNull(branch, u"pickupHintKk"_s, each.pickupHintKk);
            insertTextOrNull(branch, u"address"_s, each.address);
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
    auto updateCall = c.api().patch(QStringLiteral("/site-contacts"), change.toJson());
    const QJsonValue answer = co_await std::move(updateCall);
    co_return SiteContacts::fromJson(answerObject(answer));
}
