// Phone sign-in against real fake servers: the directory, a connectivity probe and the
// candidate servers, each scripted with one kind of answer.
// Plain QString concatenation: the JSON literals below take QString, not builders.
#undef QT_USE_QSTRINGBUILDER
#include "await_task.h"
#include "fake_server.h"
#include "test_main.h"
#include "trust_fake_certificate.h"

#include "connect/phone_sign_in.h"
#include "i18n/tabro_strings.h"
#include "i18n/tabro_strings_kk.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>
#include <vector>

namespace {
// Builds the error envelope the fake servers answer with. An empty details object leaves the
// "details" key out altogether instead of sending {}, so the client sees a body without any rule
// in it.
QJsonObject errorBody(const QString& code, const QString& message, const QJsonObject& details = {}) {
    QJsonObject error{{"code", code}, {"message", message}};
    if (!details.isEmpty())
        error.insert("details", details);
    return QJsonObject{{"error", error}};
}

QJsonObject network(const QString& id, const QString& name) {
    return QJsonObject{{"id", id}, {"name", name}};
}

// One scripted answer to POST /auth/login; "down" is a closed port.
FakeResponse loginAnswer(const QString& kind, int index) {
    // The server's position in the list goes into each token, id and most messages, so an expected
    // value such as "limited:slow down 1" proves which server's answer won, not just which kind.
    const QString n = QString::number(index);
    // The network name is sent with spaces around it. The table expects "Net 0" for " Net 0 ", so
    // these answers also check that names are trimmed before they are shown.
    if (kind == "signed")
        return FakeResponse::json(QJsonObject{{"accessToken", "at-" + n},
                                              {"refreshToken", "rt-" + n},
                                              {"network", network("net-" + n, " Net " + n + " ")}});
    if (kind == "signedNoNet")
        return FakeResponse::json(QJsonObject{{"accessToken", "at-" + n}});
    // Both kinds are a 401, the same status as a wrong password. The rule in the details is what
    // tells "enter your code" from "wrong", and the enrol flag only adds ":enrol" to the described
    // step.
    if (kind == "code" || kind == "enrol")
        return FakeResponse::json(errorBody("UNAUTHORIZED", "code please",
                                            QJsonObject{{"rule", "SECOND_FACTOR_REQUIRED"},
                                                        {"challenge", "ch-" + n},
                                                        {"enrol", kind == "enrol"},
                                                        {"network", network("net-" + n, "Net " + n)}}),
                                  401);
    if (kind == "choice1" || kind == "choice2") {
        // The second entry has a numeric id and must be dropped without spoiling the rest. So
        // "choice1" sends two entries but yields one option, and "choice2" sends three and yields
        // two.
        QJsonArray networks{network("a-" + n, "Alpha " + n), QJsonObject{{"id", 5}, {"name", "broken"}}};
        if (kind == "choice2")
            networks.append(network("b-" + n, "Beta " + n));
        return FakeResponse::json(
            errorBody("CONFLICT", "choose",
                      QJsonObject{{"rule", "NETWORK_CHOICE_REQUIRED"}, {"networks", networks}}),
            409);
    }
    if (kind == "choiceNone") // no valid network: a plain refusal
        return FakeResponse::json(errorBody("CONFLICT", "choose none",
                                            QJsonObject{{"rule", "NETWORK_CHOICE_REQUIRED"},
                                                        {"networks", QJsonArray{QJsonObject{{"id", 1}}}}}),
                                  409);
    if (kind == "wrong")
        return FakeResponse::error(401, "UNAUTHORIZED", "bad password " + n);
    if (kind == "limited")
        return FakeResponse::error(429, "TOO_MANY_REQUESTS", "slow down " + n);
    // A 403 with the ACCOUNT_LOCKED rule is expected to land in the same "limited" result as a
    // 429, with the server's own text kept.
    if (kind == "locked")
        return FakeResponse::json(
            errorBody("FORBIDDEN", "locked " + n, QJsonObject{{"rule", "ACCOUNT_LOCKED"}}), 403);
    if (kind == "other")
        return FakeResponse::error(400, "BAD_REQUEST", "other " + n);
    // The status says success but the body is not JSON. There is no server text to pass on, so the
    // expected result is a bare "other".
    if (kind == "garbage2xx")
        return FakeResponse::text("<html>", 200, "text/html");
    // With no readable body only the status is left to judge by, and a 401 alone has to be enough
    // for "wrong".
    if (kind == "garbage401")
        return FakeResponse::text("not json", 401);
    if (kind == "silent")
        return FakeResponse::gatewayPage(503);
    // The body is a well-formed API error, yet the table expects "unreachable": a 408 counts as no
    // answer, whatever it carries.
    if (kind == "timeout408")
        return FakeResponse::error(408, "TIMEOUT", "slow");
    if (kind == "redirect")
        return FakeResponse::empty(302).header("Location", "https://example.org/");
    // A misspelt kind in a table row aborts the run here instead of being served as some default
    // answer. The return below is never reached.
    qFatal("unknown kind");
    return {};
}

// A whole sign-in environment: one directory, one probe and a candidate server per entry of kinds.
// The members' order matters. signIn is given *dir and &client, and members are destroyed in
// reverse order, so signIn goes before both of them.
struct Fixture {
    FakeServer directory;
    FakeServer probe;
    std::vector<std::unique_ptr<FakeServer>> servers;
    QStringList urls;
    TabroPinnedClient client;
    std::unique_ptr<NetworkDirectory> dir;
    std::unique_ptr<TabroPhoneSignIn> signIn;

