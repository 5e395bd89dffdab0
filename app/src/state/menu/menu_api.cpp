/*
 * Turns the menu's calls into requests and their JSON answers into typed records. A method
 * describes its call as a MenuRequest, sendRequest picks the CoreApi call for it, and the answer
 * is checked and read on the way back. Creates that need a code go through createWithCode, which
 * tries further codes when one is taken. A missing version or branch travels inside the request
 * and fails the task before anything is sent. The tasks hold the controller by reference, so it
 * must outlive them.
 */
#include "state/menu/menu_api.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "state/common/answers.h"
#include "state/common/json_body.h"
#include "state/common/record_answers.h"
#include "state/common/record_edits.h"
#include "state/common/record_fields.h"

#include <QHash>
#include <QRegularExpression>

#include <exception>
#include <initializer_list>
#include <stdexcept>

namespace {

// Maps lower-case Russian and Kazakh letters to Latin ones for menuCode. A value may be longer
// than its key or empty: "щ" gives "sch" and "ь" gives nothing. The map is built on first use and
// then shared.
const QHash<QChar, QString>& latinOf() {
    static const QHash<QChar, QString> table = [] {
        const char16_t* pairs[][2] = {
            {u"а", u"a"}, {u"ә", u"a"},  {u"б", u"b"},  {u"в", u"v"},  {u"г", u"g"},   {u"ғ", u"g"},
            {u"д", u"d"}, {u"е", u"e"},  {u"ё", u"e"},  {u"ж", u"zh"}, {u"з", u"z"},   {u"и", u"i"},
            {u"й", u"i"}, {u"к", u"k"},  {u"қ", u"k"},  {u"л", u"l"},  {u"м", u"m"},   {u"н", u"n"},
            {u"ң", u"n"}, {u"о", u"o"},  {u"ө", u"o"},  {u"п", u"p"},  {u"р", u"r"},   {u"с", u"s"},
            {u"т", u"t"}, {u"у", u"u"},  {u"ұ", u"u"},  {u"ү", u"u"},  {u"ф", u"f"},   {u"х", u"kh"},
            {u"һ", u"h"}, {u"ц", u"ts"}, {u"ч", u"ch"}, {u"ш", u"sh"}, {u"щ", u"sch"}, {u"ъ", u""},
            {u"ы", u"y"}, {u"і", u"i"},  {u"ь", u""},   {u"э", u"e"},  {u"ю", u"yu"},  {u"я", u"ya"},
        };
        QHash<QChar, QString> map;
        // Only the first UTF-16 unit of a key is used, so a key has to be a single letter, as they
        // are here.
        for (const auto& pair : pairs)
            map.insert(QChar(pair[0][0]), QString::fromUtf16(pair[1]));
        return map;
    }();
    return table;
}

// Decides whether _withCode tries another code. A CONFLICT about any other field gives false, so
// it reaches the caller instead of being repeated under new codes.
bool codeConflict(const ApiException& e) {
    return e.code == QLatin1String("CONFLICT") &&
           e.details.value(QStringLiteral("field")).toString() == QLatin1String("code");
}

// One request of the group. The path's segments are encoded when it is sent, and a refusal
// found while building it is raised then, so every failure reaches the caller through the task.
struct MenuRequest {
    // Upper case, as sendRequest compares it; a name other than GET, DELETE, PUT and PATCH is sent
    // as a POST.
    QByteArray method;
    // Given as plain texts: sendRequest encodes them, so an id encoded beforehand would be encoded
    // twice.
    QStringList segments;
    QString path = QString(); // instead of segments: a path already made of encoded segments
    // An empty object rather than null, so a write without a body of its own hands {} to the call.
    QJsonValue body = QJsonObject();
    // Used for GET and DELETE; sendRequest passes it to no other method.
    std::optional<ApiQuery> query = std::nullopt;
    // Used for PUT, PATCH and a POST without a key; GET and DELETE do not pass it on.
    std::optional<ApiVersion> version = std::nullopt;
    // Turns a POST into a postDraft call, which is not given the version; the other methods ignore
    // it.
    std::optional<QString> key = std::nullopt;
    std::exception_ptr refusal = nullptr;
};

// The request is taken by value, so the coroutine keeps it alive while it waits for the answer.
QCoro::Task<QJsonValue> sendRequest(BusinessController& c, MenuRequest r) {
    // Comes first, so a refused request does not reach CoreApi. The branch reads rely on this, as
    // they may carry an empty id in their path.
    if (r.refusal)
        std::rethrow_exception(r.refusal);
    // Segments are added behind a given path. With the path empty, the segments "products" and
    // "a1" give "/products/a1".
    QString path = r.path;
    for (const QString& segment : std::as_const(r.segments))
        path += u'/' + pathSegment(segment);
    CoreApi& api = c.api();
    // The lambda lets the five kinds of call end in one task variable. It is called on the spot,
    // so the references it captures are still valid.
    QCoro::Task<QJsonValue> call = [&]() {
        if (r.method == "GET")
            return api.get(path, r.query);
        if (r.method == "DELETE")
            return api.del(path, r.body, r.query);
        if (r.method == "PUT")
            return api.put(path, r.body, r.version);
        if (r.method == "PATCH")
            return api.patch(path, r.body, r.version);
        if (r.key)
            return api.postDraft(path, r.body, *r.key);
        return api.post(path, r.body, r.version);
    }();
    co_return co_await std::move(call);
}

// Base of the calls that expect a single object; recordOf and checkedObject build on it.
QCoro::Task<QJsonObject> objectOf(BusinessController& c, MenuRequest r) {
    auto answerCall = sendRequest(c, std::move(r));
    const QJsonValue answer = co_await std::move(answerCall);
    co_return answerObject(answer);
}

// The list counterpart of objectOf: answerItems takes the items out of the answer.
QCoro::Task<QList<QJsonObject>> itemsOf(BusinessController& c, MenuRequest r) {
    auto answerCall = sendRequest(c, std::move(r));
    const QJsonValue answer = co_await std::move(answerCall);
    co_return answerItems(answer);
}

// A change whose answer nothing reads: it must still be an object.
QCoro::Task<void> checkedObject(BusinessController& c, MenuRequest r) {
    auto answerCall = objectOf(c, std::move(r));
    co_await std::move(answerCall);
}

// For changes answered with a list that nobody needs: the answer still passes through answerItems
// before it is dropped, unlike in noneOf.
QCoro::Task<void> checkedItems(BusinessController& c, MenuRequest r) {
    auto answerCall = itemsOf(c, std::move(r));
    co_await std::move(answerCall);
}

// Owns the task it is given until the answer arrives, then reads the single member unitCost from
// it.
QCoro::Task<std::optional<QString>> unitCostOf(QCoro::Task<QJsonObject> call) {
    const QJsonObject answer = co_await std::move(call);
    co_return DishSize::unitCostOf(answer);
}

// For calls whose answer does not matter, not even its shape; only a failed or refused request
// fails the task.
QCoro::Task<void> noneOf(BusinessController& c, MenuRequest r) {
    auto answerCall = sendRequest(c, std::move(r));
    co_await std::move(answerCall);
}

// The members not named here keep their defaults: no version, no key and no refusal. Callers that
// may lack a branch set the refusal on the result.
MenuRequest get(QStringList segments, std::optional<ApiQuery> query = std::nullopt) {
    return MenuRequest{.method = "GET", .segments = std::move(segments), .query = std::move(query)};
}

// Version, key and refusal are left unset; the callers that need one set it on the returned
// request before passing it on.
MenuRequest write(QByteArray method, QStringList segments, QJsonValue body = QJsonObject()) {
    return MenuRequest{.method = std::move(method), .segments = std::move(segments), .body = std::move(body)};
}

// A change of a record the server gave earlier: its id in the path, its version in If-Match.
MenuRequest versioned(QByteArray method, const QString& collection, const QString& id,
                      std::optional<qint64> version, QStringList tail, QJsonValue body) {
    // The tail follows the id: collection "modifiers", id "m1" and tail "variants" end up as
    // /modifiers/m1/variants.
    MenuRequest r = write(std::move(method), QStringList{collection, id} + tail, std::move(body));
    // A record read without a version is refused here rather than sent without If-Match, which
    // would drop the check against a change made in the meantime.
    if (version)
        r.version = ApiVersion(*version);
    else
        r.refusal = std::make_exception_ptr(FormatException(QStringLiteral("the record has no version")));
    return r;
}

// Fits any record that has an id and an optional version. The callers pass the record as loaded,
// since those two must belong to the state the change was made from.
template <typename Record>
MenuRequest versioned(QByteArray method, const QString& collection, const Record& record, QStringList tail,
                      QJsonValue body) {
    return versioned(std::move(method), collection, record.id, record.version, std::move(tail),
                     std::move(body));
}

// Not a coroutine itself: it passes the running task of objectOf to answerRecord, which reads the
// record when the object is there.
template <typename Record> QCoro::Task<Record> recordOf(BusinessController& c, MenuRequest r) {
    return answerRecord<Record>(objectOf(c, std::move(r)));
}

// The collection is a single path segment, so a deeper path such as menu/hint-answers builds its
// own request instead.
template <typename Record> QCoro::Task<QList<Record>> recordsAt(BusinessController& c, QString collection) {
    return answerRecords<Record>(itemsOf(c, get({std::move(collection)})));
}

// The members of a change the server clears with null rather than with an empty text.
QJsonObject emptiedAsNull(QJsonObject body, std::initializer_list<QString> keys) {
    // A key missing from the body reads as Undefined, which is not equal to an empty text, so no
    // member is added: {"nameKk": ""} becomes {"nameKk": null}, and {} stays {}.
    for (const QString& key : keys)
        if (body.value(key) == QJsonValue(QString()))
            body.insert(key, QJsonValue(QJsonValue::Null));
    return body;
}

// Builds the exception without throwing it, so that it can wait in MenuRequest::refusal until the
// task runs.
std::exception_ptr noBranch() {
    return std::make_exception_ptr(std::logic_error("no current branch"));
}

// The given branch, else the current one.
std::optional<QString> branchOr(const BusinessController& c, const std::optional<QString>& given) {
    // Any given id is taken as it is, even an empty one; only nullopt falls back to the current
    // branch.
    if (given)
        return given;
    if (c.currentBranch())
        return c.currentBranch()->id;
    return std::nullopt;
}

QJsonObject stopBody(const std::optional<QString>& restaurantId, const std::optional<QString>& channel,
                     bool stopped, const std::optional<QString>& reason) {
    QJsonObject body;
    insertGiven(body, QStringLiteral("restaurantId"), restaurantId);
    insertGiven(body, QStringLiteral("channel"), channel);
    // Both states are written out: a stop is ended by sending ACTIVE, not by deleting a record.
    body.insert(u"status", stopped ? QStringLiteral("STOP_LIST") : QStringLiteral("ACTIVE"));
    insertGiven(body, QStringLiteral("reason"), reason);
    return body;
}

// toString() gives an empty text for a value that is not a text, so the scope must hold texts
// only, as the one from menuScope does.
ApiQuery queryOf(const QJsonObject& scope) {
    ApiQuery query;
    for (auto it = scope.begin(); it != scope.end(); ++it)
        query.append({it.key(), it.value().toString()});
    return query;
}

// The bytes go through putFile, as the body of a MenuRequest is JSON. Bytes and type are moved on,
// so the task needs its own copies, which the by-value parameters give it.
QCoro::Task<void> photoOf(BusinessController& c, QString productId, QByteArray bytes, QString type) {
    const QString path = apiPath({QStringLiteral("products"), productId, QStringLiteral("image")});
    auto photoCall = c.api().putFile(path, std::move(bytes), std::move(type));
    const QJsonValue answer = co_await std::move(photoCall);
    // Called for its check of the answer; the object itself is dropped.
    answerObject(answer);
}

// Every create: the code made from the name, stepped past taken ones, under the card's key.
QCoro::Task<QJsonObject> createWithCode(BusinessController& c, QStringList segments, QJsonObject body,
                                        QString key, QString code) {
    // The callback can run several times, so it owns its segments, body and key and copies from
    // them at each attempt. The key is the same for all attempts; only the code changes.
    return MenuApi::_withCode(std::move(code), [&c, segments = std::move(segments), body = std::move(body),
                                                key = std::move(key)](QString sent) {
        // Starts again from the body without a code, so nothing of the previous attempt is carried
        // over.
        QJsonObject withCode = body;
        withCode.insert(u"code", sent);
        return objectOf(c, MenuRequest{.method = "POST", .segments = segments, .body = withCode, .key = key});
    });
}

} // namespace

