// The first-run wizard's record and calls: how answers are read, what the requests carry, the
// readiness checks and the temporary passwords.
#include "api/api_exception.h"
#include "await_task.h"
#include "controller_fixture.h"
#include "state/common/model_reader.h"
#include "state/common/onboarding_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QSet>
#include <QTest>

namespace {
// Prefix for the routes the tests register and the paths they expect. The fixture's seen() list is
// compared without it, as "GET /cities" shows.
const QString b = QStringLiteral("/api/v1");

// Builds an hours answer, {"week": [...]}; an empty list stands for a branch with no hours at all.
QJsonObject week(const QJsonArray& days) {
    return QJsonObject{{"week", days}};
}
// Opening and closing times are taken as QJsonValue, not QString, so that a closed day can be
// written with JSON nulls.
QJsonObject day(int weekday, const QJsonValue& opens, const QJsonValue& closes) {
    return QJsonObject{{"weekday", weekday}, {"opensAt", opens}, {"closesAt", closes}};
}
// Builds the {"items": [...]} envelope in which the stations, documents, devices and templates
// arrive.
QJsonObject items(const QJsonArray& list) {
    return QJsonObject{{"items", list}};
}

// Looks a check up by key in the list of pairs. The result is nullopt both when the key is absent
// and when the check is there without a value, so a comparison with nullopt alone cannot tell the
// two apart; the key order is compared separately in checksWithoutBranchesAskNothingForThem.
std::optional<bool> checkOf(const FirstOrderChecks& checks, const QString& key) {
    for (const auto& [name, value] : checks)
        if (name == key)
            return value;
    return std::nullopt;
}
} // namespace

