#include "state/sites/banners_api.h"

#include "api/api_paths.h"
#include "native/tabro_file_dialogs.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> textOf(const QJsonValue& v) {
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}


QCoro::Task<QList<Banner>> readList(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    QList<Banner> out;
    for (const QJsonObject& item : answerItems(answer))
        out << Banner::fromJson(item);
    co_return out;
}

QCoro::Task<Banner> readBanner(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return Banner::fromJson(answerObject(answer));
}

// A pixel count within int, else none.
std::optional<int> pixelsOf(const QJsonValue& v) {
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= 0 && d <= 1e9))
        return std::nullopt;
    return int(d);
}

QList<BannerChoice> choicesIn(const QJsonValue& list, const QString& nameKey) {
    QList<BannerChoice> out;
    for (const QJsonObject& o : objectsIn(list))
        out << BannerChoice{.id = o.value(u"id"_s).toString(),
                            .name = o.value(nameKey).toString(),
                            .categoryId = o.value(u"categoryId"_s).toString()};
    return out;
}

QCoro::Task<BannerChoices> readChoices(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return BannerChoices::fromJson(answerObject(answer));
}

QCoro::Task<InfoPage> readPage(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return InfoPage::fromJson(answerObject(answer));
}

QCoro::Task<QList<InfoPage>> readPages(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    QList<InfoPage> out;
    for (const QJsonObject& item : answerItems(answer))
        out << InfoPage::fromJson(item);
    co_return out;
}

} // namespace

BannerPicture BannerPicture::fromJson(const QJsonObject& o) {
    BannerPicture p{.kind = o.value(u"kind"_s).toString(), .lang = o.value(u"lang"_s).toString(), .sources = {}};
    for (const QJsonObject& source : objectsIn(o.value(u"sources"_s)))
        if (const std::optional<QString> url = textOf(source.value(u"url"_s)))
            p.sources << *url;
    p.sourceWidth = pixelsOf(o.value(u"sourceWidth"_s));
    p.sourceHeight = pixelsOf(o.value(u"sourceHeight"_s));
    return p;
}

Banner Banner::fromJson(const QJsonObject& o) {
    Banner b;
    b.id = o.value(u"id"_s).toString();
    b.status = o.value(u"status"_s).toString();
    b.live = looseTrue(o.value(u"live"_s));
    b.ended = looseTrue(o.value(u"ended"_s));
    // Its presence alone marks a problem.
    if (o.contains(u"linkProblem"_s) && !o.value(u"linkProblem"_s).isNull())
        b.linkProblem = o.value(u"linkProblem"_s).toString();
    b.canEdit = looseTrue(o.value(u"canEdit"_s));
    b.target = o.value(u"target"_s).toString();
    for (const QJsonValue& place : o.value(u"where"_s).toArray())
        if (place.isString())
            b.where << place.toString();
    b.altRu = o.value(u"altRu"_s).toString();
    b.linkKind = textOf(o.value(u"linkKind"_s));
    b.linkName = textOf(o.value(u"linkName"_s));
    b.promotionName = textOf(o.value(u"promotionName"_s));
    b.promotionId = textOf(o.value(u"promotionId"_s));
    b.linkId = textOf(o.value(u"linkId"_s));
    b.cityId = o.value(u"cityId"_s).toString();
    for (const QJsonValue& id : o.value(u"restaurantIds"_s).toArray())
        if (id.isString())
            b.restaurantIds << id.toString();
    b.altKk = textOf(o.value(u"altKk"_s));
    b.showFrom = o.value(u"showFrom"_s);
    b.showTo = o.value(u"showTo"_s);
    for (const QJsonObject& picture : objectsIn(o.value(u"pictures"_s)))
        b.pictures << BannerPicture::fromJson(picture);
    b.raw = o;
    return b;
}

QCoro::Task<QList<Banner>> BannersApi::banners() {
    return readList(_c.api().get(u"/site-banners"_s));
}

QCoro::Task<QList<Banner>> BannersApi::reorderBanners(QStringList ids) {
    return readList(_c.api().put(u"/site-banners/order"_s, QJsonObject{{u"ids"_s, QJsonArray::fromStringList(ids)}}));
}