    explicit Fixture(const QStringList& kinds) {
        QVERIFY(directory.listen());
        QVERIFY(probe.listen());
        // The probe answers by default, so a directory failure reads as "unreachable". A test that
        // wants "offline" has to close the probe as well as the directory.
        probe.on("GET", "/generate_204", FakeResponse::empty(204));
        QJsonArray list;
        for (int i = 0; i < kinds.size(); ++i) {
            auto server = std::make_unique<FakeServer>();
            QVERIFY(server->listen());
            // The address is recorded before a "down" server is closed, so the directory still
            // lists it and the client really tries a dead port. Position i in urls, servers and
            // kinds is the same server, which describe and the request checks rely on.
            urls.append(server->url("/api/v1"));
            if (kinds[i] == "down")
                server->close();
            else
                server->on("POST", "/api/v1/auth/login", loginAnswer(kinds[i], i));
            // Each server accepts a logout, so that sessions not chosen in a multi-server sign-in
            // can be ended and counted.
            server->on("POST", "/api/v1/auth/logout", FakeResponse::json(QJsonObject{}));
            list.append(QJsonObject{{"serverUrl", urls.back()}});
            servers.push_back(std::move(server));
        }
        directory.on("POST", "/api/v1/directory/sign-in", FakeResponse::json(QJsonObject{{"servers", list}}));
        dir = std::make_unique<NetworkDirectory>(directory.url("/api/v1"), probe.url("/generate_204"),
                                                 std::chrono::seconds(5));
        signIn = std::make_unique<TabroPhoneSignIn>(
            *dir,
            [] {
                // mergeTable checks that the X-Client value given here arrives with the login
                // request.
                return TabroHeaders{{"X-Client", "tabro-business/0.1.0"},
                                    {"Accept-Language", "kk, ru;q=0.5"}};
            },
            &client, std::chrono::seconds(5));
    }