// Covers the parts that need no server: reading JSON into records, building request bodies and
// making passwords. These are static functions, so the tests call them without a controller or an
// event loop.
class OnboardingRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows give the raw JSON and the four values expected from it. A missing field falls back
    // to its default: step "network", own delivery on, zone Asia/Almaty.
    void readsTheServersRecord_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("due");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("ownDelivery");
        QTest::addColumn<QString>("timezone");
        QTest::newRow("only due") << QJsonObject{{"due", true}} << true << "network" << true << "Asia/Almaty";
        // The text "true" is not a JSON boolean, so due stays false. A null ownDelivery counts as
        // missing and keeps its default of true, not false.
        QTest::newRow("due as a string") << QJsonObject{{"due", "true"}, {"ownDelivery", QJsonValue::Null}}
                                         << false << "network" << true << "Asia/Almaty";
        // The zone comes from inside the network object, while step and ownDelivery sit at the top
        // level.
        QTest::newRow("no own delivery, a step and a zone")
            << QJsonObject{{"due", true},
                           {"step", "zones"},
                           {"ownDelivery", false},
                           {"network", QJsonObject{{"name", "Дом"}, {"timezone", "Asia/Aqtobe"}}}}
            << true << "zones" << false << "Asia/Aqtobe";
        // Explicit nulls must behave like absent keys; a null network leads to the default zone
        // and not to a read error.
        QTest::newRow("null step, null network")
            << QJsonObject{{"step", QJsonValue::Null}, {"network", QJsonValue::Null}} << false << "network"
            << true << "Asia/Almaty";
    }
    void readsTheServersRecord() {
        QFETCH(QJsonObject, json);
        const Onboarding o = Onboarding::fromJson(json);
        QTEST(o.due, "due");
        QTEST(o.step, "step");
        QTEST(o.ownDelivery, "ownDelivery");
        QTEST(o.timezone, "timezone");
    }

    // Optional fields stay nullopt instead of becoming empty values. For guestCodeChannels the
    // difference matters, because firstOrderChecks gives no result for nullopt but false for an
    // empty list.
    void defaultsOfAnEmptyRecord() {
        const Onboarding o = Onboarding::fromJson(QJsonObject{{"due", true}});
        QCOMPARE(o.templateCode, std::nullopt);
        QVERIFY(o.name.isEmpty() && o.nameKk.isEmpty());
        QVERIFY(o.counts.isEmpty());
        QCOMPARE(o.guestCodeChannels, std::nullopt);
    }

    // Fractions are cut, not rounded, so 3.9 products read as 3. The text "5" is dropped from the
    // map instead of being converted.
    void countsKeepNumbersOnly() {
        const Onboarding o = Onboarding::fromJson(
            QJsonObject{{"counts", QJsonObject{{"products", 3.9}, {"guests", "5"}, {"zones", 0}}},
                        {"guestCodeChannels", QJsonArray()}});
        QCOMPARE(o.count("products"), 3);
        QCOMPARE(o.count("zones"), 0);
        // count() gives 0 for a stored zero and for a missing key alike, so contains() is what
        // shows that "zones" was kept and "guests" was not.
        QVERIFY(o.counts.contains("zones"));
        QVERIFY(!o.counts.contains("guests"));
        QCOMPARE(o.count("guests"), 0);
        // An empty list sent by the server is kept as a present, empty value and must not collapse
        // into nullopt.
        QCOMPARE(o.guestCodeChannels, std::optional<QStringList>(QStringList()));
    }

    // The bodies are built while the rows are made, so the test itself just compares two objects.
    // The designated initializers have to name the fields in their declaration order, which C++
    // requires; a field left out takes its default.
    void branchBodies_data() {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QJsonObject>("expected");
        // When a branch is created, an address of blanks leaves the key out of the body
        // altogether.
        QTest::newRow("new, blank address")
            << OnboardingApi::createBranchBody({.address = "   ",
                                                .cityName = "Алматы",
                                                .closesAt = "23:00",
                                                .name = "Абая",
                                                .opensAt = "10:00"})
            << QJsonObject{
                   {"cityName", "Алматы"}, {"name", "Абая"}, {"opensAt", "10:00"}, {"closesAt", "23:00"}};
        // Outer spaces go and the inner one stays: " Абая 1 " is sent as "Абая 1".
        QTest::newRow("new, address trimmed") << OnboardingApi::createBranchBody({.address = " Абая 1 ",
                                                                                  .cityName = "Алматы",
                                                                                  .closesAt = "22:00",
                                                                                  .name = "Абая",
                                                                                  .opensAt = "09:00"})
                                              << QJsonObject{{"cityName", "Алматы"},
                                                             {"name", "Абая"},
                                                             {"address", "Абая 1"},
                                                             {"opensAt", "09:00"},
                                                             {"closesAt", "22:00"}};
        // A change differs from a creation here: a blank address is sent as "", so the key is
        // still present in the request. Times that were not given are left out.
        QTest::newRow("change, blank address, no times")
            << OnboardingApi::updateBranchBody({.address = "  ", .name = "Абая"})
            << QJsonObject{{"name", "Абая"}, {"address", ""}};
        QTest::newRow("change with times")
            << OnboardingApi::updateBranchBody(
                   {.address = "Абая 2", .closesAt = "00:00", .name = "Абая", .opensAt = "07:00"})
            << QJsonObject{
                   {"name", "Абая"}, {"address", "Абая 2"}, {"opensAt", "07:00"}, {"closesAt", "00:00"}};
    }
    void branchBodies() {
        QFETCH(QJsonObject, body);
        QFETCH(QJsonObject, expected);
        // QJsonObject equality ignores the order of keys but not their number, so an extra key in
        // the body fails the row just as a missing one does.
        QCOMPARE(body, expected);
    }

    // Fixes the alphabet at 31 characters without 0, 1, i, l and o, then samples passwords to see
    // that they are 12 characters long and stay inside it.
    void temporaryPasswordsUseTheirAlphabetOnly() {
        const QString alphabet = QString::fromLatin1(kTemporaryPasswordAlphabet);
        QCOMPARE(alphabet.size(), 31);
        for (const QChar c : QStringLiteral("01ilo"))
            QVERIFY(!alphabet.contains(c));
        QSet<QString> seen;
        QSet<QChar> used;
        // 200 passwords of 12 characters make 2400 draws, about 77 for each of the 31 characters
        // if the draw is even. A character missing from the sample by chance is then practically
        // impossible, and so is a repeated password among 31^12 possible ones.
        for (int i = 0; i < 200; ++i) {
            const QString password = OnboardingApi::temporaryPassword();
            QCOMPARE(password.size(), 12);
            for (const QChar c : password) {
                QVERIFY2(alphabet.contains(c), qPrintable(password));
                used.insert(c);
            }
            seen.insert(password);
        }
        QCOMPARE(seen.size(), 200);
        // Drawn from all of it, not from a part.
        QCOMPARE(used.size(), 31);
    }

    // Two kinds of bad input are kept apart. Optional values of the wrong type fall back to a
    // default, while a broken id or a broken entry in the items throws ModelReadError.
    void placeTemplatesAreReadStrictly() {
        const PlaceTemplate t = PlaceTemplate::fromJson(QJsonObject{
            {"id", "SUSHI"},
            {"chosen", "true"},
            {"items",
             QJsonArray{QJsonObject{{"key", "k"}, {"state", "CHANGE"}, {"overrides", 2.7}},
                        QJsonObject{{"key", "m"}, {"state", "KEPT"}, {"overrides", QJsonValue::Null}}}}});
        // The title is missing and reads as an empty string; "true" as text leaves chosen false.
        QCOMPARE(t.title, QString());
        QVERIFY(!t.chosen);
        QCOMPARE(t.items.size(), 2);
        // 2.7 is cut to 2, and a null count reads as 0 without spoiling its entry.
        QCOMPARE(t.items[0].overrides, 2);
        QCOMPARE(t.items[1].overrides, 0);
        // A numeric id is refused, not turned into the text "5".
        QVERIFY_THROWS_EXCEPTION(ModelReadError, PlaceTemplate::fromJson(QJsonObject{{"id", 5}}));
        // An entry with nothing but a key fails the whole template; it is not skipped.
        QVERIFY_THROWS_EXCEPTION(
            ModelReadError, PlaceTemplate::fromJson(
                                QJsonObject{{"id", "X"}, {"items", QJsonArray{QJsonObject{{"key", "k"}}}}}));
        // The same holds for an entry that is plain text and no object.
        QVERIFY_THROWS_EXCEPTION(
            ModelReadError, PlaceTemplate::fromJson(QJsonObject{{"id", "X"}, {"items", QJsonArray{"k"}}}));
        // Items that are no list read as none.
        QVERIFY(PlaceTemplate::fromJson(QJsonObject{{"id", "X"}, {"items", "k"}}).items.isEmpty());
    }
};