BannerChoices BannerChoices::fromJson(const QJsonObject& o) {
    BannerChoices c;
    c.network = looseTrue(o.value(u"network"_s));
    for (const QJsonObject& city : objectsIn(o.value(u"cities"_s))) {
        BannerCity one{.id = city.value(u"id"_s).toString(), .name = city.value(u"name"_s).toString(), .restaurants = {}};
        for (const QJsonObject& r : objectsIn(city.value(u"restaurants"_s)))
            one.restaurants << BannerBranch{.id = r.value(u"id"_s).toString(),
                                            .name = r.value(u"name"_s).toString(),
                                            .address = textOf(r.value(u"address"_s))};
        c.cities << one;
    }
    for (const QJsonObject& s : objectsIn(o.value(u"shapes"_s)))
        c.shapes << BannerShape{.kind = s.value(u"kind"_s).toString(),
                                .ratioW = s.value(u"ratioW"_s).toDouble(),
                                .ratioH = s.value(u"ratioH"_s).toDouble(),
                                .hint = textOf(s.value(u"hint"_s)),
                                .shortLine = textOf(s.value(u"short"_s))};
    // Fractions dropped; a number that is no file size leaves the default.
    const QJsonValue most = o.value(u"maxBytes"_s);
    if (most.isDouble() && most.toDouble() >= 1 && most.toDouble() < 1e15)
        c.maxBytes = qint64(most.toDouble());
    c.promotions = choicesIn(o.value(u"promotions"_s), u"name"_s);
    c.categories = choicesIn(o.value(u"categories"_s), u"name"_s);
    c.products = choicesIn(o.value(u"products"_s), u"name"_s);
    c.pages = choicesIn(o.value(u"pages"_s), u"title"_s);
    return c;
}

QJsonObject BannerForm::toJson() const {
    QJsonObject body{{u"linkKind"_s, linkKind}};
    static const QHash<QString, QString> idKeys{{u"PROMOTION"_s, u"promotionId"_s},
                                                {u"CATEGORY"_s, u"categoryId"_s},
                                                {u"PRODUCT"_s, u"productId"_s},
                                                {u"PAGE"_s, u"pageId"_s}};
    if (const auto key = idKeys.constFind(linkKind); key != idKeys.constEnd())
        body.insert(*key, linkId ? QJsonValue(*linkId) : QJsonValue());
    if (target == u"NETWORK"_s) {
        body.insert(u"target"_s, u"NETWORK"_s);
    } else if (target.startsWith(u"CITY:"_s)) {
        body.insert(u"target"_s, u"CITY"_s);
        body.insert(u"cityId"_s, target.mid(5));
    } else {
        body.insert(u"target"_s, u"RESTAURANTS"_s);
        QJsonArray ids;
        for (const QString& id : picked)
            ids << id;
        body.insert(u"restaurantIds"_s, ids);
    }
    body.insert(u"showFrom"_s, first.toString(u"yyyy-MM-dd"_s));
    body.insert(u"showTo"_s, last.toString(u"yyyy-MM-dd"_s));
    body.insert(u"altRu"_s, altRu.trimmed());
    const QString kk = altKk.trimmed();
    body.insert(u"altKk"_s, kk.isEmpty() ? QJsonValue() : QJsonValue(kk));
    return body;
}

QCoro::Task<BannerChoices> BannersApi::bannerChoices() {
    return readChoices(_c.api().get(u"/site-banners/choices"_s));
}

QCoro::Task<Banner> BannersApi::createBanner(QJsonObject payload) {
    return readBanner(_c.api().post(u"/site-banners"_s, payload));
}

QCoro::Task<Banner> BannersApi::updateBanner(QString id, QJsonObject payload) {
    return readBanner(_c.api().patch(apiPath({u"site-banners"_s, id}), payload));
}

QCoro::Task<Banner> BannersApi::publishBanner(QString id) {
    return readBanner(_c.api().post(apiPath({u"site-banners"_s, id, u"publish"_s})));
}

QCoro::Task<Banner> BannersApi::withdrawBanner(QString id) {
    return readBanner(_c.api().post(apiPath({u"site-banners"_s, id, u"withdraw"_s})));
}

