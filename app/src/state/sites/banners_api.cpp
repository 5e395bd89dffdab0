/*
 * Carries the calls for guest-site banners and info pages, and translates between their JSON and
 * the records. An API method builds the path and body, starts the request and hands the pending
 * task to one of the read helpers, which awaits it and parses the answer. The record tables choose
 * a reader for each field, with the small reader types at the top covering fields that need a rule
 * of their own. Forms and page texts go out through hand-written bodies instead. The API methods
 * are not coroutines themselves, so the group object is used only until the task is returned.
 */
#include "state/sites/banners_api.h"

#include "api/api_paths.h"
#include "native/tabro_file_dialogs.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// The addresses of a picture's sources, those without a text left out.
struct SourceUrls : KindOf<QStringList, true> {
    // The list can be shorter than the answer's: three sources, one with a null "url", give two
    // addresses in their old order. An empty string is still a string and stays in.
    static QStringList read(const QJsonValue& list) {
        QStringList urls;
        for (const QJsonObject& source : objectsIn(list))
            if (source.value(u"url"_s).isString())
                urls << source.value(u"url"_s).toString();
        return urls;
    }
    // Only the address goes back; any other member of a source was dropped by read and cannot be
    // restored here.
    static QJsonValue write(const QStringList& urls) {
        QJsonArray out;
        for (const QString& url : urls)
            out << QJsonObject{{u"url"_s, url}};
        return out;
    }
};

// A pixel count within int, else none.
struct Pixels : KindOf<std::optional<int>, true> {
    static Value read(const QJsonValue& v) {
        if (!v.isDouble())
            return std::nullopt;
        const double d = v.toDouble();
        // Written as a negated range so that NaN fails as well. The upper bound lies below the
        // largest int, which keeps the cast defined: 1920.7 gives 1920, while -1 and 2e9 give
        // none.
        if (!(d >= 0 && d <= 1e9))
            return std::nullopt;
        return int(d);
    }
};

// A number as a double, 0 for anything else.
struct Ratio : KindOf<double, true> {
    static double read(const QJsonValue& value) { return value.toDouble(); }
};

// The largest file the server takes: fractions dropped; a number that is no file size leaves the default.
struct MaxBytes : KindOf<qint64, true> {
    // The range is checked before the cast, since converting a double that does not fit qint64 is
    // undefined. 2048.9 gives 2048; 0.5, or a number sent as text, gives the default.
    static qint64 read(const QJsonValue& most) {
        return most.isDouble() && most.toDouble() >= 1 && most.toDouble() < 1e15
                   ? qint64(most.toDouble())
                   : BannerChoices::kDefaultMaxBytes;
    }
};

// The pages a banner can lead to, their title as the name.
struct PageChoices : KindOf<QList<BannerChoice>, true> {
    static Value read(const QJsonValue& list) {
        Value out;
        for (const QJsonObject& o : objectsIn(list)) {
            BannerChoice page = BannerChoice::fromJson(o);
            // The choice table reads "name", but a page carries its caption as "title", so the
            // name is set again here; it is empty when the title is no string.
            page.name = o.value(u"title"_s).toString();
            out << page;
        }
        return out;
    }
    // Mirrors read by putting the name back under "title", so a written list reads back as the
    // same choices.
    static QJsonValue write(const Value& pages) {
        QJsonArray out;
        for (const BannerChoice& page : pages)
            out << QJsonObject{
                {u"id"_s, page.id}, {u"title"_s, page.name}, {u"categoryId"_s, page.categoryId}};
        return out;
    }
};

// The task comes in by value, so this coroutine's frame owns the pending call and the method that
// started it can return at once.
QCoro::Task<QList<Banner>> readList(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    QList<Banner> out;
    for (const QJsonObject& item : answerItems(answer))
        out << Banner::fromJson(item);
    co_return out;
}