// Makes a code from a name: "Кофе 0,3" becomes "KOFE_0_3". The result has only A to Z, digits and
// underscores, starts with a letter and is 2 to 58 characters long: at most 56 from the text and 2
// from the prefix.
QString menuCode(const QString& text) {
    const auto& table = latinOf();
    QString latin;
    latin.reserve(text.size());
    // Lower-casing first is what lets the table do with lower-case letters only.
    for (const QChar ch : text.toLower()) {
        const auto found = table.constFind(ch);
        // A letter mapped to an empty text vanishes here, while a character outside the table is
        // kept and, unless it is a Latin letter or a digit, turns into an underscore below.
        if (found != table.constEnd())
            latin += *found;
        else
            latin += ch;
    }
    static const QRegularExpression others(QStringLiteral("[^A-Z0-9]+"));
    static const QRegularExpression edges(QStringLiteral("^_+|_+$"));
    // A whole run of other characters becomes one underscore, so "a - b" gives "A_B".
    QString code = latin.toUpper().replace(others, QStringLiteral("_"));
    // The cut comes before the edges are trimmed, because it can itself leave an underscore at the
    // end.
    if (code.size() > 56)
        code.truncate(56);
    code.remove(edges);
    // Reached when the text has no usable character, such as "" or "!!!". A code that starts with
    // a digit gets a prefix instead: "7" gives "M_7".
    if (code.isEmpty())
        code = QStringLiteral("MENU");
    else if (!(code.front() >= u'A' && code.front() <= u'Z'))
        code.prepend(QStringLiteral("M_"));
    // Only a single letter is still this short, since a lone digit already has its prefix: "A"
    // becomes "A1".
    if (code.size() < 2)
        code += u'1';
    return code;
}