QCoro::Task<Banner> BannersApi::uploadBannerPicture(QString id, QString slot, QByteArray bytes, QString contentType) {
    return readBanner(_c.api().putFile(apiPath({u"site-banners"_s, id, u"images"_s, slot}), std::move(bytes), std::move(contentType)));
}

QCoro::Task<Banner> BannersApi::removeBannerPicture(QString id, QString slot) {
    return readBanner(_c.api().del(apiPath({u"site-banners"_s, id, u"images"_s, slot})));
}

QCoro::Task<std::optional<BannerPickedFile>> pickBannerFile(QPointer<QWidget> context, TabroFileDialogs* dialogs,
                                                          QString title) {
    auto openCall = dialogs->open(context, {.title = title, .suggestedName = {},
                                            .filter = u"(*.jpg *.jpeg *.png *.webp)"_s});
    const std::optional<QString> path = co_await std::move(openCall);
    if (!path)
        co_return std::nullopt;
    QFile file(*path);
    // Named by its size before it is read whole: a too large file is refused unread.
    co_return BannerPickedFile{.bytes = {}, .name = QFileInfo(*path).fileName(), .path = *path,
                               .size = file.size()};
}

InfoPage InfoPage::fromJson(const QJsonObject& o) {
    InfoPage p;
    p.id = o.value(u"id"_s).toString();
    p.status = o.value(u"status"_s).toString();
    p.titleRu = o.value(u"titleRu"_s).toString();
    p.bodyRu = o.value(u"bodyRu"_s).toString();
    p.titleKk = textOf(o.value(u"titleKk"_s));
    p.bodyKk = textOf(o.value(u"bodyKk"_s));
    p.cityName = textOf(o.value(u"cityName"_s));
    p.canEdit = looseTrue(o.value(u"canEdit"_s));
    if (o.value(u"picture"_s).isObject())
        p.picture = BannerPicture::fromJson(o.value(u"picture"_s).toObject());
    for (const QJsonObject& b : objectsIn(o.value(u"banners"_s)))
        p.banners << InfoPageBanner{.alt = b.value(u"alt"_s).toString(), .status = b.value(u"status"_s).toString()};
    return p;
}

QJsonObject infoPageBody(const QString& titleRu, const QString& bodyRu, const QString& titleKk, const QString& bodyKk) {
    const auto orNull = [](const QString& text) {
        const QString t = text.trimmed();
        return t.isEmpty() ? QJsonValue() : QJsonValue(t);
    };
    return {{u"titleRu"_s, titleRu.trimmed()},
            {u"bodyRu"_s, bodyRu.trimmed()},
            {u"titleKk"_s, orNull(titleKk)},
            {u"bodyKk"_s, orNull(bodyKk)}};
}

QCoro::Task<QList<InfoPage>> BannersApi::infoPages() {
    return readPages(_c.api().get(u"/site-info-pages"_s));
}

QCoro::Task<InfoPage> BannersApi::createInfoPage(QJsonObject body) {
    return readPage(_c.api().post(u"/site-info-pages"_s, body));
}

QCoro::Task<InfoPage> BannersApi::updateInfoPage(QString id, QJsonObject body) {
    return readPage(_c.api().patch(apiPath({u"site-info-pages"_s, id}), body));
}

QCoro::Task<InfoPage> BannersApi::uploadInfoPagePicture(QString id, QByteArray bytes, QString contentType) {
    return readPage(_c.api().putFile(apiPath({u"site-info-pages"_s, id, u"image"_s}), std::move(bytes),
                                     std::move(contentType)));
}

QCoro::Task<InfoPage> BannersApi::removeInfoPagePicture(QString id) {
    return readPage(_c.api().del(apiPath({u"site-info-pages"_s, id, u"image"_s})));
}

QCoro::Task<InfoPage> BannersApi::publishInfoPage(QString id) {
    return readPage(_c.api().post(apiPath({u"site-info-pages"_s, id, u"publish"_s})));
}

QCoro::Task<InfoPage> BannersApi::withdrawInfoPage(QString id) {
    return readPage(_c.api().post(apiPath({u"site-info-pages"_s, id, u"withdraw"_s})));
}
