#pragma once
// Guest-site banners: who manages them, the list in its showing order and a new order.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QCoro/QCoroTask>

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One rendition slot of a banner: its sources from the largest to the smallest.
struct BannerPicture {
    QString kind; // "DESKTOP" or "MOBILE"
    QString lang; // "ru" or "kk"
    QStringList sources;
    static BannerPicture fromJson(const QJsonObject& o);
};

// A banner as the list shows it; the server's object stays with it for the editor.
struct Banner {
    QString id;
    QString status;
    bool live = false;  // only the boolean true counts
    bool ended = false;
    std::optional<QString> linkProblem;
    bool canEdit = false;
    QString target;
    QStringList where;
    QString altRu;
    std::optional<QString> linkKind;
    std::optional<QString> linkName;
    std::optional<QString> promotionName;
    std::optional<QString> promotionId;
    QJsonValue showFrom; // as sent: only a text gives a day
    QJsonValue showTo;
    QList<BannerPicture> pictures;
    QJsonObject raw;
    static Banner fromJson(const QJsonObject& o);
};

class BannersApi {
public:
    explicit BannersApi(BusinessController& c) : _c(c) {}
    static bool canManageBanners(const BusinessController& c) {
        return holdsAny(c.permissions(), {"loyalty.manage", "site.banner.manage"});
    }
    QCoro::Task<QList<Banner>> banners();
    // The ids in their new order; the answer is the whole list again.
    QCoro::Task<QList<Banner>> reorderBanners(QStringList ids);

private:
    BusinessController& _c;
};