// Sends the code as given and, when the server calls it taken, tries again with a counter: "TEA",
// "TEA_2", "TEA_3" and so on to "TEA_20". A conflict on the twentieth attempt goes to the caller,
// as does any other error at once.
QCoro::Task<QJsonObject> MenuApi::_withCode(QString code, CodeSend send) {
    // The first attempt sends the code uncut. Later ones use at most 60 characters of it, so with
    // the underscore and two digits they stay within 63.
    const QString base = code.left(60);
    for (int attempt = 1;; ++attempt) {
        const QString sent = attempt == 1 ? code : base + u'_' + QString::number(attempt);
        try {
            // The task is awaited inside the try because its failure is thrown at the co_await;
            // handing the task on unawaited would let the conflict slip past the catch.
            auto sendCall = send(sent);
            co_return co_await std::move(sendCall);
        } catch (const ApiException& e) {
            if (!codeConflict(e) || attempt >= 20)
                throw;
        }
    }
}

// For a path that is already encoded. No code is made and nothing is retried, so a taken code in
// the body fails the task.
QCoro::Task<QJsonObject> MenuApi::_create(QString path, QJsonObject body, QString key) const {
    return objectOf(
        _c, MenuRequest{
                .method = "POST", .path = std::move(path), .body = std::move(body), .key = std::move(key)});
}

// Gives the place in view as request members: a cityId, a restaurantId, or an empty object for any
// other scope. It follows place(), not the current branch, and the two can differ.
QJsonObject MenuApi::menuScope() const {
    const ViewPlace& place = _c.place();
    QJsonObject scope;
    if (place.scope == u"CITY")
        insertGiven(scope, QStringLiteral("cityId"), place.cityId);
    else if (place.scope == u"RESTAURANT")
        insertGiven(scope, QStringLiteral("restaurantId"), place.restaurantId);
    return scope;
}