    // Flattens a step into one string, so a table row can state the whole outcome. Servers appear
    // by their index in urls; one that is not in the list, such as an extra known server, would
    // show as -1.
    QString describe(const TabroPhoneStep& step) const {
        if (const auto* s = std::get_if<TabroPhoneSigned>(&step))
            return "signed:" + QString::number(urls.indexOf(s->server));
        if (const auto* c = std::get_if<TabroPhoneCode>(&step))
            return "code:" + QString::number(urls.indexOf(c->server)) + (c->enrol ? ":enrol" : "");
        if (const auto* c = std::get_if<TabroPhoneChoice>(&step)) {
            QStringList parts;
            // A "*" marks an option that already holds a finished step, meaning its server needs
            // no second login. "0/Alpha 0,1/Net 1*" would be one network still to be asked for and
            // one sign-in that is ready.
            for (const TabroNetworkOption& option : c->options)
                parts.append(QString::number(urls.indexOf(option.server)) + "/" + option.network.name +
                             (option.step ? "*" : ""));
            return "choice:" + parts.join(',');
        }
        const auto& f = std::get<TabroPhoneFailed>(step);
        // Indexed by the numeric value of the problem, so this order must match the enum's
        // declaration; a value added or moved there needs the same change here. The text is
        // appended only if there is one, so an expected "wrong" also proves that the server's "bad
        // password" message was dropped.
        static const char* names[] = {"wrong", "notPhone", "limited", "offline", "unreachable", "other"};
        return QString::fromLatin1(names[int(f.problem)]) + (f.message ? ":" + *f.message : QString());
    }
};
} // namespace

