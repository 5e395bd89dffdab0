#pragma once
// The guest site's legal documents (versions that never change once published) and its
// contacts: the network's phone and app links, per city and per branch what guests read.

#include "state/business_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct SiteDocumentDraft {
    QString kind;
    QString version;
    QString title;
    QString text;
    QString source{};
};

// A published version of a document, as the server keeps it.
struct SiteDocumentVersion {
    QString version;
    QString title;
    QString text;
    QString source;
    std::optional<QString> publishedAt;
    // Empty for the text the network started with.
    QString publisherName;

    bool operator==(const SiteDocumentVersion&) const = default;
    static SiteDocumentVersion fromJson(const QJsonObject& json);
};

class SiteDocumentsApi {
public:
    static bool canManageSiteDocuments(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("site.document.manage"));
    }
    // The versions of one kind, newest first: the first is the one in force.
    static QCoro::Task<QList<SiteDocumentVersion>> siteDocuments(BusinessController& c, QString kind);
    // The source goes only when it holds more than blanks.
    static QCoro::Task<QJsonObject> publishSiteDocument(BusinessController& c, SiteDocumentDraft draft);
    static QCoro::Task<QJsonObject> siteContacts(BusinessController& c);
    static QCoro::Task<QJsonObject> updateSiteContacts(BusinessController& c, QJsonObject body);
};