QList<QJsonObject> MenuApi::_list(const QJsonValue& answer) {
    return answerItems(answer);
}

// Describes the level a visibility rule belongs to; setting and resetting a rule share it, so both
// address the same one. For a scope type other than CITY and RESTAURANT the given id is ignored.
QJsonObject MenuApi::_level(const QString& scopeType, const std::optional<QString>& scopeId,
                            const QString& aggregator) {
    QJsonObject level{{QStringLiteral("scopeType"), scopeType}};
    if (scopeType == u"CITY")
        insertGiven(level, QStringLiteral("cityId"), scopeId);
    else if (scopeType == u"RESTAURANT")
        insertGiven(level, QStringLiteral("restaurantId"), scopeId);
    level.insert(u"aggregator", aggregator);
    return level;
}

QJsonObject MenuApi::_attachTarget(const QStringList& productIds) {
    return {{QStringLiteral("productIds"), QJsonArray::fromStringList(productIds)}};
}

// Loading.

QCoro::Task<QList<Dish>> MenuApi::catalog() const {
    // The loads from here to menuHintAnswers send no query, so neither the current branch nor the
    // place in view narrows them.
    return recordsAt<Dish>(_c, QStringLiteral("products"));
}
QCoro::Task<QList<MenuCategory>> MenuApi::menuCategoryList() const {
    return recordsAt<MenuCategory>(_c, QStringLiteral("menu-categories"));
}
QCoro::Task<QList<KitchenStation>> MenuApi::productionStations() const {
    return recordsAt<KitchenStation>(_c, QStringLiteral("production-stations"));
}
QCoro::Task<QList<AddonGroup>> MenuApi::menuModifierGroups() const {
    return recordsAt<AddonGroup>(_c, QStringLiteral("modifier-groups"));
}
QCoro::Task<QList<Addon>> MenuApi::menuModifiers() const {
    return recordsAt<Addon>(_c, QStringLiteral("modifiers"));
}
QCoro::Task<QList<AddonGroupLink>> MenuApi::productModifierGroups() const {
    return answerRecords<AddonGroupLink>(itemsOf(_c, get({QStringLiteral("product-modifier-groups")})));
}
QCoro::Task<QList<MenuHintAnswer>> MenuApi::menuHintAnswers() const {
    return answerRecords<MenuHintAnswer>(
        itemsOf(_c, get({QStringLiteral("menu"), QStringLiteral("hint-answers")})));
}

// Reads the stops of the given branch or, without one, of the current branch. stopsAcrossBranches
// relies on the first case and passes each branch's id.
QCoro::Task<QList<MenuStop>> MenuApi::branchAvailability(std::optional<QString> restaurantId) const {
    const std::optional<QString> branch = branchOr(_c, restaurantId);
    // Without a branch the path gets an empty segment, but the refusal set below stops the request
    // before it is sent.
    MenuRequest r =
        get({QStringLiteral("restaurants"), branch.value_or(QString()), QStringLiteral("availability")});
    if (!branch)
        r.refusal = noBranch();
    return answerRecords<MenuStop>(itemsOf(_c, std::move(r)));
}

// The add-on side of branchAvailability: the same rule for the branch and the same record type,
// under another path.
QCoro::Task<QList<MenuStop>> MenuApi::branchModifierAvailability(std::optional<QString> restaurantId) const {
    const std::optional<QString> branch = branchOr(_c, restaurantId);
    MenuRequest r = get(
        {QStringLiteral("restaurants"), branch.value_or(QString()), QStringLiteral("modifier-availability")});
    if (!branch)
        r.refusal = noBranch();
    return answerRecords<MenuStop>(itemsOf(_c, std::move(r)));
}

// Takes no branch id, unlike the two reads above, so it works for the current branch only and
// fails when there is none.
QCoro::Task<BranchMenu> MenuApi::branchMenu(QString channel, std::optional<QString> aggregator) const {
    const std::optional<QString> branch = branchOr(_c, std::nullopt);
    ApiQuery query{{QStringLiteral("restaurantId"), branch.value_or(QString())},
                   {QStringLiteral("channel"), channel}};
    // Without an aggregator the parameter is left out, not sent empty.
    if (aggregator)
        query.append({QStringLiteral("aggregator"), *aggregator});
    MenuRequest r = get({QStringLiteral("menu")}, query);
    if (!branch)
        r.refusal = noBranch();
    return recordOf<BranchMenu>(_c, std::move(r));
}

QCoro::Task<MenuSummary> MenuApi::menuAvailabilitySummary() const {
    // The place in view goes into the query: a city adds cityId, a branch restaurantId, and any
    // other scope nothing.
    return recordOf<MenuSummary>(
        _c, get({QStringLiteral("menu"), QStringLiteral("availability-summary")}, queryOf(menuScope())));
}

QCoro::Task<MenuScopePrices> MenuApi::menuScopePrices() const {
    return recordOf<MenuScopePrices>(
        _c, get({QStringLiteral("menu"), QStringLiteral("prices")}, queryOf(menuScope())));
}

// Changes from the menu list.

