#pragma once
// The guest site's legal documents (versions that never change once published) and its
// contacts: the network's phone and app links, per city and per branch what guests read.

#include "state/business_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

struct SiteDocumentDraft {
    QString kind;
    QString version;
    QString title;
    QString text;
    QString source{};
};

class SiteDocumentsApi {
public:
    static bool canManageSiteDocuments(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("site.document.manage"));
    }
    // The versions of one kind, newest first: the first is the one in force.
    static QCoro::Task<QList<QJsonObject>> siteDocuments(BusinessController& c, QString kind);
    // The source goes only when it holds more than blanks.
    static QCoro::Task<QJsonObject> publishSiteDocument(BusinessController& c, SiteDocumentDraft draft);
    static QCoro::Task<QJsonObject> siteContacts(BusinessController& c);
    static QCoro::Task<QJsonObject> updateSiteContacts(BusinessController& c, QJsonObject body);
};
