#pragma once
// Guest-site banners: who manages them, the list in its showing order and a new order, the
// editor's choices, its saves, publishing and withdrawing, and the pictures of the four slots.

#include "state/common/record_info.h"

#include "state/common/business_controller.h"
#include "state/common/rights.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class TabroFileDialogs;
#include <set>

// One rendition slot of a banner: its sources from the largest to the smallest.
struct BannerPicture {
    QString kind; // "DESKTOP" or "MOBILE"
    QString lang; // "ru" or "kk"
    QStringList sources;
    std::optional<int> sourceWidth{}; // the uploaded file's pixels
    std::optional<int> sourceHeight{};
    bool operator==(const BannerPicture&) const = default;
    RECORD_FIELDS(BannerPicture)
};

// A banner as the list shows it; the server's object stays with it for the editor.
struct Banner {
    QString id;
    QString status;
    bool live = false; // only the boolean true counts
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
    std::optional<QString> linkId;
    QString cityId;
    QStringList restaurantIds;
    std::optional<QString> altKk;
    std::optional<QString> showFrom; // only a text gives a day
    std::optional<QString> showTo;
    QList<BannerPicture> pictures;
    QJsonObject raw;
    bool operator==(const Banner&) const = default;
    RECORD_FIELDS(Banner)
};

struct BannerBranch {
    QString id;
    QString name;
    std::optional<QString> address;
    bool operator==(const BannerBranch&) const = default;
    RECORD_FIELDS(BannerBranch)
};

struct BannerCity {
    QString id;
    QString name;
    QList<BannerBranch> restaurants;
    bool operator==(const BannerCity&) const = default;
    RECORD_FIELDS(BannerCity)
};

// What a picture kind should look like.
struct BannerShape {
    QString kind; // "DESKTOP" or "MOBILE"
    double ratioW = 0;
    double ratioH = 0;
    std::optional<QString> hint;
    std::optional<QString> shortLine; // the server's "short"
    bool operator==(const BannerShape&) const = default;
    RECORD_FIELDS(BannerShape)
};

struct BannerChoice {
    QString id;
    QString name; // a page's title
    QString categoryId{};
    bool operator==(const BannerChoice&) const = default;
    RECORD_FIELDS(BannerChoice)
};

// What the editor may offer: places, picture shapes, the largest file and the link targets.
struct BannerChoices {
    static constexpr qint64 kDefaultMaxBytes = 5242880;
    bool network = false;
    QList<BannerCity> cities;
    QList<BannerShape> shapes;
    qint64 maxBytes = kDefaultMaxBytes;
    QList<BannerChoice> promotions;
    QList<BannerChoice> categories;
    QList<BannerChoice> products;
    QList<BannerChoice> pages;
    bool operator==(const BannerChoices&) const = default;
    RECORD_FIELDS(BannerChoices)
};

// The editor's form as the server takes it on create and update.
struct BannerForm {
    QString linkKind = QStringLiteral("NONE");
    std::optional<QString> linkId{};
    QString target = QStringLiteral("PICK"); // "NETWORK", "CITY:" + id or "PICK"
    std::set<QString> picked{};
    QDate first{};
    QDate last{};
    QString altRu{};
    QString altKk{};
    QJsonObject toJson() const;
};

// A chosen picture: its bytes and name; from the disk its path and size instead, so a file too
// large is refused before it is read.
struct BannerPickedFile {
    QByteArray bytes;
    QString name;
    QString path{};
    qint64 size = 0;
};

// The open-file dialog for a banner picture: JPEG, PNG or WebP; its name, path and size.
QCoro::Task<std::optional<BannerPickedFile>> pickBannerFile(QPointer<QWidget> context,
                                                            TabroFileDialogs* dialogs, QString title);

// A banner that opens an info page: its caption and status.
struct InfoPageBanner {
    QString alt;
    QString status;
    bool operator==(const InfoPageBanner&) const = default;
    RECORD_FIELDS(InfoPageBanner)
};

// A page of text the guests' site opens from a banner of link kind "PAGE".
struct InfoPage {
    QString id;
    QString status; // "PUBLISHED", "WITHDRAWN"; anything else is a draft
    QString titleRu;
    QString bodyRu;
    std::optional<QString> titleKk;
    std::optional<QString> bodyKk;
    std::optional<QString> cityName; // none: a page of the whole network
    bool canEdit = false;
    std::optional<BannerPicture> picture; // sources from the largest rendition
    QList<InfoPageBanner> banners;
    bool operator==(const InfoPage&) const = default;
    RECORD_FIELDS(InfoPage)
};

// The page body of create and update: exactly these four keys, trimmed; the Kazakh ones null
// when empty.
QJsonObject infoPageBody(const QString& titleRu, const QString& bodyRu, const QString& titleKk,
                         const QString& bodyKk);

// A page's four texts as typed; the call sends them as infoPageBody writes them.
struct InfoPageText {
    QString titleRu;
    QString bodyRu;
    QString titleKk{};
    QString bodyKk{};
    bool operator==(const InfoPageText&) const = default;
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
    QCoro::Task<BannerChoices> bannerChoices();
    QCoro::Task<Banner> createBanner(BannerForm form);
    // No version: the banner record carries none.
    QCoro::Task<Banner> updateBanner(QString id, BannerForm form);
    QCoro::Task<Banner> publishBanner(QString id);
    QCoro::Task<Banner> withdrawBanner(QString id);
    // The file's bytes as they are, under their content type; slot "desktop", "mobile-kk", ...
    QCoro::Task<Banner> uploadBannerPicture(QString id, QString slot, QByteArray bytes, QString contentType);
    QCoro::Task<Banner> removeBannerPicture(QString id, QString slot);

    QCoro::Task<QList<InfoPage>> infoPages();
    QCoro::Task<InfoPage> createInfoPage(InfoPageText page);
    // No version travels with a page: no "If-Match".
    QCoro::Task<InfoPage> updateInfoPage(QString id, InfoPageText page);
    QCoro::Task<InfoPage> uploadInfoPagePicture(QString id, QByteArray bytes, QString contentType);
    QCoro::Task<InfoPage> removeInfoPagePicture(QString id);
    QCoro::Task<InfoPage> publishInfoPage(QString id);
    QCoro::Task<InfoPage> withdrawInfoPage(QString id);

private:
    BusinessController& _c;
};
