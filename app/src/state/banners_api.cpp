/*
 * Loads the guest-site banners and sends their new order, turning both answers into typed records
 * through one shared reader. The list itself is read strictly and throws on a wrong shape, while
 * the members of a banner are read leniently and fall back to empty, false or none.
 */
#include "state/banners_api.h"

#include "state/answers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Keeps "absent" apart from "empty": a number or null gives none, while an empty string stays a
// present text.
std::optional<QString> textOf(const QJsonValue& v) {
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

// A text "true" or a number 1 counts as false.
bool trueOf(const QJsonValue& v) {
    return v.isBool() && v.toBool();
}

// Takes the running call by value, so the task lives in this coroutine's frame until it is
// answered. One entry that is not an object makes answerItems throw, and no partial list comes
// back.
QCoro::Task<QList<Banner>> readList(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    QList<Banner> out;
    for (const QJsonObject& item : answerItems(answer))
        out << Banner::fromJson(item);
    co_return out;
}

} // namespace

// Sources keep the server's order; one without a text url is dropped and the next moves up.
BannerPicture BannerPicture::fromJson(const QJsonObject& o) {
    BannerPicture p{.kind = o.value(u"kind"_s).toString(), .lang = o.value(u"lang"_s).toString(), .sources = {}};
    for (const QJsonObject& source : objectsIn(o.value(u"sources"_s)))
        if (const std::optional<QString> url = textOf(source.value(u"url"_s)))
            p.sources << *url;
    return p;
}

// Does not throw on a missing member: a banner without an id gets an empty one.
Banner Banner::fromJson(const QJsonObject& o) {
    Banner b;
    b.id = o.value(u"id"_s).toString();
    b.status = o.value(u"status"_s).toString();
    b.live = trueOf(o.value(u"live"_s));
    b.ended = trueOf(o.value(u"ended"_s));
    // Its presence alone marks a problem.
    if (o.contains(u"linkProblem"_s) && !o.value(u"linkProblem"_s).isNull())
        b.linkProblem = o.value(u"linkProblem"_s).toString();
    b.canEdit = trueOf(o.value(u"canEdit"_s));
    b.target = o.value(u"target"_s).toString();
    for (const QJsonValue& place : o.value(u"where"_s).toArray())
        if (place.isString())
            b.where << place.toString();
    b.altRu = o.value(u"altRu"_s).toString();
    b.linkKind = textOf(o.value(u"linkKind"_s));
    b.linkName = textOf(o.value(u"linkName"_s));
    b.promotionName = textOf(o.value(u"promotionName"_s));
    b.promotionId = textOf(o.value(u"promotionId"_s));
    b.showFrom = o.value(u"showFrom"_s);
    b.showTo = o.value(u"showTo"_s);
    for (const QJsonObject& picture : objectsIn(o.value(u"pictures"_s)))
        b.pictures << BannerPicture::fromJson(picture);
    // Holds the members that are not read above as well.
    b.raw = o;
    return b;
}

QCoro::Task<QList<Banner>> BannersApi::banners() {
    return readList(_c.api().get(u"/site-banners"_s));
}

QCoro::Task<QList<Banner>> BannersApi::reorderBanners(QStringList ids) {
    return readList(_c.api().put(u"/site-banners/order"_s, QJsonObject{{u"ids"_s, QJsonArray::fromStringList(ids)}}));
}
