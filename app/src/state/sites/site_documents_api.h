#pragma once
// The guest site's legal documents (versions that never change once published) and its
// contacts: the network's phone and app links, per city and per branch what guests read.

#include "state/common/record_info.h"

#include "state/common/business_controller.h"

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
    RECORD_FIELDS(SiteDocumentVersion)
};

// Who sells at a branch, as printed on its receipts.
struct SiteSeller {
    QString legalName;
    QString taxId;
    QString address;

    bool operator==(const SiteSeller&) const = default;
    RECORD_FIELDS(SiteSeller)
};

// What guests read of one city.
struct SiteCityContacts {
    QString cityId;
    QString name;
    QString instagramUrl;
    QString ownPhone;
    QString nameKk;
    QString slug;
    QString nameIn;
    QString nameInKk;

    bool operator==(const SiteCityContacts&) const = default;
    RECORD_FIELDS(SiteCityContacts)
};

// What guests read of one branch.
struct SiteBranchContacts {
    QString restaurantId;
    QString name;
    QString cityName;
    QString address;
    QString pickupHint;
    QString pickupHintKk;
    SiteSeller seller;
    // The working hours guests read, "HH:mm".
    QString opensAt;
    QString closesAt;

    bool operator==(const SiteBranchContacts&) const = default;
    RECORD_FIELDS(SiteBranchContacts)
};

// The site's contacts; a member that is no text reads as empty.
struct SiteContacts {
    QString phone;
    QString whatsappUrl;
    QString appStoreUrl;
    QString googlePlayUrl;
    QList<SiteCityContacts> cities;
    QList<SiteBranchContacts> restaurants;

    bool operator==(const SiteContacts&) const = default;
    // The branch's contacts; none when the answer does not name it.
    std::optional<SiteBranchContacts> branch(const QString& restaurantId) const;
    RECORD_FIELDS(SiteContacts)
};

// A change of the site's contacts: only the members given are sent, an empty text as null,
// which clears it on the server.
struct SiteContactsChange {
    struct City {
        QString cityId;
        std::optional<QString> instagramUrl{};
        std::optional<QString> phone{};
        std::optional<QString> nameKk{};
        std::optional<QString> slug{};
        std::optional<QString> nameIn{};
        std::optional<QString> nameInKk{};

        bool operator==(const City&) const = default;
    };
    struct Branch {
        QString restaurantId;
        std::optional<QString> pickupHint{};
        std::optional<QString> pickupHintKk{};
        std::optional<QString> address{};
        std::optional<QString> sellerLegalName{};
        std::optional<QString> sellerTaxId{};
        std::optional<QString> sellerAddress{};

        bool operator==(const Branch&) const = default;
    };

    std::optional<QString> phone{};
    std::optional<QString> whatsappUrl{};
    std::optional<QString> appStoreUrl{};
    std::optional<QString> googlePlayUrl{};
    std::optional<QList<City>> cities{};
    std::optional<QList<Branch>> restaurants{};

    QJsonObject toJson() const;
    bool operator==(const SiteContactsChange&) const = default;
};

class SiteDocumentsApi {
public:
    static bool canManageSiteDocuments(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("site.document.manage"));
    }
    // The versions of one kind, newest first: the first is the one in force.
    static QCoro::Task<QList<SiteDocumentVersion>> siteDocuments(BusinessController& c, QString kind);
    // The source goes only when it holds more than blanks.
    static QCoro::Task<SiteDocumentVersion> publishSiteDocument(BusinessController& c,
                                                                SiteDocumentDraft draft);
    static QCoro::Task<SiteContacts> siteContacts(BusinessController& c);
    // Answers the contacts after the change.
    static QCoro::Task<SiteContacts> updateSiteContacts(BusinessController& c, SiteContactsChange change);
};