QCoro::Task<MenuChange> MenuApi::setMenuAvailability(QString kind, bool on,
                                                     MenuAvailabilityOptions options) const {
    QJsonObject body;
    // An empty list of products or categories is left out of the body instead of being sent as [].
    if (!options.productIds.isEmpty())
        body.insert(u"productIds", QJsonArray::fromStringList(options.productIds));
    if (!options.categoryIds.isEmpty())
        body.insert(u"categoryIds", QJsonArray::fromStringList(options.categoryIds));
    // Sent even when it is empty: outside a city or a branch the server gets {} here.
    body.insert(u"scope", menuScope());
    body.insert(u"kind", kind);
    // Unlike the two lists above, this one tells none from empty: nullopt leaves the member out, a
    // given empty list goes as [].
    if (options.channels)
        body.insert(u"channels", QJsonArray::fromStringList(*options.channels));
    body.insert(u"on", on);
    insertGiven(body, QStringLiteral("reason"), options.reason);
    return answerRecord<MenuChange>(
        objectOf(_c, write("POST", {QStringLiteral("menu"), QStringLiteral("availability")}, body)));
}

QCoro::Task<DishPrice> MenuApi::addPrice(QString variantId, qint64 price, QString scopeType,
                                         MenuPriceOptions options) const {
    QJsonObject body{{QStringLiteral("scopeType"), scopeType}};
    std::exception_ptr refusal;
    // Finds the id that a city or branch price needs: the given one, else the one from the current
    // branch. With neither it notes a refusal, so the error comes through the task and not from
    // the call itself.
    const auto levelId = [&](const QString& key, std::optional<QString> given,
                             std::optional<QString> current) {
        const std::optional<QString> id = given ? given : current;
        if (id)
            body.insert(key, *id);
        else
            refusal = noBranch();
    };
    const std::optional<Branch>& branch = _c.currentBranch();
    // A current branch without a city counts as having no id. Scope types other than these two
    // need none, so such a price works without a current branch.
    if (scopeType == u"CITY")
        levelId(QStringLiteral("cityId"), options.cityId, branch ? branch->cityId : std::nullopt);
    else if (scopeType == u"RESTAURANT")
        levelId(QStringLiteral("restaurantId"), options.restaurantId,
                branch ? std::optional<QString>(branch->id) : std::nullopt);
    insertGiven(body, QStringLiteral("channel"), options.channel);
    insertGiven(body, QStringLiteral("aggregator"), options.aggregator);
    // The price is a whole number sent as text: 1500 goes as "1500".
    body.insert(u"price", QString::number(price));
    // Converted to UTC first, so the text ends in Z and names the same moment whatever the local
    // time zone; Qt::ISODate drops the milliseconds.
    if (options.from)
        body.insert(u"validFrom", options.from->toUTC().toString(Qt::ISODate));
    insertGiven(body, QStringLiteral("reason"), options.reason);
    MenuRequest r =
        write("POST", {QStringLiteral("product-variants"), variantId, QStringLiteral("prices")}, body);
    // Stays null when the level's id was found, and sendRequest throws only when it is set.
    r.refusal = refusal;
    return answerRecord<DishPrice>(objectOf(_c, std::move(r)));
}

QCoro::Task<MenuChange> MenuApi::undoMenuChange(QString changeId) const {
    // An undo is itself answered with a MenuChange, as setMenuAvailability and menuBulk are.
    return answerRecord<MenuChange>(
        objectOf(_c, write("POST", {QStringLiteral("menu"), QStringLiteral("changes"), changeId,
                                    QStringLiteral("undo")})));
}

QCoro::Task<void> MenuApi::answerMenuHint(QString categoryId) const {
    // The path carries both the kind of hint and the category; the body only says that the id is a
    // category's.
    return noneOf(_c, write("PUT",
                            {QStringLiteral("menu"), QStringLiteral("hint-answers"),
                             QStringLiteral("NOT_ADDONS"), categoryId},
                            QJsonObject{{QStringLiteral("targetType"), QStringLiteral("CATEGORY")}}));
}

// Products and sizes.

QCoro::Task<Dish> MenuApi::createProduct(QString categoryId, QString name, QString description,
                                         QString key) const {
    QJsonObject body{{QStringLiteral("categoryId"), categoryId}, {QStringLiteral("name"), name}};
    // An empty description is left out, so the new dish has none rather than an empty text sent.
    if (!description.isEmpty())
        body.insert(u"description", description);
    // The code comes from the name: a second dish called "Tea" is first tried as TEA and, when
    // that is taken, as TEA_2.
    return answerRecord<Dish>(createWithCode(_c, {QStringLiteral("products")}, body, key, menuCode(name)));
}

// Takes the dish as loaded and its changed copy. changedBody makes the PATCH body from the pair,
// while id and version come from the loaded one.
QCoro::Task<Dish> MenuApi::updateProduct(Dish product, Dish edited) const {
    return recordOf<Dish>(
        _c, versioned("PATCH", QStringLiteral("products"), product, {}, changedBody(product, edited)));
}

QCoro::Task<void> MenuApi::putProductPhoto(QString productId, QByteArray bytes, QString contentType) const {
    return photoOf(_c, std::move(productId), std::move(bytes), std::move(contentType));
}

QCoro::Task<void> MenuApi::removeProductPhoto(QString productId) const {
    return noneOf(_c, write("DELETE", {QStringLiteral("products"), productId, QStringLiteral("image")}));
}