// Drives sign-in from the typed phone to the final step over real HTTP, then checks the message
// texts and phone rules it depends on. Each test builds its own Fixture, so scripted answers and
// request counts never leak from one case into the next.
class PhoneSignInTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every combination of per-server answers folds into one result kind.
    void mergeTable_data() {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, QStringList kinds, QString expected) {
            QTest::newRow(name) << kinds << expected;
        };
        // A single usable answer (signed, code or choice) wins over any failure beside it,
        // whatever the order: {"wrong", "signed"} gives "signed:1". Failures count only when no
        // server offers a way in.
        row("signed alone", {"signed"}, "signed:0");
        row("signed and wrong", {"wrong", "signed"}, "signed:1");
        row("signed and unreachable", {"signed", "down"}, "signed:0");
        row("signed and limited", {"limited", "signed"}, "signed:1");
        // Two usable answers are not resolved by order. Both become options for the user, in the
        // directory's order, each with its finished step.
        row("signed twice", {"signed", "signed"}, "choice:0/Net 0*,1/Net 1*");
        row("signed without network", {"signedNoNet", "wrong"}, "signed:0");
        row("signed without network and signed", {"signedNoNet", "signed"}, "choice:0/127.0.0.1*,1/Net 1*");
        row("code and wrong", {"wrong", "code"}, "code:1");
        row("enrol", {"enrol"}, "code:0:enrol");
        // A pending code is a finished step too, so it is starred like a completed sign-in and
        // shown under its network's name.
        row("signed and code", {"signed", "code"}, "choice:0/Net 0*,1/Net 1*");
        // A server's demand to choose stays a choice even with one network left. It is not picked
        // automatically, and the missing "*" shows that a login with that network id is still to
        // come.
        row("one network to choose", {"choice1"}, "choice:0/Alpha 0");
        row("two networks and wrong", {"choice2", "wrong"}, "choice:0/Alpha 0,0/Beta 0");
        // One server may add several options: server 0 contributes its two networks and server 1
        // its ready sign-in, in a single list.
        row("networks and signed", {"choice2", "signed"}, "choice:0/Alpha 0,0/Beta 0,1/Net 1*");
        row("networks and unreachable", {"down", "choice1"}, "choice:1/Alpha 1");
        // With its only entry invalid there is nothing to offer, so the 409 is treated as an
        // ordinary refusal and its message is shown.
        row("no valid network", {"choiceNone"}, "other:choose none");
        row("all wrong", {"wrong", "wrong"}, "wrong");
        // A wrong password is reported only when every server said so. If one of them gave no
        // usable answer, the account may be on that one, so "unreachable" is the result.
        row("wrong and gateway 503", {"wrong", "silent"}, "unreachable");
        row("wrong and closed port", {"wrong", "down"}, "unreachable");
        row("wrong and 408", {"timeout408", "wrong"}, "unreachable");
        row("redirect", {"redirect"}, "unreachable");
        row("all unreachable", {"down", "down"}, "unreachable");
        // From here the rows fix the order among failures: limited, then unreachable, then other,
        // then wrong. For {"down", "limited"} the 429 wins and its text is shown.
        row("limited and unreachable", {"down", "limited"}, "limited:slow down 1");
        // Both answers rank as "limited", so the first in server order supplies the text: "locked
        // 0", not "slow down 1".
        row("locked before limited", {"locked", "limited"}, "limited:locked 0");
        row("limited and other", {"other", "limited"}, "limited:slow down 1");
        row("other and wrong", {"wrong", "other"}, "other:other 1");
        row("other and unreachable", {"other", "silent"}, "unreachable");
        row("2xx without token", {"garbage2xx"}, "other");
        row("401 without body", {"garbage401"}, "wrong");
    }
    void mergeTable() {
        QFETCH(QStringList, kinds);
        QFETCH(QString, expected);
        Fixture f(kinds);
        // Typed with a leading 8 and punctuation. Stripped to 87012345678, its 8 is replaced by
        // +7, and the requests below must carry +77012345678.
        const TabroPhoneStep step = awaitTask(f.signIn->signIn("8 (701) 234-56-78", "secret"));
        QCOMPARE(f.describe(step), expected);
        // Every live candidate was asked once, with the normalised phone and no network id.
        for (std::size_t i = 0; i < f.servers.size(); ++i) {
            if (kinds[int(i)] == "down")
                continue;
            const QList<FakeRequest> logins = f.servers[i]->requests("POST", "/api/v1/auth/login");
            // Exactly one login per server also rules out a silent retry after answers such as
            // 408, 503 or a redirect.
            QCOMPARE(logins.size(), 1);
            // The whole object is compared, so any extra key, networkId included, fails the test.
            // The inner parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            QCOMPARE(logins[0].json().toObject(),
                     (QJsonObject{{"login", "+77012345678"}, {"password", "secret"}}));
            QCOMPARE(logins[0].header("X-Client"), QByteArray("tabro-business/0.1.0"));
            QCOMPARE(logins[0].header("Content-Type"), QByteArray("application/json"));
        }
        QCOMPARE(f.directory.requests()[0].json().toObject(), (QJsonObject{{"phone", "+77012345678"}}));
    }

    void directoryOutcomes() {
        { // no server knows the phone: a wrong password, no login request anywhere
            Fixture f({});
            // The fixture has no candidates, so the directory answers with an empty list. The user
            // gets the same "wrong" as for a bad password, which does not reveal that the phone is
            // unknown.
            QCOMPARE(f.describe(awaitTask(f.signIn->signIn("+77012345678", "x"))), QString("wrong"));
        }
        { // a user name without a known server: nothing is sent
            Fixture f({"signed"});
            // "admin" cannot be normalised to a phone and there is no known server to try, so the
            // call ends before any request. The two counts below confirm it.
            QCOMPARE(f.describe(awaitTask(f.signIn->signIn("  admin ", "x"))), QString("notPhone"));
            QCOMPARE(f.directory.requests().size(), 0);
            QCOMPARE(f.servers[0]->requests().size(), 0);
        }
        { // the directory refuses for too many lookups
            Fixture f({"signed"});
            // Scripting the same route again replaces the fixture's answer. The spaces around the
            // message check that server texts are trimmed too.
            f.directory.on("POST", "/api/v1/directory/sign-in",
                           FakeResponse::error(429, "TOO_MANY_REQUESTS", " Подождите "));
            QCOMPARE(f.describe(awaitTask(f.signIn->signIn("+77012345678", "x"))),
                     QString("limited:Подождите"));
        }
        { // the directory is down while the internet works
            Fixture f({"signed"});
            f.directory.on("POST", "/api/v1/directory/sign-in", FakeResponse::error(500, "INTERNAL_ERROR"));
            // The directory's 500 is followed up with the probe, which still answers 204: the
            // network works, so the fault lies with the service and not with the user's
            // connection.
            QCOMPARE(f.describe(awaitTask(f.signIn->signIn("+77012345678", "x"))), QString("unreachable"));
        }
        { // neither the directory nor the probe answers: no internet
            Fixture f({"signed"});
            f.directory.close();
            f.probe.close();
            QCOMPARE(f.describe(awaitTask(f.signIn->signIn("+77012345678", "x"))), QString("offline"));
        }
    }

    void knownServerFirst() {
        Fixture f({"signed"});
        // This server is not in the fixture's list, so only the last argument of signIn leads to
        // it. That makes it possible to tell its answer from the directory's.
        FakeServer known;
        QVERIFY(known.listen());
        known.on("POST", "/api/v1/auth/login", loginAnswer("wrong", 9));
        // A known server's refusal is the answer; the directory is not asked.
        QCOMPARE(f.describe(awaitTask(f.signIn->signIn("boss", "x", QString("net-1"), known.url("/api/v1")))),
                 QString("wrong"));
        // The network id is sent along when the caller knows it, and a user name goes out as typed
        // because it has no phone form.
        QCOMPARE(known.requests()[0].json().toObject(),
                 (QJsonObject{{"login", "boss"}, {"password", "x"}, {"networkId", "net-1"}}));
        QCOMPARE(f.directory.requests().size(), 0);
        // Silent: a phone falls back to the directory, a user name fails as unreachable.
        known.on("POST", "/api/v1/auth/login", FakeResponse::gatewayPage(502));
        QCOMPARE(f.describe(awaitTask(f.signIn->signIn("boss", "x", std::nullopt, known.url("/api/v1")))),
                 QString("unreachable"));
        // The known server still answers with a 502, but a phone can be looked up. The directory
        // names server 0, which signs in, hence "signed:0" and the single lookup counted below.
        QCOMPARE(f.describe(awaitTask(
                     f.signIn->signIn("+7 701 234 56 78", "x", std::nullopt, known.url("/api/v1")))),
                 QString("signed:0"));
        QCOMPARE(f.directory.requests().size(), 1);
    }

    void chooseLogsOutTheOthersOrAsksAgain() {
        {
            // Both servers sign in, so two sessions are open while the user decides. Choosing
            // option 1 must return the step already held for it and end the session on server 0.
            Fixture f({"signed", "signed"});
            const TabroPhoneStep step = awaitTask(f.signIn->signIn("+77012345678", "pw"));
            const auto choice = std::get<TabroPhoneChoice>(step);
            const TabroPhoneStep chosen =
                awaitTask(f.signIn->choose(choice, choice.options[1], "+77012345678", "pw"));
            QCOMPARE(f.describe(chosen), QString("signed:1"));
            // "at-1" is the token from the first round, which shows the stored answer was handed
            // back rather than a fresh one.
            QCOMPARE(std::get<TabroPhoneSigned>(chosen).answer.value("accessToken").toString(),
                     QString("at-1"));
            // Polls instead of checking once, because the logout may reach the server after choose
            // has already returned its step.
            QTRY_COMPARE(f.servers[0]->count("POST", "/api/v1/auth/logout"), 1);
            const FakeRequest logout = f.servers[0]->requests("POST", "/api/v1/auth/logout")[0];
            // The logout has to carry the token of the session being dropped. With the chosen
            // server's "at-1" it would end nothing on server 0.
            QCOMPARE(logout.header("Authorization"), QByteArray("Bearer at-0"));
            QCOMPARE(logout.json().toObject(), QJsonObject());
            QCOMPARE(f.servers[1]->count("POST", "/api/v1/auth/logout"), 0);
            QCOMPARE(f.servers[1]->count("POST", "/api/v1/auth/login"), 1); // no new login
        }
        {
            // Here the option holds no step, so choose has to log in again with the chosen
            // network's id. The second login is scripted as "code" to show that the new answer
            // becomes the result.
            Fixture f({"choice1"});
            const auto choice = std::get<TabroPhoneChoice>(awaitTask(f.signIn->signIn("+77012345678", "pw")));
            f.servers[0]->on("POST", "/api/v1/auth/login", loginAnswer("code", 0));
            const TabroPhoneStep chosen =
                awaitTask(f.signIn->choose(choice, choice.options[0], "8 701 234 56 78", "pw"));
            QCOMPARE(f.describe(chosen), QString("code:0"));
            // Index 0 is the first sign-in and index 1 the repeat. The phone passed to choose is
            // typed with an 8 again, so the body also proves that choose normalises it.
            QCOMPARE(f.servers[0]->requests("POST", "/api/v1/auth/login")[1].json().toObject(),
                     (QJsonObject{{"login", "+77012345678"}, {"password", "pw"}, {"networkId", "a-0"}}));
        }
    }

    void logosJoinTheResult() {
        // Declared first so that it stays in scope for all the logo downloads below, which go to
        // an HTTPS server.
        TrustFakeCertificate trust;
        FakeServer logos(FakeServer::Scheme::Https);
        QVERIFY(logos.listen());
        logos.on("GET", "/a.png", FakeResponse::text("logo-a", 200, "image/png"));
        logos.on("GET", "/b.png", FakeResponse::text("logo-b", 200, "image/png"));
        // Captures logos by reference and gives its full address, so the logo comes from a
        // different server than the login answer. These answers replace the ones the fixture
        // scripted by kind.
        const auto signedWithLogo = [&](int index, const QString& file) {
            return FakeResponse::json(
                QJsonObject{{"accessToken", "at"},
                            {"network", QJsonObject{{"id", "n" + QString::number(index)},
                                                    {"name", "N"},
                                                    {"logoUrl", logos.url(file)}}}});
        };
        {
            Fixture f({"wrong", "signed"});
            f.servers[1]->on("POST", "/api/v1/auth/login", signedWithLogo(1, "/a.png"));
            const auto step = std::get<TabroPhoneSigned>(awaitTask(f.signIn->signIn("+77012345678", "pw")));
            // The bytes are checked as soon as signIn completes, with no further wait: the logo
            // has to be loaded before the step is delivered.
            QCOMPARE(step.network->logo, QByteArray("logo-a"));
        }
        {
            Fixture f({"signed", "signed"});
            f.servers[0]->on("POST", "/api/v1/auth/login", signedWithLogo(0, "/a.png"));
            // No answer is scripted for this path, so one of the two logo requests fails while the
            // other succeeds.
            f.servers[1]->on("POST", "/api/v1/auth/login", signedWithLogo(1, "/missing.png"));
            const auto choice = std::get<TabroPhoneChoice>(awaitTask(f.signIn->signIn("+77012345678", "pw")));
            QCOMPARE(choice.options[0].network.logo, QByteArray("logo-a"));
            QCOMPARE(choice.options[1].network.logo, std::nullopt); // a missing logo fails nothing
        }
    }

    void failureTexts() {
        const TabroStrings ru;
        const TabroStringsKk kk;
        // A server's text is ignored for a wrong password and the fixed string is shown. For
        // "limited" below, the server's text comes first and the fixed string is only the
        // fallback.
        QCOMPARE((TabroPhoneFailed{TabroPhoneProblem::wrong, "ignored"}).messageIn(ru),
                 ru.wrongPhoneOrPassword());
        QCOMPARE((TabroPhoneFailed{TabroPhoneProblem::limited, std::nullopt}).messageIn(kk),
                 kk.tooManyTries());
        QCOMPARE((TabroPhoneFailed{TabroPhoneProblem::limited, "wait"}).messageIn(kk), QString("wait"));
        QCOMPARE((TabroPhoneFailed{TabroPhoneProblem::other, std::nullopt}).messageIn(ru), ru.serverError());
        // The two connection problems are easy to swap: offline maps to directoryUnavailable and
        // unreachable to directoryDown.
        QCOMPARE((TabroPhoneFailed{TabroPhoneProblem::offline, std::nullopt}).messageIn(ru),
                 ru.directoryUnavailable());
        QCOMPARE((TabroPhoneFailed{TabroPhoneProblem::unreachable, std::nullopt}).messageIn(kk),
                 kk.directoryDown());
        QCOMPARE((TabroPhoneFailed{TabroPhoneProblem::notPhone, std::nullopt}).messageIn(ru),
                 ru.phoneNeeded());
    }

    void phoneRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normal"); // "" for none
        QTest::newRow("8 with brackets") << "8 (701) 234-56-78"
                                         << "+77012345678";
        // Without a plus, eleven digits must start with 7 or 8, and either becomes +7. Separators
        // are removed before counting: 7.701.234.56.78 leaves 77012345678.
        QTest::newRow("7 with dots") << "7.701.234.56.78"
                                     << "+77012345678";
        // These ten digits have no country digit, so +7 is put in front: 7012345678 becomes
        // +77012345678.
        QTest::newRow("ten digits") << " 7012345678 "
                                    << "+77012345678";
        // With a plus, any country is accepted unchanged if it has 8 to 15 digits. These two rows
        // are the ends of that range, and the next two sit one digit outside it.
        QTest::newRow("foreign 8") << "+49123456"
                                   << "+49123456";
        QTest::newRow("foreign 15") << "+123456789012345"
                                    << "+123456789012345";
        QTest::newRow("plus 7 digits") << "+4912345"
                                       << "";
        QTest::newRow("plus 16 digits") << "+1234567890123456"
                                        << "";
        // Ten digits would be within range, so it is the leading zero that refuses this one.
        QTest::newRow("plus zero") << "+0123456789"
                                   << "";
        QTest::newRow("plus inside") << "8701+2345678"
                                     << "";
        QTest::newRow("letter") << "8701234567a"
                                << "";
        QTest::newRow("eleven digits with 9") << "97012345678"
                                              << "";
        QTest::newRow("blank") << "   "
                               << "";
    }
    void phoneRules() {
        QFETCH(QString, text);
        QFETCH(QString, normal);
        QCOMPARE(normalizePhone(text).value_or(QString()), normal);
        // The login falls back to the trimmed text when there is no phone in it, so user names
        // pass through and blank input gives an empty login.
        QCOMPARE(tabroLoginOf(text), normal.isEmpty() ? text.trimmed() : normal);
    }

    void shownPhoneAndFormatter() {
        QCOMPARE(shownPhone("+77012345678"), QString("+7 701 234 56 78"));
        QCOMPARE(shownPhone("+49123456"), QString("+49123456"));
        QCOMPARE(shownPhone("admin"), QString("admin"));
        const TabroPhoneFormatter formatter;
        // The eleventh digit completes the number, and only then is it rewritten. The new text has
        // 16 characters, so the cursor lands at its end.
        const TabroEditValue typed = formatter.formatEditUpdate({"8701234567", 10}, {"87012345678", 11});
        QCOMPARE(typed, (TabroEditValue{"+7 701 234 56 78", 16}));
        // Ten digits are left as typed although normalizePhone accepts them, since with a leading
        // 7 they may still be the start of an eleven-digit number.
        QCOMPARE(formatter.formatEditUpdate({}, {"7012345678", 10}), (TabroEditValue{"7012345678", 10}));
        // Text already in its final form keeps its cursor, so a user who moved to position 3 is
        // not thrown to the end. Just below, the text does change, and the cursor goes from 5 to
        // 16.
        QCOMPARE(formatter.formatEditUpdate({}, {"+7 701 234 56 78", 3}),
                 (TabroEditValue{"+7 701 234 56 78", 3}));
        QCOMPARE(formatter.formatEditUpdate({}, {"+77012345678", 5}),
                 (TabroEditValue{"+7 701 234 56 78", 16}));
        QCOMPARE(formatter.formatEditUpdate({}, {"boss", 4}), (TabroEditValue{"boss", 4}));
    }
};

TABRO_TEST(PhoneSignInTest)
#include "phone_sign_in_test.moc"