// Shared by the calls that answer with a single banner, so saving, publishing and picture changes
// all hand back the banner as the server answered it.
QCoro::Task<Banner> readBanner(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return Banner::fromJson(answerObject(answer));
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

RECORD_TABLE(BannerPicture, FIELD(kind, LooseString), FIELD(lang, LooseString), FIELD(sources, SourceUrls),
             FIELD(sourceWidth, Pixels), FIELD(sourceHeight, Pixels))

// The banner's object is kept whole too (raw), for the edits that send it back.
RECORD_TABLE(Banner, FIELD(id, LooseString), FIELD(status, LooseString), FIELD(live, LooseTrue),
             FIELD(ended, LooseTrue), FIELD(linkProblem, LooseString), FIELD(canEdit, LooseTrue),
             FIELD(target, LooseString), FIELD(where, LooseTexts), FIELD(altRu, LooseString),
             FIELD(linkKind, LooseOptString), FIELD(linkName, LooseOptString),
             FIELD(promotionName, LooseOptString), FIELD(promotionId, LooseOptString),
             FIELD(linkId, LooseOptString), FIELD(cityId, LooseString), FIELD(restaurantIds, LooseTexts),
             FIELD(altKk, LooseOptString), FIELD(showFrom, AnyValue), FIELD(showTo, AnyValue),
             FIELD(pictures, LooseObjects<BannerPicture>), member<&R::raw, WholeObject>("").readOnly())

QCoro::Task<QList<Banner>> BannersApi::banners() {
    return readList(_c.api().get(u"/site-banners"_s));
}

QCoro::Task<QList<Banner>> BannersApi::reorderBanners(QStringList ids) {
    // The position in the array is the new order, so the ids are sent in one request and exactly
    // in the sequence given.
    return readList(
        _c.api().put(u"/site-banners/order"_s, QJsonObject{{u"ids"_s, QJsonArray::fromStringList(ids)}}));
}

RECORD_TABLE(BannerBranch, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(address, LooseOptString))

RECORD_TABLE(BannerCity, FIELD(id, LooseString), FIELD(name, LooseString),
             FIELD(restaurants, LooseObjects<BannerBranch>))

RECORD_TABLE(BannerShape, FIELD(kind, LooseString), FIELD(ratioW, Ratio), FIELD(ratioH, Ratio),
             FIELD(hint, LooseOptString), member<&R::shortLine, LooseOptString>("short"))

RECORD_TABLE(BannerChoice, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(categoryId, LooseString))

RECORD_TABLE(BannerChoices, FIELD(network, LooseTrue), FIELD(cities, LooseObjects<BannerCity>),
             FIELD(shapes, LooseObjects<BannerShape>), FIELD(maxBytes, MaxBytes),
             FIELD(promotions, LooseObjects<BannerChoice>), FIELD(categories, LooseObjects<BannerChoice>),
             FIELD(products, LooseObjects<BannerChoice>), FIELD(pages, PageChoices))

// Written by hand: the link's id goes under its kind's key, the target by its form.
QJsonObject BannerForm::toJson() const {
    QJsonObject body{{u"linkKind"_s, linkKind}};
    // Built once on first use and shared by later calls. A kind without an entry, such as the
    // default "NONE", sends "linkKind" and no id key.
    static const QHash<QString, QString> idKeys{{u"PROMOTION"_s, u"promotionId"_s},
                                                {u"CATEGORY"_s, u"categoryId"_s},
                                                {u"PRODUCT"_s, u"productId"_s},
                                                {u"PAGE"_s, u"pageId"_s}};
    // A listed kind always sends its key, as null when no id is chosen: "PAGE" without a linkId
    // gives "pageId": null, and the keys of the other kinds stay out.
    if (const auto key = idKeys.constFind(linkKind); key != idKeys.constEnd())
        body.insert(*key, linkId ? QJsonValue(*linkId) : QJsonValue());
    if (target == u"NETWORK"_s) {
        body.insert(u"target"_s, u"NETWORK"_s);
    } else if (target.startsWith(u"CITY:"_s)) {
        body.insert(u"target"_s, u"CITY"_s);
        // Cuts off the five characters of "CITY:", so "CITY:42" sends "cityId": "42".
        body.insert(u"cityId"_s, target.mid(5));
    } else {
        // Catches every other target, not just "PICK", and sends the picked branches.
        body.insert(u"target"_s, u"RESTAURANTS"_s);
        QJsonArray ids;
        // The ids come from a std::set, so they go out sorted and without duplicates, whatever
        // order they were picked in; with nothing picked the array is empty.
        for (const QString& id : picked)
            ids << id;
        body.insert(u"restaurantIds"_s, ids);
    }
    // An unset QDate formats to an empty text, so both day keys are always present, as "" and not
    // as null when no day was chosen.
    body.insert(u"showFrom"_s, first.toString(u"yyyy-MM-dd"_s));
    body.insert(u"showTo"_s, last.toString(u"yyyy-MM-dd"_s));
    body.insert(u"altRu"_s, altRu.trimmed());
    // A blank Kazakh text is sent as null, whereas a blank Russian one above goes out as "".
    const QString kk = altKk.trimmed();
    body.insert(u"altKk"_s, kk.isEmpty() ? QJsonValue() : QJsonValue(kk));
    return body;
}

QCoro::Task<BannerChoices> BannersApi::bannerChoices() {
    return readChoices(_c.api().get(u"/site-banners/choices"_s));
}

QCoro::Task<Banner> BannersApi::createBanner(BannerForm form) {
    return readBanner(_c.api().post(u"/site-banners"_s, form.toJson()));
}

QCoro::Task<Banner> BannersApi::updateBanner(QString id, BannerForm form) {
    // Though this is a PATCH, the body is the whole form and not only what changed: a field left
    // unfilled is sent with its default, such as "linkKind": "NONE", so fill the form from the
    // existing banner first.
    return readBanner(_c.api().patch(apiPath({u"site-banners"_s, id}), form.toJson()));
}

QCoro::Task<Banner> BannersApi::publishBanner(QString id) {
    // Only the id in the path is sent, so edits still in a form are not part of this and need
    // updateBanner beforehand.
    return readBanner(_c.api().post(apiPath({u"site-banners"_s, id, u"publish"_s})));
}

QCoro::Task<Banner> BannersApi::withdrawBanner(QString id) {
    return readBanner(_c.api().post(apiPath({u"site-banners"_s, id, u"withdraw"_s})));
}

QCoro::Task<Banner> BannersApi::uploadBannerPicture(QString id, QString slot, QByteArray bytes,
                                                    QString contentType) {
    // The bytes are moved rather than copied, as a picture can be several megabytes.
    return readBanner(_c.api().putFile(apiPath({u"site-banners"_s, id, u"images"_s, slot}), std::move(bytes),
                                       std::move(contentType)));
}

QCoro::Task<Banner> BannersApi::removeBannerPicture(QString id, QString slot) {
    return readBanner(_c.api().del(apiPath({u"site-banners"_s, id, u"images"_s, slot})));
}

QCoro::Task<std::optional<BannerPickedFile>> pickBannerFile(QPointer<QWidget> context,
                                                            TabroFileDialogs* dialogs, QString title) {
    auto openCall = dialogs->open(
        context, {.title = title, .suggestedName = {}, .filter = u"(*.jpg *.jpeg *.png *.webp)"_s});
    const std::optional<QString> path = co_await std::move(openCall);
    // Without a path there is nothing to describe; nullopt lets the caller tell this from a chosen
    // file that is empty.
    if (!path)
        co_return std::nullopt;
    // The file is never opened here: size() on an unopened QFile asks the file system, and gives 0
    // when the file does not exist. The caller gets empty bytes and has to read them from the
    // path.
    QFile file(*path);
    // Named by its size before it is read whole: a too large file is refused unread.
    co_return BannerPickedFile{
        .bytes = {}, .name = QFileInfo(*path).fileName(), .path = *path, .size = file.size()};
}

RECORD_TABLE(InfoPageBanner, FIELD(alt, LooseString), FIELD(status, LooseString))

RECORD_TABLE(InfoPage, FIELD(id, LooseString), FIELD(status, LooseString), FIELD(titleRu, LooseString),
             FIELD(bodyRu, LooseString), FIELD(titleKk, LooseOptString), FIELD(bodyKk, LooseOptString),
             FIELD(cityName, LooseOptString), FIELD(canEdit, LooseTrue),
             FIELD(picture, LooseOptNested<BannerPicture>), FIELD(banners, LooseObjects<InfoPageBanner>))

QJsonObject infoPageBody(const QString& titleRu, const QString& bodyRu, const QString& titleKk,
                         const QString& bodyKk) {
    const auto orNull = [](const QString& text) {
        const QString t = text.trimmed();
        return t.isEmpty() ? QJsonValue() : QJsonValue(t);
    };
    // Only the Kazakh texts fall back to null; a blank Russian title or body is sent as "".
    return {{u"titleRu"_s, titleRu.trimmed()},
            {u"bodyRu"_s, bodyRu.trimmed()},
            {u"titleKk"_s, orNull(titleKk)},
            {u"bodyKk"_s, orNull(bodyKk)}};
}

QCoro::Task<QList<InfoPage>> BannersApi::infoPages() {
    return readPages(_c.api().get(u"/site-info-pages"_s));
}

QCoro::Task<InfoPage> BannersApi::createInfoPage(InfoPageText page) {
    return readPage(_c.api().post(u"/site-info-pages"_s,
                                  infoPageBody(page.titleRu, page.bodyRu, page.titleKk, page.bodyKk)));
}

QCoro::Task<InfoPage> BannersApi::updateInfoPage(QString id, InfoPageText page) {
    // All four texts go out on an update too, so one left empty in page is sent as "" or null and
    // not skipped.
    return readPage(_c.api().patch(apiPath({u"site-info-pages"_s, id}),
                                   infoPageBody(page.titleRu, page.bodyRu, page.titleKk, page.bodyKk)));
}

QCoro::Task<InfoPage> BannersApi::uploadInfoPagePicture(QString id, QByteArray bytes, QString contentType) {
    // A page has a single picture, so the path ends in "image" with no slot, unlike a banner's
    // "images" and slot.
    return readPage(_c.api().putFile(apiPath({u"site-info-pages"_s, id, u"image"_s}), std::move(bytes),
                                     std::move(contentType)));
}

QCoro::Task<InfoPage> BannersApi::removeInfoPagePicture(QString id) {
    // The answer is read as the whole page, so the caller can replace its copy without loading the
    // list again.
    return readPage(_c.api().del(apiPath({u"site-info-pages"_s, id, u"image"_s})));
}

QCoro::Task<InfoPage> BannersApi::publishInfoPage(QString id) {
    // As with banners, no text travels along; changed texts have to go through updateInfoPage
    // first.
    return readPage(_c.api().post(apiPath({u"site-info-pages"_s, id, u"publish"_s})));
}

QCoro::Task<InfoPage> BannersApi::withdrawInfoPage(QString id) {
    return readPage(_c.api().post(apiPath({u"site-info-pages"_s, id, u"withdraw"_s})));
}