QCoro::Task<DishSize> MenuApi::createVariant(Dish product, NewVariant variant, QString key) const {
    QJsonObject body{{QStringLiteral("name"), variant.name}};
    insertGiven(body, QStringLiteral("sizeLabel"), variant.sizeLabel);
    // Sent when false as well, while assemblyOnly and the bundle kind below go into the body only
    // when they are set.
    body.insert(u"productionRequired", variant.productionRequired);
    insertGiven(body, QStringLiteral("stationId"), variant.stationId);
    if (variant.assemblyOnly)
        body.insert(u"assemblyOnly", true);
    if (variant.composite)
        body.insert(u"kind", QStringLiteral("COMPOSITE"));
    // The dish's code leads: "TEA" with the label "L" gives "TEA_L". Without a label the trailing
    // space is trimmed away as an underscore, and the code is "TEA".
    const QString code = menuCode(product.code + u' ' + variant.sizeLabel.value_or(QString()));
    return answerRecord<DishSize>(createWithCode(
        _c, {QStringLiteral("products"), product.id, QStringLiteral("variants")}, body, key, code));
}

QCoro::Task<DishSize> MenuApi::updateVariant(DishSize variant, DishSize edited) const {
    // Only the two keys named here are turned into null when emptied; other emptied texts go as
    // changedBody wrote them.
    const QJsonObject body = emptiedAsNull(changedBody(variant, edited),
                                           {QStringLiteral("nameKk"), QStringLiteral("sizeLabelKk")});
    return recordOf<DishSize>(_c, versioned("PATCH", QStringLiteral("product-variants"), variant, {}, body));
}

QCoro::Task<void> MenuApi::setVariantOnSale(QString variantId, bool onSale, QString reason) const {
    // The two directions are separate paths, not a flag in the body, and the reason goes with
    // both.
    return checkedObject(_c, write("POST",
                                   {QStringLiteral("product-variants"), variantId,
                                    onSale ? QStringLiteral("activate") : QStringLiteral("deactivate")},
                                   QJsonObject{{QStringLiteral("reason"), reason}}));
}

// The branch must be given: there is no fallback to the current one, as there is in
// setCategoryStop.
QCoro::Task<void> MenuApi::setStopList(QString variantId, std::optional<QString> channel,
                                       QString restaurantId, bool stopped,
                                       std::optional<QString> reason) const {
    return checkedObject(
        _c, write("PUT", {QStringLiteral("product-variants"), variantId, QStringLiteral("availability")},
                  stopBody(restaurantId, channel, stopped, reason)));
}

QCoro::Task<std::optional<QString>> MenuApi::variantCost(QString variantId) const {
    // Without a current branch the query stays none and the request is still sent, unlike the
    // branch reads, which refuse.
    std::optional<ApiQuery> query;
    if (_c.currentBranch())
        query = ApiQuery{{QStringLiteral("restaurantId"), _c.currentBranch()->id}};
    return unitCostOf(
        objectOf(_c, get({QStringLiteral("product-variants"), variantId, QStringLiteral("cost")}, query)));
}

QCoro::Task<QList<DishPrice>> MenuApi::prices(QString variantId) const {
    return answerRecords<DishPrice>(
        itemsOf(_c, get({QStringLiteral("product-variants"), variantId, QStringLiteral("prices")})));
}

QCoro::Task<void> MenuApi::endPrice(QString variantId, QString priceId) const {
    return checkedObject(_c, write("POST", {QStringLiteral("product-variants"), variantId,
                                            QStringLiteral("prices"), priceId, QStringLiteral("end")}));
}

QCoro::Task<SizeComposition> MenuApi::composition(QString variantId) const {
    return answerRecord<SizeComposition>(
        objectOf(_c, get({QStringLiteral("product-variants"), variantId, QStringLiteral("composition")})));
}

QCoro::Task<SizeComposition> MenuApi::putComposition(QString variantId, QList<CompositionSlot> slots,
                                                     qint64 version) const {
    // The version is a parameter because the slots carry none. It is a plain number, so nothing
    // here refuses a missing one: the caller must already have it from the composition or the
    // size.
    MenuRequest r =
        write("PUT", {QStringLiteral("product-variants"), variantId, QStringLiteral("composition")},
              SizeComposition::body(slots));
    r.version = ApiVersion(version);
    return answerRecord<SizeComposition>(objectOf(_c, std::move(r)));
}

QCoro::Task<SizePackagingRecord> MenuApi::packaging(QString variantId) const {
    return answerRecord<SizePackagingRecord>(
        objectOf(_c, get({QStringLiteral("product-variants"), variantId, QStringLiteral("packaging")})));
}

QCoro::Task<void> MenuApi::putPackaging(QString variantId, QList<SizePackagingLine> lines,
                                        qint64 version) const {
    // The lines are written by the same record table that reads them, so a member added to that
    // table takes part in both directions.
    MenuRequest r =
        write("PUT", {QStringLiteral("product-variants"), variantId, QStringLiteral("packaging")},
              QJsonObject{{QStringLiteral("items"), ListOf<Nested<SizePackagingLine>>::write(lines)}});
    r.version = ApiVersion(version);
    return checkedObject(_c, std::move(r));
}

QCoro::Task<QList<AggregatorVisibility>> MenuApi::aggregatorVisibility(QString productId) const {
    return answerRecords<AggregatorVisibility>(
        itemsOf(_c, get({QStringLiteral("products"), productId, QStringLiteral("aggregator-visibility")})));
}

