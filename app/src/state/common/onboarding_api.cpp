/*
 * Talks to the server for the setup of a business: it reads and saves the onboarding record,
 * creates and changes branches, invites employees, applies templates and works out what is ready
 * for a first order. The requests go through the api of a BusinessController that the coroutines
 * hold by reference or pointer, so it must outlive them. Answers that are read pass through
 * objectOf, which throws on a wrong shape, and the record tables turn most of them into structs.
 * The readiness checks catch failures and report none for unknown, while the other calls let them
 * reach the caller.
 */
#include "state/common/onboarding_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "format/json_number.h"
#include "state/common/business_controller.h"
#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Unlike toString, this keeps "not a text" apart from an empty text.
std::optional<QString> textOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    return std::nullopt;
}

QJsonObject objectOf(const QJsonValue& answer, const char* what) {
    // toObject alone would turn a list or a null into an empty object that looks like a valid
    // answer; what names the answer in the error.
    if (!answer.isObject())
        throw FormatException(QString::fromLatin1(what) + QStringLiteral(": the answer is not an object"));
    return answer.toObject();
}

// An answer's list under its key; absent (or not a list) counts as empty.
QJsonArray listOf(const QJsonValue& answer, const QString& key, const char* what) {
    // Just the outer answer is strict: {} gives no items, while [] throws.
    return objectOf(answer, what).value(key).toArray();
}

QList<PlaceTemplate> templatesOf(const QJsonValue& answer) {
    QList<PlaceTemplate> out;
    // One entry that is no object fails the whole list and is not skipped.
    for (const QJsonValue& item : listOf(answer, QStringLiteral("items"), "place templates"))
        out.append(PlaceTemplate::fromJson(objectOf(item, "place template")));
    return out;
}

// True when every branch passes; false at the first that does not (the rest are not asked).
template <typename Passes>
QCoro::Task<std::optional<bool>> everyBranch(QStringList branchIds, Passes passes) {
    try {
        // The list and the callable are taken by value, so they live in the coroutine's frame
        // across each co_await. The branches are asked one after another, and an empty list passes
        // with true.
        for (const QString& id : branchIds) {
            auto branchCheck = passes(id);
            const bool passed = co_await std::move(branchCheck);
            if (!passed)
                co_return false;
        }
        co_return true;
    } catch (...) {
        // Covers failed requests and wrongly shaped answers alike: none means the check could not
        // be made, which is not the same as false.
        co_return std::nullopt;
    }
}

QCoro::Task<bool> branchHasHours(BusinessController* c, QString id) {
    auto hoursCall = c->api().get(apiPath({QStringLiteral("restaurants"), id, QStringLiteral("hours")}));
    const QJsonValue hours = co_await std::move(hoursCall);
    // One day with an opening time is enough. A day that is no object reads as an empty one and so
    // as closed; an error in the answer itself goes up to everyBranch.
    for (const QJsonValue& day : listOf(hours, QStringLiteral("week"), "branch hours"))
        if (!day.toObject().value(QStringLiteral("opensAt")).isNull() &&
            !day.toObject().value(QStringLiteral("opensAt")).isUndefined())
            co_return true;
    co_return false;
}

QCoro::Task<bool> branchHasPrinter(BusinessController* c, QString id) {
    auto devicesCall =
        c->api().get(QStringLiteral("/devices"), ApiQuery{{QStringLiteral("restaurantId"), id}});
    const QJsonValue devices = co_await std::move(devicesCall);
    for (const QJsonValue& device : listOf(devices, QStringLiteral("items"), "devices"))
        if (device.toObject().value(QStringLiteral("kind")) == QJsonValue(QStringLiteral("PRINT_AGENT")))
            co_return true;
    co_return false;
}