// Runs the calls against the fixture's fake server and then examines the requests it recorded.
// Each call is made on a fresh OnboardingApi temporary, which lives to the end of its full
// expression and so through awaitTask. Whatever must last from one call to the next, such as an
// idempotency key, therefore cannot live in that object.
class OnboardingCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Makes four calls in a row and then checks them by position in the request log, so adding or
    // moving a call shifts the indexes below.
    void wizardCallsSendWhatTheServerExpects() {
        ControllerFixture f;
        BusinessController& c = *f.controller;
        // The pattern serves both PUT calls, the one for the network and the one for the step.
        f.server.on("PUT", b + "/onboarding/**",
                    FakeResponse::json(QJsonObject{{"due", true}, {"step", "import"}}));
        f.server.on("POST", b + "/onboarding/finish", FakeResponse::json(QJsonObject{{"due", false}}));
        // The step "import" comes from the server's answer; saveNetwork sent no step, so this
        // shows that the returned record is read from the response.
        QCOMPARE(awaitTask(OnboardingApi(c).saveNetwork("Дом", "Asia/Oral", "Үй")).step,
                 QStringLiteral("import"));
        awaitTask(OnboardingApi(c).saveOnboardingStep("import"));
        QVERIFY(!awaitTask(OnboardingApi(c).finishOnboarding()).due);
        // The space in the id is deliberate input: it has to be escaped before it goes into the
        // path.
        awaitTask(OnboardingApi(c).newTemporaryPassword("u 7", "abcdefghjkmn"));
        const QList<FakeRequest> r = f.server.requests();
        QCOMPARE(r.size(), 4);
        QCOMPARE(r[0].path, b + "/onboarding/network");
        QCOMPARE(r[0].json(),
                 QJsonValue(QJsonObject{{"name", "Дом"}, {"timezone", "Asia/Oral"}, {"nameKk", "Үй"}}));
        QCOMPARE(r[1].json(), QJsonValue(QJsonObject{{"step", "import"}}));
        // Finishing sends an empty JSON object as its body.
        QCOMPARE(r[2].json(), QJsonValue(QJsonObject()));
        // rawTarget is checked because it shows the escaping as sent: "u 7" must appear as u%207.
        QVERIFY(r[3].rawTarget.endsWith("/users/u%207/password"));
        QCOMPARE(r[3].json(), QJsonValue(QJsonObject{{"newPassword", "abcdefghjkmn"}}));
    }

    // A press again after a lost answer reuses the first key: the server makes one branch, or one
    // account, not two.
    void branchesAndInvitationsAreExactlyOnce() {
        ControllerFixture f;
        BusinessController& c = *f.controller;
        // A queued answer is used once, ahead of the lasting route. The first creation therefore
        // meets a 503 gateway page, and the repeat gets a normal answer.
        f.server.queue("POST", b + "/restaurants", FakeResponse::gatewayPage(503));
        f.server.queue("POST", b + "/onboarding/employees", FakeResponse::gatewayPage(503));
        // After the queued 503 is used up, the second invitation meets this conflict.
        f.server.on("POST", b + "/onboarding/employees",
                    FakeResponse::error(409, "CONFLICT", "Уже приглашён"));
        const NewBranch branch{.cityName = "Алматы", .closesAt = "23:00", .name = "Абая", .opensAt = "10:00"};
        // A gateway page surfaces as OfflineException: the caller does not learn whether the
        // branch was made, which is why the repeat has to carry the same key.
        QVERIFY_THROWS_EXCEPTION(OfflineException, awaitTask(OnboardingApi(c).createBranch(branch)));
        awaitTask(OnboardingApi(c).createBranch(branch));
        const NewBranch other{
            .cityName = "Алматы", .closesAt = "23:00", .name = "Достык", .opensAt = "10:00"};
        // This call follows a success and names another branch, so it must get a new key; with the
        // old one, the server could take it for a repeat of the first creation.
        awaitTask(OnboardingApi(c).createBranch(other));
        // Three requests are expected, one for each call, so the failed call was not repeated
        // behind the caller's back.
        const QList<FakeRequest> made = f.server.requests("POST", b + "/restaurants");
        QCOMPARE(made.size(), 3);
        QCOMPARE(made[1].header("Idempotency-Key"), made[0].header("Idempotency-Key"));
        QVERIFY(made[2].header("Idempotency-Key") != made[0].header("Idempotency-Key"));

        const Invitation invitation{.login = "77010000002",
                                    .fullName = "Ерлан",
                                    .password = "p",
                                    .branchId = "r1",
                                    .roleCode = "COOK"};
        QVERIFY_THROWS_EXCEPTION(OfflineException, awaitTask(OnboardingApi(c).inviteEmployee(invitation)));
        // A try block is used instead of the macro because the status code has to be examined. If
        // nothing is thrown, QFAIL records the failure and leaves the test function.
        try {
            awaitTask(OnboardingApi(c).inviteEmployee(invitation));
            QFAIL("the refusal must come through");
        } catch (const ApiException& e) {
            QCOMPARE(e.statusCode, 409);
        }
        const QList<FakeRequest> invited = f.server.requests("POST", b + "/onboarding/employees");
        QCOMPARE(invited.size(), 2);
        // The key is kept across the lost answer here too, even though the repeat ends in a
        // refusal.
        QCOMPARE(invited[1].header("Idempotency-Key"), invited[0].header("Idempotency-Key"));
        // Two fields change their names on the way out: branchId is sent as restaurantId and
        // roleCode as role.
        QCOMPARE(invited[0].json(), QJsonValue(QJsonObject{{"fullName", "Ерлан"},
                                                           {"login", "77010000002"},
                                                           {"role", "COOK"},
                                                           {"restaurantId", "r1"},
                                                           {"password", "p"}}));
    }

    // The form is put together from three reads: the branch, the cities to turn cityId into a
    // name, and the hours.
    void branchFormReadsTheFirstOpenDayByWeekday() {
        ControllerFixture f;
        BusinessController& c = *f.controller;
        f.server.on(
            "GET", b + "/restaurants/r2",
            FakeResponse::json(QJsonObject{{"name", "Достык"}, {"cityId", "c2"}, {"address", "пр. 5"}}));
        // The days arrive out of order and day 1 is closed. Sorted by weekday, the first open one
        // is day 3, so the form shows 09:30 to 21:15 and not the times of day 5, which stands
        // first in the list.
        f.server.on(
            "GET", b + "/restaurants/r2/hours",
            FakeResponse::json(week({day(5, "11:00", "20:00"), day(1, QJsonValue::Null, QJsonValue::Null),
                                     day(3, "09:30", "21:15")})));
        const BranchForm form = awaitTask(OnboardingApi(c).branchForm("r2"));
        QCOMPARE(form.cityName, QStringLiteral("Астана"));
        QCOMPARE(form.name, QStringLiteral("Достык"));
        QCOMPARE(form.address, std::optional<QString>(u"пр. 5"_qs));
        QCOMPARE(form.opensAt, std::optional<QString>(u"09:30"_qs));
        QCOMPARE(form.closesAt, std::optional<QString>(u"21:15"_qs));
        // Fixes the order of the reads as well as their number.
        QCOMPARE(f.seen(), (QStringList{"GET /restaurants/r2", "GET /cities", "GET /restaurants/r2/hours"}));

        // City c9 is not found in the list, which leaves the name empty instead of failing the
        // form. A missing address stays nullopt.
        f.server.on("GET", b + "/restaurants/r3", FakeResponse::json(QJsonObject{{"cityId", "c9"}}));
        // With no open day in the week there are no times to offer, so both stay nullopt.
        f.server.on("GET", b + "/restaurants/r3/hours",
                    FakeResponse::json(week({day(2, QJsonValue::Null, QJsonValue::Null)})));
        const BranchForm closed = awaitTask(OnboardingApi(c).branchForm("r3"));
        QCOMPARE(closed.cityName, QString());
        QCOMPARE(closed.address, std::nullopt);
        QCOMPARE(closed.opensAt, std::nullopt);
        QCOMPARE(closed.closesAt, std::nullopt);

        // Registering the route again replaces its answer. A malformed day, with its weekday as
        // text, fails the whole form and is not passed over as a closed one.
        f.server.on("GET", b + "/restaurants/r3/hours",
                    FakeResponse::json(week({QJsonObject{{"weekday", "mon"}, {"opensAt", "10:00"}}})));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(OnboardingApi(c).branchForm("r3")));
    }

    // With no branches the hours and printer checks hold at once, since there is no branch that
    // could fail them, and no request is spent on them.
    void checksWithoutBranchesAskNothingForThem() {
        ControllerFixture f;
        f.server.on("GET", b + "/production-stations", FakeResponse::json(items({QJsonObject{{"id", "s"}}})));
        // Registered without a query, so this one answer serves both document requests.
        f.server.on("GET", b + "/site-documents",
                    FakeResponse::json(items({QJsonObject{{"publishedAt", "2024-01-01"}}})));
        Onboarding record;
        // The guest code check is decided from the record and not by a request; an empty channel
        // list means false.
        record.guestCodeChannels = QStringList();
        const FirstOrderChecks checks = awaitTask(OnboardingApi(*f.controller).firstOrderChecks({}, record));
        QStringList keys;
        for (const auto& check : checks)
            keys.append(check.first);
        // The result keeps the keys and the order of kFirstOrderChecks, including checks that
        // needed no request.
        QCOMPARE(keys, kFirstOrderChecks);
        QCOMPARE(checkOf(checks, "hours"), std::optional<bool>(true));
        QCOMPARE(checkOf(checks, "printer"), std::optional<bool>(true));
        QCOMPARE(checkOf(checks, "stations"), std::optional<bool>(true));
        QCOMPARE(checkOf(checks, "documents"), std::optional<bool>(true));
        QCOMPARE(checkOf(checks, "guestCode"), std::optional<bool>(false));
        QCOMPARE(f.server.count("GET", b + "/production-stations"), 1);
        // Two kinds of document are asked for, and both must be published for the check to hold.
        // The count goes by path and ignores the query.
        QCOMPARE(f.server.count("GET", b + "/site-documents"), 2);
        for (const FakeRequest& r : f.server.requests())
            QVERIFY2(!r.path.contains(u"hours") && !r.path.contains(u"devices"), qPrintable(r.path));
    }

    // Gives the checks different outcomes in one run, to show that the 500 for the stations turns
    // that one check into nullopt while the others keep their results.
    void aFailingReadEmptiesOnlyItsCheck() {
        ControllerFixture f;
        f.server.on("GET", b + "/restaurants/*/hours", FakeResponse::json(week({day(1, "10:00", "22:00")})));
        // Overrides the wildcard above for r2 alone: r1 has hours, r2 has an empty week, and r3
        // would have hours if it were asked.
        f.server.on("GET", b + "/restaurants/r2/hours", FakeResponse::json(week({})));
        f.server.on("GET", b + "/devices", FakeResponse::json(items({QJsonObject{{"kind", "PRINT_AGENT"}}})));
        f.server.on("GET", b + "/production-stations", FakeResponse::error(500, "INTERNAL_ERROR"));
        // The policy is asked for first and comes back empty, which already settles the documents
        // check as false.
        f.server.on("GET", b + "/site-documents?kind=POLICY", FakeResponse::json(items({})));
        Onboarding record;
        record.guestCodeChannels = QStringList{"SMS"};
        const FirstOrderChecks checks =
            awaitTask(OnboardingApi(*f.controller).firstOrderChecks({"r1", "r2", "r3"}, record));
        QCOMPARE(checkOf(checks, "hours"), std::optional<bool>(false));
        QCOMPARE(checkOf(checks, "printer"), std::optional<bool>(true));
        QCOMPARE(checkOf(checks, "stations"), std::nullopt);
        QCOMPARE(checkOf(checks, "documents"), std::optional<bool>(false));
        QCOMPARE(checkOf(checks, "guestCode"), std::optional<bool>(true));
        // The hours stop at the first branch without them; the offer is not asked after no policy.
        QCOMPARE(f.server.count("GET", b + "/restaurants/r3/hours"), 0);
        // The printer check goes through all three branches, because each one so far has a print
        // agent and the next could still lack it.
        QCOMPARE(f.server.count("GET", b + "/devices"), 3);
        QCOMPARE(f.server.count("GET", b + "/site-documents"), 1);
        QCOMPARE(f.server.requests("GET", b + "/devices").first().query.queryItemValue("restaurantId"),
                 QStringLiteral("r1"));

        // Without a channel list the check has no result.
        const FirstOrderChecks none =
            awaitTask(OnboardingApi(*f.controller).firstOrderChecks({}, Onboarding()));
        QCOMPARE(checkOf(none, "guestCode"), std::nullopt);
    }

    // An answer that is no object, or a template entry that is none, is an unclear answer.
    void answersOfAnotherShape() {
        ControllerFixture f;
        f.server.on("GET", b + "/onboarding", FakeResponse::json(QJsonArray{}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(OnboardingApi(*f.controller).loadOnboarding()));
        // The envelope is right but its entry is a number. The list is refused as a whole; the
        // entry is not dropped.
        f.server.on("GET", b + "/onboarding/templates", FakeResponse::json(items({5})));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(OnboardingApi(*f.controller).placeTemplates()));
    }

    // Reads the template list and applies a template. An empty object in answer to applying gives
    // an empty result, not an error.
    void templatesAndApplying() {
        ControllerFixture f;
        const QJsonObject list = items({QJsonObject{{"id", "SUSHI"}, {"title", "Суши"}, {"chosen", true}}});
        f.server.on("GET", b + "/onboarding/templates", FakeResponse::json(list));
        f.server.on("POST", b + "/onboarding/template", FakeResponse::json(QJsonObject()));
        const QList<PlaceTemplate> templates = awaitTask(OnboardingApi(*f.controller).placeTemplates());
        QCOMPARE(templates.size(), 1);
        QVERIFY(templates[0].chosen);
        QVERIFY(awaitTask(OnboardingApi(*f.controller).applyPlaceTemplate("EMPTY")).isEmpty());
        // The code goes out under the key "template", although the templates themselves carry it
        // as "id".
        QCOMPARE(f.server.requests("POST", b + "/onboarding/template").first().json(),
                 QJsonValue(QJsonObject{{"template", "EMPTY"}}));
    }
};

// The classes use Q_OBJECT inside a .cpp file, so the moc file has to be included here, after
// their definitions; without it their meta-object code would be missing at link time.
TABRO_TEST(OnboardingRecordTest)
TABRO_TEST(OnboardingCallsTest)
#include "onboarding_api_test.moc"