QCoro::Task<void> MenuApi::setAggregatorVisibility(QString productId, QString aggregator, QString scopeType,
                                                   std::optional<QString> scopeId, bool visible) const {
    // The level and the aggregator go into the body; the path names only the dish.
    QJsonObject body = _level(scopeType, scopeId, aggregator);
    body.insert(u"visible", visible);
    return checkedObject(
        _c,
        write("PUT", {QStringLiteral("products"), productId, QStringLiteral("aggregator-visibility")}, body));
}

QCoro::Task<void> MenuApi::resetAggregatorVisibility(QString productId, QString aggregator, QString scopeType,
                                                     std::optional<QString> scopeId) const {
    // Sends the same level as setAggregatorVisibility but no visible member, and does not look at
    // the answer.
    return noneOf(_c, write("POST",
                            {QStringLiteral("products"), productId, QStringLiteral("aggregator-visibility"),
                             QStringLiteral("reset")},
                            _level(scopeType, scopeId, aggregator)));
}

QCoro::Task<QList<NetworkAggregator>> MenuApi::networkAggregators() const {
    return answerRecords<NetworkAggregator>(itemsOf(_c, get({QStringLiteral("aggregators")})));
}

QCoro::Task<QList<NetworkAggregator>> MenuApi::importAggregators() const {
    // The same path as networkAggregators, told apart only by till=true in the query.
    return answerRecords<NetworkAggregator>(
        itemsOf(_c, get({QStringLiteral("aggregators")},
                        ApiQuery{{QStringLiteral("till"), QStringLiteral("true")}})));
}

QCoro::Task<MenuCostChecks> MenuApi::menuChecks() const {
    return answerRecord<MenuCostChecks>(
        objectOf(_c, get({QStringLiteral("menu"), QStringLiteral("checks")})));
}

// Categories.

QCoro::Task<MenuCategory> MenuApi::createCategory(QString name, int sortOrder, QString key) const {
    return answerRecord<MenuCategory>(
        createWithCode(_c, {QStringLiteral("menu-categories")},
                       QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("sortOrder"), sortOrder}},
                       key, menuCode(name)));
}

// The same pattern as updateProduct: the stored category gives id and version, and the pair gives
// the body.
QCoro::Task<MenuCategory> MenuApi::updateCategory(MenuCategory category, MenuCategory edited) const {
    return recordOf<MenuCategory>(_c, versioned("PATCH", QStringLiteral("menu-categories"), category, {},
                                                changedBody(category, edited)));
}

QCoro::Task<void> MenuApi::orderProducts(QString categoryId, QStringList productIds) const {
    MenuRequest r =
        write("POST", {QStringLiteral("menu-categories"), categoryId, QStringLiteral("product-order")},
              QJsonObject{{QStringLiteral("productIds"), QJsonArray::fromStringList(productIds)}});
    // No caller hands over a key here, so each call makes a new one; setting it also makes
    // sendRequest choose postDraft.
    r.key = uuidV7();
    return checkedItems(_c, std::move(r));
}

QCoro::Task<void> MenuApi::setCategoryStop(QString categoryId, std::optional<QString> channel, bool stopped,
                                           std::optional<QString> reason,
                                           std::optional<QString> restaurantId) const {
    // The given branch comes first, then the current one; with neither, the refusal below keeps
    // the request from being sent.
    const std::optional<QString> branch = branchOr(_c, restaurantId);
    MenuRequest r =
        write("PUT", {QStringLiteral("menu-categories"), categoryId, QStringLiteral("availability")},
              stopBody(branch, channel, stopped, reason));
    if (!branch)
        r.refusal = noBranch();
    return checkedObject(_c, std::move(r));
}

// Add-on groups and add-ons.

QCoro::Task<AddonGroup> MenuApi::createModifierGroup(QString name, QString key, std::optional<int> maxSelect,
                                                     int minSelect) const {
    QJsonObject body{{QStringLiteral("name"), name}, {QStringLiteral("minSelect"), minSelect}};
    // Left out when there is no upper bound, while minSelect is sent in any case.
    if (maxSelect)
        body.insert(u"maxSelect", *maxSelect);
    return answerRecord<AddonGroup>(
        createWithCode(_c, {QStringLiteral("modifier-groups")}, body, key, menuCode(name)));
}

QCoro::Task<AddonGroup> MenuApi::updateModifierGroup(AddonGroup group, AddonGroup edited) const {
    return recordOf<AddonGroup>(
        _c, versioned("PATCH", QStringLiteral("modifier-groups"), group, {}, changedBody(group, edited)));
}

QCoro::Task<MenuChange> MenuApi::attachGroup(QString groupId, QStringList productIds) const {
    return answerRecord<MenuChange>(
        objectOf(_c, write("POST", {QStringLiteral("modifier-groups"), groupId, QStringLiteral("attach")},
                           _attachTarget(productIds))));
}

QCoro::Task<void> MenuApi::detachDishGroup(QString productId, QString groupId) const {
    // The group's id is the last path segment, so this DELETE is about one group on one dish; the
    // answer is read as a list.
    return checkedItems(_c, write("DELETE", {QStringLiteral("products"), productId,
                                             QStringLiteral("modifier-groups"), groupId}));
}

QCoro::Task<void> MenuApi::orderDishGroups(QString productId, QStringList groupIds) const {
    // No key is set here, unlike in orderProducts, so this is a plain post.
    return checkedItems(
        _c, write("POST", {QStringLiteral("products"), productId, QStringLiteral("modifier-group-order")},
                  QJsonObject{{QStringLiteral("groupIds"), QJsonArray::fromStringList(groupIds)}}));
}