QCoro::Task<std::optional<bool>> stationsCheck(BusinessController* c) {
    try {
        auto stationsCall = c->api().get(QStringLiteral("/production-stations"));
        const QJsonValue stations = co_await std::move(stationsCall);
        // Compared with false and not read as a truth value, so a station without "active" counts
        // as active. An empty list gives false.
        for (const QJsonValue& station : listOf(stations, QStringLiteral("items"), "kitchen stations"))
            if (station.toObject().value(QStringLiteral("active")) != QJsonValue(false))
                co_return true;
        co_return false;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<bool> documentPublished(BusinessController* c, QString kind) {
    auto documentsCall =
        c->api().get(QStringLiteral("/site-documents"), ApiQuery{{QStringLiteral("kind"), kind}});
    const QJsonValue documents = co_await std::move(documentsCall);
    for (const QJsonValue& document : listOf(documents, QStringLiteral("items"), "site documents")) {
        const QJsonValue published = document.toObject().value(QStringLiteral("publishedAt"));
        if (!published.isNull() && !published.isUndefined())
            co_return true;
    }
    co_return false;
}

QCoro::Task<std::optional<bool>> documentsCheck(BusinessController* c) {
    try {
        auto policyCheck = documentPublished(c, QStringLiteral("POLICY"));
        const bool policy = co_await std::move(policyCheck);
        // The second request is sent just when a policy is published, since without one the result
        // is already false.
        if (!policy)
            co_return false;
        auto offerCheck = documentPublished(c, QStringLiteral("OFFER"));
        const bool offer = co_await std::move(offerCheck);
        co_return offer;
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace

// _checks pairs these keys with its results by index, so a change of order or a removal here must
// be made there as well.
const QStringList kFirstOrderChecks{QStringLiteral("hours"), QStringLiteral("printer"),
                                    QStringLiteral("stations"), QStringLiteral("documents"),
                                    QStringLiteral("guestCode")};

namespace {

// A text; the record's own default for anything else.
template <auto Pointer> struct TextElseDefault : KindOf<QString, true> {
    static QString read(const QJsonValue& value) {
        using Record = typename record_fields::MemberOf<decltype(Pointer)>::Record;
        // The default comes from a freshly built record, so it is kept in one place, the struct.
        // An empty text is still a text and stays empty.
        return value.isString() ? value.toString() : Record{}.*Pointer;
    }
};

// Any number, its fraction dropped toward zero and held within 64 bits; none for anything else.
std::optional<qint64> wholePart(const QJsonValue& value) {
    return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp);
}

struct WholePart : KindOf<qint64, true> {
    static qint64 read(const QJsonValue& value) { return wholePart(value).value_or(0); }
};

// Counts by the server's own keys; a count that is no number is left out.
struct CountsByKey : KindOf<QHash<QString, qint64>, true> {
    static Value read(const QJsonValue& value) {
        const QJsonObject counts = value.toObject();
        Value out;
        // A count of 0 is inserted like the others, so a key that came with 0 can be told from a
        // key that was left out.
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (const std::optional<qint64> n = wholePart(it.value()))
                out.insert(it.key(), *n);
        return out;
    }
    static QJsonValue write(const Value& counts) {
        QJsonObject out;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            out.insert(it.key(), it.value());
        return out;
    }
};

// The items when there is a list, each an object read strictly; anything else is none.
struct TemplateItems : KindOf<QList<TemplateItem>, true> {
    static Value read(const QJsonValue& value) {
        return value.isArray() ? Records<TemplateItem>::read(value) : Value();
    }
    static QJsonValue write(const Value& items) { return Records<TemplateItem>::write(items); }
    static bool kept(const Value& a, const Value& b) { return Records<TemplateItem>::kept(a, b); }
};

} // namespace

RECORD_TABLE(Onboarding, FIELD(due, LooseTrue), FIELD(step, TextElseDefault<&Onboarding::step>),
             member<&R::templateCode, LooseOptString>("template"),
             member<&R::name, LooseString>("network.name"), member<&R::nameKk, LooseString>("network.nameKk"),
             member<&R::timezone, TextElseDefault<&Onboarding::timezone>>("network.timezone"),
             FIELD(ownDelivery, LooseNotFalse), FIELD(counts, CountsByKey),
             FIELD(guestCodeChannels, TextsOrBlanks))

RECORD_TABLE(TemplateItem, FIELD(key, Text), FIELD(title, LooseString), FIELD(value, AnyValue),
             FIELD(current, AnyValue), FIELD(state, Text), FIELD(overrides, WholePart))

RECORD_TABLE(PlaceTemplate, FIELD(id, Text), FIELD(title, LooseString), FIELD(hint, LooseString),
             FIELD(chosen, LooseTrue), FIELD(items, TemplateItems))

QString OnboardingApi::temporaryPassword() {
    // The system's source: its numbers cannot be guessed from earlier ones.
    static QRandomGenerator* passwordRandom = QRandomGenerator::system();
    // The - 1 leaves out the zero that ends the string, which could otherwise be drawn as a
    // character; bounded(size) gives 0 to size - 1.
    constexpr quint32 size = sizeof(kTemporaryPasswordAlphabet) - 1;
    QString out;
    for (int i = 0; i < kTemporaryPasswordLength; ++i)
        out.append(QLatin1Char(kTemporaryPasswordAlphabet[passwordRandom->bounded(size)]));
    return out;
}

QJsonObject OnboardingApi::createBranchBody(const NewBranch& branch) {
    QJsonObject body{{QStringLiteral("cityName"), branch.cityName}, {QStringLiteral("name"), branch.name}};
    // A blank address is left out of the body here, whereas updateBranchBody sends it even when
    // empty.
    const QString address = branch.address.trimmed();
    if (!address.isEmpty())
        body.insert(QStringLiteral("address"), address);
    body.insert(QStringLiteral("opensAt"), branch.opensAt);
    body.insert(QStringLiteral("closesAt"), branch.closesAt);
    return body;
}

QJsonObject OnboardingApi::updateBranchBody(const BranchChange& change) {
    QJsonObject body{{QStringLiteral("name"), change.name},
                     {QStringLiteral("address"), change.address.trimmed()}};
    // A time that is not set stays out of the body altogether and is not sent as null, so the
    // request says nothing about it.
    if (change.opensAt)
        body.insert(QStringLiteral("opensAt"), *change.opensAt);
    if (change.closesAt)
        body.insert(QStringLiteral("closesAt"), *change.closesAt);
    return body;
}

QCoro::Task<Onboarding> OnboardingApi::_load(BusinessController& c) {
    auto onboardingCall = c.api().get(QStringLiteral("/onboarding"));
    const QJsonValue answer = co_await std::move(onboardingCall);
    // The saving calls below end the same way: the server answers with the onboarding record, so
    // the caller gets the new state without a second request.
    co_return Onboarding::fromJson(objectOf(answer, "onboarding"));
}

QCoro::Task<Onboarding> OnboardingApi::_saveNetwork(BusinessController& c, QString name, QString timezone,
                                                    QString nameKk) {
    const QJsonObject body{{QStringLiteral("name"), name},
                           {QStringLiteral("timezone"), timezone},
                           {QStringLiteral("nameKk"), nameKk}};
    auto networkCall = c.api().put(QStringLiteral("/onboarding/network"), body);
    const QJsonValue answer = co_await std::move(networkCall);
    co_return Onboarding::fromJson(objectOf(answer, "onboarding"));
}

QCoro::Task<Onboarding> OnboardingApi::_saveStep(BusinessController& c, QString step) {
    const QJsonObject body{{QStringLiteral("step"), step}};
    auto stepCall = c.api().put(QStringLiteral("/onboarding/step"), body);
    const QJsonValue answer = co_await std::move(stepCall);
    co_return Onboarding::fromJson(objectOf(answer, "onboarding"));
}

QCoro::Task<Onboarding> OnboardingApi::_finish(BusinessController& c) {
    auto finishCall = c.api().post(QStringLiteral("/onboarding/finish"), QJsonObject());
    const QJsonValue answer = co_await std::move(finishCall);
    co_return Onboarding::fromJson(objectOf(answer, "onboarding"));
}

QCoro::Task<void> OnboardingApi::_createBranch(BusinessController& c, NewBranch branch) {
    // The name is built from the city and the branch name, so a repeat for the same branch hands
    // postOnce the same name, such as "onboarding-branch:Almaty/Center"; address and hours play no
    // part in it.
    const QString name = QStringLiteral("onboarding-branch:") + branch.cityName + u'/' + branch.name;
    auto createCall = c.api().postOnce(QStringLiteral("/restaurants"), createBranchBody(branch), name);
    co_await std::move(createCall);
}

QCoro::Task<void> OnboardingApi::_updateBranch(BusinessController& c, QString branchId, BranchChange change) {
    auto updateCall =
        c.api().patch(apiPath({QStringLiteral("restaurants"), branchId}), updateBranchBody(change));
    co_await std::move(updateCall);
}

QCoro::Task<BranchForm> OnboardingApi::_branchForm(BusinessController& c, QString branchId) {
    // The three requests run one after another, and a failure in one ends the whole call; there is
    // no partly filled form.
    auto branchCall = c.api().get(apiPath({QStringLiteral("restaurants"), branchId}));
    const QJsonValue branchAnswer = co_await std::move(branchCall);
    const QJsonObject branch = objectOf(branchAnswer, "branch");
    auto citiesCall = c.api().get(QStringLiteral("/cities"));
    const QJsonValue citiesAnswer = co_await std::move(citiesCall);
    const QJsonArray cities = listOf(citiesAnswer, QStringLiteral("items"), "cities");
    auto hoursCall = c.api().get(apiPath({QStringLiteral("restaurants"), branchId, QStringLiteral("hours")}));
    const QJsonValue hoursAnswer = co_await std::move(hoursCall);
    const QJsonArray weekList = listOf(hoursAnswer, QStringLiteral("week"), "branch hours");

    BranchForm form{.name = branch.value(QStringLiteral("name")).toString(),
                    .address = textOf(branch.value(QStringLiteral("address")))};
    // The branch is matched to its city by id to find the name. The ids are compared as JSON
    // values, so 7 and "7" do not match; without a match cityName keeps its default.
    const QJsonValue cityId = branch.value(QStringLiteral("cityId"));
    for (const QJsonValue& city : cities) {
        if (city.toObject().value(QStringLiteral("id")) == cityId) {
            form.cityName = city.toObject().value(QStringLiteral("name")).toString();
            break;
        }
    }
    std::vector<std::pair<qint64, QJsonObject>> week;
    for (const QJsonValue& dayValue : weekList) {
        // Stricter than branchHasHours: a day that is no object or has no whole weekday throws,
        // because the order below rests on it.
        const QJsonObject day = objectOf(dayValue, "branch hours day");
        const auto weekday = jsonInteger(day.value(QStringLiteral("weekday")));
        if (!weekday)
            throw FormatException(QStringLiteral("branch hours: a weekday is not a whole number"));
        week.emplace_back(*weekday, day);
    }
    // Days of equal weekday stay in the server's order. QJsonObject has no order of its own, so
    // the comparison looks at the weekday alone.
    std::stable_sort(week.begin(), week.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Both times come from the first open day. With weekday 3 at 09:00, 1 closed and 2 at 10:00,
    // sorting gives 1, 2, 3 and the form shows 10:00. If no day opens, both stay as the form was
    // built.
    for (const auto& [weekday, day] : week) {
        const QJsonValue opens = day.value(QStringLiteral("opensAt"));
        if (opens.isNull() || opens.isUndefined())
            continue;
        form.opensAt = textOf(opens);
        form.closesAt = textOf(day.value(QStringLiteral("closesAt")));
        break;
    }
    co_return form;
}

QCoro::Task<void> OnboardingApi::_invite(BusinessController& c, Invitation invitation) {
    const QJsonObject body{{QStringLiteral("fullName"), invitation.fullName},
                           {QStringLiteral("login"), invitation.login},
                           {QStringLiteral("role"), invitation.roleCode},
                           {QStringLiteral("restaurantId"), invitation.branchId},
                           {QStringLiteral("password"), invitation.password}};
    // The login alone makes the name, so a repeat with another role, branch or password still goes
    // under the same one.
    auto inviteCall = c.api().postOnce(QStringLiteral("/onboarding/employees"), body,
                                       QStringLiteral("onboarding-invite:") + invitation.login);
    co_await std::move(inviteCall);
}

QCoro::Task<void> OnboardingApi::_newPassword(BusinessController& c, QString userId, QString password) {
    const QJsonObject body{{QStringLiteral("newPassword"), password}};
    auto passwordCall =
        c.api().post(apiPath({QStringLiteral("users"), userId, QStringLiteral("password")}), body);
    co_await std::move(passwordCall);
}

QCoro::Task<FirstOrderChecks> OnboardingApi::_checks(BusinessController& c, QStringList branchIds,
                                                     Onboarding onboarding) {
    // The lambdas copy this pointer, and the check coroutines take their id by value, so nothing
    // in them refers to a local that might be gone after a suspension.
    BusinessController* controller = &c;
    // Tasks run as soon as they are made: the four checks go side by side.
    auto hoursCheck =
        everyBranch(branchIds, [controller](const QString& id) { return branchHasHours(controller, id); });
    auto printerCheck =
        everyBranch(branchIds, [controller](const QString& id) { return branchHasPrinter(controller, id); });
    auto stationsRun = stationsCheck(controller);
    auto documentsRun = documentsCheck(controller);
    // Worked out from the record with no request: none when the channels were not given, false for
    // an empty list, true otherwise.
    std::optional<bool> guestCode;
    if (onboarding.guestCodeChannels)
        guestCode = !onboarding.guestCodeChannels->isEmpty();
    // The four are already running, so the order of these awaits does not change the outcome. Each
    // one catches its own errors and gives none, so one failed check does not lose the others.
    const std::optional<bool> hours = co_await std::move(hoursCheck);
    const std::optional<bool> printer = co_await std::move(printerCheck);
    const std::optional<bool> stations = co_await std::move(stationsRun);
    const std::optional<bool> documents = co_await std::move(documentsRun);
    co_return FirstOrderChecks{{kFirstOrderChecks[0], hours},
                               {kFirstOrderChecks[1], printer},
                               {kFirstOrderChecks[2], stations},
                               {kFirstOrderChecks[3], documents},
                               {kFirstOrderChecks[4], guestCode}};
}

QCoro::Task<QList<PlaceTemplate>> OnboardingApi::_templates(BusinessController& c) {
    auto templatesCall = c.api().get(QStringLiteral("/onboarding/templates"));
    const QJsonValue answer = co_await std::move(templatesCall);
    co_return templatesOf(answer);
}

QCoro::Task<QList<PlaceTemplate>> OnboardingApi::_applyTemplate(BusinessController& c, QString templateId) {
    const QJsonObject body{{QStringLiteral("template"), templateId}};
    auto applyCall = c.api().post(QStringLiteral("/onboarding/template"), body);
    const QJsonValue answer = co_await std::move(applyCall);
    // The answer is a list of templates again, read like that of _templates, so the caller needs
    // no second request.
    co_return templatesOf(answer);
}