QCoro::Task<Addon> MenuApi::createModifier(QString groupId, QString name, QString priceDelta, QString key,
                                           QString kind, std::optional<QString> excludeItemId) const {
    // priceDelta goes out as the text it was given; nothing here parses or rounds it.
    QJsonObject body{{QStringLiteral("groupId"), groupId},
                     {QStringLiteral("name"), name},
                     {QStringLiteral("kind"), kind},
                     {QStringLiteral("priceDelta"), priceDelta}};
    insertGiven(body, QStringLiteral("excludeItemId"), excludeItemId);
    return answerRecord<Addon>(createWithCode(_c, {QStringLiteral("modifiers")}, body, key, menuCode(name)));
}

QCoro::Task<Addon> MenuApi::updateModifier(Addon modifier, Addon edited) const {
    // An emptied article is sent as null; no other member is treated this way.
    return recordOf<Addon>(
        _c, versioned("PATCH", QStringLiteral("modifiers"), modifier, {},
                      emptiedAsNull(changedBody(modifier, edited), {QStringLiteral("article")})));
}

QCoro::Task<Addon> MenuApi::replaceModifierVariants(Addon modifier, QList<AddonSizeRow> rows) const {
    QJsonArray items;
    // What counts is raw, so a row has to come from fromJson, offering, made or withPrice. A price
    // set directly on the field would not be sent.
    for (const AddonSizeRow& row : rows)
        items.append(row.raw);
    return recordOf<Addon>(_c, versioned("PUT", QStringLiteral("modifiers"), modifier,
                                         {QStringLiteral("variants")},
                                         QJsonObject{{QStringLiteral("items"), items}}));
}

QCoro::Task<Addon> MenuApi::replaceModifierDeltas(Addon modifier, QList<AddonDeltaLine> lines) const {
    QJsonArray items;
    // toJson decides for each line whether a stored row goes back as it came or a new one is made
    // from the line's fields.
    for (const AddonDeltaLine& line : lines)
        items.append(line.toJson());
    return recordOf<Addon>(_c,
                           versioned("PUT", QStringLiteral("modifiers"), modifier, {QStringLiteral("deltas")},
                                     QJsonObject{{QStringLiteral("items"), items}}));
}

QCoro::Task<void> MenuApi::setModifierStop(QString modifierId, std::optional<QString> channel,
                                           QString restaurantId, bool stopped,
                                           std::optional<QString> reason) const {
    // Uses the same body as a size's stop and, like setStopList, has no fallback to the current
    // branch.
    return checkedObject(_c, write("PUT",
                                   {QStringLiteral("modifiers"), modifierId, QStringLiteral("availability")},
                                   stopBody(restaurantId, channel, stopped, reason)));
}

QCoro::Task<MenuChange> MenuApi::menuBulk(QString action, QStringList productIds,
                                          std::optional<QString> categoryId,
                                          std::optional<QString> groupId) const {
    QJsonObject body{{QStringLiteral("action"), action},
                     {QStringLiteral("productIds"), QJsonArray::fromStringList(productIds)}};
    insertGiven(body, QStringLiteral("groupId"), groupId);
    insertGiven(body, QStringLiteral("categoryId"), categoryId);
    return answerRecord<MenuChange>(
        objectOf(_c, write("POST", {QStringLiteral("menu"), QStringLiteral("bulk")}, body)));
}

// Stock items.

QCoro::Task<InventoryItem> MenuApi::createInventoryItem(QString baseUnit, QString category, QString key,
                                                        QString name, QString type,
                                                        std::optional<QString> folderId) const {
    // The five texts before folderId share one type, so a swapped pair still compiles; the order
    // is base unit, category, key, name, type.
    QJsonObject body{{QStringLiteral("name"), name},
                     {QStringLiteral("type"), type},
                     {QStringLiteral("category"), category},
                     {QStringLiteral("baseUnit"), baseUnit}};
    insertGiven(body, QStringLiteral("folderId"), folderId);
    return answerRecord<InventoryItem>(
        createWithCode(_c, {QStringLiteral("inventory-items")}, body, key, menuCode(name)));
}

QCoro::Task<InventoryItem> MenuApi::updateInventoryItem(InventoryItem item, InventoryItemChanges changes) const {
    // The changes write their own body instead of being worked out from two records; the item only
    // gives id and version.
    return recordOf<InventoryItem>(
        _c, versioned("PATCH", QStringLiteral("inventory-items"), item, {}, changes.toJson()));
}

QCoro::Task<ItemConversion> MenuApi::addItemConversion(QString itemId, QString factorToBase,
                                                       QString fromUnit) const {
    // A POST without a key or a version, so neither the card's key nor the item's version protects
    // a repeated call.
    return recordOf<ItemConversion>(
        _c, write("POST", {QStringLiteral("inventory-items"), itemId, QStringLiteral("conversions")},
                  QJsonObject{{QStringLiteral("fromUnit"), fromUnit},
                              {QStringLiteral("factorToBase"), factorToBase}}));
}

QCoro::Task<QList<StockCategory>> MenuApi::itemCategories() const {
    return answerRecords<StockCategory>(itemsOf(_c, get({QStringLiteral("inventory-item-categories")})));
}
