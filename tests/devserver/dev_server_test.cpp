/*
 * Checks DevServer through real HTTP: a Stand puts it behind a FakeServer on a local port, send()
 * makes one request and waits for the reply, and an Answer holds the status and JSON that the
 * checks read. A case runs over the shipped sample data or over small files written to a fresh
 * folder before its Stand is made. The table cases are plain data: a RuleCase lists files, writes
 * and reads, and runRuleCase plays them in that order. Writes must show in later reads while the
 * data files keep their bytes; what outlives a server goes through saveState and loadState.
 */
#include "stand_in_routes.h"
#include "test_main.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// The outcome of one request, kept by value so that it outlives the network reply. When no HTTP
// status came back, as after a refused connection or a wait that ran out, the missing attribute
// converts to 0, and a comparison with an expected code fails with that 0 in its message.
struct Answer {
    int status = 0;
    // Holds an array or an object, whichever the server sent. An empty or non-JSON reply, such as
    // the one to a removal answered 204, leaves an empty object here rather than a null.
    QJsonValue body;
    // Gives an empty object when the body is a list, so a lookup in it yields an undefined value
    // instead of failing, and the comparison that follows reports the difference.
    QJsonObject object() const { return body.toObject(); }
    // Lists come in two shapes, a bare array or an object with "items" beside other members, and
    // callers need not know which. A missing or differently typed "items" gives an empty list, so
    // a check that expects emptiness should look at the status too when an error answer is
    // possible.
    QJsonArray items() const {
        return body.isArray() ? body.toArray() : object()[QStringLiteral("items")].toArray();
    }
    // Reads error.code, the shape in which refusals are answered. A successful answer has no such
    // member and gives an empty string, because each step of the lookup tolerates what is missing.
    QString errorCode() const { return object()["error"].toObject()["code"].toString(); }
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

// Makes one request and blocks until it has finished. Going through sendCustomRequest lets one
// function serve GET, PUT, PATCH, POST and DELETE, with the method passed as text and a body sent
// along whatever the method is.
Answer send(QNetworkAccessManager& net, const QString& url, const QByteArray& method,
            const QByteArray& body = {}, const Headers& headers = {}) {
    QNetworkRequest request{QUrl(url)};
    // Set before the caller's headers, and the order matters: a raw header of the same name
    // replaces an earlier value. runRuleCase relies on this when it sends picture bytes with a
    // Content-Type of its own in the list.
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    // The caller of sendCustomRequest owns the reply, hence the unique_ptr. It is declared before
    // the spy, so the spy is destroyed first and never watches a deleted object.
    std::unique_ptr<QNetworkReply> reply(net.sendCustomRequest(request, method, body));
    // The spy is connected before the finished state is looked at, so a finish cannot slip between
    // the two. A reply that is already finished emits nothing more, and without the check the wait
    // would last its full five seconds. The wait runs an event loop, which network traffic needs
    // in order to move on.
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished())
        done.wait(5000);
    Answer answer;
    // Read without looking at the reply's network error, because 4xx answers count as errors there
    // although many cases expect them. The status and the JSON error body are what the checks
    // compare.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    // The array test has to come first, as object() on an array document gives an empty object and
    // the list would be lost. A document that failed to parse is not an array and ends up as that
    // empty object.
    answer.body = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    return answer;
}

// Writes a data file under its full path. Names such as "things/_any/post.post.json" have folders
// in them, so the folders are made first. QVERIFY leaves this function alone when the file cannot
// be opened: the test is marked failed, but its caller carries on with the next line.
void writeFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed by its destructor on the way out, which flushes the text, so a server
    // made after this call reads the whole of it. Opening with WriteOnly cut off any earlier
    // content, which is how a case replaces the things.json that init() wrote.
    file.write(text);
}

// A file that cannot be opened reads as empty bytes. A caller that must tell a missing file from
// an empty one has to ask separately, as runRuleCase does for the shipped files.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The collection that init() gives to each case. The first record has no version and so counts as
// version 1, the second starts at 7, and cases rely on both. "unit" stands beside the items, so a
// case can tell whether the rest of the object survives a write and, with other values, which file
// answered a query.
const QByteArray things =
    R"({"items": [{"id": "t1", "name": "Соль"}, {"id": "t2", "name": "Сахар", "version": 7}],
                              "unit": "kg"})";

// The stand-in over a data folder of its own, answering real HTTP on 127.0.0.1.
struct Stand {
    // The fallback captures this, so a Stand must stay where it was built; its network members
    // cannot be copied either. DevServer gets the folder in the initializer list, before the
    // server can pass it a request.
    explicit Stand(const QString& data) : dev(data) {
        server.setFallback([this](const FakeRequest& r) { return dev.answer(r); });
        listening = server.listen();
    }
    // Lets a case write stand("GET", path). The path is put behind the API prefix as it stands,
    // with its query and percent-encoding, so a special character in a value has to be encoded by
    // the caller, for example %2C for a comma.
    Answer operator()(const QByteArray& method, const QString& path, const QByteArray& body = {},
                      const Headers& headers = {}) {
        return send(net, server.url(QStringLiteral("/api/v1") + path), method, body, headers);
    }

    // Order of declaration matters here: members are destroyed in reverse, so the network manager
    // goes first, then the server whose fallback calls into dev, and dev last. Moving dev below
    // the server would let the callback outlive the object it uses.
    DevServer dev;
    FakeServer server;
    QNetworkAccessManager net;
    // The outcome of listen(). A constructor cannot use QVERIFY to stop the test, so the result is
    // kept and the cases check it before their first request.
    bool listening = false;
};

// The bearer header of a sample user signed in with that phone and password.
Headers signedIn(Stand& stand, const char* login, const char* password) {
    // The body goes through QJsonDocument instead of being pasted together, so a quote or a
    // backslash in a value is escaped. This request carries no Authorization header itself.
    const Answer answer = stand("POST", u"/auth/login"_s,
                                QJsonDocument(QJsonObject{{"login", login}, {"password", password}})
                                    .toJson(QJsonDocument::Compact));
    // A refused sign-in is not reported here: accessToken is then missing, its text is empty and
    // the header ends after "Bearer ". It shows up in the checks on the requests made with these
    // headers.
    return Headers{{"Authorization", "Bearer " + answer.object().value("accessToken").toString().toUtf8()}};
}

// The request target exactly as written, which a URL class would tidy up first.
int rawStatus(quint16 port, const QByteArray& method, const QByteArray& target) {
    // Speaks HTTP by hand over a socket. QUrl would resolve dot segments before sending, and the
    // paths under test consist of just those, so they would never reach the server through send().
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // 0 is no HTTP status, so a failed connection cannot be taken for an expected answer. The wait
    // polls with a limit of five seconds, where a plain test of the state right after
    // connectToHost would still find the socket connecting.
    if (!tabroWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000))
        return 0;
    // The same two-byte body goes with every method, and Content-Length must match it: a larger
    // number would leave the server waiting for bytes that do not come. The blank line after the
    // headers ends the head.
    socket.write(method + ' ' + target +
                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                 "Content-Length: 2\r\n\r\n{}");
    // Bytes are gathered until the blank line that ends the head, as one read may hold just part
    // of it. The answer's body is of no interest and may be cut off.
    QByteArray head;
    (void)tabroWaitFor(
        [&] {
            head += socket.readAll();
            return head.contains("\r\n\r\n");
        },
        5000);
    // The status line is split at spaces, so "HTTP/1.1 404 Not Found" gives "404" as its second
    // part. If nothing arrived in time, value(1) is an empty array and the result is 0.
    return head.split(' ').value(1).toInt();
}

// A read's bytes and content type, whatever they are.
struct Bytes {
    // Follows the same rule as Answer's status: 0 when no HTTP answer came.
    int status = 0;
    QByteArray type;
    QByteArray body;
};

// The counterpart of send() for answers that are not JSON. Nothing is parsed or converted, so a
// comparison with the bytes of a file is exact, line ends included. It takes a full URL, without
// the prefix that a Stand adds.
Bytes fetch(QNetworkAccessManager& net, const QString& url) {
    std::unique_ptr<QNetworkReply> reply(net.get(QNetworkRequest{QUrl(url)}));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished())
        done.wait(5000);
    return Bytes{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                 reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
}

// A member of an answer by its path: "items/0/status"; "ids" is the list of the items' ids.
QJsonValue pick(const QJsonValue& answer, const QString& path) {
    // Walks the answer one step at a time. A step that leads nowhere gives an undefined value, and
    // further steps from there stay undefined, so a wrong path ends in a failed comparison and not
    // in a crash.
    QJsonValue at = answer;
    for (const QString& step : path.split(u'/')) {
        // This step ends the walk at once, whatever follows it in the path, and hides a real
        // member called "ids". It works on a bare list as well as on an object with "items", so a
        // table row need not say which shape the collection has.
        if (step == QLatin1String("ids")) {
            QJsonArray ids;
            const QJsonArray items = at.isArray() ? at.toArray() : at[QStringLiteral("items")].toArray();
            for (const QJsonValue& item : items)
                ids.append(item[QStringLiteral("id")]);
            return ids;
        }
        bool index = false;
        // A step that parses as a number is taken as a list index, never as a member's name. In
        // "items/0/status" the 0 picks the first item. An index past the end is undefined, which
        // is how the tables state that a list has no more rows: "items/2" undefined means at most
        // two.
        const int i = step.toInt(&index);
        at = index ? at.toArray().at(i) : at.toObject().value(step);
    }
    return at;
}

// The ids of a list answer, in its order.
QStringList ids(const Answer& answer) {
    // A record without an id contributes an empty string instead of being skipped, so the length
    // equals the length of the list and a missing id shows in the comparison.
    QStringList out;
    for (const QJsonValue& item : answer.items())
        out << item.toObject()["id"].toString();
    return out;
}

// A table case of the rules: data files, the writes sent, and what reads show after them. A
// read's value "=m" stands for the member "m" of the last write's answer.
struct Step {
    // The fields are filled by position in the tables, so their order is part of how the tables
    // are written. A body whose first byte is ff is sent as a JPEG picture; see runRuleCase.
    QByteArray method;
    QString path;
    QByteArray body;
    // The default suits changes to what exists. A create answers 201, so a step that makes a
    // record has to name its status or the case stops there.
    int status = 200;
    // Paths for pick() with the values expected there. Left empty, the step checks its status and
    // nothing else. The comparison is by JSON type as well, so the text "2" and the number 2
    // differ.
    QList<QPair<QString, QJsonValue>> answer = {};
    Headers headers = {};
};
// A GET made after the last step, with one member of its answer compared. Several checks of one
// address are several reads, each sent anew.
struct Read {
    QString path;
    // A path for pick(), so "ids" compares a whole list with its order, and "items/0/status" a
    // single value.
    QString member;
    // Three kinds of nothing must be kept apart here: QJsonValue() and QJsonValue::Null mean a
    // member that is there and null, QJsonValue::Undefined means that the member is absent, and an
    // empty array means a list without rows.
    QJsonValue value;
    // Needed when the answer depends on the request's headers, as with Accept-Language; the other
    // reads go without.
    Headers headers = {};
};
// A data file of a case that is the shipped one (a script or the rules of a collection).
const QByteArray kShipped = "@shipped";
// Path of a file in the tool's own data folder, inside the source tree. It is read and copied into
// the case's folder, and never written.
QString shipped(const QString& name) {
    return (tabroSourceDir() + QStringLiteral("/tools/devserver/data/")) + name;
}

// The files are written before the server exists, then the steps run in order, then the reads.
// Since "=m" refers to the last step, a case that wants to compare an id needs the step that
// created it to come last.
struct RuleCase {
    QList<QPair<QString, QByteArray>> files;
    QList<Step> steps;
    QList<Read> reads;
};

} // namespace

// Lets a RuleCase travel as a table column, through addColumn and QFETCH, which store values in a
// QVariant. The macro has to stand outside every namespace, while RuleCase itself is found in the
// unnamed one above.
Q_DECLARE_METATYPE(RuleCase)

class DevServerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> _dir;
    // Path of the folder "data" inside the temporary one. Keeping it one level down leaves room
    // beside it for files that the server must not serve, and for state files.
    QString _data;

    // For files that the server is meant to find.
    QString data(const QString& name) const { return QDir(_data).filePath(name); }
    // For files beside the data folder. A request path that climbed one level out of the data
    // would land exactly here, which is what the cases with secret files use.
    QString outside(const QString& name) const { return _dir->filePath(name); }

private Q_SLOTS:
    // A fresh data folder per case, with one collection in it.
    void init() {
        // Qt Test calls init() before each test function, and again for each row of a table.
        // Assigning the new folder destroys the old QTemporaryDir, which removes its files, so no
        // case sees what another wrote.
        _dir = std::make_unique<QTemporaryDir>();
        _data = _dir->filePath(QStringLiteral("data"));
        // The folder has to be made by itself because QTemporaryDir creates just the outer one. On
        // a failure here the case is not run, as Qt Test skips the function when init() fails.
        QVERIFY(QDir().mkpath(_data));
        writeFile(data(QStringLiteral("things.json")), things);
    }

    // Each sample user signs in with its own phone and password, keeps its tokens across a
    // refresh, reads its own profile and is refused what its rights do not allow; the file of
    // accounts is no route.
    void sampleUsersSignInAndAreRefusedByTheirRights() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        struct Case {
            const char* login;
            const char* password;
            const char* userId;
            // In these three columns just 403 has a meaning of its own, a refusal. 200 and 0 both
            // stand for "not refused": the checks below compare with 403 and leave the other
            // outcomes open, because the short body sent may be turned down for reasons other than
            // rights.
            int pnl;         // GET /pnl
            int newCategory; // POST /management-categories
            int newOrder;    // POST /orders
        };
        for (const Case& c : {Case{"+77010000001", "demo1234", "u-owner", 200, 0, 0},
                              Case{"+77010000002", "manager1234", "u-manager", 403, 403, 0},
                              Case{"+77010000003", "accountant1234", "u-accountant", 200, 403, 403}}) {
            // The login member goes to the server's own sign-in, while the directory is asked by
            // "phone" alone, without a password. The two requests mirror the order of a real
            // sign-in: first find the server, then sign in to it.
            const QByteArray body = QJsonDocument(QJsonObject{{"login", QString::fromLatin1(c.login)},
                                                              {"password", QString::fromLatin1(c.password)}})
                                        .toJson(QJsonDocument::Compact);
            const Answer where = stand("POST", u"/directory/sign-in"_s,
                                       QJsonDocument(QJsonObject{{"phone", QString::fromLatin1(c.login)}})
                                           .toJson(QJsonDocument::Compact));
            QCOMPARE(where.object().value("servers").toArray().size(), 1);
            // The shipped script holds a marker starting with "@" where the address belongs. One
            // that still starts that way was handed out unfilled, and a program would try to
            // connect to the marker.
            QVERIFY(!where.object().value("servers")[0].toObject().value("serverUrl").toString().startsWith(u'@'));
            const Answer signedIn = stand("POST", u"/auth/login"_s, body);
            QCOMPARE(signedIn.status, 200);
            const QString token = signedIn.object().value("accessToken").toString();
            // The refresh token is passed on as the JSON value it came as. Getting the same access
            // token back is what lets a user keep the rights tied to that token.
            const Answer refreshed = stand("POST", u"/auth/refresh"_s,
                                           QJsonDocument(QJsonObject{{"refreshToken", signedIn.object().value("refreshToken")}})
                                               .toJson(QJsonDocument::Compact));
            QCOMPARE(refreshed.object().value("accessToken").toString(), token);
            const Headers as{{"Authorization", "Bearer " + token.toUtf8()}};
            // The id comes from the token alone, since the request says nothing else about the
            // user. Three users with three ids show that the token really picks the profile.
            QCOMPARE(stand("GET", u"/me"_s, {}, as).object().value("user").toObject().value("id").toString(),
                     QString::fromLatin1(c.userId));
            // A refusal must carry its error code as well as the status, because a client shows
            // its message by the code. For the users allowed to read, any status but 403 passes.
            const Answer pnl = stand("GET", u"/pnl"_s, {}, as);
            if (c.pnl == 403) {
                QCOMPARE(pnl.status, 403);
                QCOMPARE(pnl.errorCode(), u"FORBIDDEN"_s);
            } else {
                QVERIFY2(pnl.status != 403, c.login);
            }
            const QByteArray anything = R"({"name": "Прочее"})";
            // Compares two truth values: refused and expected to be refused. The form covers both
            // directions in one line, so a right given by mistake fails just as one withheld.
            QCOMPARE(stand("POST", u"/management-categories"_s, anything, as).status == 403, c.newCategory == 403);
            QCOMPARE(stand("POST", u"/orders"_s, anything, as).status == 403, c.newOrder == 403);
            // Everyone accepts the data policy and keeps a place of their own.
            QVERIFY2(stand("POST", u"/me/data-policy/accept"_s, R"({"version": 1})", as).status != 403, c.login);
        }
        // The manager's phone with the owner's password. Both exist in the sample, so a 401 shows
        // that the pair is checked, not merely that the two values are known.
        const Answer wrong = stand("POST", u"/auth/login"_s, R"({"login": "+77010000002", "password": "demo1234"})");
        QCOMPARE(wrong.status, 401);
        QCOMPARE(stand("GET", u"/auth/accounts"_s).status, 404);
    }

    // The manager reaches its branch alone and not the network's settings, the accountant
    // writes nothing, the owner everything: writes refused by their declared rights, other
    // branches refused by name and left out of the lists.
    void sampleUsersReachWhatTheirRightsAndScopeHold() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // Shortens the calls below. It captures the Stand by reference, and the three header lists
        // it returns are copies that stay valid for the whole case.
        const auto as = [&stand](const char* login, const char* password) { return signedIn(stand, login, password); };
        const Headers owner = as("+77010000001", "demo1234");
        const Headers manager = as("+77010000002", "manager1234");
        const Headers accountant = as("+77010000003", "accountant1234");
        struct Case {
            const char* what;
            // Points at one of the three header lists above, which outlive the loop. A pointer
            // also lets the table name a user without copying the headers for every row.
            const Headers* user;
            QByteArray method;
            QString path;
            // True expects 403 with its code and message; false accepts any other status, because
            // some of these writes get a body that does not fit them.
            bool refused;
        };
        // One body serves all the writes of the table, though it fits the loyalty version alone.
        // The right is what is being tested, so a refused request must be refused whatever its
        // body says.
        const QByteArray version = R"({"bonusLifetimeDays": 366, "comment": "Дольше"})";
        // Rows come in pairs where it helps: the same path for two users, or the same user with
        // its own and another branch. A rule that refused everybody, or nobody, would fail one row
        // of the pair.
        for (const Case& c : std::vector<Case>{
                 {"loyalty version", &manager, "POST", u"/loyalty/settings/versions"_s, true},
                 {"loyalty version", &owner, "POST", u"/loyalty/settings/versions"_s, false},
                 {"own branch's problem", &manager, "POST", u"/problems/pb-cash/take"_s, false},
                 {"other branch's problem", &manager, "POST", u"/problems/pb-ask/take"_s, true},
                 {"other branch's problem", &owner, "POST", u"/problems/pb-ask/take"_s, false},
                 {"problem", &accountant, "POST", u"/problems/pb-cash/take"_s, true},
                 {"other branch's menu", &manager, "GET", u"/menu?restaurantId=r-dostyk&channel=POS"_s, true},
                 {"own branch's menu", &manager, "GET", u"/menu?restaurantId=r-abay&channel=POS"_s, false},
                 {"other branch's hours", &manager, "GET", u"/restaurants/r-dostyk/hours"_s, true},
                 {"other branch's record", &manager, "GET", u"/problems/pb-ask"_s, true},
                 {"roles", &manager, "POST", u"/roles"_s, true},
                 {"campaign sending", &manager, "POST", u"/campaigns/cmp-spring/send"_s, true},
             }) {
            const Answer answer = stand(c.method, c.path, c.method == "GET" ? QByteArray() : version, *c.user);
            const QString where = QString::fromLatin1(c.what) + u' ' + c.path;
            // The status goes into the message because the compared values are just true and
            // false, which would not tell a 404 from a 200.
            QVERIFY2((answer.status == 403) == c.refused, qPrintable(where + u' ' + QString::number(answer.status)));
            if (c.refused) {
                QCOMPARE(answer.errorCode(), u"FORBIDDEN"_s);
                QCOMPARE(answer.object()["error"].toObject()["message"].toString(), u"Недостаточно прав"_s);
            }
        }
        // Lists hold the manager's branch and city alone; the owner's the whole network.
        QCOMPARE(ids(stand("GET", u"/restaurants"_s, {}, manager)), QStringList{u"r-abay"_s});
        // A city is not a branch, so it has to be narrowed by another way than a branch's own id:
        // the manager sees the city its branch lies in.
        QCOMPARE(ids(stand("GET", u"/cities"_s, {}, manager)), QStringList{u"c-almaty"_s});
        // The same address that gave the manager one branch gives the owner three, so the shorter
        // list above comes from the scope and not from the data.
        QCOMPARE(ids(stand("GET", u"/restaurants"_s, {}, owner)).size(), 3);
        // The default given to toString() applies when a problem names no branch. Such a problem
        // belongs to the network and may stay in the manager's list, while one that names another
        // branch fails.
        for (const QJsonValue& problem : stand("GET", u"/problems"_s, {}, manager).items())
            QVERIFY2(problem.toObject()["restaurantId"].toString(u"r-abay"_s) == u"r-abay",
                     qPrintable(problem.toObject()["id"].toString()));
        // The manager's decisions are of its branch.
        const Answer decisions = stand("GET", u"/me/decisions"_s, {}, manager);
        QCOMPARE(decisions.status, 200);
        // Goes over whatever kinds the answer has instead of a fixed list. A member that is a
        // plain number, not an object with items, turns into an empty object and adds nothing to
        // check. An item without a branch name passes through the default value.
        for (const QString& kind : decisions.object().keys())
            for (const QJsonValue& item : decisions.object()[kind].toObject()["items"].toArray())
                QVERIFY2(item.toObject()["restaurantName"].toString(u"Абая 52"_s) == u"Абая 52", qPrintable(kind));
        // Like the file of accounts, the table of rights is the server's own material and must not
        // be readable through the API.
        QCOMPARE(stand("GET", u"/auth/rights"_s).status, 404);
        // The sample roles hold the three users' roles; the owner's every right of the catalogue.
        const Answer roles = stand("GET", u"/roles"_s, {}, owner);
        QStringList codes;
        // The codes are gathered first, so the next check does not depend on the order of the
        // roles. The check after it does: it takes the first role as the owner's.
        for (const QJsonValue& role : roles.items())
            codes << role.toObject()["code"].toString();
        QVERIFY(codes.contains(u"OWNER"_s) && codes.contains(u"MANAGER"_s) && codes.contains(u"ACCOUNTANT"_s));
        // Comparing the two sizes ties the owner's role to the catalogue: a right added to the
        // catalogue but not to the role makes the numbers differ.
        const QJsonArray catalogue = stand("GET", u"/permissions"_s, {}, owner).items();
        QCOMPARE(roles.items()[0].toObject()["permissions"].toArray().size(), catalogue.size());
    }

    // Every sample user's profile reads its modules from the network's module rules, so what the
    // modules page says is what the program hides; a switch shows in the next profile read.
    void sampleProfilesFollowTheModuleRules() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        const auto as = [&stand](const char* login, const char* password) { return signedIn(stand, login, password); };
        const Headers owner = as("+77010000001", "demo1234");
        // All three sign in before any switch is thrown. The profiles read later use these old
        // tokens, so a changed module has to come from the rules at the time of the read and not
        // from the moment of sign-in.
        const QList<Headers> users{owner, as("+77010000002", "manager1234"), as("+77010000003", "accountant1234")};
        // Asks the server anew at each call, so after a switch it gives the new state. It collects
        // the MODULES rules into an object of the same shape as the profile's "modules", and the
        // two can be compared whole.
        const auto modulesSaid = [&] {
            QJsonObject said;
            for (const QJsonValue& rule : stand("GET", u"/network-rules"_s, {}, owner).items()) {
                // Keys look like "modules.production"; section with -1 takes the part after the
                // last dot, "production", which is the name the profile uses.
                if (rule["section"] == u"MODULES"_s)
                    said.insert(rule["key"].toString().section(u'.', -1), rule["value"]);
            }
            return said;
        };
        // Guards the comparisons below: if no rule matched, an empty object would equal an empty
        // "modules" and the loop would pass without having compared anything.
        QCOMPARE(modulesSaid().size(), 8);
        for (const Headers& user : users) {
            const QJsonObject features = stand("GET", u"/me"_s, {}, user).object()["features"].toObject();
            QCOMPARE(features["modules"].toObject(), modulesSaid());
            // The profile says the same thing twice, once under "modules" and once as a flag of
            // its own. Both have to follow the one rule, here and after the switch.
            QCOMPARE(features["loyaltyEnabled"], modulesSaid()["loyalty"]);
        }
        // Both switches are thrown before the profiles are read again, so the loop also shows that
        // the second write did not undo the first.
        QCOMPARE(stand("PUT", u"/network-rules/modules.production"_s, R"({"value": false})", owner).status, 200);
        QCOMPARE(stand("PUT", u"/network-rules/modules.loyalty"_s, R"({"value": false})", owner).status, 200);
        for (const Headers& user : users) {
            const QJsonObject features = stand("GET", u"/me"_s, {}, user).object()["features"].toObject();
            QCOMPARE(features["modules"]["production"], QJsonValue(false));
            QCOMPARE(features["modules"]["loyalty"], QJsonValue(false));
            QCOMPARE(features["loyaltyEnabled"], QJsonValue(false));
        }
    }

    // Lifting a branch's pause or extra time takes it out of the running list and of the
    // branch's own record; the other kind stays until it is lifted too.
    void liftedPausesLeaveTheRunningList() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // Turns a branch's row into two texts, "pause" or empty and then "extra" or empty, and
        // gives the single text "none" when the branch has no row. A cleared row and a missing row
        // therefore compare differently.
        const auto running = [&stand](const QString& branch) {
            for (const QJsonValue& item : stand("GET", u"/online-pauses"_s).items()) {
                if (item["restaurantId"] == branch)
                    return QStringList{item["pause"].isObject() ? u"pause"_s : QString(),
                                       item["extra"].isObject() ? u"extra"_s : QString()};
            }
            return QStringList{u"none"_s};
        };
        // The sample starts with both kinds running on this branch. That is what makes it possible
        // to see below that ending one leaves the other.
        QCOMPARE(running(u"r-abay"_s), (QStringList{u"pause"_s, u"extra"_s}));
        const Answer lifted = stand("POST", u"/restaurants/r-abay/online-pause/end"_s, R"({"kind": "PAUSE"})");
        QCOMPARE(lifted.status, 200);
        // The answer to the write is the branch's record after the change. It must agree with the
        // list and with the branch's own address, which are read separately next.
        QVERIFY(!lifted.object()["pause"].isObject());
        QVERIFY(lifted.object()["extra"].isObject());
        QCOMPARE(running(u"r-abay"_s), (QStringList{QString(), u"extra"_s}));
        QVERIFY(!stand("GET", u"/restaurants/r-abay/online-pause"_s).object()["pause"].isObject());
        QCOMPARE(stand("POST", u"/restaurants/r-abay/online-pause/end"_s, R"({"kind": "EXTRA"})").status, 200);
        // Two empty texts, not "none": with both kinds ended the branch still has its row, holding
        // neither a pause nor extra time.
        QCOMPARE(running(u"r-abay"_s), (QStringList{QString(), QString()}));
        // Another branch with a pause of its own. It shows that ending a pause by the branch in
        // the path does not reach the other rows.
        QCOMPARE(running(u"r-mangilik"_s), (QStringList{u"pause"_s, QString()}));
    }

    // The policy a user accepts at sign-in is the staff policy the network published.
    void consentReadsThePublishedStaffPolicy() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // Takes the first staff policy in the list's order; the isEmpty() test keeps a later one
        // from replacing it. The check after the loop stops the case if there was none, as
        // comparing with an empty object would say nothing useful.
        QJsonObject published;
        for (const QJsonValue& document : stand("GET", u"/site-documents"_s).items()) {
            if (document["kind"] == u"STAFF_POLICY"_s && published.isEmpty())
                published = document.toObject();
        }
        QVERIFY(!published.isEmpty());
        const QJsonObject consent = stand("GET", u"/me/data-policy"_s).object();
        // Version, title and text are compared together, so a consent that showed the right text
        // under an old version number would fail.
        for (const char* member : {"version", "title", "text"})
            QCOMPARE(consent[member], published[member]);
    }

    // A month's checks carry the status its row in the months list holds, and the month steps
    // move that row: the picker's status line and the table never disagree.
    void monthChecksFollowTheMonthsList() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // Gives an empty text for a month that is not in the list. Two empty texts would compare
        // equal, which is why one month is also compared with a fixed status below.
        const auto listed = [&stand](const QString& month) {
            for (const QJsonValue& row : stand("GET", u"/financial-periods"_s).items()) {
                if (row["month"] == month)
                    return row["status"].toString();
            }
            return QString();
        };
        // Reads the status from the month's checks, a different address from the list. The two
        // lambdas let each step of the case be checked from both sides.
        const auto checked = [&stand](const QString& month) {
            return stand("GET", u"/financial-periods/"_s + month + u"/checks"_s).object()["status"].toString();
        };
        for (const QString& month : {u"2026-09"_s, u"2026-11"_s, u"2026-12"_s})
            QCOMPARE(checked(month), listed(month));
        // Pins one month to a known status. It shows that the loop above compared real values, and
        // it sets the starting point for the two steps that follow.
        QCOMPARE(checked(u"2026-12"_s), u"OPEN"_s);
        QCOMPARE(stand("POST", u"/financial-periods/2026-12/start-closing"_s, "{}").status, 200);
        QCOMPARE(listed(u"2026-12"_s), u"CLOSING"_s);
        QCOMPARE(checked(u"2026-12"_s), u"CLOSING"_s);
        // Reopening brings the month from CLOSING back to OPEN. The month's checks are read again
        // after it, since they have to follow the second change as they did the first.
        QCOMPARE(stand("POST", u"/financial-periods/2026-12/reopen"_s, R"({"reason": "Поздний счёт"})").status, 200);
        QCOMPARE(checked(u"2026-12"_s), u"OPEN"_s);
    }

    // Reads the address a program asks first, to learn whether it is recent enough. The version
    // has to be text, since a client compares it as such.
    void answersFromItsDataFiles() {
        // The shipped sample data answers the program's first call.
        Stand stand(standInData());
        QVERIFY(stand.listening);
        const Answer version = stand("GET", QStringLiteral("/version"));
        QCOMPARE(version.status, 200);
        QVERIFY(version.object()["minAppVersions"].toObject()["business"].isString());
    }

    // The chosen place and period are read back at the next sign-in, also after a restart.
    void viewSettingsKeepThePlaceAndPeriod() {
        // The state file lies beside this case's data folder, although the server reads the sample
        // data. Writing it into the sample would change files in the source tree.
        const QString state = _data + QStringLiteral("/../view-state.json");
        const QString sample = standInData();
        {
            // The block ends the first server before the second is made, so whatever the second
            // knows must have come through the state file.
            Stand stand(sample);
            QVERIFY(stand.listening);
            QCOMPARE(stand("PUT", u"/me/view-settings/place"_s,
                           R"({"app": "BUSINESS", "scope": "RESTAURANT", "restaurantId": "r-abay"})")
                         .status,
                     200);
            // A second write under the same settings. The read after it checks that the place
            // saved before is still there, and that "nav", which neither write named, was kept.
            QCOMPARE(stand("PUT", u"/me/view-settings/period"_s, R"({"app": "BUSINESS", "preset": "DAYS_7"})").status,
                     200);
            const QJsonObject read = stand("GET", u"/me/view-settings?app=BUSINESS"_s).object();
            QCOMPARE(read["place"]["restaurantId"].toString(), u"r-abay"_s);
            QCOMPARE(read["period"]["preset"].toString(), u"DAYS_7"_s);
            QVERIFY(read["nav"].isObject());
            QString problem;
            QVERIFY2(stand.dev.saveState(state, problem), qPrintable(problem));
        }
        // A new server over the same sample. The state must be loaded before the first request, or
        // the read would show the sample's own place and period.
        Stand again(sample);
        QString problem;
        QVERIFY2(again.dev.loadState(state, problem), qPrintable(problem));
        const QJsonObject read = again("GET", u"/me/view-settings?app=BUSINESS"_s).object();
        QCOMPARE(read["place"]["scope"].toString(), u"RESTAURANT"_s);
        QCOMPARE(read["period"]["preset"].toString(), u"DAYS_7"_s);
    }

    // The shipped stock sample: a documents page asks by warehouse and type and gets its own.
    void stockSampleServesEachPageItsDocuments() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // The order matters in these comparisons, as the page shows the rows the way they come.
        // The limit of 30 is larger than the list, so it is the two named members that narrow it.
        QCOMPARE(ids(stand("GET", "/stock-documents?warehouseId=wh-abay-main&type=TRANSFER&limit=30")),
                 (QStringList{"doc-tr-dispatched", "doc-tr-partial", "doc-tr-received", "doc-tr-draft"}));
        QCOMPARE(ids(stand("GET", "/stock-documents?warehouseId=wh-dostyk-main&type=WRITE_OFF&limit=30")),
                 QStringList{"doc-dostyk-wo"});
        // Deleted documents stay in the data under a mark and are read by asking for them. Here
        // one write-off of this warehouse carries it.
        QCOMPARE(ids(stand("GET", "/stock-documents?warehouseId=wh-abay-main&type=WRITE_OFF&deleted=true")),
                 QStringList{"doc-wo-rev1"});
        QCOMPARE(ids(stand("GET", "/stock-documents?warehouseId=wh-abay-main&type=OPENING_BALANCE&limit=30")),
                 (QStringList{"doc-opening-1", "doc-opening-draft"}));
        // The opening check of the draft finds the milk moved and the sauce without a balance.
        QVERIFY(!ids(stand("GET", "/stock/movements?warehouseId=wh-abay-main&itemId=itm-milk&order=desc&limit=1"))
                     .isEmpty());
        // An empty list, not an error, is the answer for an item that has not moved. The opening
        // check reads that as "no balance yet".
        QVERIFY(ids(stand("GET", "/stock/movements?warehouseId=wh-abay-main&itemId=itm-sauce&order=desc&limit=1"))
                    .isEmpty());
        // The second of the two checks is the telling one: an item known to the sample but
        // switched off must be missing when active ones are asked for.
        const QStringList activeItems = ids(stand("GET", "/inventory-items?active=true"));
        QVERIFY(activeItems.contains("itm-flour"));
        QVERIFY(!activeItems.contains("itm-margarine"));
        QCOMPARE(ids(stand("GET", "/stock/lots?warehouseId=wh-abay-main&itemId=itm-milk")).size(), 2);
        // A minimum level written keeps the row's item.
        QCOMPARE(stand("PUT", "/warehouses/wh-abay-main/min-levels/itm-flour", R"({"minQty": "7000"})",
                       {{"If-Match", "\"3\""}}).status,
                 200);
        // The write sent just minQty with If-Match 3. The row must still name its item and read
        // version 4, so the write changed one member and raised the version by one.
        const QJsonObject level = stand("GET", "/warehouses/wh-abay-main/min-levels").items().first().toObject();
        QCOMPARE(level["itemId"].toString(), u"itm-flour"_s);
        QCOMPARE(level["minQty"].toString(), u"7000"_s);
        QCOMPARE(level["version"].toInteger(), 4);
        // The factor is text, as are the quantities, so it is compared with the text "25000" and
        // not with a number. A number here would be a change of the format.
        QCOMPARE(
            stand("GET", "/inventory-items/itm-flour/conversions").items().first().toObject()["factorToBase"],
            QJsonValue("25000"));
    }

    // The shipped production sample: the board, the journal with a batch's lines, the waste
    // report, and the answers to an output and a label.
    void productionSampleServesThePage() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // The counts in this case are tied to the shipped files. Adding a batch to the sample for
        // this branch changes them, and the numbers here have to follow.
        QCOMPARE(stand("GET", "/production/board?restaurantId=r-dostyk").items().size(), 3);
        QCOMPARE(stand("GET", "/production-batches?restaurantId=r-dostyk&from=2026-09-29&to=2026-12-27").items().size(),
                 3);
        QCOMPARE(stand("GET", "/production-batches/pb-2").object()["byproducts"].toArray().size(), 1);
        // The report's total is a row like the others and carries a key of its own, "TOTAL", by
        // which a page can tell it from the rows of items.
        QCOMPARE(stand("GET", "/reports/production-waste?restaurantId=r-dostyk&from=2026-12-21&to=2026-12-27&groupBy=ITEM")
                     .object()["total"].toObject()["key"],
                 QJsonValue("TOTAL"));
        // The request names an item and no quantity, so the quantity in the answer has to come
        // from the script for this path.
        QCOMPARE(stand("POST", "/production/outputs", R"({"outputItemId":"i-dough"})").object()["actualOutputQty"],
                 QJsonValue("3800"));
        QCOMPARE(stand("POST", "/production-batches/pb-1/label", "{}").object()["printers"].toArray().size(), 2);
        // A write to the norms is answered with the list of three, not with the one norm sent, so
        // a page can redraw its table from the answer.
        QCOMPARE(stand("PUT", "/production/par-levels", R"({"itemId":"i-dough","qty":"5","unit":"kg"})")
                     .items().size(),
                 3);
    }

    // The shipped nomenclature sample: folders three levels deep, the register narrowed to the
    // active semi-finished items, the branch's warehouse settings and the move's answer.
    void nomenclatureSampleServesItsPages() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // Asks for the tree of one branch and looks for a folder from deep inside it, so a list
        // that stopped at the upper levels would fail.
        const Answer folders = stand("GET", "/inventory-folders?restaurantId=r-abay");
        QVERIFY(ids(folders).contains("fld-rice"));
        // Three conditions at once. The order of the ids is checked too; it is the order in which
        // the register's file holds them.
        QCOMPARE(ids(stand("GET", "/stock/items-register?type=SEMI_FINISHED&active=true&restaurantId=r-abay")),
                 (QStringList{"itm-sauce", "i-broth", "i-dough"}));
        // The counterpart of the list above: a switched-off item is absent among the active ones
        // and has to show when the inactive are asked for.
        QVERIFY(ids(stand("GET", "/stock/items-register?active=false")).contains("i-old-sauce"));
        const Answer settings = stand("GET", "/restaurants/r-abay/warehouses");
        QCOMPARE(settings.status, 200);
        QCOMPARE(settings.object()["stations"].toArray().size(), 2);
        // Checks just that the move is accepted; undoneItemMovePutsTheItemBack follows the item to
        // its new folder and back.
        QCOMPARE(stand("POST", "/inventory-items/move", R"({"itemIds": ["itm-flour"], "folderId": "fld-grain"})").status, 200);
    }

    // The shipped dish sample: the plov's aggregators, packaging and the lunch set's composition.
    void dishSampleServesItsBlocks() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        QCOMPARE(stand("GET", "/aggregators").items().size(), 2);
        QCOMPARE(stand("GET", "/products/p-plov/aggregator-visibility").items().size(), 2);
        const Answer packaging = stand("GET", "/product-variants/v-plov-s/packaging");
        QCOMPARE(packaging.status, 200);
        QCOMPARE(packaging.object()["items"].toArray().size(), 2);
        const Answer composition = stand("GET", "/product-variants/v-lunch/composition");
        QCOMPARE(composition.status, 200);
        QCOMPARE(composition.object()["slots"].toArray().size(), 3);
        // Schedules: a category's, the dishes under it, a dish's own and the network's setting.
        const auto member = [&](const char* path, const char* key) { return stand("GET", path).object()[key].toObject(); };
        // The category has a schedule of its own with two intervals. The dish below it has none
        // and reads the category's under "inherited", with the category's name for the page to
        // show.
        QCOMPARE(member("/menu-categories/cat-soups/schedule", "schedule")["intervals"].toArray().size(), 2);
        QCOMPARE(member("/products/p-borsch/schedule", "inherited")["targetName"].toString(), QStringLiteral("Супы"));
        QVERIFY(!member("/products/p-lunch/schedule", "schedule").isEmpty());
        QCOMPARE(member("/menu-schedules", "settings")["outOfSchedule"].toString(), QStringLiteral("SHOW"));
        // A dish's schedule written replaces the dish's own; a visibility row replaces its
        // level's row, and a reset takes it away.
        QCOMPARE(stand("PUT", "/products/p-plov/schedule", R"({"channels": ["POS"], "intervals": []})").status, 200);
        // The write sent a list of one channel and no intervals. Reading back exactly that channel
        // shows that the schedule was replaced and not merged with the old one.
        QCOMPARE(member("/products/p-plov/schedule", "schedule")["channels"].toArray(), (QJsonArray{"POS"}));
        // The same write one level up. Schedules of categories and of dishes are kept under
        // different paths, and both have to take a change.
        QCOMPARE(stand("PUT", "/menu-categories/cat-soups/schedule", R"({"channels": ["WEB"], "intervals": []})").status,
                 200);
        QCOMPARE(member("/menu-categories/cat-soups/schedule", "schedule")["channels"].toArray(), (QJsonArray{"WEB"}));
        // Writes each row as one text, aggregator, level and "on" or "off", so a failed comparison
        // shows the whole table of a dish at a glance. The order of the rows is kept.
        const auto visibility = [&](const char* product) {
            QStringList rows;
            for (const QJsonValue& row : stand("GET", u"/products/"_s + QLatin1String(product) + u"/aggregator-visibility"_s).items())
                rows << row["aggregator"].toString() + u' ' + row["scopeType"].toString() + u' ' +
                            (row["visible"].toBool() ? u"on"_s : u"off"_s);
            return rows;
        };
        // Sends a row whose aggregator and level are already in the list. It must replace that
        // row: the list still has two entries afterwards, with the first one switched on.
        QCOMPARE(stand("PUT", "/products/p-plov/aggregator-visibility",
                       R"({"aggregator": "glovo", "scopeType": "NETWORK", "visible": true})").status,
                 200);
        QCOMPARE(visibility("p-plov"), (QStringList{"glovo NETWORK on", "wolt CITY off"}));
        // The reset names the row by the same members that a write uses, here with the city as
        // well, because a row of a city is told from others by it.
        QCOMPARE(stand("POST", "/products/p-plov/aggregator-visibility/reset",
                       R"({"aggregator": "wolt", "scopeType": "CITY", "cityId": "c-astana"})").status,
                 200);
        QCOMPARE(visibility("p-plov"), (QStringList{"glovo NETWORK on"}));
        // This dish starts without rows of its own, so the write has to add the first one. The
        // next two checks keep the dishes apart: this dish reads its row, and a third dish still
        // reads none.
        QCOMPARE(stand("PUT", "/products/p-manty/aggregator-visibility",
                       R"({"aggregator": "wolt", "scopeType": "NETWORK", "visible": false})").status,
                 200);
        QCOMPARE(visibility("p-manty"), (QStringList{"wolt NETWORK off"}));
        QCOMPARE(visibility("p-borsch"), QStringList{});
    }

    // The shipped add-on sample: sizes and stock rows (one for a single size), its cost and a
    // stop in one branch.
    void addonSampleServesItsCard() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // The card as shipped, kept for later: its version goes into the If-Match headers, and at
        // the end the new version is counted from it.
        const QJsonObject addon = stand("GET", "/modifiers/m-jalapeno").object();
        QCOMPARE(addon["variants"].toArray().size(), 3);
        QCOMPARE(addon["deltas"].toArray().size(), 2);
        QCOMPARE(stand("GET", "/stock/modifier-cost/m-jalapeno").object()["cost"].toString(),
                 QStringLiteral("84.50"));
        // The card's size and stock rows replace the add-on's own, under its version.
        const QString version = QString::number(addon["version"].toInteger());
        // Writes the size rows under the version just read. One row replaces the three of the
        // sample, as the answer shows.
        const Answer sized = stand("PUT", "/modifiers/m-jalapeno/variants",
                                   R"({"items": [{"productVariantId": "v-latte-05", "priceDelta": "150"}]})",
                                   {{"If-Match", "\"" + version.toUtf8() + "\""}});
        QCOMPARE(sized.status, 200);
        QCOMPARE(sized.object()["variants"].toArray().size(), 1);
        // Sends the version from before the previous write. That write raised it by one, so the
        // header is out of date and the stock rows stay as they were.
        QCOMPARE(stand("PUT", "/modifiers/m-jalapeno/deltas", R"({"items": []})",
                       {{"If-Match", "\"" + version.toUtf8() + "\""}}).status,
                 409);
        // The same write without If-Match goes through, as the version is compared just when the
        // request names one.
        QCOMPARE(stand("PUT", "/modifiers/m-jalapeno/deltas", R"({"items": []})").status, 200);
        const QJsonObject after = stand("GET", "/modifiers/m-jalapeno").object();
        QCOMPARE(after["variants"].toArray().size(), 1);
        QCOMPARE(after["deltas"].toArray().size(), 0);
        // Two of the three writes were carried out, so the version is up by two. The refused one
        // must not count, or the next honest If-Match of a client would fail.
        QCOMPARE(after["version"].toInteger(), addon["version"].toInteger() + 2);
        // The list of stops belongs to one branch, so the add-on can be stopped there and stay on
        // sale elsewhere. The ids are gathered as texts and searched, because the branch may have
        // other stops.
        QStringList stopped;
        for (const QJsonValue& stop : stand("GET", "/restaurants/r-mangilik/modifier-availability").items())
            stopped << stop.toObject()["modifierId"].toString();
        QVERIFY(stopped.contains(QStringLiteral("m-jalapeno")));
    }

    // The shipped add-on sample: the latte's two groups, with add-ons priced by size.
    void addonSampleServesTheLatte() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // The links of all products are in one list; the ones of this dish are picked out by its
        // id. Their order is the order in which the groups are offered, so it is compared as well.
        QStringList groups;
        for (const QJsonValue& link : stand("GET", "/product-modifier-groups").items())
            if (link["productId"] == QJsonValue("p-coffee"))
                groups << link["groupId"].toString();
        QCOMPARE(groups, (QStringList{"g-syrups", "g-milk"}));
        // Counts rows by adding truth values: the comparison and the test for text give true or
        // false, and true adds 1. A row for this size whose price difference is missing or a
        // number is not counted.
        int sized = 0;
        for (const QJsonValue& addon : stand("GET", "/modifiers").items())
            for (const QJsonValue& row : addon["variants"].toArray())
                sized += row["productVariantId"] == QJsonValue("v-latte-05") && row["priceDelta"].isString();
        QCOMPARE(sized, 2);
    }

    // The shipped label sample: four templates (default, items, groups, switched off), the
    // preparations of several groups and a preview with lines, a logo text and a local logo.
    void labelSampleServesTemplatesAndPreview() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        QStringList templates;
        for (const QJsonValue& t : stand("GET", "/label-templates").items())
            templates << t["id"].toString();
        QCOMPARE(templates, (QStringList{"lt-default", "lt-sauces", "lt-dough", "lt-old"}));
        // A set, so preparations sharing a category count once. The check asks for three different
        // categories, as a template that covers groups needs several to choose from.
        QSet<QString> groups;
        for (const QJsonValue& item : stand("GET", "/inventory-items?active=true").items())
            if (item["type"] == QJsonValue("SEMI_FINISHED") && item["category"].isString())
                groups.insert(item["category"].toString());
        QVERIFY(groups.size() >= 3);
        // The body asks for one field, while the answer is the sample's fixed preview with three
        // lines or more; the preview comes from a script and not from the body.
        const QJsonObject preview = stand("POST", "/label-templates/preview", R"({"fields":["NAME"]})").object();
        QVERIFY(preview["lines"].toArray().size() >= 3);
        // The logo has to be fetched from the server that gave the answer, whose port is not known
        // before it listens. So the file can hold just a marker, and the answer must hold a full
        // address with a port.
        QVERIFY(preview["logoUrl"].toString().startsWith(QStringLiteral("http://127.0.0.1:")));
    }

    // The shipped import sample: the uploads newest first, the nine templates, a reading that
    // names the sheet asked for, and a load that joins the uploads.
    void importSampleServesTheTabAndAPreview() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // The length is kept to compare with after the load at the end, so the case does not
        // depend on how many uploads the sample has, beyond the five it asks for.
        const QJsonArray before = stand("GET", "/imports").items();
        QVERIFY(before.size() >= 5);
        // One template for each kind of import that the program offers. A kind without a file
        // fails with its name in the message.
        for (const char* kind : {"INVENTORY_ITEMS", "SUPPLIERS", "MENU", "AGGREGATOR_PRICES", "MODIFIERS", "RECIPES",
                                 "OPENING_BALANCE", "MANAGEMENT_CATEGORIES", "EMPLOYEES"}) {
            // Goes through fetch() because a template is CSV; send() would try to read it as JSON
            // and lose the text.
            const Bytes csv = fetch(stand.net, stand.server.url(QStringLiteral("/api/v1/imports/templates/") +
                                                                QLatin1String(kind)));
            QCOMPARE(csv.status, 200);
            QVERIFY2(csv.type.startsWith("text/csv") && !csv.body.isEmpty(), kind);
        }
        const QJsonObject first =
            stand("POST", "/imports/preview", R"({"kind": "MENU", "fileName": "a.xlsx", "content": "QQ==", "options": {}})")
                .object();
        QCOMPARE(first["sheets"].toArray().size(), 2);
        // isNull() is false for an absent member, so this asks for a "sheet" that is there and
        // null: the file has two sheets and none has been asked for yet.
        QVERIFY(first["sheet"].isNull());
        QVERIFY(first["summary"]["create"].toInt() > 0);
        const QJsonObject second =
            stand("POST", "/imports/preview", R"({"fileName": "a.xlsx", "content": "QQ==", "options": {}, "sheet": 1})")
                .object();
        // The second request differs by naming sheet 1, and the answer repeats that number. The
        // preview is thus one of the sheet asked for, and a page can mark it as chosen.
        QCOMPARE(second["sheet"], QJsonValue(1));
        const QJsonObject loaded =
            stand("POST", "/imports", R"({"kind": "MENU", "fileName": "меню.xlsx", "content": "QQ==", "options": {}})")
                .object();
        QVERIFY(!loaded["batchId"].toString().isEmpty());
        const QJsonArray after = stand("GET", "/imports").items();
        // One more upload than before, and it is the first of the list: new uploads go to the top,
        // unlike new records of a plain collection, which go to the end.
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(after[0]["fileName"], QJsonValue(QStringLiteral("меню.xlsx")));
        // The load answers with a batchId, and the list must have its row under the same id;
        // otherwise a page could not open the upload it has just made.
        QCOMPARE(after[0]["id"], loaded["batchId"]);
    }

    // The shipped equipment sample: a branch with a device of every kind, a test print that the
    // agent takes and prints over two reads, a new device with its pairing code, the set-up code.
    void equipmentSampleServesTheBranch() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // Gathers the kinds into a set, since a branch may have several devices of one kind, and
        // then asks for each expected kind by name so that a missing one is named in the failure.
        QSet<QString> kinds;
        for (const QJsonValue& d : stand("GET", "/devices?restaurantId=r-abay").items())
            kinds.insert(d["kind"].toString());
        for (const char* kind : {"KDS_STATION", "ASSEMBLY", "STATUS_BOARD", "PRINT_AGENT", "BRANCH_EDGE",
                                 "CHECKIN_POINT", "POS_TILL"})
            QVERIFY2(kinds.contains(QString::fromLatin1(kind)), kind);
        QVERIFY(stand("GET", "/printers?restaurantId=r-abay").items().size() >= 5);
        // These are printers an agent has found in the branch's network, a list of its own beside
        // the printers already set up.
        QCOMPARE(stand("GET", "/print-agents/found-printers?restaurantId=r-abay").items().size(), 3);
        const Answer job = stand("POST", "/printers/pr-abay-hot/test", "{}");
        QCOMPARE(job.object()["status"], QJsonValue("PENDING"));
        const QString path = "/print-jobs/" + job.object()["id"].toString();
        // Reading moves the job on: it was PENDING when made, the first read answers CLAIMED and
        // the second SUCCEEDED. A page that polls the job therefore sees it pass through its steps
        // without a real agent.
        QCOMPARE(stand("GET", path).object()["status"], QJsonValue("CLAIMED"));
        const QJsonObject printed = stand("GET", path).object();
        QCOMPARE(printed["status"], QJsonValue("SUCCEEDED"));
        // The steps still to come are kept in a member of the record that must not reach the
        // client. After the last step the job stays as it is, as the third read shows.
        QVERIFY(!printed.contains("nextReads"));
        QCOMPARE(stand("GET", path).object()["status"], QJsonValue("SUCCEEDED"));
        const QJsonObject created =
            stand("POST", "/devices", R"({"restaurantId":"r-abay","kind":"PRINT_AGENT","name":"Агент 2"})").object();
        // The code comes from the script, so it is the same at each run and can be compared, while
        // the kind is taken from the body of the request.
        QCOMPARE(created["pairingCode"], QJsonValue("K7P2M9QX"));
        QCOMPARE(created["kind"], QJsonValue("PRINT_AGENT"));
        const QJsonObject setup = stand("POST", "/branch-setup-codes", R"({"restaurantId":"r-abay"})").object();
        // As with the label's logo, the address of the installer has to name the port on which
        // this very server listens.
        QVERIFY(setup["installer"].toObject()["url"].toString().startsWith(QStringLiteral("http://127.0.0.1:")));
        QCOMPARE(stand("GET", "/downloads/branch-installer").status, 200);
    }

    // The shipped report sample: a figure's orders in three pages, two of them with receipts.
    void reportSampleServesOrdersInPages() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // Adds up the rows of the three pages. The last page has just 50 of its 100 places filled:
        // 100 + 100 + 50 = 250.
        int seen = 0;
        for (int offset : {0, 100, 200}) {
            const Answer page = stand(
                "GET", QStringLiteral("/analytics/orders?from=2026-03-01&to=2026-03-09&offset=%1&limit=100")
                           .arg(offset));
            // "count" is the size of the whole list on each page, not of the page, so a client
            // knows from the first answer how many pages there are.
            QCOMPARE(page.object()["count"].toInt(), 250);
            seen += int(page.items().size());
        }
        QCOMPARE(seen, 250);
        QCOMPARE(stand("GET", "/orders/ord-1").object()["number"], QJsonValue("4801"));
        QCOMPARE(stand("GET", "/orders/ord-2/unit-economics").status, 200);
        QCOMPARE(stand("GET", "/orders/ord-1/financial-transactions").items().size(), 2);
        QCOMPARE(stand("GET", "/analytics/purchase-lines?from=2026-03-01&to=2026-03-09").items().size(), 4);
    }

    // The shipped pivot sample: a table per shape of rows and columns, none for an old period,
    // and the values of one field still read as they were.
    void pivotSampleServesTablesByShape() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // The rows to group by are left open at the end of the text, and each request adds its
        // own. %2C is an encoded comma, which joins two fields in one value.
        const QString base = QStringLiteral("/analytics/pivot?from=2026-03-01&to=2026-03-09&rows=");
        // The branches by weekday follow the period asked: a week has every weekday, a day its
        // own alone, with the day's sales of the branches' boards and totals made of its cells.
        const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Asia/Almaty")).date();
        // Builds the request from two dates, so the same question can be asked for a week and for
        // one day. Dates counted from today keep the case valid on whatever day it runs.
        const auto byWeekday = [&](QDate from, QDate to) {
            return stand("GET", u"/analytics/pivot?from=%1&to=%2&rows=branch&columns=weekday&measures=revenue%2Corders"_s
                                    .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)))
                .object();
        };
        // From six days back to today, both ends included, makes seven days, and so each weekday
        // occurs once and gives a column.
        const QJsonObject week = byWeekday(today.addDays(-6), today);
        QCOMPARE(week["rows"].toArray().size(), 3);
        QCOMPARE(week["columns"].toArray().size(), 7);
        QCOMPARE(week["from"].toString(), today.addDays(-6).toString(Qt::ISODate));
        const QJsonObject day = byWeekday(today, today);
        QCOMPARE(day["columns"].toArray().size(), 1);
        // The column's key is the number of the weekday, 1 for Monday to 7 for Sunday, sent as
        // text. Today's number is worked out in the same time zone as the dates of the request.
        QCOMPARE(day["columns"][0]["key"][0].toString(), QString::number(today.dayOfWeek()));
        // Three branches by one weekday make three cells. The totals of rows and columns below
        // have to be made of these cells.
        QCOMPARE(day["cells"].toArray().size(), 3);
        QCOMPARE(day["cells"][0]["values"]["revenue"].toString(), u"2169000.00"_s);
        QCOMPARE(day["rowTotals"][2]["values"]["orders"].toInt(), 380);
        // With a single column, the column's total is the revenue of the whole day, which the
        // average check below divides by the day's orders.
        QCOMPARE(day["columnTotals"][0]["values"]["revenue"].toString(), u"4820000.00"_s);
        QCOMPARE(day["total"]["orders"].toInt(), 1264);
        QCOMPARE(day["total"]["avgCheck"].toString(), u"3813.00"_s); // 4 820 000 / 1 264 = 3 813,29
        // Compared as numbers, since as text "9.00" would come after "10.00". The week includes
        // today, so its sum must be larger than the day's.
        QVERIFY(week["total"]["revenue"].toString().toDouble() > day["total"]["revenue"].toString().toDouble());
        QCOMPARE(stand("GET", base + "tillShift%2Citem&measures=quantity").object()["rows"].toArray().size(), 3);
        // Without a "columns" parameter the table still has one column, which holds the totals of
        // the rows.
        QCOMPARE(stand("GET", base + "branch&measures=revenue").object()["columns"].toArray().size(), 1);
        // For a period that the sample has no sales in, the table must keep its shape: "rows" is
        // there and empty, so a page can show "nothing found" instead of an error.
        const QJsonObject old =
            stand("GET", QStringLiteral("/analytics/pivot?from=2023-03-01&to=2023-03-09&rows=branch&measures=revenue"))
                .object();
        QVERIFY(old.contains(QStringLiteral("rows")));
        QCOMPARE(old["rows"].toArray().size(), 0);
        QVERIFY(!stand("GET", QStringLiteral("/analytics/pivot?rows=payment&measures=orders")).object()["rows"].toArray().isEmpty());
        QCOMPARE(stand("GET", "/analytics/pivot-views").items().size(), 2);
    }

    // The shipped stock reports sample: an item's movements in two pages with lots, negatives,
    // a turnover with every kind, an item card and the movements of one kind.
    void stockReportsSampleServesEachReport() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // Kept in a variable because the second page repeats the whole query with the cursor
        // added. A cursor stands for a place in that list and makes sense with the same
        // conditions.
        const QString movements = QStringLiteral("/stock/movements?warehouseId=wh-abay-main&itemId=itm-flour&order=desc&limit=50");
        const Answer first = stand("GET", movements);
        QCOMPARE(first.items().size(), 50);
        QCOMPARE(first.object()["nextCursor"], QJsonValue("p2"));
        // The second page holds the remaining 12, so the item has 62 movements in all. The first
        // page was cut at the limit of 50.
        QCOMPARE(stand("GET", movements + QStringLiteral("&cursor=p2")).items().size(), 12);
        QCOMPARE(stand("GET", "/stock/lots?warehouseId=wh-abay-main&itemId=itm-flour").items().size(), 3);
        const Answer negatives = stand("GET", "/stock/reports/negatives?restaurantId=r-abay");
        // The report says that it was cut off. A page needs that flag to tell the user that more
        // rows exist than are shown.
        QCOMPARE(negatives.object()["truncated"], QJsonValue(true));
        // Collects the kinds of both sides, incoming and outgoing, over all rows. A kind that
        // occurs on both sides counts once, and there have to be eleven different ones.
        QSet<QString> kinds;
        for (const QJsonValue& row : stand("GET", "/stock/reports/turnover?warehouseId=wh-abay-main").object()["rows"].toArray())
            for (const QString& side : {QStringLiteral("incoming"), QStringLiteral("outgoing")})
                for (const QJsonValue& e : row.toObject()[side].toArray())
                    kinds.insert(e.toObject()["kind"].toString());
        QCOMPARE(kinds.size(), 11);
        const QJsonArray card = stand("GET", "/stock/reports/item-card?warehouseId=wh-abay-main&itemId=itm-flour").object()["rows"].toArray();
        // The card must contain a reversal and a revaluation, the two kinds of row that a page
        // draws differently. Their place in the list does not matter here.
        QVERIFY(std::any_of(card.begin(), card.end(), [](const QJsonValue& r) { return r.toObject()["movementType"] == QJsonValue("REVERSAL"); }));
        QVERIFY(std::any_of(card.begin(), card.end(), [](const QJsonValue& r) { return r.toObject()["kind"] == QJsonValue("REVALUATION"); }));
        // The moment in the query has its colons encoded as %3A. Kind and start of the period
        // narrow the list together.
        QCOMPARE(stand("GET", "/stock/movements?warehouseId=wh-abay-main&itemId=itm-flour&kind=RECEIPT&from=2026-12-01T00%3A00%3A00.000Z&limit=200").items().size(), 4);
    }

    // Each rule: what is written, then what the reads show.
    void writesChangeWhatIsReadAfter_data() {
        // One column holds the whole case, so a row is a RuleCase literal: files, steps, reads. In
        // the file names "_any" stands for whatever stands at that place of the path, and the
        // ending ".post.json" marks the script of a write, which also answers PUT and PATCH.
        QTest::addColumn<RuleCase>("rule");
        // Neither record has a version, so they count as version 1 and the first change makes them
        // 2. Both start as DRAFT, which lets the rows below see a status move from one filtered
        // list to the other.
        const QByteArray stock = R"({"items": [{"id": "s1", "name": "Соль", "unit": "kg", "status": "DRAFT"},
                                              {"id": "s2", "name": "Сахар", "unit": "kg", "status": "DRAFT"}]})";
        // The script changes the record by its "sets", and "@body.by" takes a value from the
        // request. The record s2 leaves the DRAFT list and enters the POSTED one, with its name
        // kept. An id that the collection does not have answers 404, although the script's "_any"
        // fits it.
        QTest::newRow("an action with sets, then the list")
            << RuleCase{{{"stock.json", stock},
                         {"stock/_any/post.post.json", R"({"sets": {"status": "POSTED", "postedBy": "@body.by"}})"}},
                        {{"POST", "/stock/s2/post", R"({"by": "Айгерим"})", 200,
                          {{"id", "s2"}, {"status", "POSTED"}, {"version", 2}, {"name", "Сахар"}}},
                         {"POST", "/stock/s9/post", "{}", 404}},
                        {{"/stock?status=POSTED", "ids", QJsonArray{"s2"}},
                         {"/stock?status=DRAFT&limit=10", "ids", QJsonArray{"s1"}},
                         {"/stock/s2", "postedBy", "Айгерим"}}};
        // Here the answer is wrapped in "data". What is inside goes into the record, and the
        // answer shows the record in the same wrapping, so "unit" appears there too. The script's
        // own "id" must not win: the record stays s1. "meta" is sent beside the data.
        QTest::newRow("an action's answer, in its data, is merged into the record")
            << RuleCase{{{"stock.json", stock},
                         {"stock/s1/check.post.json", R"({"answer": {"data": {"checked": true, "id": "x"}, "meta": 1}})"}},
                        {{"PATCH", "/stock/s1/check", "{}", 200,
                          {{"data/id", "s1"}, {"data/checked", true}, {"data/unit", "kg"}, {"meta", 1}}}},
                        {{"/stock/s1", "checked", true}, {"/stock/s1", "version", 2}}};
        // "when" compares members of the request's body. The first PATCH has the status OFF and
        // gets the scripted answer; the second does not, and "otherwise" sends it on as an
        // ordinary merge. It still reads OFF, because the first answer had been merged into the
        // record.
        QTest::newRow("a write the script does not match goes on as a plain one")
            << RuleCase{{{"stock.json", stock},
                         {"stock/s1.post.json",
                          R"({"when": {"status": "OFF"}, "otherwise": "write",
                              "answer": {"data": {"status": "OFF"}, "note": "busy"}})"}},
                        {{"PATCH", "/stock/s1", R"({"status": "OFF"})", 200, {{"data/status", "OFF"}, {"note", "busy"}}},
                         {"PATCH", "/stock/s1", R"({"name": "Соль йодированная"})", 200,
                          {{"name", "Соль йодированная"}, {"status", "OFF"}}}},
                        {{"/stock/s1", "name", "Соль йодированная"}}};
        // One action makes a record in another collection and marks its source. "@before" is the
        // source as it was, with the lines that the record's own file adds, and "@created" is the
        // new id. The source gets that id in returnId, while the status DRAFT set for the new
        // record does not touch it.
        QTest::newRow("creates, then the other collection")
            << RuleCase{{{"stock.json", stock},
                         {"returns.json", R"({"items": []})"},
                         {"stock/s2.json", R"({"lines": [1, 2]})"},
                         {"stock/_any/return.post.json",
                          R"({"creates": "returns", "answer": {"stockId": "@id", "name": "@before.name", "lines": "@before.lines",
                                                               "reason": "@body.reason", "status": "DRAFT"},
                              "sets": {"returnId": "@created"}})"}},
                        {{"POST", "/stock/s2/return", R"({"reason": "Брак"})", 201,
                          {{"stockId", "s2"}, {"name", "Сахар"}, {"reason", "Брак"}, {"version", 1}}}},
                        {{"/returns", "ids", QJsonArray{"=id"}},
                         {"/returns?status=DRAFT", "items/0/stockId", "s2"},
                         {"/returns", "items/0/lines/1", 2},
                         {"/stock/s2", "returnId", "=id"},
                         {"/stock/s2", "status", "DRAFT"}}};
        // "fills" supplies what the body lacks and gives way to what it has: the first create
        // becomes DRAFT, the second keeps its POSTED. The new record stands at place 2 of the
        // DRAFT list, after the two from the file.
        QTest::newRow("a create fills what the body leaves out, as the collection's rules say")
            << RuleCase{{{"stock.json", stock}, {"stock.rules.json", R"({"fills": {"status": "DRAFT"}})"}},
                        {{"POST", "/stock", R"({"name": "Мука"})", 201, {{"name", "Мука"}, {"status", "DRAFT"}}},
                         {"POST", "/stock", R"({"name": "Рис", "status": "POSTED"})", 201, {{"status", "POSTED"}}}},
                        {{"/stock?status=DRAFT", "items/2/name", "Мука"}, {"/stock?status=POSTED", "items/0/name", "Рис"}}};
        // The script belongs to the collection's own address. It adds a member that the client
        // does not send, by which the list can then be narrowed. An unknown id in that collection
        // answers with an error body, whose code the last read checks.
        QTest::newRow("a scripted create of the collection itself")
            << RuleCase{{{"returns.json", R"({"items": []})"},
                         {"returns.post.json", R"({"creates": "returns", "answer": {"warehouseId": "w1", "lines": "@body.lines"}})"}},
                        {{"POST", "/returns", R"({"lines": [{"qty": "2"}]})", 201, {{"lines/0/qty", "2"}}}},
                        {{"/returns?warehouseId=w1", "ids", QJsonArray{"=id"}}, {"/returns/x", "error/code", "NOT_FOUND"}}};
        // A replaced record loses what the body leaves out, so "unit" is gone. Two members are not
        // the client's to set: the id stays s1, and the version becomes 2 by counting, whatever
        // the 9 in the body says. The record keeps its place in the list.
        QTest::newRow("PUT replaces a record")
            << RuleCase{{{"stock.json", stock}},
                        {{"PUT", "/stock/s1", R"({"name": "Соль йодированная", "id": "other", "version": 9})", 200,
                          {{"id", "s1"}, {"version", 2}}}},
                        {{"/stock/s1", "name", "Соль йодированная"},
                         {"/stock/s1", "unit", QJsonValue(QJsonValue::Undefined)},
                         {"/stock", "ids", QJsonArray{"s1", "s2"}}}};
        // The same change as a PATCH, for contrast with the row above: here "unit" stays, since
        // the body is merged into the record.
        QTest::newRow("PATCH merges into a record")
            << RuleCase{{{"stock.json", stock}},
                        {{"PATCH", "/stock/s1", R"({"name": "Соль йодированная"})", 200, {{"version", 2}}}},
                        {{"/stock/s1", "name", "Соль йодированная"}, {"/stock/s1", "unit", "kg"}}};
        // A file without a list is one document, and for it PUT merges as well: "b" is kept. The
        // version counts on from the file's 4 to 5.
        QTest::newRow("PUT merges into a document")
            << RuleCase{{{"settings.json", R"({"a": 1, "b": 2, "version": 4})"}},
                        {{"PUT", "/settings", R"({"a": 3})", 200, {{"version", 5}}}},
                        {{"/settings", "a", 3}, {"/settings", "b", 2}}};
        // "@body" alone stands for the whole body, which becomes the value of one member. The
        // document under the record changes and the record itself does not: it still reads version
        // 1.
        QTest::newRow("sets on a document")
            << RuleCase{{{"stock.json", stock},
                         {"stock/s1/schedule.json", R"({"schedule": null, "preview": []})"},
                         {"stock/_any/schedule.post.json", R"({"sets": {"schedule": "@body"}})"}},
                        {{"PUT", "/stock/s1/schedule", R"({"days": [1, 2]})", 200, {{"schedule/days/1", 2}}}},
                        {{"/stock/s1/schedule", "schedule/days/0", 1},
                         {"/stock/s1/schedule", "preview", QJsonArray{}},
                         {"/stock/s1", "version", 1}}};
        // "each" names the body's member with the ids, and "in" the collection whose records are
        // changed, which is another one than the path's. The unknown s9 is passed over without an
        // entry in the answer. The second move answers f3 as the former folder, so it saw the
        // result of the first.
        QTest::newRow("each record a verb's body names")
            << RuleCase{{{"stock.json", stock},
                         {"register.json", R"({"items": [{"id": "s1", "folderId": "f1"}, {"id": "s2", "folderId": "f2"}]})"},
                         {"stock/move.post.json",
                          R"({"each": "ids", "in": "register", "sets": {"folderId": "@body.folderId"},
                              "eachAnswer": {"itemId": "@id", "fromFolderId": "@before.folderId"}})"}},
                        {{"POST", "/stock/move", R"({"ids": ["s1", "s2", "s9"], "folderId": "f3"})", 200,
                          {{"items/0/fromFolderId", "f1"}, {"items/1/itemId", "s2"}, {"items/2", QJsonValue(QJsonValue::Undefined)}}},
                         {"POST", "/stock/move", R"({"ids": ["s2"], "folderId": "f2"})", 200,
                          {{"items/0/fromFolderId", "f3"}}}},
                        {{"/register?folderId=f3", "ids", QJsonArray{"s1"}}, {"/register?folderId=f2", "ids", QJsonArray{"s2"}}}};
        // The row is found by three members together, and a member absent on both sides counts as
        // equal, so a network row needs no city. The first write changes the city's row, the
        // second adds a network row, the reset removes the other aggregator's. That leaves the
        // city's row at place 0 and the new one at place 1.
        QTest::newRow("a row of a document replaced, added, then removed")
            << RuleCase{{{"vis.json", R"({"items": [{"aggregator": "glovo", "scopeType": "NETWORK", "visible": false},
                                                   {"aggregator": "wolt", "scopeType": "CITY", "cityId": "c1", "visible": false}]})"},
                         {"vis.post.json", R"({"row": ["aggregator", "scopeType", "cityId"]})"},
                         {"vis/reset.post.json", R"({"row": ["aggregator", "scopeType", "cityId"], "removesRow": true})"}},
                        {{"PUT", "/vis", R"({"aggregator": "wolt", "scopeType": "CITY", "cityId": "c1", "visible": true})", 200,
                          {{"visible", true}}},
                         {"PUT", "/vis", R"({"aggregator": "wolt", "scopeType": "NETWORK", "visible": true})"},
                         {"POST", "/vis/reset", R"({"aggregator": "glovo", "scopeType": "NETWORK"})"}},
                        {{"/vis", "items/0/cityId", "c1"},
                         {"/vis", "items/0/visible", true},
                         {"/vis", "items/1/scopeType", "NETWORK"},
                         {"/vis", "items/1/aggregator", "wolt"},
                         {"/vis", "items/2", QJsonValue(QJsonValue::Undefined)}}};
        // The counts go down because a row left the list, not because the action was called. The
        // first call removes t1 and takes 1 from both numbers: 3 to 2 and 2 to 1. The second call
        // finds no such row, and t9 was not on the board, so neither changes a count.
        QTest::newRow("a row leaving a list takes its count with it, once")
            << RuleCase{{{"tasks.json", R"({"items": [{"id": "t1", "status": "OPEN"}, {"id": "t9", "status": "OPEN"}]})"},
                         {"board.json", R"({"total": 3, "waits": {"count": 2, "items": [{"id": "t1"}, {"id": "t2"}]}})"},
                         {"tasks/_any/done.post.json",
                          R"({"sets": {"status": "DONE"},
                              "rows": [{"in": ["board"], "list": "waits.items", "key": "id", "is": "@id", "removes": true,
                                        "tallies": {"subtracts": {"total": "1", "waits.count": "1"}}}]})"}},
                        {{"POST", "/tasks/t1/done", "{}", 200, {{"status", "DONE"}}},
                         {"POST", "/tasks/t1/done", R"({"again": true})"},
                         {"POST", "/tasks/t9/done", "{}"}},
                        {{"/board", "total", 2},
                         {"/board", "waits/count", 1},
                         {"/board", "waits/items/0/id", "t2"},
                         {"/board", "waits/items/1", QJsonValue(QJsonValue::Undefined)}}};
        // "within" goes down to one counter first, so x1 leaves PENDING while OTHER keeps its own
        // x1. The counter's sums follow: 3 - 1 = 2 and 57850.50 - 6750.50 = 51100.00, kept as text
        // with two digits. On the board "hint.to" looks inside a member, and a card without a hint
        // is passed over.
        QTest::newRow("a dotted key finds a row by a member inside it; a row of a row takes its counter's tally")
            << RuleCase{{{"board.json", R"({"cards": [{"n": 1}, {"n": 4, "hint": {"to": "dana"}}]})"},
                         {"day.json", R"({"counters": [{"code": "OTHER", "count": 1, "items": [{"ref": "x1"}]},
                                                     {"code": "PENDING", "count": 3, "amount": "57850.50",
                                                      "items": [{"ref": "x1"}, {"ref": "x2"}]}]})"},
                         {"tx.json", R"({"items": [{"id": "x1", "amount": "6750.50"}]})"},
                         {"tx/_any/post.post.json",
                          R"({"rows": [{"in": ["day"], "within": [{"list": "counters", "key": "code", "is": "PENDING"}],
                                        "list": "items", "key": "ref", "is": "@id", "removes": true,
                                        "tallies": {"subtracts": {"count": "1", "amount": "@before.amount"}}},
                                       {"in": ["board"], "list": "cards", "key": "hint.to", "is": "@body.to",
                                        "sets": {"hint": null}}]})"}},
                        {{"POST", "/tx/x1/post", R"({"to": "dana"})"}},
                        {{"/day", "counters/1/count", 2},
                         {"/day", "counters/1/amount", "51100.00"},
                         {"/day", "counters/1/items/0/ref", "x2"},
                         {"/day", "counters/0/items/0/ref", "x1"},
                         {"/board", "cards/1/hint", QJsonValue()},
                         {"/board", "cards/1/n", 4}}};
        // An exact name goes before "_any", for data and for scripts alike. A write to a path
        // served by an "_any" file is kept for that path alone: 2027-02 reads its own state, while
        // 2027-01 still reads the shared one. An address below "_any" with no file stays 404.
        QTest::newRow("_any beside an exact name: the exact one wins")
            << RuleCase{{{"periods/_any/checks.json", R"({"state": "ANY"})"},
                         {"periods/2026-12/checks.json", R"({"state": "EXACT"})"},
                         {"periods/_any/close.post.json", R"({"answer": {"closed": "any"}})"},
                         {"periods/2026-12/close.post.json", R"({"answer": {"closed": "exact"}})"}},
                        {{"POST", "/periods/2027-01/close", "{}", 200, {{"closed", "any"}}},
                         {"POST", "/periods/2026-12/close", "{}", 200, {{"closed", "exact"}}},
                         {"PUT", "/periods/2027-02/checks", R"({"state": "MINE"})"}},
                        {{"/periods/2026-12/checks", "state", "EXACT"},
                         {"/periods/2027-01/checks", "state", "ANY"},
                         {"/periods/2027-02/checks", "state", "MINE"},
                         {"/periods/2027-01/other", "error/code", "NOT_FOUND"}}};
        // A removal below a record takes away a part of it: the record itself stays in its list,
        // with the other picture untouched. For one collection the picture becomes null, for the
        // other a row of the list goes. An unknown record answers 404, while a script on an exact
        // path without a collection just gives its fixed answer.
        QTest::newRow("a removal's script changes the record; a plain removal answer stays fixed")
            << RuleCase{{{"site-banners.json", R"({"items": [{"id": "b1", "pictures": [{"slot": "desktop"}, {"slot": "mobile"}]}]})"},
                         {"site-banners/_any/images/mobile.delete.json", kShipped},
                         {"site-info-pages.json", R"({"items": [{"id": "p1", "picture": {"sources": [{"url": "p.jpg"}]}}]})"},
                         {"site-info-pages/_any/image.delete.json", kShipped},
                         {"templates/KITCHEN.delete.json", R"({"template": {"blocks": []}})"}},
                        {{"DELETE", "/site-banners/b1/images/mobile", "", 200,
                          {{"id", "b1"}, {"pictures/0/slot", "desktop"}, {"pictures/1", QJsonValue(QJsonValue::Undefined)}}},
                         {"DELETE", "/site-info-pages/p1/image", "", 200, {{"id", "p1"}, {"picture", QJsonValue()}}},
                         {"DELETE", "/site-info-pages/p9/image", "", 404},
                         {"DELETE", "/templates/KITCHEN", "", 200, {{"template/blocks", QJsonArray{}}}}},
                        {{"/site-banners/b1", "pictures/1", QJsonValue(QJsonValue::Undefined)},
                         {"/site-banners/b1", "pictures/0/slot", "desktop"},
                         {"/site-info-pages/p1", "picture", QJsonValue()},
                         {"/site-banners", "ids", QJsonArray{"b1"}}}};
        // The body starts with the byte ff, so it is sent as a picture and not as JSON. The server
        // must not try to parse it, and the address from the script is merged into the record as
        // with any other action.
        QTest::newRow("raw bytes to a scripted path")
            << RuleCase{{{"stock.json", stock},
                         {"stock/_any/image.post.json", R"({"answer": {"imageUrl": "/files/s.jpg"}})"}},
                        {{"PUT", "/stock/s1/image", QByteArray::fromHex("ffd8ff0001"), 200,
                          {{"imageUrl", "/files/s.jpg"}}}},
                        {{"/stock/s1", "imageUrl", "/files/s.jpg"}}};
    }
    void writesChangeWhatIsReadAfter() {
        // The failure of a check inside runRuleCase ends that function and marks the test failed.
        // Nothing follows the call here, so no further test of the state is needed.
        QFETCH(RuleCase, rule);
        runRuleCase(rule);
    }

    // Sign-in goes to the stand-in that answered, whatever its port, with a key or without.
    void directorySendsSignInToItsOwnAddress() {
        // Copies the shipped script into the case's folder, so the case tests the file that is in
        // use, without the rest of the sample.
        writeFile(data(QStringLiteral("directory/sign-in.post.json")), readFile(shipped(QStringLiteral("directory/sign-in.post.json"))));
        Stand stand(_data);
        QVERIFY(stand.listening);
        // The two requests take different ways through the server: with an Idempotency-Key the
        // answer is one that gets stored for a repeat. The address has to be filled in for that
        // one too.
        for (const Headers& headers : {Headers{}, Headers{{"Idempotency-Key", "k1"}}}) {
            const Answer found = stand("POST", QStringLiteral("/directory/sign-in"), R"({"phone": "+77010000001"})", headers);
            QCOMPARE(found.status, 200);
            // The expected address is asked of the server after it has started to listen, as the
            // port is chosen at that moment.
            QCOMPARE(pick(found.body, QStringLiteral("servers/0/serverUrl")).toString(),
                     stand.server.url(QStringLiteral("/api/v1")));
        }
    }

    // The shipped rules and scripts over small records of the test's own: each read honours
    // what the screens send, each write shows in the next read.
    void shippedRulesShowInTheReads_data();
    // Shares its runner with writesChangeWhatIsReadAfter. The difference lies in the table: there
    // the scripts are mostly written for the case, here the rows are about the scripts and rules
    // the tool ships.
    void shippedRulesShowInTheReads() {
        QFETCH(RuleCase, rule);
        runRuleCase(rule);
    }

private:
    // Plays one case: files, server, steps, reads, and last a look at the files. QVERIFY2 returns
    // from here at the first failure, so the later checks do not run on a state that is already
    // wrong.
    void runRuleCase(const RuleCase& rule) {
        for (const auto& [name, text] : rule.files) {
            // readFile() gives empty bytes for a missing file, which would be written as an empty
            // data file and fail later for an unclear reason. The test for existence names the
            // file at once.
            QVERIFY2(text != kShipped || QFile::exists(shipped(name)), qPrintable(name));
            writeFile(data(name), text == kShipped ? readFile(shipped(name)) : text);
        }
        // Made after the loop, so the server finds the whole set of files from the start. Its port
        // differs from case to case.
        Stand stand(_data);
        QVERIFY(stand.listening);
        // Keeps the answer of the most recent step for the "=" values of the reads. In a case
        // without steps it stays empty, and an "=" value there would be undefined.
        Answer last;
        for (const Step& step : rule.steps) {
            // No UTF-8 text contains the byte ff, so a JSON body cannot be taken for a picture by
            // this test. A JPEG file starts with it.
            const bool raw = step.body.startsWith(QByteArray::fromHex("ff"));
            Headers headers = step.headers;
            // Appended to the list, so send() applies it after its own JSON content type and
            // replaces that one.
            if (raw)
                headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/jpeg")));
            last = send(stand.net, stand.server.url(QStringLiteral("/api/v1") + step.path), step.method, step.body, headers);
            // The status is checked before the members, because an error body has none of them and
            // a report on a missing member would hide the real cause.
            QVERIFY2(last.status == step.status, qPrintable(step.method + ' ' + step.path + ": " +
                                                            QString::number(last.status)));
            for (const auto& [member, value] : step.answer)
                QVERIFY2(pick(last.body, member) == value, qPrintable(step.path + u' ' + member));
        }
        for (const Read& read : rule.reads) {
            QJsonValue wanted = read.value;
            // Turns "=id" into the "id" of the last answer; the rest of the text after the sign is
            // a path for pick(). Numbers, objects and nulls have no text, so they do not start
            // with "=" and pass unchanged. An ordinary expected text must not begin with that
            // sign.
            const auto named = [&](const QJsonValue& v) {
                const QString text = v.toString();
                return text.startsWith(u'=') ? pick(last.body, text.mid(1)) : v;
            };
            // The "=" values work as items of a list too, which the comparisons of ids need. One
            // level is looked at: lists inside the list are compared as they are.
            if (wanted.isArray()) {
                QJsonArray out;
                for (const QJsonValue& v : wanted.toArray())
                    out.append(named(v));
                wanted = out;
            } else {
                wanted = named(wanted);
            }
            // Each read sends its own request, and the answer may depend on how often something
            // was read before, so the order of the reads in a case is kept.
            const QJsonValue seen = pick(stand("GET", read.path, {}, read.headers).body, read.member);
            // The value seen is wrapped in a list for the message, because a JSON document can
            // hold a list or an object but not a bare text or number.
            QVERIFY2(seen == wanted, qPrintable(read.path + u' ' + read.member + u": " +
                                                QString::fromUtf8(QJsonDocument(QJsonArray{seen}).toJson(QJsonDocument::Compact))));
        }
        // The sample data stays as it is.
        for (const auto& [name, text] : rule.files)
            QCOMPARE(readFile(data(name)), text == kShipped ? readFile(shipped(name)) : text);
    }

private Q_SLOTS:

    // Three pages and the end; a cursor reads on after the same record across edits, and a
    // removed record's page still reads on.
    void cursorPagesReadOnAfterTheSameRecord() {
        // Eight records, of which the 4th and 8th are of kind B, since 4 and 8 divide by 4 without
        // a rest. Narrowed to A there remain r1, r2, r3, r5, r6 and r7, exactly three pages of
        // two.
        QJsonArray records;
        for (int i = 1; i <= 8; ++i)
            records.append(QJsonObject{{"id", QStringLiteral("r%1").arg(i)}, {"kind", i % 4 ? "A" : "B"}});
        // "total" is a plain member of the file. It stays 8 on each page although just six records
        // match, so the server does not recount it here.
        writeFile(data(QStringLiteral("rows.json")),
                  QJsonDocument(QJsonObject{{"items", records}, {"total", 8}}).toJson());
        Stand stand(_data);
        QVERIFY(stand.listening);
        // Asks for one page; an empty cursor means the first and leaves the parameter out. Kind
        // and limit stay the same from page to page.
        const auto page = [&](const QString& cursor) {
            return stand("GET", u"/rows?kind=A&limit=2"_s + (cursor.isEmpty() ? QString() : u"&cursor="_s + cursor));
        };
        // Collects the ids of all pages into one list and remembers the cursors. The cursors are
        // used again further down, after records have been changed and removed.
        QStringList seen;
        QStringList cursors;
        QString cursor;
        for (int i = 0; i < 3; ++i) {
            const Answer answer = page(cursor);
            QCOMPARE(answer.status, 200);
            QCOMPARE(answer.object()["total"].toInt(), 8);
            seen += ids(answer);
            cursor = answer.object()["nextCursor"].toString();
            cursors << cursor;
        }
        QCOMPARE(seen, (QStringList{"r1", "r2", "r3", "r5", "r6", "r7"}));
        QVERIFY(cursors[0].size() > 0 && cursors[1].size() > 0);
        // cursors[1] leads to the third page, which is full and also the last. The member must be
        // absent there and not just empty, as a client may ask for its presence.
        QVERIFY(!page(cursors[1]).object().contains("nextCursor"));
        QCOMPARE(cursors[2], QString());

        // The change touches r3, which stands right after the first page. It must keep its place
        // in the list, and the cursors given out before must stay usable.
        QCOMPARE(stand("PUT", u"/rows/r3"_s, R"({"kind": "A", "note": "x"})").status, 200);
        QCOMPARE(page(QString()).object()["nextCursor"].toString(), cursors[0]);
        // An old cursor still leads to the same page, and that page still gives the old cursor for
        // the next one. So a cursor does not depend on the contents or the version of the records.
        QCOMPARE(ids(page(cursors[0])), (QStringList{"r3", "r5"}));
        QCOMPARE(page(cursors[0]).object()["nextCursor"].toString(), cursors[1]);
        // The page's last record is gone: the next page starts as far on as before.
        QCOMPARE(stand("DELETE", u"/rows/r2"_s).status, 204);
        // r2, after which the cursor reads on, is gone. What is left of kind A is r1, r3, r5, r6,
        // r7, and the page starts two records in, as before, which gives r5 and r6.
        QCOMPARE(ids(page(cursors[0])), (QStringList{"r5", "r6"}));
        // The offset pages as before, and a cursor that is not ours is refused.
        QCOMPARE(ids(stand("GET", u"/rows?offset=1&limit=2"_s)), (QStringList{"r3", "r4"}));
        // An invented cursor gets a 400 with a code. Starting again from the first page would be
        // the worse answer, because a client that collects pages would then take rows twice.
        const Answer foreign = stand("GET", u"/rows?limit=2&cursor=p2"_s);
        QCOMPARE(foreign.status, 400);
        QCOMPARE(foreign.errorCode(), u"BAD_REQUEST"_s);
    }

    // Files that are not JSON answer as their bytes, with their types.
    void filesThatAreNotJsonAreServedAsBytes_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("type");
        // The text has Windows line ends, a leading "=" and a decimal comma, each of which a
        // conversion on the way could change. The comparison is of bytes.
        QTest::newRow("csv") << "templates/opening.csv" << QByteArray("code;qty\r\n=1;2,5\r\n") << QByteArray("text/csv; charset=utf-8");
        // The file is called "_any", so it answers for whatever name stands at that place. The row
        // also shows that bytes that are no valid text get through.
        QTest::newRow("jpeg") << "photos/_any.jpg" << QByteArray::fromHex("ffd8ffe000104a46494600010000ffd9")
                              << QByteArray("image/jpeg");
    }
    void filesThatAreNotJsonAreServedAsBytes() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, type);
        writeFile(data(file), bytes);
        Stand stand(_data);
        QVERIFY(stand.listening);
        // Makes the request path from the file's name: the part before the first dot, with "_any"
        // replaced by a sample name. "photos/_any.jpg" becomes "photos/p1", so the request itself
        // does not mention a type.
        const QString path = file.section(u'.', 0, 0).replace(u"_any"_s, u"p1"_s);
        const Bytes read = fetch(stand.net, stand.server.url(u"/api/v1/"_s + path));
        QCOMPARE(read.status, 200);
        // The type follows from the file's ending, as the request gives no hint. For CSV the
        // charset belongs to the compared text.
        QCOMPARE(read.type, type);
        QCOMPARE(read.body, bytes);
    }

    // "@today+1" is tomorrow where the branch the record names is, and in UTC without one.
    void todayIsTheBranchDate() {
        writeFile(data(QStringLiteral("restaurants.json")),
                  R"({"items": [{"id": "r-east", "timezone": "UTC+14:00"}, {"id": "r-west", "timezone": "UTC-12:00"}]})");
        // Three records for three ways to a time zone: two by the branch they name, and "u"
        // without a branch. "u" also holds the forms with a week or a month, and two texts that
        // look like moments and are none.
        writeFile(data(QStringLiteral("shifts.json")),
                  R"({"items": [{"id": "e", "restaurantId": "r-east", "day": "@today+1", "lines": [{"on": "@today"}],
                                 "shown": "@today-2 as dd.MM.yyyy", "at": "@today-1T18:40 as dd.MM.yyyy HH:mm"},
                                {"id": "w", "restaurantId": "r-west", "day": "@today+1"},
                                {"id": "u", "day": "@today+1", "back": "@today-2", "text": "@today+x",
                                 "week": "@week", "weekEnd": "@week+6", "months": ["@month-2", "@month+1", "@month-1 as yyyy-MM",
                                 "@month-x"]}]})");
        // An action answers with a date too. It names its branch in the script's own answer, while
        // the record it is called on belongs to another branch.
        writeFile(data(QStringLiteral("shifts/_any/open.post.json")),
                  R"({"answer": {"restaurantId": "r-east", "openedOn": "@today"}})");
        // Works out the expected date in the test itself: the moment moved to the zone, its date
        // there, then the days added. Adding days to the date and not hours to the moment keeps it
        // right near midnight.
        const auto day = [](const QDateTime& at, const char* zone, int days) {
            return at.toTimeZone(QTimeZone(QByteArray(zone))).date().addDays(days).toString(Qt::ISODate);
        };
        Stand stand(_data);
        QVERIFY(stand.listening);
        // Midnight may pass in one of the zones between the request and the check. The moments
        // before and after the requests enclose the one the server used, and a date that fits
        // either is accepted.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const Answer list = stand("GET", u"/shifts"_s);
        const Answer opened = stand("POST", u"/shifts/w/open"_s, "{}");
        const QDateTime after = QDateTime::currentDateTimeUtc();
        const auto expect = [&](const QJsonValue& seen, const char* zone, int days) {
            const QString text = seen.toString();
            return text == day(before, zone, days) || text == day(after, zone, days);
        };
        // The order is that of the file: 0 is the eastern branch, 1 the western one, 2 the record
        // without a branch.
        const QJsonArray items = list.items();
        QVERIFY(expect(items[0]["day"], "UTC+14:00", 1));
        QVERIFY(expect(items[0]["lines"][0]["on"], "UTC+14:00", 0));
        // Display texts beside a moment move with it, in the branch's zone.
        const auto shown = [&](const QJsonValue& seen, int days, const QString& tail) {
            // Builds the text from the same date in the form dd.MM.yyyy, with the fixed clock time
            // as a tail. It tries both moments, for the same reason as the lambda above.
            for (const QDateTime& at : {before, after})
                if (seen.toString() == QDate::fromString(day(at, "UTC+14:00", days), Qt::ISODate).toString(u"dd.MM.yyyy"_s) + tail)
                    return true;
            return false;
        };
        QVERIFY2(shown(items[0]["shown"], -2, QString()), qPrintable(items[0]["shown"].toString()));
        QVERIFY2(shown(items[0]["at"], -1, u" 18:40"_s), qPrintable(items[0]["at"].toString()));
        QVERIFY(expect(items[1]["day"], "UTC-12:00", 1));
        QVERIFY(items[0]["day"] != items[1]["day"]); // 26 hours apart: never the same date
        QVERIFY(expect(items[2]["day"], "UTC", 1));
        QVERIFY(expect(items[2]["back"], "UTC", -2));
        // What follows the sign is no number, so the text is left as it was written. A note that
        // happens to begin like this is not turned into a date.
        QCOMPARE(items[2]["text"].toString(), u"@today+x"_s);
        // A week runs Monday to Sunday, the one holding today.
        const QDate monday = QDate::fromString(items[2]["week"].toString(), Qt::ISODate);
        const QDate sunday = QDate::fromString(items[2]["weekEnd"].toString(), Qt::ISODate);
        // The record has no branch, so its week is counted in UTC, and so is this date.
        const QDate today = before.date();
        QCOMPARE(monday.dayOfWeek(), 1);
        QCOMPARE(monday.daysTo(sunday), 6);
        // Monday is compared with the later moment and Sunday with the earlier one, so the check
        // also holds when the day changes between the two.
        QVERIFY(monday <= after.date() && today <= sunday);
        // A month counted back or on is its first day, across the turn of a year; a month text
        // moves with it.
        const QDate month(today.year(), today.month(), 1);
        const QJsonArray months = items[2]["months"].toArray();
        // When the month changes while the case runs, the expected texts are not certain, and the
        // three comparisons are left out. Otherwise, from a day in December, "@month-2" is the 1st
        // of October, "@month+1" the 1st of January of the next year, and the month text names
        // November.
        if (month == QDate(after.date().year(), after.date().month(), 1)) {
            QCOMPARE(months[0].toString(), month.addMonths(-2).toString(Qt::ISODate));
            QCOMPARE(months[1].toString(), month.addMonths(1).toString(Qt::ISODate));
            QCOMPARE(months[2].toString(), month.addMonths(-1).toString(u"yyyy-MM"_s));
        }
        QCOMPARE(months[3].toString(), u"@month-x"_s);
        // The shift the action was called on is in the west, yet the date has to be the eastern
        // one: the branch named in the answer decides.
        QVERIFY(expect(opened.object()["openedOn"], "UTC+14:00", 0));
    }

    // The rows are targets as they stand on the request line. Some climb with plain dots, some
    // with encoded ones or encoded separators, some through the "_any" folder that exists, and two
    // lack the prefix or anything after it.
    void refusesPathsOutsideItsData_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("parent") << "/api/v1/../secret";
        QTest::newRow("encoded parent") << "/api/v1/%2E%2E/secret";
        // %2F is a slash that a router splitting the raw path does not see. After decoding, the
        // single segment turns into a way out of the folder, so the check has to be made on the
        // decoded path.
        QTest::newRow("encoded slash") << "/api/v1/things%2F..%2F..%2Fsecret";
        QTest::newRow("backslash") << "/api/v1/..%5Csecret";
        // Two dots inside a name lead nowhere by themselves, but they are refused as well, so no
        // file of the data may have them in its name.
        QTest::newRow("dots in a name") << "/api/v1/a..b";
        QTest::newRow("through _any") << "/api/v1/_any/../secret";
        QTest::newRow("encoded, through _any") << "/api/v1/_any/%2E%2E/%2E%2E/secret";
        QTest::newRow("no prefix") << "/secret";
        QTest::newRow("prefix only") << "/api/v1/";
    }
    void refusesPathsOutsideItsData() {
        QFETCH(QString, path);
        // Three files beside the data folder, one for each kind that the server knows: data, plain
        // bytes and a script of a write. Without them a 404 would show just that there was nothing
        // to find.
        writeFile(outside(QStringLiteral("secret.json")), R"({"items": [{"id": "s"}]})");
        writeFile(outside(QStringLiteral("secret.csv")), "a;b");
        writeFile(outside(QStringLiteral("secret.post.json")), R"({"answer": {}})");
        // A file that answers any two names in a row. It gives a path that is only half resolved
        // something to fall back on, and even then the answer has to be 404.
        writeFile(data(QStringLiteral("_any/_any.json")), R"({"any": true})");
        Stand stand(_data);
        QVERIFY(stand.listening);
        // The resolver is asked directly, with the path already decoded, and must name no file.
        // The requests below then check the whole way through the server.
        QCOMPARE(stand.dev.fileFor(QUrl::fromPercentEncoding(path.toUtf8())), QString());
        // A write to an unknown but regular address is echoed with 200 or 201. Here the writes
        // have to be refused as well, which shows that the path is judged before the method.
        for (const QByteArray method : {"GET", "PUT", "POST", "DELETE"})
            QCOMPARE(rawStatus(stand.server.port(), method, path.toUtf8()), 404);
    }

    // A query picks the file named by its values when there is one, else one named by a single
    // parameter ("things.by-item"); a value that is no plain name never names a file.
    void queryValuesChooseTheFile_data() {
        // The file is recognized by its "unit": each of the sample files written below carries a
        // text of its own, except that two of them share "box".
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("unit");
        // The values in the order of the query, joined by dots, name the file: r1 and POS give
        // things.r1.POS.json.
        QTest::newRow("chosen") << "/things?restaurantId=r1&channel=POS"
                                << "pcs";
        // Neither a whole match nor a shorter one exists for r2, so the plain things.json of
        // init() answers, whose unit is "kg".
        QTest::newRow("no such file") << "/things?restaurantId=r2&channel=POS"
                                      << "kg";
        QTest::newRow("no query") << "/things"
                                  << "kg";
        // The value would name a file outside the folder. It is no plain name, so it takes no part
        // in the choice, and the request is answered from the collection's main file instead of
        // being refused.
        QTest::newRow("value leaving the folder") << "/things?x=..%2Fsecret"
                                                  << "kg";
        // A file named by one parameter and its value, "by-item". The two dates in front of it
        // have no file of their own and do not keep it from being found.
        QTest::newRow("one parameter's sample") << "/things?from=2025-03-01&to=2025-03-31&by=item"
                                                << "l";
        // Two files could answer: things.by-item.json and things.r1._rest.json. The one named by
        // the parameter goes first.
        QTest::newRow("one of several parameters") << "/things?restaurantId=r1&channel=POS&by=item"
                                           << "l";
        QTest::newRow("parameter leaving the folder") << "/things?by=..%2F..%2Fsecret"
                                                      << "kg";
        // "_rest" stands for whatever values follow. r3 is the leading value, and the period and
        // the date after it are covered by the rest.
        QTest::newRow("leading values and any rest") << "/things?restaurantId=r3&period=custom&from=2024-03-01"
                                                     << "box";
        // Both things.r3._rest.json and things.r3.week._rest.json fit. The one that names more of
        // the leading values wins, which also shows that the rest may be empty.
        QTest::newRow("the longest leading run") << "/things?restaurantId=r3&period=week"
                                                 << "week";
        // things.r1.POS.json has no "_rest" in its name, so it fits the two values alone and not
        // three. The request falls to things.r1._rest.json, "box".
        QTest::newRow("more values than a whole match") << "/things?restaurantId=r1&channel=POS&more=1"
                                             << "box";
    }
    void queryValuesChooseTheFile() {
        QFETCH(QString, target);
        QFETCH(QString, unit);
        writeFile(data(QStringLiteral("things.r1.POS.json")), R"({"items": [], "unit": "pcs"})");
        writeFile(data(QStringLiteral("things.by-item.json")), R"({"items": [], "unit": "l"})");
        writeFile(data(QStringLiteral("things.r3._rest.json")), R"({"items": [], "unit": "box"})");
        writeFile(data(QStringLiteral("things.r3.week._rest.json")), R"({"items": [], "unit": "week"})");
        writeFile(data(QStringLiteral("things.r1._rest.json")), R"({"items": [], "unit": "box"})");
        // A file one level up with a unit that no row expects. If a value from the query led
        // there, the comparison would show "secret".
        writeFile(outside(QStringLiteral("secret.json")), R"({"unit": "secret"})");
        Stand stand(_data);
        QVERIFY(stand.listening);
        const Answer answer = stand("GET", target);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.object()["unit"].toString(), unit);
    }

    // Parameters that name a member narrow the list, an offset pages it by the limit; a limit
    // alone narrows nothing.
    void queryNarrowsTheList_data() {
        // The last column has the expected ids in order. The records are few enough to check by
        // eye: s1 and s3 belong to r1, s1 and s2 are active, and s3 alone has no rank.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("by a text") << "/stores?restaurantId=r1" << QStringList{"s1", "s3"};
        // The query has just text, and the record a truth value; "true" has to match it. The same
        // goes for the number in the row with the rank.
        QTest::newRow("by a truth value") << "/stores?active=true" << QStringList{"s1", "s2"};
        QTest::newRow("both, with a limit")
            << "/stores?restaurantId=r1&active=false&limit=30" << QStringList{"s3"};
        QTest::newRow("by a number") << "/stores?rank=2" << QStringList{"s2"};
        QTest::newRow("none match") << "/stores?restaurantId=r9" << QStringList{};
        // No record has a member of this name, so the parameter is taken for something other than
        // a filter and narrows nothing. A member that exists but matches nowhere gives an empty
        // list, as the row above shows.
        QTest::newRow("no member named") << "/stores?shelf=3" << QStringList{"s1", "s2", "s3"};
        QTest::newRow("a limit alone is the first page") << "/stores?limit=1" << QStringList{"s1"};
        // A comma joins alternatives: a record matches when its status is one of them. Different
        // parameters are joined the other way, and a record has to satisfy each of them.
        QTest::newRow("comma-joined values") << "/stores?status=NEW,COOKING" << QStringList{"s1", "s3"};
        QTest::newRow("comma-joined, with another member") << "/stores?status=NEW,READY&active=true"
                                                           << QStringList{"s1", "s2"};
        // When the member is a list, one matching entry is enough. With several values asked for,
        // the two rules combine: s2 has "cold", s3 has "vegan", and s1 has neither.
        QTest::newRow("a list member holds the value") << "/stores?tags=hot" << QStringList{"s1", "s3"};
        QTest::newRow("a list member holds one of the values") << "/stores?tags=cold,vegan" << QStringList{"s2", "s3"};
        QTest::newRow("an empty list holds nothing") << "/stores?tags=none" << QStringList{};
        QTest::newRow("an offset pages") << "/stores?offset=1&limit=1" << QStringList{"s2"};
        QTest::newRow("an offset alone") << "/stores?offset=1" << QStringList{"s2", "s3"};
        // The offset counts in the narrowed list. r1 leaves s1 and s3, and skipping one gives s3;
        // counted in the whole list it would have been s2 that came first.
        QTest::newRow("after the narrowing")
            << "/stores?restaurantId=r1&offset=1&limit=5" << QStringList{"s3"};
        // An offset past the end is an empty page with status 200, not an error.
        QTest::newRow("past the end") << "/stores?offset=9&limit=5" << QStringList{};
    }
    void queryNarrowsTheList() {
        QFETCH(QString, target);
        QFETCH(QStringList, ids);
        writeFile(data(QStringLiteral("stores.json")),
                  R"({"items": [{"id": "s1", "restaurantId": "r1", "active": true, "rank": 1, "status": "NEW",
                                 "tags": ["hot"]},
                                {"id": "s2", "restaurantId": "r2", "active": true, "rank": 2, "status": "READY",
                                 "tags": ["cold"]},
                                {"id": "s3", "restaurantId": "r1", "active": false, "status": "COOKING",
                                 "tags": ["hot", "vegan"]}]})");
        Stand stand(_data);
        QVERIFY(stand.listening);
        const Answer answer = stand("GET", target);
        QCOMPARE(answer.status, 200);
        // Gathered by hand, because the fetched column is called ids and hides the function of
        // that name.
        QStringList seen;
        for (const QJsonValue& item : answer.items())
            seen << item.toObject()["id"].toString();
        QCOMPARE(seen, ids);
    }

    // For an address without data a write is answered as if it had worked, so a page under
    // development can go on. Nothing is kept: the read that follows is a 404.
    void echoesWritesWhereItHoldsNoData() {
        Stand stand(_data);
        const Answer put =
            stand("PUT", QStringLiteral("/items/7"), R"({"id":"7","name":"Соль","version":4})");
        QCOMPARE(put.status, 200);
        // The echo raises the version it was sent, from 4 to 5, as a real save would, and the
        // client can use it for its next If-Match.
        QCOMPARE(put.object()["version"].toInteger(), 5);
        QCOMPARE(put.object()["name"].toString(), QStringLiteral("Соль"));
        QCOMPARE(stand("GET", QStringLiteral("/items/7")).status, 404);
        QCOMPARE(stand("GET", QStringLiteral("/nothing-here")).status, 404);
        // A create without an id gets one, so what was made can be opened; a given one stays.
        const Answer made = stand("POST", QStringLiteral("/groups"), R"({"name":"Соусы"})");
        QCOMPARE(made.status, 201);
        // The id is made by the server; its form is left open. The next check sends an id of its
        // own and gets it back, which differs from a create in a collection that has data.
        QVERIFY(!made.object()["id"].toString().isEmpty());
        QCOMPARE(stand("POST", QStringLiteral("/groups"), R"({"id":"g1"})").object()["id"].toString(),
                 QStringLiteral("g1"));
        // A verb of a collection rather than a record of it.
        QCOMPARE(stand("POST", QStringLiteral("/things/read-all"), "{}").status, 201);
        // The verb must not be taken for a new record: the collection still has the two from its
        // file.
        QCOMPARE(stand("GET", QStringLiteral("/things")).items().size(), 2);
    }

    // A read of a collection's verb with a sample of its own answers the sample; an unknown
    // record without one stays 404, and a record's own file still only adds to the record.
    void readsAVerbOfACollectionFromItsSample() {
        // "summary" stands where a record's id would. The collection has no record of that name,
        // so the sample file answers by itself, while the file of t1 belongs to a record that
        // exists.
        writeFile(data(QStringLiteral("things/summary.json")), R"({"total": "12.00"})");
        writeFile(data(QStringLiteral("things/t1.json")), R"({"note": "из файла"})");
        Stand stand(_data);
        const Answer summary = stand("GET", QStringLiteral("/things/summary?ids=t1,t2"));
        QCOMPARE(summary.status, 200);
        QCOMPARE(summary.object()["total"].toString(), QStringLiteral("12.00"));
        // Neither a record nor a file of this name exists, so the sample for the other name must
        // not be used for it.
        QCOMPARE(stand("GET", QStringLiteral("/things/t9")).status, 404);
        const Answer record = stand("GET", QStringLiteral("/things/t1"));
        // The id comes from the list's file and the note from the record's own, so the answer is
        // both merged.
        QCOMPARE(record.object()["id"].toString(), QStringLiteral("t1"));
        QCOMPARE(record.object()["note"].toString(), QStringLiteral("из файла"));
    }

    void createdRecordsShowInTheList_data() {
        QTest::addColumn<QByteArray>("file");
        // The two shapes a collection's file may have. A create has to keep the shape, or a client
        // that reads a bare list would suddenly get an object.
        QTest::newRow("items of an object") << things;
        QTest::newRow("bare list") << QByteArray(R"([{"id": "t1", "name": "Соль"}])");
    }
    void createdRecordsShowInTheList() {
        QFETCH(QByteArray, file);
        writeFile(data(QStringLiteral("things.json")), file);
        Stand stand(_data);
        // The body tries to set the id and the version. In a collection with data both are given
        // by the server: a new id, different from the one sent and from those present, and version
        // 1.
        const Answer created =
            stand("POST", QStringLiteral("/things"), R"({"name": "Мука", "id": "mine", "version": 9})");
        QCOMPARE(created.status, 201);
        const QString id = created.object()["id"].toString();
        QVERIFY(!id.isEmpty() && id != QStringLiteral("mine") && id != QStringLiteral("t1"));
        QCOMPARE(created.object()["version"].toInteger(), 1);

        const Answer list = stand("GET", QStringLiteral("/things"));
        QCOMPARE(list.status, 200);
        // The first byte of the file tells its shape, and the answer's shape must be the same
        // after the create.
        QCOMPARE(list.body.isArray(), file.startsWith('['));
        // One record more than the file had: the bare list goes from one to two, the other from
        // two to three.
        QCOMPARE(list.items().size(), QJsonDocument::fromJson(file).isArray() ? 2 : 3);
        QCOMPARE(list.items().first().toObject()["version"].toInteger(), 1); // seeded without one
        // The new record is the last one, and in the list it is the very object that the create
        // answered, without a member more or less.
        QCOMPARE(list.items().last().toObject(), created.object());
        if (list.body.isObject())
            QCOMPARE(list.object()["unit"].toString(), QStringLiteral("kg"));
        // The third place where the record shows. Answer, list and own address have to agree in
        // full.
        QCOMPARE(stand("GET", QStringLiteral("/things/") + id).object(), created.object());
    }

    void staleVersionIsRefused() {
        // A file for a single record of the list. It adds lines, and its "name" is an old one,
        // which must give way to what is saved.
        writeFile(data(QStringLiteral("things/t2.json")), R"({"lines": [{"qty": 2}], "name": "old"})");
        Stand stand(_data);
        // If-Match carries the version in quotes, as HTTP writes it. The record in the list has
        // version 7, so the save goes through, and the version 1 in the body is not looked at.
        const Answer saved = stand("PUT", QStringLiteral("/things/t2"),
                                   R"({"name": "Сахар-песок", "version": 1})", {{"If-Match", "\"7\""}});
        QCOMPARE(saved.status, 200);
        QCOMPARE(saved.object()["version"].toInteger(), 8);
        QCOMPARE(saved.object()["name"].toString(), QStringLiteral("Сахар-песок"));
        QCOMPARE(saved.object()["lines"].toArray().size(), 1); // from the record's own file

        // Sends 7 once more, after the save has made it 8. The details name both numbers, expected
        // 7 and current 8, from which a client can tell that somebody else was faster.
        const Answer stale =
            stand("PATCH", QStringLiteral("/things/t2"), R"({"name": "Другое"})", {{"If-Match", "\"7\""}});
        QCOMPARE(stale.status, 409);
        QCOMPARE(stale.errorCode(), QStringLiteral("CONFLICT"));
        const QJsonObject details = stale.object()["error"].toObject()["details"].toObject();
        QCOMPARE(details["expectedVersion"].toInteger(), 7);
        QCOMPARE(details["currentVersion"].toInteger(), 8);
        // The refused change left nothing behind: the whole record equals the answer of the save.
        QCOMPARE(stand("GET", QStringLiteral("/things/t2")).object(), saved.object());
        // A removal is held to the same check as a change.
        QCOMPARE(stand("DELETE", QStringLiteral("/things/t2"), "{}", {{"If-Match", "\"7\""}}).status, 409);
    }

    void actionsAndDeletesChangeTheRecord() {
        writeFile(data(QStringLiteral("things/t1/approve.post.json")), R"({"answer": {"approved": true}})");
        Stand stand(_data);
        // This action has no script. It still answers with the record and counts as a change, so
        // the version goes from 1 to 2.
        const Answer posted = stand("POST", QStringLiteral("/things/t1/post"), "{}");
        QCOMPARE(posted.status, 200);
        QCOMPARE(posted.object()["version"].toInteger(), 2);
        QCOMPARE(posted.object()["name"].toString(), QStringLiteral("Соль"));
        // A scripted action's answer is merged into the record.
        const Answer approved = stand("POST", QStringLiteral("/things/t1/approve"), "{}");
        QCOMPARE(approved.object()["approved"], QJsonValue(true));
        // The third version: one from the file, one from the plain action and one from the
        // scripted one.
        QCOMPARE(approved.object()["version"].toInteger(), 3);
        QCOMPARE(stand("GET", QStringLiteral("/things/t1")).object(), approved.object());
        // An action needs its record, with a script and without. The second path differs from the
        // script's in the record's name, so the script does not apply to it.
        QCOMPARE(stand("POST", QStringLiteral("/things/nope/post"), "{}").status, 404);
        QCOMPARE(stand("POST", QStringLiteral("/things/nope/approve"), "{}").status, 404);

        QCOMPARE(stand("DELETE", QStringLiteral("/things/t1"), "{}", {{"If-Match", "\"3\""}}).status, 204);
        QCOMPARE(stand("GET", QStringLiteral("/things/t1")).status, 404);
        // The second removal finds nothing and says so. Between the two, the record is gone from
        // its own address and from the list.
        QCOMPARE(stand("DELETE", QStringLiteral("/things/t1"), "{}").status, 404);
        QCOMPARE(stand("GET", QStringLiteral("/things")).items().size(), 1);
        // What was removed is remembered beside the files. Comparing the bytes also catches a file
        // that was rewritten with the same meaning.
        QCOMPARE(readFile(data(QStringLiteral("things.json"))), things); // the sample data stays as it is
    }

    void scriptedMomentsCountFromNow() {
        // Three forms: a moment in a member, one inside a list, and a text that only begins like
        // one.
        writeFile(data(QStringLiteral("codes.post.json")),
                  R"({"answer": {"expiresAt": "@now+300", "list": ["@now+60"], "note": "@now+x"}})");
        Stand stand(_data);
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const QJsonObject answer = stand("POST", QStringLiteral("/codes"), "{}").object();
        const QDateTime expires = QDateTime::fromString(answer["expiresAt"].toString(), Qt::ISODateWithMs);
        QVERIFY(answer["expiresAt"].toString().endsWith(u'Z'));
        // The moment is 300 seconds after the answer was made, which lies between the two readings
        // of the clock. A second is allowed on each side.
        QVERIFY(expires >= before.addSecs(299) && expires <= QDateTime::currentDateTimeUtc().addSecs(301));
        QVERIFY(QDateTime::fromString(answer["list"][0].toString(), Qt::ISODateWithMs).isValid());
        // Left as written, because no number follows the sign.
        QCOMPARE(answer["note"].toString(), QStringLiteral("@now+x"));
    }

    void documentsKeepWhatIsWritten() {
        // A document without "items" and without a version. The write names one of its two
        // members.
        writeFile(data(QStringLiteral("me/settings.json")),
                  R"({"place": {"scope": "NETWORK"}, "pinned": []})");
        Stand stand(_data);
        const Answer saved =
            stand("PUT", QStringLiteral("/me/settings"), R"({"place": {"scope": "BRANCH"}})");
        QCOMPARE(saved.status, 200);
        const Answer read = stand("GET", QStringLiteral("/me/settings"));
        QCOMPARE(read.object()["place"].toObject()["scope"].toString(), QStringLiteral("BRANCH"));
        // The member that the write did not name is still there, so the body was merged into the
        // document.
        QVERIFY(read.object()["pinned"].isArray());
    }

    // A client repeats a request when the answer got lost. The key tells the server that it is the
    // same request, and the repeat must get the first answer without a second record being made.
    void repeatedKeyGetsTheFirstAnswer() {
        Stand stand(_data);
        const Headers key{{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-000000000001"}};
        const Answer first =
            stand("POST", QStringLiteral("/things"), R"({"name": "Мука", "unit": "kg"})", key);
        // The same body, written otherwise.
        const Answer again =
            stand("POST", QStringLiteral("/things"), R"({ "unit":"kg", "name":"Мука" })", key);
        // The repeat gets the status of a create too, since it is the stored answer. Spaces and
        // the order of the members differ between the bodies, so they are compared as JSON and not
        // as bytes.
        QCOMPARE(first.status, 201);
        QCOMPARE(again.status, 201);
        QCOMPARE(again.object()["id"], first.object()["id"]);
        // Two records from the file and one from the pair of requests.
        QCOMPARE(stand("GET", QStringLiteral("/things")).items().size(), 3);
    }

    // Each row differs from the first request in one respect: body, path or method. The other two
    // stay the same, so each comparison is tested by itself.
    void reusedKeyIsRefused_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("another body") << QByteArray("POST") << "/things" << QByteArray(R"({"name": "Соль"})");
        QTest::newRow("another path")
            << QByteArray("POST") << "/things/t1/post" << QByteArray(R"({"name": "Мука"})");
        QTest::newRow("another method")
            << QByteArray("PUT") << "/things" << QByteArray(R"({"name": "Мука"})");
    }
    void reusedKeyIsRefused() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        Stand stand(_data);
        const Headers key{{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-000000000002"}};
        const Answer first = stand("POST", QStringLiteral("/things"), R"({"name": "Мука"})", key);
        const Answer other = stand(method, path, body, key);
        // 422 and not 409, which stands for an outdated version. The key was used for something
        // else, and a client would have to take a new one.
        QCOMPARE(other.status, 422);
        QCOMPARE(other.errorCode(), QStringLiteral("IDEMPOTENCY_KEY_REUSED"));
        // The refusal came before the write: the record that one of the rows addresses is still at
        // its first version.
        QCOMPARE(stand("GET", QStringLiteral("/things/t1")).object()["version"].toInteger(), 1);
        // The first request still gets its own answer.
        QCOMPARE(stand("POST", QStringLiteral("/things"), R"({"name": "Мука"})", key).object(),
                 first.object());
        // The refused request added nothing, and the repeat of the first one did not either.
        QCOMPARE(stand("GET", QStringLiteral("/things")).items().size(), 3);
    }

    void bodyThatIsNotJsonIsRefused_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("create") << QByteArray("POST") << "/things";
        QTest::newRow("save") << QByteArray("PUT") << "/things/t1";
        // The scripted sign-in does not use the body in its answer. It has to be refused all the
        // same, so that a client's broken JSON does not go unnoticed there.
        QTest::newRow("scripted") << QByteArray("POST") << "/auth/login";
    }
    void bodyThatIsNotJsonIsRefused() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        writeFile(data(QStringLiteral("auth/login.post.json")), R"({"answer": {"accessToken": "a"}})");
        Stand stand(_data);
        // The closing brace is missing, so the text starts well and cannot be parsed to its end.
        const Answer refused = stand(method, path, R"({"name": "Мука")");
        QCOMPARE(refused.status, 400);
        QVERIFY(!refused.errorCode().isEmpty());
        QVERIFY(!refused.object()["error"].toObject()["message"].toString().isEmpty());
        // Neither the create nor the save has left a trace: two records, and t1 at its first
        // version.
        QCOMPARE(stand("GET", QStringLiteral("/things")).items().size(), 2);
        QCOMPARE(stand("GET", QStringLiteral("/things/t1")).object()["version"].toInteger(), 1);
    }

    void stateFileRoundTrip() {
        // One file for each kind of change that has to survive: a document, a scripted answer that
        // changes nothing, and an action that sets a member. The collection comes from init().
        writeFile(data(QStringLiteral("me/settings.json")), R"({"place": {"scope": "NETWORK"}})");
        writeFile(data(QStringLiteral("auth/login.post.json")), R"({"answer": {"accessToken": "access-1"}})");
        writeFile(data(QStringLiteral("things/_any/post.post.json")), R"({"sets": {"status": "POSTED"}})");
        // A folder beside the data, made in the next line, so the state file does not appear among
        // the data files.
        const QString state = outside(QStringLiteral("state/run.json"));
        QDir().mkpath(QFileInfo(state).path());
        const Headers key{{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-000000000003"}};
        QString id;
        {
            Stand stand(_data);
            QString problem;
            QVERIFY(stand.dev.loadState(state, problem)); // none yet: a first run
            // Creates a record under a key. Its id is kept outside the block, to be looked for in
            // the second server.
            id = stand("POST", QStringLiteral("/things"), R"({"name": "Мука"})", key)
                     .object()["id"]
                     .toString();
            // Three changes in a row to the file's two records: t1 is renamed and posted, which
            // brings it to version 3, and t2 is removed.
            QCOMPARE(stand("PATCH", QStringLiteral("/things/t1"), R"({"name": "Соль йодированная"})").status,
                     200);
            QCOMPARE(stand("POST", QStringLiteral("/things/t1/post"), "{}").status, 200);
            QCOMPARE(stand("DELETE", QStringLiteral("/things/t2"), "{}").status, 204);
            QCOMPARE(stand("PUT", QStringLiteral("/me/settings"), R"({"place": {"scope": "BRANCH"}})").status,
                     200);
            // Answers that changed nothing are not kept on disk: they may carry secrets.
            const Headers other{{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-000000000004"}};
            QCOMPARE(
                stand("POST", QStringLiteral("/auth/login"), R"({"password": "demo1234"})", other).status,
                200);
            // There is no data for this path, so the write is echoed and the answer contains what
            // was sent, a password among it. Such an answer must not be written to the state file
            // either.
            const Headers third{{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-000000000005"}};
            QCOMPARE(stand("POST", QStringLiteral("/auth/password"), R"({"newPassword": "n3w-pass"})", third)
                         .status,
                     201);
            QVERIFY2(stand.dev.saveState(state, problem), qPrintable(problem));
        }
        const QByteArray saved = readFile(state);
        // Looks at the raw bytes of the file, so a value would be found wherever it stood. The
        // last text is the end of the key whose request changed nothing; a key without a kept
        // change is not written.
        QVERIFY(!saved.contains("n3w-pass") && !saved.contains("access-1") && !saved.contains("0000000004"));
        Stand again(_data);
        QString problem;
        // A second server over the same files. The data files themselves were not changed, so the
        // differences checked below come from the state.
        QVERIFY2(again.dev.loadState(state, problem), qPrintable(problem));
        const QJsonArray list = again("GET", QStringLiteral("/things")).items();
        // One of the file's two records was removed and one was created, so there are two again,
        // but not the same ones.
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].toObject()["name"].toString(), QStringLiteral("Соль йодированная"));
        QCOMPARE(list[0].toObject()["version"].toInteger(), 3);
        QCOMPARE(list[0].toObject()["status"].toString(), QStringLiteral("POSTED"));
        QCOMPARE(list[1].toObject()["id"].toString(), id);
        // A removal has to be remembered as such, since the record is still in the data file.
        QCOMPARE(again("GET", QStringLiteral("/things/t2")).status, 404);
        QCOMPARE(
            again("GET", QStringLiteral("/me/settings")).object()["place"].toObject()["scope"].toString(),
            QStringLiteral("BRANCH"));
        // The key's first answer was kept too: a repeat after the restart makes no second record.
        QCOMPARE(
            again("POST", QStringLiteral("/things"), R"({"name": "Мука"})", key).object()["id"].toString(),
            id);
        // The repeat under the kept key gave the old id and added nothing to the list.
        QCOMPARE(again("GET", QStringLiteral("/things")).items().size(), 2);
        QCOMPARE(readFile(data(QStringLiteral("things.json"))), things);
    }

    void stateFileThatCannotBeReadIsLeftAlone_data() {
        QTest::addColumn<QByteArray>("text");
        // Four ways to be unusable: not JSON at all, the wrong type for a member, a name that
        // leads out of the data folder, and an answer whose status is no number.
        QTest::newRow("not JSON") << QByteArray("{\"files\": {");
        QTest::newRow("another shape") << QByteArray(R"({"files": []})");
        QTest::newRow("a name outside the data") << QByteArray(R"({"files": {"../x": {}}, "keys": {}})");
        QTest::newRow("a broken kept answer")
            << QByteArray(R"({"files": {}, "keys": {"k": {"status": "x"}}})");
    }
    void stateFileThatCannotBeReadIsLeftAlone() {
        QFETCH(QByteArray, text);
        const QString state = outside(QStringLiteral("broken-state.json"));
        writeFile(state, text);
        // No HTTP is needed here; loading is a call on the server object itself.
        DevServer dev(_data);
        QString problem;
        QVERIFY(!dev.loadState(state, problem));
        QVERIFY(!problem.isEmpty());
        // The file stays byte for byte, so somebody can still look into it or mend it. A server
        // that started empty and saved over it would destroy the state.
        QCOMPARE(readFile(state), text);
    }

    // The program itself: a stop signal ends it with its state written, the next start reads
    // it back, and without a state file it writes nothing.
    void theProgramKeepsItsStateAcrossARestart() {
        const QString state = outside(QStringLiteral("program-state.json"));
        QNetworkAccessManager net;
        // Runs the built program once: starts it, waits for its address, lets the caller use it,
        // stops it and checks the way it ended. Extra arguments choose the state file. The case
        // calls it three times, and each run is a process of its own.
        const auto run = [&](const QStringList& extra, const std::function<void(const QString&)>& use) {
            QProcess program;
            program.setWorkingDirectory(_data);
            // Port 0 asks the system for a free one, so runs side by side do not collide. The
            // address therefore has to be read from what the program prints.
            program.start(
                (tabroBinDir() + QStringLiteral("/tabro_devserver")),
                QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), _data} +
                    extra);
            QVERIFY2(program.waitForStarted(), "tabro_devserver is built with the tests");
            QByteArray out;
            // Static, so the expression is compiled once for the three runs.
            static const QRegularExpression listening(QStringLiteral("listening on (\\S+)"));
            QRegularExpressionMatch match;
            QVERIFY(tabroWaitFor(
                [&] {
                    // The line may arrive in pieces, so the output is added up and the whole of it
                    // is searched each time.
                    out += program.readAllStandardOutput();
                    match = listening.match(QString::fromUtf8(out));
                    return match.hasMatch();
                },
                10000));
            // The captured address is used as the base of the requests: the callers add just
            // "/things" to it, so it includes the prefix of the API.
            use(match.captured(1));
            // Asks the process to stop, on Unix with SIGTERM, which it can handle, unlike a kill.
            // The checks after it need that: a process ended by the signal itself would not count
            // as a normal exit with code 0, and would not have written its state.
            program.terminate();
            QVERIFY(program.waitForFinished(10000));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
        };

        // The list of the folder's entries before the first run. It is compared afterwards to see
        // that the program left no file there.
        const QStringList before = QDir(_data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        run({}, [&](const QString& base) {
            QCOMPARE(send(net, base + QStringLiteral("/things"), "POST", R"({"name": "Мука"})").status, 201);
        });
        // A QVERIFY inside the lambda leaves just the lambda. Without this test the case would go
        // on after a failed run and report errors that follow from it.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QDir(_data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(!QFile::exists(state));

        QString id;
        // Written after the first run, whose folder list has already been compared. The action
        // makes a new record and marks the old one with its id.
        writeFile(data(QStringLiteral("things/_any/reverse.post.json")),
                  R"({"creates": "things", "answer": {"name": "Сторно"}, "sets": {"reversedBy": "@created"}})");
        run({QStringLiteral("--state"), state}, [&](const QString& base) {
            // Two records again: the one made in the first run was not kept, since that run had no
            // state file.
            QCOMPARE(send(net, base + QStringLiteral("/things"), "GET").items().size(), 2);
            QCOMPARE(send(net, base + QStringLiteral("/things/t2/reverse"), "POST", "{}").status, 201);
            // The second record of this run comes after the one made by the action, so its place
            // at the end of the list is known.
            id = send(net, base + QStringLiteral("/things"), "POST", R"({"name": "Мука"})")
                     .object()["id"]
                     .toString();
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QFile::exists(state));
        run({QStringLiteral("--state"), state}, [&](const QString& base) {
            // The action's change and the record it made are kept too.
            const QJsonArray list = send(net, base + QStringLiteral("/things"), "GET").items();
            // Two from the file, the reversal and the new record, in this order: t1, t2, the
            // reversal at place 2, the new one last.
            QCOMPARE(list.size(), 4);
            // The link between the two records has survived as a pair: the mark on t2 still names
            // the id under which the reversal is listed.
            QCOMPARE(list[1]["reversedBy"], list[2]["id"]);
            QCOMPARE(list[2]["name"].toString(), QStringLiteral("Сторно"));
            QCOMPARE(list.last().toObject()["id"].toString(), id);
        });
    }

    // The return editor and card against the shipped sample, as their calls send them: a
    // created return shows in the warehouse's list and posts there; a correction is a new
    // return linked both ways; a cancelled draft reads cancelled.
    void returnsSampleCarriesAReturnThroughListAndCard() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // The list's address is used after each step, so the case sees what the page of the
        // warehouse would show.
        const QString list = u"/supplier-returns?warehouseId=wh-abay-main"_s;
        QCOMPARE(ids(stand("GET", list)), (QStringList{"sr-abay-draft", "sr-abay-posted", "sr-abay-corrected", "sr-abay-fix"}));
        const QJsonArray receipts = stand("GET", "/goods-receipts?warehouseId=wh-abay-main&status=POSTED").items();
        // The posted receipts of the warehouse include the one a return is made against.
        QJsonObject returned;
        // Picks the receipt out by its id. The filter has already left just posted ones, so an
        // empty result means that the return could not be made against it.
        for (const QJsonValue& receipt : receipts)
            if (receipt.toObject()["id"].toString() == u"gr-abay-1")
                returned = receipt.toObject();
        QVERIFY(!returned.isEmpty());
        // The units of the lines, in their order. The editor needs them to show quantities, and
        // they have to come with the receipt.
        QStringList units;
        for (const QJsonValue& line : returned["lines"].toArray())
            units << line.toObject()["baseUnit"].toString();
        QCOMPARE(units, (QStringList{"g", "ml", "pcs", "pcs"}));

        // The body names the receipt and a line but no warehouse. The return still has to show in
        // the list of the warehouse, so the script must supply it.
        const QByteArray body = R"({"goodsReceiptId": "gr-abay-1", "reason": "Брак партии",
                                    "lines": [{"receiptLineId": "grl-flour", "qty": "500", "reasonCode": "DEFECT"}]})";
        const Headers draftKey{{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-00000000a001"}};
        const Answer created = stand("POST", u"/supplier-returns"_s, body, draftKey);
        QCOMPARE(created.status, 201);
        const QString id = created.object()["id"].toString();
        QCOMPARE(created.object()["status"].toString(), u"DRAFT"_s);
        QCOMPARE(created.object()["reason"].toString(), u"Брак партии"_s);
        // Pressing the button twice sends the same key and body, and must give the same return.
        QCOMPARE(stand("POST", u"/supplier-returns"_s, body, draftKey).object()["id"].toString(), id);
        QCOMPARE(ids(stand("GET", list)).last(), id);
        // The sample's four and the new one; the repeated request did not add a sixth.
        QCOMPARE(ids(stand("GET", list)).size(), 5);
        QCOMPARE(stand("GET", u"/supplier-returns/"_s + id).object()["goodsReceiptId"].toString(), u"gr-abay-1"_s);

        // Posting is a request of another kind and needs a key of its own. With the key of the
        // draft it would be refused as reused.
        const Headers postKey{{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-00000000a002"}};
        const Answer posted = stand("POST", u"/supplier-returns/"_s + id + u"/post"_s, "{}", postKey);
        QCOMPARE(posted.status, 200);
        QCOMPARE(posted.object()["status"].toString(), u"POSTED"_s);
        // Reads the status from the list and not from the answer, as the page behind the card
        // shows the list.
        QCOMPARE(stand("GET", list).items().last()["status"].toString(), u"POSTED"_s);

        // A correction leaves the posted return as it is and makes a new one, hence 201. The new
        // record names the old one, and the old one names the new; both directions are checked
        // below.
        const Answer fix = stand("POST", u"/supplier-returns/sr-abay-posted/correct"_s,
                                 R"({"reason": "Не та партия", "lines": []})",
                                 {{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-00000000a003"}});
        QCOMPARE(fix.status, 201);
        QCOMPARE(fix.object()["correctionOfReturnId"].toString(), u"sr-abay-posted"_s);
        QCOMPARE(stand("GET", u"/supplier-returns/sr-abay-posted"_s).object()["correctedByReturnId"],
                 fix.object()["id"]);
        QVERIFY(ids(stand("GET", list)).contains(fix.object()["id"].toString()));

        // Cancelling a draft changes its status and keeps the record readable under its address.
        QCOMPARE(stand("POST", u"/supplier-returns/sr-abay-draft/cancel"_s, R"({"reason": "Ошибка"})").status, 200);
        QCOMPARE(stand("GET", u"/supplier-returns/sr-abay-draft"_s).object()["status"].toString(), u"CANCELLED"_s);
        QCOMPARE(stand("GET", "/stock-documents/doc-sr-posted").status, 200);
    }

    // The document card's reversal against the shipped sample: the write-off reads reversed in
    // the card after its reload and in the list, and its reversal opens.
    void reversedWriteOffReadsReversedInTheList() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        const QString list = u"/stock-documents?warehouseId=wh-abay-main&type=WRITE_OFF&limit=30"_s;
        // Reads the document as the list shows it, anew at each call. An empty object means that
        // it is not in the list, which the first check below rules out.
        const auto listed = [&]() {
            for (const QJsonValue& d : stand("GET", list).items())
                if (d["id"] == QJsonValue("doc-wo-posted"))
                    return d.toObject();
            return QJsonObject();
        };
        QVERIFY(!listed().isEmpty());
        // The link must be missing before the reversal, otherwise its presence afterwards would
        // say nothing.
        QVERIFY(!listed().contains("reversedByDocumentId"));
        const Headers key{{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-00000000b001"}};
        const Answer reversal =
            stand("POST", u"/stock-documents/doc-wo-posted/reverse"_s, R"({"reason":"Ошибка"})", key);
        QCOMPARE(reversal.status, 201);
        const QString reversalId = reversal.object()["id"].toString();
        // The answer is the new document and not the one reversed, so the ids have to differ.
        QVERIFY(!reversalId.isEmpty() && reversalId != u"doc-wo-posted"_s);
        // A repeat of the press makes no second reversal.
        QCOMPARE(stand("POST", u"/stock-documents/doc-wo-posted/reverse"_s, R"({"reason":"Ошибка"})", key)
                     .object()["id"].toString(),
                 reversalId);

        const QJsonObject card = stand("GET", u"/stock-documents/doc-wo-posted"_s).object();
        // The card gets the id of the reversal, and so does the row in the list further down. The
        // page needs it in both places to mark the document and to offer the way to its reversal.
        QCOMPARE(card["reversedByDocumentId"].toString(), reversalId);
        // A reversed document stays POSTED. What tells it apart is the link to its reversal, not a
        // status of its own.
        QCOMPARE(card["status"].toString(), u"POSTED"_s);
        QCOMPARE(card["version"].toInteger(), 4);
        QCOMPARE(listed()["reversedByDocumentId"].toString(), reversalId);
        // The other side of the link: the reversal opens under its own address, names the document
        // it reverses, and carries the reason as its comment.
        const QJsonObject undo = stand("GET", u"/stock-documents/"_s + reversalId).object();
        QCOMPARE(undo["type"].toString(), u"REVERSAL"_s);
        QCOMPARE(undo["reversalOfDocumentId"].toString(), u"doc-wo-posted"_s);
        QCOMPARE(undo["comment"].toString(), u"Ошибка"_s);
        QCOMPARE(undo["lines"].toArray().size(), 1);
        // The reversal is listed under its own type, as the last of that list in the same
        // warehouse.
        QCOMPARE(ids(stand("GET", u"/stock-documents?warehouseId=wh-abay-main&type=REVERSAL&limit=30"_s)).last(),
                 reversalId);
    }

    // The nomenclature's drop and its undo against the shipped sample: the item moves, and the
    // move back puts it where it was.
    void undoneItemMovePutsTheItemBack() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // Finds the folder through the register, the list in which the page shows its items. The
        // move is sent to another address, so the register has to follow it. An item that is not
        // listed gives an undefined value, which equals no folder.
        const auto folderOf = [&](const QString& item) {
            for (const QJsonValue& row : stand("GET", u"/stock/items-register?active=true&restaurantId=r-abay"_s).items())
                if (row["id"] == QJsonValue(item))
                    return row["folderId"];
            return QJsonValue(QJsonValue::Undefined);
        };
        QCOMPARE(folderOf(u"itm-flour"_s), QJsonValue("fld-dry"));
        // The folder that the items came from is not in the request. The answer has to say it, for
        // that is what the undo needs.
        const Answer moved = stand("POST", u"/inventory-items/move"_s, R"({"itemIds": ["itm-flour"], "folderId": "fld-grain"})",
                                   {{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-00000000c001"}});
        QCOMPARE(moved.status, 200);
        QCOMPARE(moved.items().size(), 1);
        QCOMPARE(moved.items().first()["itemId"].toString(), u"itm-flour"_s);
        QCOMPARE(moved.items().first()["fromFolderId"].toString(), u"fld-dry"_s);
        QCOMPARE(folderOf(u"itm-flour"_s), QJsonValue("fld-grain"));
        // The undo sends the items back to the folder the answer named, under a key of its own.
        const Answer back = stand("POST", u"/inventory-items/move"_s, R"({"itemIds": ["itm-flour"], "folderId": "fld-dry"})",
                                  {{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-00000000c002"}});
        QCOMPARE(back.status, 200);
        // The way back is an ordinary move. It names the folder of the first move as its origin,
        // so it started from the changed state.
        QCOMPARE(back.items().first()["fromFolderId"].toString(), u"fld-grain"_s);
        QCOMPARE(folderOf(u"itm-flour"_s), QJsonValue("fld-dry"));
    }

    // The write-offs page of the sample: its drafts and a new act.
    void stockSampleCarriesAWriteOffThroughItsPage() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // The starting point: one draft in this warehouse. The same question is asked again after
        // each change.
        const Answer drafts =
            stand("GET", "/stock-documents?warehouseId=wh-abay-main&type=WRITE_OFF&status=DRAFT&limit=100");
        QCOMPARE(drafts.items().size(), 1);
        QCOMPARE(drafts.items().first().toObject()["id"].toString(), u"doc-wo-draft"_qs);
        // The type, the warehouse and the status in the body are the members by which the list is
        // narrowed, so the new act shows there without anything else being set.
        const Answer made = stand("POST", "/stock-documents",
                                  R"({"type":"WRITE_OFF","warehouseId":"wh-abay-main","status":"DRAFT"})");
        QCOMPARE(made.status, 201);
        const QString id = made.object()["id"].toString();
        const Answer listed =
            stand("GET", "/stock-documents?warehouseId=wh-abay-main&type=WRITE_OFF&status=DRAFT&limit=100");
        QCOMPARE(listed.items().size(), 2);
        // The list grew to two, and the new act stands at its end.
        QCOMPARE(listed.items().last().toObject()["id"].toString(), id);
        // Posting it moves it out of the drafts; deleting it marks it, restoring takes that back.
        const Headers key{{"Idempotency-Key", "0190a6c2-6f5e-7000-8000-00000000d001"}};
        QCOMPARE(stand("POST", u"/stock-documents/"_s + id + u"/post"_s, "{}", key).object()["status"].toString(),
                 u"POSTED"_s);
        // Posted, the act no longer matches the condition on the status, and the list is back to
        // the one draft of the sample.
        QCOMPARE(ids(stand("GET", "/stock-documents?warehouseId=wh-abay-main&type=WRITE_OFF&status=DRAFT&limit=100")),
                 QStringList{"doc-wo-draft"});
        // Deleting a document is an action with a reason and not a removal: it answers 200 and the
        // document can still be found by asking for deleted ones.
        QCOMPARE(stand("POST", u"/stock-documents/"_s + id + u"/delete"_s, R"({"reason": "Дубль"})").status, 200);
        QCOMPARE(ids(stand("GET", "/stock-documents?warehouseId=wh-abay-main&type=WRITE_OFF&deleted=true")),
                 (QStringList{"doc-wo-rev1", id}));
        // After restoring, the mark is there with the value false. A list asked for deleted=true
        // then no longer matches it.
        QCOMPARE(stand("POST", u"/stock-documents/"_s + id + u"/restore"_s, "{}").object()["deleted"], QJsonValue(false));
    }

    // The plov's price rows and what a guest pays for it at Абая 52 on every channel: each
    // branch menu answers, a new row shows in the next list.
    void plovSampleServesItsPrices() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // The network's, Almaty's, Abay's own, Wolt's, the past and the next price.
        QCOMPARE(stand("GET", "/product-variants/v-plov-s/prices").items().size(), 6);
        // Goes down the menu, categories, products, variants, to one size of the dish, and gives
        // the first match. An empty object means that the menu does not have it, and a lookup in
        // it gives an empty text.
        const auto plov = [&](const QString& query) {
            for (const QJsonValue& c : stand("GET", "/menu?restaurantId=r-abay&" + query).object()["categories"].toArray())
                for (const QJsonValue& p : c["products"].toArray())
                    for (const QJsonValue& v : p["variants"].toArray())
                        if (v["id"] == QJsonValue("v-plov-s"))
                            return v.toObject();
            return QJsonObject();
        };
        // Each channel has its own menu for the branch. A channel without a sample would give no
        // variant and so no price, and its name is in the message.
        for (const char* channel : {"POS", "OPERATOR", "WEB", "APP", "AGGREGATOR", "KIOSK"})
            QVERIFY2(plov(u"channel="_qs + QLatin1String(channel)).contains("price"), channel);
        // The query has a third value here, the aggregator, and the answer depends on it: one
        // aggregator has a price of its own, and for the other the dish is not active.
        QCOMPARE(plov(u"channel=AGGREGATOR&aggregator=wolt"_qs)["price"].toString(), u"2790.00"_qs);
        QCOMPARE(plov(u"channel=AGGREGATOR&aggregator=glovo"_qs)["availability"].toString(), u"INACTIVE"_qs);
        QCOMPARE(stand("POST", "/product-variants/v-plov-s/prices", R"({"scopeType":"NETWORK","price":"2690"})").status,
                 201);
        // The seventh row is the one just made. The six from before include prices that are over
        // and ones still to come, as the list shows them all.
        QCOMPARE(stand("GET", "/product-variants/v-plov-s/prices").items().size(), 7);
    }

    // The menu's bulk sample: a bulk write that can be undone, recipe drafts to approve and the
    // approval's report, with a failed item when every draft is approved.
    void menuBulkSampleHidesUndoesAndApproves() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        const Answer hidden =
            stand("POST", "/menu/bulk", R"({"action": "HIDE", "productIds": ["p-sorpa", "p-okroshka"]})");
        QCOMPARE(hidden.status, 200);
        // The write answers with the id of the change, by which it can be undone as a whole,
        // whatever number of dishes it touched.
        const QString change = hidden.object()["changeId"].toString();
        QCOMPARE(stand("POST", "/menu/changes/" + change + "/undo").status, 200);
        // The statuses of three recipes in one list, in the order of the recipes and of their
        // versions. The five texts show that the sample has each kind the page draws, two of them
        // waiting for approval.
        QStringList statuses;
        for (const QString& recipe : {u"rc-shash"_qs, u"rc-besh"_qs, u"rc-tea"_qs})
            for (const QJsonValue& version : stand("GET", "/recipes/" + recipe + "/versions").items())
                statuses << version.toObject()["status"].toString();
        QCOMPARE(statuses, (QStringList{"ACTIVE", "DRAFT", "ON_REVIEW", "ARCHIVED", "ACTIVE"}));
        const Answer some = stand("POST", "/recipe-versions/approve-many", R"({"versionIds": ["v-shash-2"]})");
        QCOMPARE(some.status, 200);
        // "failed" is an empty list when nothing failed. The page reads the report the same way in
        // both cases.
        QVERIFY(some.object()["failed"].toArray().isEmpty());
        const Answer all = stand("POST", "/recipe-versions/approve-many", R"({"allDrafts": true})");
        // When every draft is approved, one cannot be. The failure is part of the report.
        QCOMPARE(all.object()["failed"].toArray().size(), 1);
    }

    // Every write that changes something leaves what the real server would: the record's new
    // "updatedAt" and version, one event at the top of the journal, which opens as its entry
    // and shows in the object's history. A write that changes nothing, fails or is a repeat of
    // a key leaves no event; the user's own settings are no event of the journal.
    void writesLeaveTheirTracesInTheJournal() {
        // The rules for updatedAt and the journal are in this shipped file. It is copied here
        // because the folder made by init() has just the one collection.
        writeFile(data(u"traces.json"_s), readFile(shipped(u"traces.json"_s)));
        // One old event, to see that new ones go above it.
        writeFile(data(u"journal.json"_s), R"({"items": [{"id": "je-1", "source": "audit", "description": "old"}]})");
        // The history of each single thing, empty at first. The "_any" file lets an object have
        // one without a file of its own.
        writeFile(data(u"journal/objects/things/_any.json"_s), R"({"items": []})");
        writeFile(data(u"me.json"_s), R"({"user": {"id": "u-owner", "displayName": "Айгерим Сарсенова"}})");
        writeFile(data(u"me/view-settings.json"_s), R"({"place": null})");
        // Replaces the collection of init(): t1 already has an updatedAt that has to change, and
        // t2 has none, so a trace left on the wrong record would show.
        writeFile(data(u"things.json"_s), R"({"items": [{"id": "t1", "name": "Соль", "updatedAt": "2026-01-01T00:00:00.000Z"},
                                                        {"id": "t2", "name": "Сахар", "version": 7}]})");
        Stand stand(_data);
        QVERIFY(stand.listening);
        const auto events = [&stand] { return stand("GET", u"/journal"_s).items(); };
        // Taken before the write, in the same form as the record's text. With a fixed width and in
        // UTC, such texts sort as the moments do, and a plain comparison is enough.
        const QString before = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);

        const Answer renamed = stand("PATCH", u"/things/t1"_s, R"({"name": "Соль йодированная"})", {{"Idempotency-Key", "k1"}});
        QCOMPARE(renamed.status, 200);
        QCOMPARE(renamed.object()["version"].toInteger(), 2);
        QVERIFY(renamed.object()["updatedAt"].toString() >= before);
        // The stored record equals the answer, so the new moment and version are not just added to
        // what is sent.
        QCOMPARE(stand("GET", u"/things/t1"_s).object(), renamed.object());
        // The other record keeps its own.
        QVERIFY(!stand("GET", u"/things/t2"_s).object().contains("updatedAt"));

        // The old event and one new one. The list is read again after the other writes, so it is
        // no constant.
        QJsonArray journal = events();
        QCOMPARE(journal.size(), 2);
        const QJsonObject event = journal.first().toObject();
        // The event is made from the request: the collection is the object's type, the id is the
        // record's, and the code joins the collection with what was done. The description uses the
        // record's name after the change.
        QCOMPARE(pick(event, u"object/type"_s).toString(), u"things"_s);
        QCOMPARE(pick(event, u"object/id"_s).toString(), u"t1"_s);
        QCOMPARE(pick(event, u"eventType/code"_s).toString(), u"things.update"_s);
        QCOMPARE(pick(event, u"description"_s).toString(), u"Изменение: Соль йодированная"_s);
        // The name of the person comes from the profile file, as the requests carry no token.
        QCOMPARE(pick(event, u"actor/name"_s).toString(), u"Айгерим Сарсенова"_s);
        QCOMPARE(pick(event, u"section/code"_s).toString(), u"SETTINGS"_s);
        // Ten characters make a date without a time, the day under which the journal groups its
        // events.
        QCOMPARE(pick(event, u"date"_s).toString().size(), 10);
        // The address of an entry is made of the event's source and id. The same event has to be
        // found there, although no file for it exists.
        const Answer entry = stand("GET", u"/journal/entries/audit/"_s + event["id"].toString());
        QCOMPARE(entry.status, 200);
        QCOMPARE(entry.object()["description"], event["description"]);
        QCOMPARE(stand("GET", u"/journal/entries/audit/nope"_s).status, 404);
        // In the history of the object the new event is the last one, while the journal has it
        // first. The other record's history stays empty.
        QCOMPARE(stand("GET", u"/journal/objects/things/t1"_s).items().last()["id"], event["id"]);
        QVERIFY(stand("GET", u"/journal/objects/things/t2"_s).items().isEmpty());

        // A repeat of the key, a refusal, an unknown record and one's own settings add nothing.
        QCOMPARE(stand("PATCH", u"/things/t1"_s, R"({"name": "Соль йодированная"})", {{"Idempotency-Key", "k1"}}).status, 200);
        // t2 is at version 7, so 3 is out of date. The four requests here are the four ways of a
        // write that leave no event, and the count after them has to be the same as before.
        QCOMPARE(stand("PATCH", u"/things/t2"_s, R"({"name": "x"})", {{"If-Match", "\"3\""}}).status, 409);
        QCOMPARE(stand("PATCH", u"/things/t9"_s, R"({"name": "x"})").status, 404);
        QCOMPARE(stand("PUT", u"/me/view-settings"_s, R"({"place": "r-abay"})").status, 200);
        QCOMPARE(events().size(), 2);

        // A create and a removal are events of their own, named by the record.
        const Answer created = stand("POST", u"/things"_s, R"({"name": "Мука"})");
        QCOMPARE(created.status, 201);
        QVERIFY(created.object()["updatedAt"].toString() >= before);
        QCOMPARE(stand("DELETE", u"/things/t2"_s).status, 204);
        journal = events();
        // The two from before, the create and the removal. The most recent stands first: the
        // removal at 0, the create at 1.
        QCOMPARE(journal.size(), 4);
        QCOMPARE(pick(journal, u"0/eventType/code"_s).toString(), u"things.delete"_s);
        QCOMPARE(pick(journal, u"1/eventType/code"_s).toString(), u"things.create"_s);
        QCOMPARE(pick(journal, u"1/object/id"_s), created.object()["id"]);
        // The event that was in the file has moved down to the last place and is otherwise
        // unchanged.
        QCOMPARE(pick(journal, u"3/description"_s).toString(), u"old"_s);
    }

    // A script with rows that change the very record it sets: the If-Match is checked once,
    // before the write, and the record gets one new version.
    void rowsAndSetsOfOneRecordTakeOneVersion() {
        // The script does two things to one record: "sets" gives it a member, and "rows" adds a
        // line to its list, with the record addressed through the path and "@id".
        writeFile(data(u"things/_any/count.post.json"_s),
                  R"({"sets": {"counted": true},
                      "rows": [{"in": "things/@id", "list": "lines", "appends": {"qty": "@body.qty"}}]})");
        writeFile(data(u"things.json"_s), R"({"items": [{"id": "t1", "version": 4, "lines": []}]})");
        Stand stand(_data);
        QVERIFY(stand.listening);
        // The header names version 4. If the two parts of the script were two writes, the second
        // would find version 5 and be refused, or the record would end at 6.
        const Answer counted = stand("POST", u"/things/t1/count"_s, R"({"qty": "2"})", {{"If-Match", "\"4\""}});
        QCOMPARE(counted.status, 200);
        QCOMPARE(counted.object()["version"].toInteger(), 5);
        QCOMPARE(counted.object()["counted"], QJsonValue(true));
        QCOMPARE(pick(counted.body, u"lines/0/qty"_s).toString(), u"2"_s);
        // Sends the old version again. The details name 5, and the read after it still finds one
        // line, so neither part of the script was carried out.
        const Answer stale = stand("POST", u"/things/t1/count"_s, R"({"qty": "3"})", {{"If-Match", "\"4\""}});
        QCOMPARE(stale.status, 409);
        QCOMPARE(pick(stale.body, u"error/details/currentVersion"_s).toInteger(), 5);
        QCOMPARE(stand("GET", u"/things/t1"_s).object()["lines"].toArray().size(), 1);
    }

    // A card refund of part of an order refunds that amount from that payment and line only,
    // and a guest's order takes its cashback back from the guest's wallet.
    void partialRefundRefundsItsAmountAndMovesTheWallet() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // One part of the order: a payment, a line and an amount. The id of the refund is given by
        // the client.
        const QByteArray part = R"({"parts": [{"paymentId": "pay-a130-card", "amount": "700.00", "orderItemId": "l3",
                                               "clientRefundId": "rf-700"}], "channel": "SAME_METHOD", "reason": "Остыл"})";
        const Answer refunded = stand("POST", u"/orders/ord-a130/refunds/batch"_s, part);
        QCOMPARE(refunded.status, 200);
        // Finds a row by its id in one of the order's lists and gives one member of it. An unknown
        // id gives an undefined value, whose text is empty and fails the comparison.
        const auto member = [](const QJsonValue& order, const QString& list, const QString& id, const QString& name) {
            for (const QJsonValue& row : order[list].toArray())
                if (row["id"].toString() == id)
                    return row[name];
            return QJsonValue(QJsonValue::Undefined);
        };
        // The answer of the refund and a fresh read have to show the same figures, so the loop
        // checks both.
        for (const QJsonValue& order : {refunded.body, stand("GET", u"/orders/ord-a130"_s).body}) {
            // The sum refunded on the card grows by the 700.00 of this part; the cash payment of
            // the same order stays at zero, because the part names its payment.
            QCOMPARE(member(order, u"payments"_s, u"pay-a130-card"_s, u"refunded"_s).toString(), u"1700.00"_s);
            QCOMPARE(member(order, u"payments"_s, u"pay-a130-cash"_s, u"refunded"_s).toString(), u"0.00"_s);
            // On the line, what is refunded goes up and what can still be refunded goes down by
            // the same amount. The line l1, which the part does not name, keeps its 2400.00.
            QCOMPARE(member(order, u"items"_s, u"l3"_s, u"refundable"_s).toString(), u"5700.00"_s);
            QCOMPARE(member(order, u"items"_s, u"l3"_s, u"refunded"_s).toString(), u"700.00"_s);
            QCOMPARE(member(order, u"items"_s, u"l1"_s, u"refundable"_s).toString(), u"2400.00"_s);
            QCOMPARE(member(order, u"refunds"_s, u"rf-700"_s, u"amount"_s).toString(), u"700.00"_s);
        }
        // The event names the order and not the refund, so it can be found in the history of the
        // order.
        QCOMPARE(pick(stand("GET", u"/journal"_s).body, u"items/0/object/id"_s).toString(), u"ord-a130"_s);

        // The order has no guest: no wallet moved. Two parts of an order of a guest: 3 % of each
        // comes off the wallet, in one movement.
        const QString wallet = u"/loyalty/customers/g-aigerim/wallet"_s;
        // The balance before the second refund. The first one was for an order without a guest and
        // must not have moved it.
        QCOMPARE(stand("GET", wallet).object()["balance"].toString(), u"10997.50"_s);
        const Answer guest = stand("POST", u"/orders/ord-a092/refunds/batch"_s,
                                   R"({"parts": [{"paymentId": "p1", "amount": "1000.00", "clientRefundId": "rf-g1"},
                                                 {"paymentId": "p2", "amount": "150.50", "clientRefundId": "rf-g2"}],
                                       "channel": "CASH", "reason": "Долго"})");
        QCOMPARE(guest.status, 200);
        const QJsonObject moved = stand("GET", wallet).object();
        // 1000.00 + 150.50 = 1150.50, and 3 % of it is 34.515, rounded to 34.52. The balance goes
        // from 10997.50 to 10962.98, and the available sum goes down with it.
        QCOMPARE(moved["balance"].toString(), u"10962.98"_s);
        QCOMPARE(moved["available"].toString(), u"10477.98"_s);
        QCOMPARE(pick(moved, u"history/0/type"_s).toString(), u"REVERSAL"_s);
        // One movement with a minus sign stands for both parts. The entry below it is the one that
        // was on top before, so no second movement was written.
        QCOMPARE(pick(moved, u"history/0/amount"_s).toString(), u"-34.52"_s);
        QCOMPARE(pick(moved, u"history/1/type"_s).toString(), u"EARN"_s);
    }

    // A renamed employee reads by the new name wherever the sample names them by their id.
    void renamedEmployeeReadsByTheNewNameEverywhere() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        QCOMPARE(stand("PATCH", u"/employees/e-saule"_s, R"({"fullName": "Сауле Ким"})").status, 200);
        // Gathers each place where the employee is named into one list, so a single comparison
        // covers them all.
        QStringList seen;
        // Takes the rows by the employee's id and not by the old name. The member that holds the
        // name differs between the lists, hence the parameter.
        const auto names = [&seen](const QJsonValue& list, const char* member) {
            for (const QJsonValue& row : list.toArray())
                if (row["employeeId"] == QJsonValue("e-saule"))
                    seen << row[QLatin1String(member)].toString();
        };
        const Answer timesheet = stand("GET", u"/timesheet?restaurantId=r-abay"_s);
        names(timesheet.object()["employees"], "fullName");
        names(timesheet.object()["shifts"], "employeeName");
        names(stand("GET", u"/employee-settlements"_s).object()["items"], "employeeName");
        seen << stand("GET", u"/employee-settlements/e-saule"_s).object()["employeeName"].toString();
        // Makes sure that enough places were found. Without it, an empty list would equal an empty
        // list in the comparison below.
        QVERIFY(seen.size() >= 4);
        QCOMPARE(seen, QStringList(seen.size(), u"Сауле Ким"_s));
    }

    // A retried or dismissed event moves the counts of the events and of its integration.
    void retriedEventMovesTheCounters() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // Reads the count of dead events on one integration. It gives -1 when the integration is
        // not listed; 0 would look like a healthy one. The type is spelled out so that both
        // returns agree.
        const auto glovoDead = [&stand] {
            for (const QJsonValue& i : stand("GET", u"/integrations"_s).items())
                if (i["id"] == QJsonValue("int-glovo"))
                    return i["health"]["dead"].toInteger();
            return qint64(-1);
        };
        // Three dead events in all, two of them on this integration. The two counts are kept in
        // different places and both have to move.
        QCOMPARE(stand("GET", u"/integration-events"_s).object()["dead"].toInteger(), 3);
        QCOMPARE(glovoDead(), 2);
        QCOMPARE(stand("POST", u"/integration-events/ev-1/retry"_s, "{}").object()["status"].toString(), u"SUCCEEDED"_s);
        QCOMPARE(stand("POST", u"/integration-events/ev-6/dismiss"_s, R"({"reason": "Дубль"})").status, 200);
        const Answer dead = stand("GET", u"/integration-events?status=DEAD"_s);
        // Two events were dealt with, yet "dead" falls by one, from 3 to 2: the counter of the
        // status that an event had before is the one that changes. The list agrees with the
        // counter, as two dead events are left.
        QCOMPARE(dead.object()["dead"].toInteger(), 2);
        QCOMPARE(dead.object()["pending"].toInteger(), 1);
        // The narrowed list no longer has the event that was retried.
        QCOMPARE(ids(dead), (QStringList{"ev-2", "ev-3"}));
        QCOMPARE(glovoDead(), 1);
        // Again: the event is no longer dead, so nothing moves.
        QCOMPARE(stand("POST", u"/integration-events/ev-1/retry"_s, "{}").status, 200);
        // A second retry succeeds and leaves the count at 1. The counters depend on the event's
        // status before the action, not on the number of calls.
        QCOMPARE(glovoDead(), 1);
    }

    // A new dish keeps its size and station, and answers the reads its card and recipe make.
    void newDishAnswersItsCardsReads() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // The request has a category, a name and a code. What else a card expects of a dish has to
        // be filled in by the script.
        const Answer dish = stand("POST", u"/products"_s, R"({"categoryId": "cat-soups", "name": "Шурпа", "code": "SHURPA"})");
        QCOMPARE(dish.status, 201);
        const QString id = dish.object()["id"].toString();
        // Adding a size changes the dish, so the answer is 200 and not 201. It is still the new
        // size, with the id that the next requests need.
        const Answer size = stand("POST", u"/products/"_s + id + u"/variants"_s,
                                  R"({"name": "Шурпа", "sizeLabel": "400 г", "productionRequired": true, "stationId": "st-hot",
                                      "code": "SHURPA_400_G"})");
        QCOMPARE(size.status, 200);
        const QString variant = size.object()["id"].toString();
        QVERIFY(!variant.isEmpty());
        // Reads the dish again and not the size: the size has to be stored inside it, with the
        // members that were sent and the same id.
        const Answer read = stand("GET", u"/products/"_s + id);
        QCOMPARE(pick(read.body, u"variants/0/sizeLabel"_s).toString(), u"400 г"_s);
        QCOMPARE(pick(read.body, u"variants/0/stationId"_s).toString(), u"st-hot"_s);
        QCOMPARE(pick(read.body, u"variants/0/id"_s).toString(), variant);
        // These ids were made a moment ago, so no file can be named after them. The reads must be
        // answered all the same, or the card of a new dish would open with errors.
        for (const QString& path : QStringList{u"/product-variants/"_s + variant + u"/prices"_s,
                                               u"/product-variants/"_s + variant + u"/cost"_s,
                                               u"/products/"_s + id + u"/schedule"_s, u"/restaurants/r-abay/availability"_s})
            QVERIFY2(stand("GET", path).status == 200, qPrintable(path));
        const Answer recipe = stand("POST", u"/recipes"_s, QJsonDocument(QJsonObject{{"productVariantId", variant}}).toJson());
        QCOMPARE(recipe.status, 201);
        const QString versions = u"/recipes/"_s + recipe.object()["id"].toString() + u"/versions"_s;
        QCOMPARE(stand("GET", versions).status, 200);
        // A new recipe starts with an empty list of versions and not with a 404, so the page can
        // offer to make the first one.
        QVERIFY(stand("GET", versions).items().isEmpty());
        const Answer draft = stand("POST", versions, "{}");
        QCOMPARE(draft.status, 201);
        QCOMPARE(draft.object()["status"].toString(), u"DRAFT"_s);
        // The draft shows in the list of its recipe and opens under an address of its own, where
        // it names the recipe. The recipe is known to the write from the path alone.
        QCOMPARE(ids(stand("GET", versions)), QStringList{draft.object()["id"].toString()});
        QCOMPARE(stand("GET", u"/recipe-versions/"_s + draft.object()["id"].toString()).object()["recipeId"],
                 recipe.object()["id"]);
    }

    // Exports move on as the list is polled, so that a poll ends: each read takes the next step.
    void exportsMoveOnUntilTheyAreReady() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // A new export starts as QUEUED. The steps it has yet to go through must not show in the
        // answer or in the list.
        const Answer ordered = stand("POST", u"/data-exports"_s, R"({"sections": ["ORDERS"], "format": "CSV"})");
        QCOMPARE(ordered.status, 201);
        QCOMPARE(ordered.object()["status"].toString(), u"QUEUED"_s);
        QVERIFY(!ordered.object().contains("nextReads"));
        QStringList steps;
        bool running = true;
        // At most six reads, so an export that never gets ready ends the loop and fails the check
        // below instead of running for ever.
        for (int read = 0; read < 6 && running; ++read) {
            running = false;
            for (const QJsonValue& e : stand("GET", u"/data-exports"_s).items()) {
                QVERIFY(!e.toObject().contains("nextReads"));
                const QString status = e["status"].toString();
                // Looks at every export of the list, those of the sample included: a page goes on
                // polling while one of them is unfinished.
                running = running || status == u"QUEUED" || status == u"RUNNING";
                if (e["id"] == ordered.object()["id"])
                    steps << status;
            }
        }
        QVERIFY(!running);
        // Three entries, so the loop ended after the third read. The new export was RUNNING twice
        // and then READY; QUEUED was seen in the answer to the order alone.
        QCOMPARE(steps, (QStringList{"RUNNING", "RUNNING", "READY"}));
    }

    // A check mark on a cash operation appends its event to the operation's history; the
    // event is the journal's own and opens as its entry.
    void markedEventOpensAsItsEntry() {
        Stand stand(standInData());
        QVERIFY(stand.listening);
        // The length before the mark is set, so the case does not depend on how many events the
        // sample has.
        const qsizetype before = stand("GET", u"/journal"_s).items().size();
        QCOMPARE(stand("POST", u"/cash-operations/co-1004-1/checks"_s,
                       R"({"status": "OK", "comment": "Сверено", "actualAmount": "15000.00"})").status, 200);
        // The history of an object grows at its end, so the last event is the one of this mark.
        const QJsonValue added = stand("GET", u"/journal/objects/cash_operation/co-1004-1"_s).items().last();
        const Answer entry = stand("GET", u"/journal/entries/audit/"_s + added["id"].toString());
        QCOMPARE(entry.status, 200);
        // The entry is found by the id from the history and has the same type, so the two are one
        // event and not two that resemble each other.
        QCOMPARE(entry.object()["eventType"], added["eventType"]);
        const QJsonArray journal = stand("GET", u"/journal"_s).items();
        // Exactly one event more, and the first of the journal has the id that was found in the
        // history. The action writes its own event, and the general rule for writes must not add
        // another.
        QCOMPARE(journal.size(), before + 1);
        QCOMPARE(journal.first()["id"], added["id"]);
    }
};

// Files marked kShipped are the tool's own; the small records beside them are made so that the
// results can be worked out by hand. A row with an empty list of steps is about reading alone: the
// filters and sums that a collection's rules add to a query.
void DevServerTest::shippedRulesShowInTheReads_data() {
    QTest::addColumn<RuleCase>("rule");
    // A fixed zone five hours east: the evening of the 20th in UTC is the 21st at the branch.
    const QByteArray branches = R"([{"id": "r-a", "timezone": "UTC+05:00"}])";
    // The signed-in user for the rows that need one. Their requests carry no token, so the server
    // takes the user from this file.
    const QByteArray me = R"({"user": {"id": "u-owner"}})";
    // A guest's opening balance and manual change land at the top of that guest's wallet alone,
    // and the balance follows them.
    // In Kazakh the accountant's day and the figures read in their words, over the counts a post
    // has just changed and the period's comparison that the query asked for; in Russian as stored.
    const Headers kazakh{{"Accept-Language", "kk, ru;q=0.5"}};
    // Posting takes the transaction off the accountant's counter and its amount off the sum. The
    // Kazakh read must show those new figures and not the ones stored with the words. A name
    // without a translation stays as it is, and the same address read without the header is in
    // Russian.
    QTest::newRow("words of another language over live counts")
        << RuleCase{{{"accountant-day.json", kShipped},
                     {"accountant-day.words.kk.json", kShipped},
                     {"financial-transactions.json", R"({"items": [{"id": "tx-abay-misc", "amount": "6750.50", "status": "DRAFT"}]})"},
                     {"financial-transactions/_any/post.post.json", kShipped},
                     {"me/decisions.json", R"({"total": 1, "expenses": {"count": 1, "items": [{"id": "tx-abay-misc"}]}})"},
                     {"control/dashboard.rules.json", kShipped},
                     {"control/dashboard.words.kk.json", kShipped},
                     {"control/dashboard.OWNER._rest.json",
                      R"({"scope": {"name": "Вся сеть"}, "period": {"from": "@today", "to": "@today"},
                          "kpis": [{"code": "NET_REVENUE", "name": "Чистая выручка", "value": "1"}],
                          "children": [{"id": "c-almaty", "name": "Алматы"}]})"}},
                    {{"POST", "/financial-transactions/tx-abay-misc/post", "{}", 200, {{"status", "POSTED"}}}},
                    {{"/accountant-day", "counters/0/title", "Шығыстар өткізуді күтуде", kazakh},
                     {"/accountant-day", "counters/0/count", 2, kazakh},
                     {"/accountant-day", "counters/0/amount", "51100.00", kazakh},
                     {"/accountant-day", "counters/2/items/0/title", "Сейтова Алия, 117-ауысым", kazakh},
                     {"/accountant-day", "counters/0/title", "Расходы ждут проведения"},
                     {"/control/dashboard?board=OWNER&period=week", "kpis/0/name", "Таза түсім", kazakh},
                     {"/control/dashboard?board=OWNER&period=week", "period/comparison", "өткен апта", kazakh},
                     {"/control/dashboard?board=OWNER&period=week", "scope/name", "Бүкіл желі", kazakh},
                     {"/control/dashboard?board=OWNER&period=week", "children/0/name", "Алматы", kazakh},
                     {"/control/dashboard?board=OWNER&period=week", "kpis/0/name", "Чистая выручка"}}};
    // The problem centre's list and one problem read their kinds and titles in Kazakh too.
    QTest::newRow("problems in another language")
        << RuleCase{{{"problems.json", R"({"items": [{"id": "p-1", "status": "OPEN", "severity": "P1",
                                                       "typeName": "Касса не сходится", "title": "Расхождение в кассе",
                                                       "summary": "Расхождение 500 ₸"}]})"},
                     {"problems.words.kk.json", kShipped}},
                    {},
                    {{"/problems", "items/0/typeName", "Касса сәйкес келмейді", kazakh},
                     {"/problems", "items/0/title", "Кассадағы айырма", kazakh},
                     {"/problems", "items/0/summary", "Расхождение 500 ₸", kazakh},
                     {"/problems/p-1", "title", "Кассадағы айырма", kazakh},
                     {"/problems", "items/0/title", "Расхождение в кассе"},
                     {"/problems/p-1", "title", "Расхождение в кассе"}}};
    // A saved banner's link name and places follow what was saved, as the list reads them.
    QTest::newRow("banner link name and places")
        << RuleCase{{{"site-banners.json", R"({"items": [{"id": "b1", "target": "NETWORK", "where": ["Вся сеть"],
                                                          "linkKind": "NONE", "linkName": null}]})"},
                     {"site-banners/choices.json", kShipped},
                     {"site-banners/_any.post.json", kShipped}},
                    {{"PATCH", "/site-banners/b1",
                      R"({"linkKind": "PRODUCT", "productId": "p-borsch", "target": "RESTAURANTS",
                          "restaurantIds": ["r-abay", "r-mangilik"], "altRu": "Обед"})", 200,
                      {{"linkId", "p-borsch"}, {"linkName", "Борщ украинский"}, {"where/1", "Мангилик Ел 30"}}},
                     {"PATCH", "/site-banners/b1", R"({"linkKind": "PAGE", "pageId": "ip-delivery", "target": "CITY",
                                                       "cityId": "c-astana", "altRu": "Обед"})"}},
                    {{"/site-banners", "items/0/linkName", "Доставка и оплата"},
                     {"/site-banners", "items/0/where", QJsonArray{"Астана"}},
                     {"/site-banners/b1", "target", "CITY"}}};
    // A branch's week saved in its own place is the hours its site contacts read: the first
    // day, by weekday, that opens; a branch without such a day reads none.
    QTest::newRow("branch hours in the site contacts")
        << RuleCase{{{"site-contacts.json", R"({"phone": "+7", "restaurants": [{"restaurantId": "r1", "address": "А"},
                                                                               {"restaurantId": "r2"}]})"},
                     {"site-contacts.rules.json", kShipped},
                     {"restaurants/r1/hours.json", R"({"week": []})"},
                     {"restaurants/_any/hours.post.json", kShipped}},
                    {{"PUT", "/restaurants/r1/hours",
                      R"({"week": [{"weekday": 3, "opensAt": "09:00", "closesAt": "21:00"},
                                   {"weekday": 1, "opensAt": null, "closesAt": null},
                                   {"weekday": 2, "opensAt": "11:00", "closesAt": "23:00"}]})"}},
                    {{"/site-contacts", "restaurants/0/opensAt", "11:00"},
                     {"/site-contacts", "restaurants/0/closesAt", "23:00"},
                     {"/site-contacts", "restaurants/0/address", "А"},
                     {"/site-contacts", "restaurants/1/opensAt", QJsonValue()},
                     {"/restaurants/r1/hours", "week/0/weekday", 3}}};
    // 500 is added and 100 taken, which gives 400.00, and the balance and the available sum move
    // together. New entries go to the top, so the opening balance ends at place 1. The wallet's
    // file is an "_any" one: another guest still reads the zero it starts with.
    QTest::newRow("bonus wallet changes")
        << RuleCase{{{"loyalty/customers/_any/wallet.json",
                      R"({"balance": "0.00", "available": "0.00", "expiring": [], "history": []})"},
                     {"loyalty/customers/_any/opening-balance.post.json", kShipped},
                     {"loyalty/customers/_any/adjustments.post.json", kShipped}},
                    {{"POST", "/loyalty/customers/g-x/opening-balance",
                      R"({"amount": "500", "externalRef": "A-1", "reason": "Перенос"})", 200,
                      {{"balance", "500.00"}, {"history/0/type", "OPENING"}}},
                     {"POST", "/loyalty/customers/g-x/adjustments", R"({"amount": "-100", "reason": "Жалоба"})", 200,
                      {{"history/0/sourceType", "ADMIN"}}}},
                    {{"/loyalty/customers/g-x/wallet", "balance", "400.00"},
                     {"/loyalty/customers/g-x/wallet", "available", "400.00"},
                     {"/loyalty/customers/g-x/wallet", "history/0/amount", "-100"},
                     {"/loyalty/customers/g-x/wallet", "history/1/reason", "Перенос"},
                     {"/loyalty/customers/g-y/wallet", "balance", "0.00"}}};
    // A new bonus program version becomes the current one; a new cashback rule shows in the
    // next list and an archived one leaves it.
    QTest::newRow("bonus program versions and cashback rules")
        << RuleCase{{{"loyalty/settings.json", R"({"current": {"versionNo": 3, "lifetimeDays": 365,
                         "spendMaxPercent": "30.00", "tiers": [{"name": "Серебро", "minOrders": 0,
                         "cashbackPercent": "3.00", "guests": 812}], "guestsWithoutTier": 5}})"},
                     {"loyalty/settings/versions.post.json", kShipped},
                     {"loyalty/cashback-rules.json", R"({"items": [{"id": "cr-a", "code": "BASE_5", "status": "ACTIVE"}]})"},
                     {"loyalty/cashback-rules.rules.json", kShipped},
                     {"loyalty/cashback-rules.post.json", kShipped},
                     {"loyalty/cashback-rules/_any/archive.post.json", kShipped}},
                    {{"POST", "/loyalty/settings/versions",
                      R"({"lifetimeDays": 180, "spendMaxPercent": "12.5", "tiers": [], "comment": "Короче"})", 200,
                      {{"current/lifetimeDays", 180}}},
                     {"POST", "/loyalty/cashback-rules", R"({"code": "WEB_3", "name": "Сайт", "percent": "3"})", 201,
                      {{"versionNo", 1}}},
                     {"POST", "/loyalty/cashback-rules/cr-a/archive", R"({"reason": "Заменено"})", 200, {}}},
                    {{"/loyalty/settings", "current/versionNo", 4},
                     {"/loyalty/settings", "current/spendMaxPercent", "12.5"},
                     {"/loyalty/settings", "current/tiers", QJsonArray{}},
                     {"/loyalty/settings", "current/guestsWithoutTier", 5},
                     {"/loyalty/cashback-rules", "items/0/code", "WEB_3"},
                     {"/loyalty/cashback-rules", "items/0/percent", "3"}}};
    // An archive of a template's promotion counts it off the template once, the template's numbers
    // change without losing the rest of it, and a promotion made from it counts on it again.
    QTest::newRow("ready promotions")
        << RuleCase{{{"promotion-templates.json", R"({"items": [
                         {"id": "BIRTHDAY", "code": "BIRTHDAY", "caption": "День рождения", "active": 1,
                          "activeIds": ["pr-1"], "values": {"percent": 20}, "version": 3}]})"},
                     {"promotions.json", R"({"items": [{"id": "pr-1", "code": "B_1", "status": "ACTIVE",
                          "templateCode": "BIRTHDAY", "current": {"name": "ДР"}}]})"},
                     {"promotions.post.json", kShipped},
                     {"promotions/_any/archive.post.json", kShipped},
                     {"promotion-templates/_any.post.json", kShipped}},
                    {{"POST", "/promotions/pr-1/archive", R"({"reason": "Сезон"})", 200, {{"status", "ARCHIVED"}}},
                     {"POST", "/promotions/pr-1/archive", R"({"reason": "Ещё раз"})", 200, {}},
                     {"PUT", "/promotion-templates/BIRTHDAY", R"({"values": {"percent": "25"}, "version": 3})", 200,
                      {{"values/percent", "25"}}},
                     {"POST", "/promotions",
                      R"({"code": "DR_AB12", "name": "ДР 2", "mechanic": "PERCENT", "params": {"percent": "20"},
                          "conditions": {}, "priority": 0, "templateCode": "BIRTHDAY"})", 201,
                      {{"current/name", "ДР 2"}, {"status", "ACTIVE"}}}},
                    {{"/promotion-templates/BIRTHDAY", "active", 1},
                     {"/promotion-templates/BIRTHDAY", "activeIds", QJsonArray{"=id"}},
                     {"/promotion-templates/BIRTHDAY", "caption", "День рождения"},
                     {"/promotion-templates/BIRTHDAY", "ownValues", true},
                     {"/promotions/pr-1", "status", "ARCHIVED"}}};
    // Promo codes made one or a batch at a time (the batch numbered by its place in the list, the
    // promotion's name looked up), a code switched off, a new message template switched on, and a
    // hand-approved one marked approved: each shows in the next read.
    QTest::newRow("promo codes and message templates")
        << RuleCase{{{"promotions.json", R"({"items": [{"id": "p1", "status": "ACTIVE", "current": {"name": "Пицца", "requiresCode": true}}]})"},
                     {"promo-codes.json", R"({"items": [{"id": "c1", "code": "OLD1", "active": true, "promotionName": "Пицца", "used": 0}]})"},
                     {"promo-codes.post.json", kShipped},
                     {"promo-codes/_any/deactivate.post.json", kShipped},
                     {"message-templates.json", R"({"items": [{"id": "t1", "name": "Отзыв", "channel": "WHATSAPP", "kind": "SERVICE", "waName": "review", "approvalBy": "MANUAL", "body": "{{1}}?", "active": true}]})"},
                     {"message-templates.post.json", kShipped},
                     {"message-templates/_any/approve.post.json", kShipped},
                     {"message-templates/_any/deactivate.post.json", kShipped}},
                    {{"POST", "/promo-codes", R"({"promotionId": "p1", "count": 3, "maxUsesPerCustomer": 1})", 201,
                      {{"items/0/code", "NY26-B2"}, {"items/2/code", "NY26-B4"}, {"items/1/promotionName", "Пицца"}}},
                     {"POST", "/promo-codes", R"({"promotionId": "p1", "code": "PIZZA500", "maxUsesTotal": 100})", 201,
                      {{"items/0/code", "PIZZA500"}, {"items/0/maxUsesTotal", 100}, {"items/0/active", true}}},
                     {"POST", "/promo-codes/c1/deactivate", R"({"reason": "Утёк"})", 200, {{"active", false}}},
                     {"POST", "/message-templates", R"({"name": "Акция", "channel": "SMS", "kind": "MARKETING", "body": "{name}"})", 201,
                      {{"active", true}}},
                     {"POST", "/message-templates/t1/approve", "{}", 200}},
                    {{"/promo-codes", "items/0/active", false},
                     {"/promo-codes", "items/3/maxUsesPerCustomer", 1},
                     {"/promo-codes", "items/4/code", "PIZZA500"},
                     {"/message-templates", "items/0/approvedAt", "=approvedAt"},
                     {"/message-templates", "items/1/name", "Акция"},
                     {"/message-templates", "items/1/active", true}}};
    // A campaign sent (its counts answered), one stopped and a new one created, and the audience
    // count: each write shows in the next read.
    QTest::newRow("campaigns")
        << RuleCase{{{"campaigns.json", R"({"items": [{"id": "c1", "name": "Весна", "status": "DRAFT"}, {"id": "c2", "name": "Лето", "status": "SENDING"}]})"},
                     {"campaigns.post.json", kShipped},
                     {"campaigns/_any/send.post.json", kShipped},
                     {"campaigns/_any/cancel.post.json", kShipped},
                     {"crm/audiences/preview.post.json", kShipped}},
                    {{"POST", "/campaigns/c1/send", "{}", 200, {{"status", "SENDING"}, {"messages/sent", 270}}},
                     {"POST", "/campaigns/c2/cancel", R"({"reason": "Ошибка"})", 200, {{"status", "CANCELLED"}}},
                     {"POST", "/campaigns", R"({"name": "Осень", "channel": "SMS", "offerType": "NONE", "attributionDays": 14})", 201,
                      {{"status", "DRAFT"}, {"treatment", 286}, {"control", 32}}},
                     {"POST", "/crm/audiences/preview", R"({"pick": {"scope": "ALL"}, "channel": "SMS", "list": "RECEIVE", "limit": 50})", 200,
                      {{"receive", 286}}}},
                    {{"/campaigns", "items/0/status", "SENDING"},
                     {"/campaigns", "items/1/status", "CANCELLED"},
                     {"/campaigns", "items/2/name", "Осень"},
                     {"/campaigns/c1", "messages/skipped", 4}}};
    // o1 was made at 20:00 UTC on the 20th, which at the branch is 01:00 on the 21st, so it
    // belongs to the week that starts then. The search ignores capitals in a name and spaces in a
    // phone number. The stored count of 130 is replaced by counts of the orders that match, with
    // the status filter left out of them.
    QTest::newRow("orders by the branch's days and by text")
        << RuleCase{{{"restaurants.json", branches},
                     {"orders.rules.json", kShipped},
                     {"orders.json", R"({"statusCounts": [{"status": "NEW", "count": 130}], "items": [
                         {"id": "o1", "number": 3101, "status": "NEW", "restaurantId": "r-a", "createdAt": "2026-12-20T20:00:00Z"},
                         {"id": "o2", "number": 3102, "status": "NEW", "restaurantId": "r-a", "createdAt": "2026-12-14T10:00:00.000Z"},
                         {"id": "o3", "number": 3115, "status": "COMPLETED", "restaurantId": "r-a", "createdAt": "2026-12-21T12:00:00Z",
                          "customerName": "Айгерим", "customerPhone": "+77015550101"}]})"}},
                    {},
                    {{"/orders?restaurantId=r-a&from=2026-12-21&to=2026-12-27&limit=50", "ids", QJsonArray{"o1", "o3"}},
                     {"/orders?restaurantId=r-a&from=2026-12-14&to=2026-12-20&limit=50", "ids", QJsonArray{"o2"}},
                     {"/orders?from=2026-12-22&to=2026-12-27", "ids", QJsonArray{}},
                     {"/orders?q=%D0%B0%D0%B9%D0%B3%D0%B5%D1%80%D0%B8%D0%BC", "ids", QJsonArray{"o3"}},
                     {"/orders?q=3115", "ids", QJsonArray{"o3"}},
                     {"/orders?q=%2B7%20701%20555", "ids", QJsonArray{"o3"}},
                     {"/orders?q=", "ids", QJsonArray{"o1", "o2", "o3"}},
                     // The chips count the period and the text, whatever status is chosen.
                     {"/orders?restaurantId=r-a&from=2026-12-21&to=2026-12-27&status=NEW&counts=true", "ids", QJsonArray{"o1"}},
                     {"/orders?restaurantId=r-a&from=2026-12-21&to=2026-12-27&status=NEW&counts=true", "statusCounts",
                      QJsonArray{QJsonObject{{"status", "COMPLETED"}, {"count", 1}}, QJsonObject{{"status", "NEW"}, {"count", 1}}}},
                     {"/orders?q=3115&counts=true", "statusCounts", QJsonArray{QJsonObject{{"status", "COMPLETED"}, {"count", 1}}}}}};
    // ACTIVE is no stored status: it covers OPEN and IN_PROGRESS and leaves RESOLVED out. "mine"
    // compares the owner with the signed-in user when it is true, and narrows nothing when it is
    // false. The counts by severity are made from the narrowed list.
    QTest::newRow("problems: mine is the signed-in user's, with the branch")
        << RuleCase{{{"me.json", me},
                     {"problems.rules.json", kShipped},
                     {"problems.json", R"({"items": [
                         {"id": "p1", "status": "OPEN", "severity": "P1", "ownerUserId": "u-owner", "restaurantId": "r-a"},
                         {"id": "p2", "status": "OPEN", "severity": "P1", "ownerUserId": "u-1", "restaurantId": "r-a"},
                         {"id": "p3", "status": "IN_PROGRESS", "severity": "P2", "ownerUserId": null, "restaurantId": "r-b"},
                         {"id": "p4", "status": "RESOLVED", "severity": "P2", "ownerUserId": "u-owner", "restaurantId": "r-a"}]})"}},
                    {},
                    {{"/problems?status=ACTIVE&mine=true", "ids", QJsonArray{"p1"}},
                     {"/problems?status=ACTIVE&mine=true", "counts/P1", 1},
                     {"/problems?status=RESOLVED&mine=true", "ids", QJsonArray{"p4"}},
                     {"/problems?status=ACTIVE&mine=false", "ids", QJsonArray{"p1", "p2", "p3"}},
                     {"/problems?status=ACTIVE&restaurantId=r-b", "ids", QJsonArray{"p3"}}}};
    // A board's open problems are those of problems.json in its scope, whatever its sample
    // writes, and a problem resolved leaves every board.
    QTest::newRow("problems: a board counts them in its scope")
        << RuleCase{{{"restaurants.json", R"({"items": [{"id": "r-a", "cityId": "c-1"}, {"id": "r-b", "cityId": "c-2"}]})"},
                     {"problems.json", R"({"items": [
                         {"id": "p1", "status": "OPEN", "severity": "P1", "restaurantId": "r-a", "overdue": true},
                         {"id": "p2", "status": "IN_PROGRESS", "severity": "P1", "restaurantId": "r-b"},
                         {"id": "p3", "status": "OPEN", "severity": "P3", "restaurantId": "r-a"},
                         {"id": "p4", "status": "OPEN", "severity": "P2"},
                         {"id": "p5", "status": "RESOLVED", "severity": "P1", "restaurantId": "r-a"},
                         {"id": "p6", "status": "OPEN", "severity": "P1", "restaurantId": "r-b"}]})"},
                     {"control/dashboard.OWNER._rest.json", R"({"problems": {"P1": 9, "P2": 9, "P3": 9, "overdue": 9},
                         "children": [{"id": "c-1", "openP1": 9}, {"id": "c-2", "openP1": 9}]})"},
                     {"control/dashboard.OWNER.c-1._rest.json", R"({"problems": {"P1": 9, "P2": 9, "P3": 9, "overdue": 9},
                         "children": [{"id": "r-a", "openP1": 9}]})"}},
                    {{"PATCH", "/problems/p6", R"({"status": "RESOLVED"})"}},
                    {{"/control/dashboard?board=OWNER&period=today", "problems",
                      QJsonObject{{"P1", 2}, {"P2", 1}, {"P3", 1}, {"overdue", 1}}},
                     {"/control/dashboard?board=OWNER&period=today", "children/1/openP1", 1},
                     {"/control/dashboard?board=OWNER&cityId=c-1&period=today", "problems",
                      QJsonObject{{"P1", 1}, {"P2", 0}, {"P3", 1}, {"overdue", 1}}},
                     {"/control/dashboard?board=OWNER&cityId=c-1&period=today", "children/0/openP1", 1}}};
    // A board's sales are the sums of the days of its period and scope: a week is not the day.
    QTest::newRow("boards: sales of the period asked, made of its days")
        << RuleCase{{{"restaurants.json", R"({"items": [{"id": "r-a", "cityId": "c-1"}, {"id": "r-b", "cityId": "c-2"}]})"},
                     {"control/dashboard.rules.json", kShipped},
                     {"control/sales-days.json", R"({"items": [
                         {"date": "@today", "restaurantId": "r-a", "revenue": "1000", "orders": 3},
                         {"date": "@today", "restaurantId": "r-b", "revenue": "500", "orders": 1},
                         {"date": "@today-1", "restaurantId": "r-a", "revenue": "700", "orders": 2},
                         {"date": "@today-6", "restaurantId": "r-b", "revenue": "100", "orders": 1},
                         {"date": "@today-7", "restaurantId": "r-a", "revenue": "900", "orders": 4},
                         {"date": "@today-9", "restaurantId": "r-a", "revenue": "50", "orders": 1}]})"},
                     {"control/dashboard.OWNER._rest.json", R"({"period": {"from": "@today", "to": "@today"},
                         "kpis": [{"code": "NET_REVENUE", "value": "9", "previous": "9", "delta": "0"},
                                  {"code": "ORDERS", "value": "9", "previous": "9"}, {"code": "AVG_CHECK", "value": "9"},
                                  {"code": "FOOD_COST_PCT", "value": "31.2"}],
                         "children": [{"id": "c-1", "kpis": [{"code": "NET_REVENUE", "value": "9"}]},
                                      {"id": "r-b", "kpis": [{"code": "ORDERS", "value": "9"}]}]})"}},
                    {},
                    {{"/control/dashboard?board=OWNER&period=today", "kpis/0",
                      QJsonObject{{"code", "NET_REVENUE"}, {"value", "1500"}, {"previous", "700"}, {"delta", "800"}}},
                     {"/control/dashboard?board=OWNER&period=today", "kpis/2/value", "375"}, // 1 500 / 4
                     {"/control/dashboard?board=OWNER&period=week", "kpis/0/value", "2300"},
                     {"/control/dashboard?board=OWNER&period=week", "kpis/0/previous", "950"},
                     {"/control/dashboard?board=OWNER&period=week", "kpis/1/value", "7"},
                     {"/control/dashboard?board=OWNER&period=week", "kpis/3/value", "31.2"},
                     {"/control/dashboard?board=OWNER&period=week", "children/0/kpis/0/value", "1700"},
                     {"/control/dashboard?board=OWNER&period=week", "children/1/kpis/0/value", "2"},
                     {"/control/dashboard?board=OWNER&cityId=c-2&period=week", "kpis/0/value", "600"}}};
    // Revenue is stored as text and has to be sorted by its value: 1200000.00, 486500.00,
    // 99000.50. Sorted as text, the last would come first. A segment is looked for in the life
    // cycle and among the flags. The search finds a part of a phone number and a name written in
    // small letters.
    QTest::newRow("guests by segment, text and sort; tasks that are mine")
        << RuleCase{{{"me.json", me},
                     {"crm/customers.rules.json", kShipped},
                     {"crm/tasks.rules.json", kShipped},
                     {"crm/tasks.json", R"({"items": [{"id": "t1", "assigneeId": "u-2"}, {"id": "t2", "assigneeId": "u-owner"}]})"},
                     {"crm/customers.json", R"({"items": [
                         {"id": "g1", "name": "Айгерим", "phone": "+77015550101", "segments": {"lifecycle": "ACTIVE", "flags": ["VIP"]},
                          "ordersCount": 14, "revenue": "486500.00", "lastOrderAt": "2026-12-29T10:00:00Z"},
                         {"id": "g2", "name": "Данияр", "phone": "+77015550102", "segments": {"lifecycle": "SLEEPING", "flags": []},
                          "ordersCount": 3, "revenue": "1200000.00", "lastOrderAt": "2026-11-01T10:00:00Z"},
                         {"id": "g3", "name": "Мария", "phone": "+77015550103", "segments": {"lifecycle": "ACTIVE", "flags": ["VIP"]},
                          "ordersCount": 20, "revenue": "99000.50", "lastOrderAt": "2026-12-30T09:00:00Z"}]})"}},
                    {},
                    {{"/crm/customers?segment=VIP&sort=lastOrder&limit=100", "ids", QJsonArray{"g3", "g1"}},
                     {"/crm/customers?segment=SLEEPING&sort=lastOrder&limit=100", "ids", QJsonArray{"g2"}},
                     {"/crm/customers?sort=revenue&limit=100", "ids", QJsonArray{"g2", "g1", "g3"}},
                     {"/crm/customers?sort=orders", "ids", QJsonArray{"g3", "g1", "g2"}},
                     {"/crm/customers?q=0102&sort=lastOrder", "ids", QJsonArray{"g2"}},
                     {"/crm/customers?q=%D0%BC%D0%B0%D1%80", "ids", QJsonArray{"g3"}},
                     {"/crm/tasks?mine=true", "ids", QJsonArray{"t2"}},
                     {"/crm/tasks", "ids", QJsonArray{"t1", "t2"}}}};
    // Taken in UTC, since this row has no file of branches that could name another zone.
    const QDate today = QDateTime::currentDateTimeUtc().date();
    // The stored period is replaced by the one asked for. A week is today and the six days before
    // it, so the span compared with ends seven days back. A custom span of ten days, the 1st to
    // the 10th, is compared with the ten days before, the 21st to the 30th of November. A span of
    // seven days has a wording of its own.
    QTest::newRow("the control board answers the period it was asked for")
        << RuleCase{{{"control/dashboard.rules.json", kShipped},
                     {"control/dashboard.json",
                      R"({"period": {"from": "2020-01-01", "to": "2020-01-01", "previousFrom": "x", "previousTo": "x"},
                          "kpis": []})"}},
                    {},
                    {{"/control/dashboard?board=OWNER&period=week", "period/from", today.addDays(-6).toString(Qt::ISODate)},
                     {"/control/dashboard?board=OWNER&period=week", "period/to", today.toString(Qt::ISODate)},
                     {"/control/dashboard?board=OWNER&period=week", "period/previousTo", today.addDays(-7).toString(Qt::ISODate)},
                     {"/control/dashboard?board=OWNER&period=yesterday", "period/from", today.addDays(-1).toString(Qt::ISODate)},
                     {"/control/dashboard?board=OWNER&period=month", "period/from",
                      QDate(today.year(), today.month(), 1).toString(Qt::ISODate)},
                     {"/control/dashboard?board=OWNER&period=custom&from=2026-12-01&to=2026-12-10", "period/to", "2026-12-10"},
                     {"/control/dashboard?board=OWNER&period=custom&from=2026-12-01&to=2026-12-10", "period/previousFrom",
                      "2026-11-21"},
                     {"/control/dashboard?board=OWNER&period=custom&from=2026-12-01&to=2026-12-10", "period/previousTo",
                      "2026-11-30"},
                     // The span compared with is named for the period asked, never "yesterday" for a week.
                     {"/control/dashboard?board=OWNER&period=today", "period/comparison", "вчера"},
                     {"/control/dashboard?board=OWNER&period=week", "period/comparison", "прошлая неделя"},
                     {"/control/dashboard?board=OWNER&period=custom&from=2026-12-01&to=2026-12-07", "period/comparison",
                      "предыдущие 7 дней"},
                     {"/control/dashboard?board=OWNER&period=custom&from=2026-12-01&to=2026-12-10", "period/comparison",
                      "предыдущий период той же длины"}}};
    // A report of the test's own under the shipped rules of the cost report: the days of the
    // period asked, totals of those days, the span before as the comparison, a share of two
    // totals and a breakdown without dates brought to the period's share (its rows still add up,
    // at the digits the sample writes them).
    const QByteArray cost = R"({"total": {"revenue": "0.00", "cost": "0.00", "foodCostPct": "0.0"},
        "previous": {"revenue": "9.00", "cost": "9.00", "foodCostPct": "9.9"},
        "days": [{"date": "@today-2", "revenue": "100.00", "cost": "30.00", "orders": 1},
                 {"date": "@today-1", "revenue": "200.00", "cost": "50.00", "orders": 2},
                 {"date": "@today", "revenue": "300.50", "cost": "100.25", "orders": 3}],
        "categories": [{"name": "A", "revenue": "400.00", "cost": "100.00"},
                       {"name": "B", "revenue": "201.00", "cost": "80.25"}]})";
    // Takes the two ends as days back from today: costOf(0, 0) is today alone, costOf(1, 0)
    // yesterday and today. The dates in the file are relative too, so the same rows are hit on
    // whatever day this runs.
    const auto costOf = [&today](int fromBack, int toBack) {
        return u"/analytics/cost?from=%1&to=%2"_s.arg(today.addDays(-fromBack).toString(Qt::ISODate),
                                                      today.addDays(-toBack).toString(Qt::ISODate));
    };
    // For today the food cost is 100.25 / 300.50 = 33.4 %, and yesterday's is 50 / 200 = 25.0 %.
    // The categories have no dates, so they take today's share of the revenue, 300.50 / 600.50,
    // about 0.5004: 400 gives 200.00 and 201 gives 101.00, in whole units as in the sample. Costs
    // take the same share: 80.25 gives 40.16.
    QTest::newRow("a report's totals are made of its rows of the period asked")
        << RuleCase{{{"analytics/cost.rules.json", kShipped}, {"analytics/cost.json", cost}},
                    {},
                    {{costOf(0, 0), "days/0/revenue", "300.50"},
                     {costOf(0, 0), "days/1", QJsonValue::Undefined},
                     {costOf(0, 0), "total/revenue", "300.50"},
                     {costOf(0, 0), "total/cost", "100.25"},
                     {costOf(0, 0), "total/foodCostPct", "33.4"},
                     {costOf(0, 0), "previous/revenue", "200.00"},
                     {costOf(0, 0), "previous/foodCostPct", "25.0"},
                     // Whole tenge in the sample stay whole: the rows shown add up to their sum.
                     {costOf(0, 0), "categories/0/revenue", "200.00"},
                     {costOf(0, 0), "categories/1/revenue", "101.00"},
                     {costOf(0, 0), "categories/1/cost", "40.16"},
                     {costOf(1, 0), "total/revenue", "500.50"},
                     {costOf(1, 0), "previous/revenue", "100.00"},
                     {costOf(1, 0), "categories/1/revenue", "168.00"},
                     // A period without rows: nothing sold, and no rows to compare with.
                     {costOf(40, 30), "total/revenue", "0.00"},
                     {costOf(40, 30), "total/foodCostPct", QJsonValue::Null},
                     {costOf(40, 30), "previous/revenue", "9.00"},
                     {costOf(40, 30), "categories/0/revenue", "0.00"},
                     // Without a period: every row.
                     {u"/analytics/cost"_s, "total/revenue", "600.50"},
                     {u"/analytics/cost"_s, "total/cost", "180.25"},
                     {u"/analytics/cost"_s, "categories/0/revenue", "400.00"}}};
    // Four cards: one waiting, two in the batch b1 and one by itself, the last three with the same
    // courier. The courier's count of 3 and the status BUSY agree with the cards, so each step can
    // be checked against them.
    const QByteArray board = R"({"cards": [
        {"deliveryId": "d1", "column": "WAITING_COURIER", "status": "PENDING", "courier": null},
        {"deliveryId": "d2", "column": "ASSIGNED", "status": "ASSIGNED", "batchId": "b1", "routeSeq": 1,
         "courier": {"userId": "u-c1", "name": "Ерлан"}},
        {"deliveryId": "d3", "column": "ASSIGNED", "status": "ASSIGNED", "batchId": "b1", "routeSeq": 2,
         "courier": {"userId": "u-c1", "name": "Ерлан"}},
        {"deliveryId": "d4", "column": "ASSIGNED", "status": "ASSIGNED", "courier": {"userId": "u-c1", "name": "Ерлан"}}],
      "couriers": [{"userId": "u-c1", "name": "Ерлан", "status": "BUSY", "activeDeliveries": 3},
                   {"userId": "u-c2", "name": "Дана", "status": "AVAILABLE", "activeDeliveries": 0}]})";
    // The same deliveries as a collection. The board and the collection are separate files, and an
    // action has to change both.
    const QByteArray deliveries =
        R"({"items": [{"id": "d1", "status": "PENDING"}, {"id": "d2", "status": "ASSIGNED", "courierUserId": "u-c1"},
                      {"id": "d3", "status": "ASSIGNED", "courierUserId": "u-c1"},
                      {"id": "d4", "status": "ASSIGNED", "courierUserId": "u-c1"}]})";
    // The first courier had three deliveries: d2 is taken back and d4 goes to the other, which
    // leaves 1. The second gets d1 and d4, which makes 2 and turns the status to BUSY. The split
    // takes d3 out of the batch and leaves its courier. The unknown d9 is refused and moves no
    // count. The separate list of couriers follows as well.
    QTest::newRow("dispatch: assign, unassign and split move the board's cards")
        << RuleCase{{{"dispatch/board.json", board},
                     {"deliveries.json", deliveries},
                     {"couriers.json", R"({"items": [{"id": "u-c1", "userId": "u-c1", "activeDeliveries": 3},
                                                     {"id": "u-c2", "userId": "u-c2", "activeDeliveries": 0}]})"},
                     {"deliveries/_any/assign.post.json", kShipped},
                     {"deliveries/_any/unassign.post.json", kShipped},
                     {"delivery-batches/_any/split.post.json", kShipped}},
                    {{"POST", "/deliveries/d1/assign", R"({"courierUserId": "u-c2"})", 200, {{"status", "ASSIGNED"}}},
                     {"POST", "/deliveries/d2/unassign", R"({"reason": "Курьер заболел"})"},
                     {"POST", "/delivery-batches/b1/split", R"({"deliveryId": "d3", "reason": "Далеко"})"},
                     {"POST", "/deliveries/d4/assign", R"({"courierUserId": "u-c2"})"},
                     {"POST", "/deliveries/d9/assign", R"({"courierUserId": "u-c2"})", 404}},
                    {{"/dispatch/board?restaurantId=r-a", "cards/0/column", "ASSIGNED"},
                     {"/dispatch/board?restaurantId=r-a", "cards/0/courier/name", "Дана"},
                     {"/dispatch/board", "cards/1/column", "WAITING_COURIER"},
                     {"/dispatch/board", "cards/1/courier", QJsonValue::Null},
                     {"/dispatch/board", "cards/1/batchId", QJsonValue::Null},
                     {"/dispatch/board", "cards/2/batchId", QJsonValue::Null},
                     {"/dispatch/board", "cards/2/courier/userId", "u-c1"},
                     {"/deliveries/d2", "status", "PENDING"},
                     // "In hand": d2 taken back, d4 given to another courier, d1 to her.
                     {"/dispatch/board", "cards/3/courier/name", "Дана"},
                     {"/dispatch/board", "couriers/0/activeDeliveries", 1},
                     {"/dispatch/board", "couriers/1/activeDeliveries", 2},
                     {"/dispatch/board", "couriers/1/status", "BUSY"},
                     {"/couriers", "items/0/activeDeliveries", 1},
                     {"/couriers", "items/1/activeDeliveries", 2}}};
    // 205000.00 + 5000.50 = 210000.50 accrued; 0.01 is withheld, so 210000.49 is paid, exact to
    // the last digit. An addition raises one sum and a deduction the other. The figures change in
    // the period's line, in its totals and in the line's own breakdown. The second employee's line
    // stays, and so does the same line in another period.
    QTest::newRow("payroll: an adjustment changes its line and the totals, exactly")
        << RuleCase{{{"payroll-periods.json", R"({"items": [{"id": "pp1", "status": "CALCULATED"}]})"},
                     {"payroll-periods/pp1.json", R"({"totals": {"accrued": "205000.00", "withheld": "0.00", "payable": "205000.00"},
                                                      "lines": [{"id": "l1", "employeeId": "e1", "accrued": "205000.00",
                                                                 "withheld": "0.00", "payable": "205000.00"},
                                                                {"id": "l2", "employeeId": "e2", "accrued": "1.00",
                                                                 "withheld": "0.00", "payable": "1.00"}]})"},
                     {"payroll-periods/_any/lines/l1.json",
                      R"({"components": [], "adjustments": [], "accrued": "205000.00", "withheld": "0.00", "payable": "205000.00"})"},
                     {"payroll/adjustment-types.json", R"({"items": [{"id": "at-sub", "name": "Подмена"}]})"},
                     {"me.json", me},
                     {"payroll-periods/_any/adjustments.post.json", kShipped}},
                    {{"POST", "/payroll-periods/pp1/adjustments",
                      R"({"employeeId": "e1", "kind": "ADDITION", "amount": "5000.50", "reason": "Подмена", "typeId": "at-sub"})", 200,
                      {{"amount", "5000.50"}}},
                     {"POST", "/payroll-periods/pp1/adjustments",
                      R"({"employeeId": "e1", "kind": "DEDUCTION", "amount": "0.01", "reason": "Порча"})"}},
                    {{"/payroll-periods/pp1", "lines/0/accrued", "210000.50"},
                     {"/payroll-periods/pp1", "lines/0/withheld", "0.01"},
                     {"/payroll-periods/pp1", "lines/0/payable", "210000.49"},
                     {"/payroll-periods/pp1", "lines/1/payable", "1.00"},
                     {"/payroll-periods/pp1", "totals/payable", "210000.49"},
                     {"/payroll-periods/pp1", "status", "CALCULATED"},
                     // The line's own breakdown lists them, its sums as the period's line.
                     {"/payroll-periods/pp1/lines/l1", "adjustments/0/typeName", "Подмена"},
                     {"/payroll-periods/pp1/lines/l1", "adjustments/0/amount", "5000.50"},
                     {"/payroll-periods/pp1/lines/l1", "adjustments/1/kind", "DEDUCTION"},
                     {"/payroll-periods/pp1/lines/l1", "adjustments/1/typeName", QJsonValue::Null},
                     {"/payroll-periods/pp1/lines/l1", "payable", "210000.49"},
                     {"/payroll-periods/pp2/lines/l1", "adjustments", QJsonArray{}}}};
    // The body says nothing about "active", and the script has to set it, for the page asks for
    // active dishes. The list of sizes is there and empty.
    QTest::newRow("a new dish is on sale in the list at once")
        << RuleCase{{{"products.json", R"({"items": [{"id": "p1", "name": "Борщ", "active": true, "categoryId": "c1"}]})"},
                     {"products.post.json", kShipped}},
                    {{"POST", "/products", R"({"categoryId": "c1", "name": "Сорпа", "code": "SORPA"})", 201,
                      {{"active", true}, {"name", "Сорпа"}, {"variants", QJsonArray{}}}}},
                    {{"/products", "ids", QJsonArray{"p1", "=id"}},
                     {"/products?categoryId=c1&active=true", "items/1/code", "SORPA"}}};
    // Each rotation raises the version, from 3 to 4 to 5, and that is what makes the old code
    // invalid. The mode is not in the request and stays. The script is an "_any" one, while the
    // document belongs to one branch.
    QTest::newRow("the shift QR of any branch rotates: a new version")
        << RuleCase{{{"restaurants/r-b/shift-qr.json", R"({"mode": "DYNAMIC", "version": 3})"},
                     {"restaurants/_any/shift-qr/rotate.post.json", kShipped}},
                    {{"POST", "/restaurants/r-b/shift-qr/rotate", R"({"reason": "Утёк снимок"})", 200,
                      {{"version", 4}, {"rotateReason", "Утёк снимок"}}},
                     {"POST", "/restaurants/r-b/shift-qr/rotate", R"({"reason": "Ещё раз"})", 200, {{"version", 5}}}},
                    {{"/restaurants/r-b/shift-qr", "version", 5}, {"/restaurants/r-b/shift-qr", "mode", "DYNAMIC"}}};
    // One shape serves the edits of a document's lines: the lines the write sends are the ones read.
    for (const char* collection : {"stock-documents", "recipe-versions"}) {
        // The collection's name is used for the files and for the paths, so one row serves two
        // collections.
        const QString name = QString::fromLatin1(collection);
        // The lines are replaced as a whole: the old item is gone, and the new one stands at place
        // 0. The version of the document goes from 4 to 5, as the lines are a part of it and have
        // no version of their own.
        QTest::addRow("%s: the lines saved are the lines read", collection)
            << RuleCase{{{name + u".json", R"({"items": [{"id": "d1", "version": 4, "lines": [{"itemId": "i1", "qty": "1"}]}]})"},
                         {name + u"/_any/lines.post.json", kShipped}},
                        {{"PUT", u'/' + name + u"/d1/lines", R"({"lines": [{"itemId": "i2", "qty": "2.5"}]})", 200,
                          {{"version", 5}, {"lines/0/itemId", "i2"}}}},
                        {{u'/' + name + u"/d1", "lines/0/qty", "2.5"}, {u'/' + name + u"/d1", "version", 5}}};
    }
    // The lists in the body are not taken as new lists. Each entry finds its row by the id of the
    // city or branch and changes what it names, so "ownPhone" and the branch's name stay. The
    // seller is sent in flat members and stored nested, and the flat ones must not appear in the
    // record.
    QTest::newRow("site contacts: a PATCH merges cities and branches by their ids, the seller nested")
        << RuleCase{{{"site-contacts.json", R"({"phone": "+7 727 300 00 00",
                                                "cities": [{"cityId": "c1", "slug": "almaty", "ownPhone": null}],
                                                "restaurants": [{"restaurantId": "r1", "name": "Абая 52",
                                                                 "seller": {"legalName": "ТОО «Старое»", "taxId": "1"}}]})"},
                     {"site-contacts.post.json", kShipped}},
                    {{"PATCH", "/site-contacts",
                      R"({"phone": "+7 727 300 00 01", "cities": [{"cityId": "c1", "slug": "alm"}],
                          "restaurants": [{"restaurantId": "r1", "sellerLegalName": "ТОО «Новое»", "sellerTaxId": "123456789012"}]})",
                      200, {{"phone", "+7 727 300 00 01"}}}},
                    {{"/site-contacts", "cities/0/slug", "alm"},
                     {"/site-contacts", "cities/0/ownPhone", QJsonValue::Null},
                     {"/site-contacts", "restaurants/0/name", "Абая 52"},
                     {"/site-contacts", "restaurants/0/seller/legalName", "ТОО «Новое»"},
                     {"/site-contacts", "restaurants/0/seller/taxId", "123456789012"},
                     {"/site-contacts", "restaurants/0/sellerTaxId", QJsonValue(QJsonValue::Undefined)}}};
    // The client sends ids, and the list shows names, so the names are looked up when the rule is
    // saved. A position was not sent, and its name is null instead of absent. The branches are in
    // a bare list and the employees in an object with items; the lookup has to cope with both.
    QTest::newRow("an own pay rule is saved with an id and the names of its ids")
        << RuleCase{{{"compensation-rules.json", R"({"items": []})"},
                     {"employees.json", R"({"items": [{"id": "e1", "fullName": "Аружан Бекова"}]})"},
                     {"positions.json", R"({"items": [{"id": "pos-cook", "name": "Повар"}]})"},
                     {"restaurants.json", R"([{"id": "r1", "name": "Абая 52"}])"},
                     {"compensation-rules.post.json", kShipped}},
                    {{"POST", "/compensation-rules",
                      R"({"employeeId": "e1", "baseKind": "FIXED", "baseRate": "350000.00", "restaurantId": "r1",
                          "effectiveFrom": "2027-01-01", "replaceCurrent": true})", 201,
                      {{"employeeName", "Аружан Бекова"}, {"restaurantName", "Абая 52"}, {"positionName", QJsonValue::Null}}}},
                    {{"/compensation-rules?employeeId=e1", "ids", QJsonArray{"=id"}},
                     {"/compensation-rules", "items/0/baseRate", "350000.00"},
                     {"/compensation-rules", "items/0/employeeName", "Аружан Бекова"}}};
    // The records here have no id; the path names their "action", which has dots in it. The name
    // of the importance is looked up in the dictionary by its code. Null means "no value of its
    // own": the default comes back and "own" turns false. The two events are changed in turn and
    // must not affect each other.
    QTest::newRow("journal: an event's own importance, then back to the default")
        << RuleCase{{{"journal/importance.json", R"({"items": [
                         {"action": "order.cancel", "importance": {"code": "LOW", "name": "Обычная"},
                          "defaultImportance": {"code": "LOW", "name": "Обычная"}, "own": false},
                         {"action": "till.cash.in", "importance": {"code": "LOW", "name": "Обычная"},
                          "defaultImportance": {"code": "LOW", "name": "Обычная"}, "own": false}]})"},
                     {"journal/dictionary.json", R"({"importances": [{"code": "LOW", "name": "Обычная"}, {"code": "HIGH", "name": "Высокая"}]})"},
                     {"journal/importance/_any.post.json", kShipped}},
                    {{"PUT", "/journal/importance/order.cancel", R"({"importance": "HIGH"})", 200,
                      {{"importance/name", "Высокая"}, {"own", true}}},
                     {"PUT", "/journal/importance/till.cash.in", R"({"importance": "HIGH"})"},
                     {"PUT", "/journal/importance/till.cash.in", R"({"importance": null})", 200,
                      {{"importance/code", "LOW"}, {"own", false}}}},
                    {{"/journal/importance", "items/0/importance/code", "HIGH"},
                     {"/journal/importance", "items/0/own", true},
                     {"/journal/importance", "items/1/importance/code", "LOW"},
                     {"/journal/importance", "items/1/own", false}}};
    // The consents are in the guest's own file and not in the list. The write finds the row by its
    // channel, so the other channel keeps its value and nothing is added twice. Members that the
    // row did not have, like the source, are stored with it.
    QTest::newRow("a guest's consent, on the guest's card")
        << RuleCase{{{"crm/customers.json", R"({"items": [{"id": "g1", "name": "Айгерим"}, {"id": "g2", "name": "Данияр"}]})"},
                     {"crm/customers/g1.json", R"({"consents": [{"channel": "SMS", "granted": true}, {"channel": "WHATSAPP", "granted": false}]})"},
                     {"crm/customers/g2.json", R"({"consents": [{"channel": "WHATSAPP", "granted": false}]})"},
                     {"crm/customers/_any/consents.post.json", kShipped}},
                    {{"POST", "/crm/customers/g1/consents", R"({"channel": "WHATSAPP", "granted": true, "source": "CRM"})", 200,
                      {{"granted", true}}}},
                    {{"/crm/customers/g1", "consents/1/granted", true},
                     {"/crm/customers/g1", "consents/1/source", "CRM"},
                     {"/crm/customers/g1", "consents/0/granted", true},
                     {"/crm/customers/g1", "name", "Айгерим"},
                     {"/crm/customers/g2", "consents/0/granted", false}}};
    // The file is shared by all branches through "_any". Clearing one branch gives it a state of
    // its own, and the other branch still reads the 240 seconds. The list of people without a PIN
    // is no part of the pause and stays.
    QTest::newRow("a branch's PIN pause cleared stays cleared")
        << RuleCase{{{"restaurants/_any/approval-pins.json",
                      R"({"withoutPin": [{"name": "Тимур"}], "pausedCashiers": [{"name": "Аружан", "seconds": 61}], "branchPauseSeconds": 240})"},
                     {"restaurants/_any/approval-pins/clear-pause.post.json", kShipped}},
                    {{"POST", "/restaurants/r1/approval-pins/clear-pause", "{}", 200, {{"branchPauseSeconds", 0}}}},
                    {{"/restaurants/r1/approval-pins", "pausedCashiers", QJsonArray{}},
                     {"/restaurants/r1/approval-pins", "withoutPin/0/name", "Тимур"},
                     {"/restaurants/r2/approval-pins", "branchPauseSeconds", 240}}};
    // The first branch has a list of its own, and its save goes there. The second has none, so its
    // save goes to the shared list, which it then reads back. Both keep the member they did not
    // send. The paths of the write and of the read differ, so the script has to join them.
    QTest::newRow("kitchen stations: a save shows in the branch's own list, else the shared one")
        << RuleCase{{{"kds/stations.json", R"({"items": [{"id": "st-hot", "fireWithOrder": false, "marks": "DISHES"}]})"},
                     {"kds/stations.r1.json", R"({"items": [{"id": "st-hot", "fireWithOrder": false, "marks": "DISHES"}]})"},
                     {"restaurants/_any/stations/_any.post.json", kShipped}},
                    {{"PUT", "/restaurants/r1/stations/st-hot", R"({"fireWithOrder": true})", 200, {{"fireWithOrder", true}}},
                     {"PUT", "/restaurants/r2/stations/st-hot", R"({"marks": "ORDERS"})"}},
                    {{"/kds/stations?restaurantId=r1", "items/0/fireWithOrder", true},
                     {"/kds/stations?restaurantId=r1", "items/0/marks", "DISHES"},
                     {"/kds/stations?restaurantId=r2", "items/0/marks", "ORDERS"},
                     {"/kds/stations?restaurantId=r2", "items/0/fireWithOrder", false}}};
    // The request names the units that shall be on. WEEK is switched on and QUARTER, which is not
    // named, off. DAY is not named either, but it belongs to the system and stays on.
    QTest::newRow("closing units: the week switched on, the system ones stay")
        << RuleCase{{{"close-periods.json", R"({"items": [{"unit": "DAY", "system": true, "enabled": true},
                                                       {"unit": "WEEK", "system": false, "enabled": false},
                                                       {"unit": "QUARTER", "system": false, "enabled": true}]})"},
                     {"close-periods.post.json", kShipped}},
                    {{"PUT", "/close-periods", R"({"units": ["WEEK"]})", 200, {{"items/1/enabled", true}}}},
                    {{"/close-periods", "items/0/enabled", true},
                     {"/close-periods", "items/1/enabled", true},
                     {"/close-periods", "items/2/enabled", false}}};
    // The path names a line, and the answer is the statement that contains it. bsl-1 is first
    // ignored and then matched, so its reason must be cleared. At the end bsl-2 alone is open in
    // the first statement: one line, with a sum of -20.50. In the second none is left. The counts
    // are worked out from the lines, as the second statement had none stored.
    QTest::newRow("statement lines: each action changes its line, answered with its statement")
        << RuleCase{{{"bank-statements.json", R"({"items": [
                         {"id": "bst-1", "open": 1, "items": [{"id": "bsl-1", "status": "OPEN", "matchedBy": null, "amount": "100.00"},
                                                              {"id": "bsl-2", "status": "MATCHED", "matchedBy": "AUTO",
                                                               "amount": "-20.50"}]},
                         {"id": "bst-2", "items": [{"id": "bsl-3", "status": "OPEN", "matchedBy": null, "amount": "5.00"}]}]})"},
                     {"bank-statement-lines/_any/match.post.json", kShipped},
                     {"bank-statement-lines/_any/post.post.json", kShipped},
                     {"bank-statement-lines/_any/ignore.post.json", kShipped},
                     {"bank-statement-lines/_any/reopen.post.json", kShipped}},
                    {{"POST", "/bank-statement-lines/bsl-3/post", R"({"categoryId": "cat-1"})", 200,
                      {{"id", "bst-2"}, {"items/0/status", "MATCHED"}, {"items/0/matchedBy", "POSTED"}}},
                     {"POST", "/bank-statement-lines/bsl-1/ignore", R"({"reason": "Перевод между своими"})", 200,
                      {{"id", "bst-1"}, {"items/0/status", "IGNORED"}}},
                     {"POST", "/bank-statement-lines/bsl-2/reopen", "{}"},
                     {"POST", "/bank-statement-lines/bsl-1/match", R"({"transactionId": "tx-1"})"}},
                    {{"/bank-statements/bst-1", "items/0/status", "MATCHED"},
                     {"/bank-statements/bst-1", "items/0/ignoreReason", QJsonValue::Null},
                     {"/bank-statements/bst-1", "items/1/status", "OPEN"},
                     {"/bank-statements/bst-1", "items/1/matchedBy", QJsonValue::Null},
                     {"/bank-statements/bst-1", "open", 1},
                     {"/bank-statements/bst-1", "openSum", "-20.50"},
                     {"/bank-statements/bst-2", "open", 0},
                     {"/bank-statements/bst-2", "items/0/matchedBy", "POSTED"}}};
    // The editor sends flat members such as skipRows, and the record has them under "table". One
    // entry has a null id, as it is built in; it keeps its place and its name. The new format
    // comes last, under an id that the server has made.
    QTest::newRow("statement formats: a new one is listed with an id, an edit shows")
        << RuleCase{{{"bank-statement-formats.json", R"({"canEdit": true, "items": [{"id": null, "name": "1С", "active": true},
                                                                               {"id": "bsf-1", "name": "Kaspi", "active": true}]})"},
                     {"bank-statement-formats.post.json", kShipped},
                     {"bank-statement-formats/_any.post.json", kShipped}},
                    {{"PATCH", "/bank-statement-formats/bsf-1", R"({"name": "Kaspi, Excel", "active": false, "skipRows": 2})", 200,
                      {{"table/skipRows", 2}}},
                     {"POST", "/bank-statement-formats", R"({"name": "Halyk", "active": true, "delimiter": ";"})", 200,
                      {{"name", "Halyk"}}}},
                    {{"/bank-statement-formats", "items/1/name", "Kaspi, Excel"},
                     {"/bank-statement-formats", "items/1/active", false},
                     {"/bank-statement-formats", "items/0/id", QJsonValue::Null},
                     {"/bank-statement-formats", "items/2/id", "=id"},
                     {"/bank-statement-formats", "items/2/table/delimiter", ";"}}};
    // 1000.00 - 250.50 + 100.00 = 849.50, and the change is -150.50. An entry with a category is
    // an expense, one with another account a transfer. The newest line stands at 0 in neither
    // case: the first entry stays there. The lines are known by "entryId" and have no "id". The
    // other account's register is a separate copy and stays empty.
    QTest::newRow("an account's register lists a posted line, its totals exact")
        << RuleCase{{{"financial-accounts/_any/register.json",
                      R"({"opening": "1000.00", "totalIn": "0.00", "totalOut": "0.00", "change": "0.00", "closing": "1000.00",
                          "count": 0, "lines": []})"},
                     {"financial-accounts/_any/register-entries.post.json", kShipped}},
                    {{"POST", "/financial-accounts/fa-1/register-entries",
                      R"({"date": "2026-12-30", "direction": "OUT", "amount": "250.50", "categoryId": "cat-1"})", 200,
                      {{"kind", "EXPENSE"}, {"amount", "250.50"}}},
                     {"POST", "/financial-accounts/fa-1/register-entries",
                      R"({"date": "2026-12-30", "direction": "IN", "amount": "100.00", "counterAccountId": "fa-2"})", 200,
                      {{"kind", "TRANSFER"}}}},
                    {{"/financial-accounts/fa-1/register", "lines/0/kind", "EXPENSE"},
                     {"/financial-accounts/fa-1/register", "lines/1/id", QJsonValue(QJsonValue::Undefined)},
                     {"/financial-accounts/fa-1/register", "lines/1/entryId", "=entryId"},
                     {"/financial-accounts/fa-1/register", "closing", "849.50"},
                     {"/financial-accounts/fa-1/register", "change", "-150.50"},
                     {"/financial-accounts/fa-1/register", "count", 2},
                     {"/financial-accounts/fa-2/register", "count", 0}}};
    // The fine of 500.50 leaves a sum of 700.50, so 200.00 is left, and the pay rises from 1000.00
    // to 1500.50. The source row of the shift goes, and the number of fines falls from 2 to 1. The
    // second request finds no source row and changes nothing, nor does the one for an unknown
    // shift. Line, period and totals agree.
    QTest::newRow("a fine waived leaves its shift's payroll line, once")
        << RuleCase{{{"shifts/sh-1.json", R"({"businessDate": "2026-12-20", "payrollPeriodId": "pp1", "payrollLineId": "l1",
                                              "fineLate": "500.50"})"},
                     {"payroll-periods.json", R"({"items": [{"id": "pp1", "status": "CALCULATED"}]})"},
                     {"payroll-periods/pp1.json", R"({"totals": {"withheld": "700.50", "payable": "1000.00", "fines": "700.50"},
                                                      "lines": [{"id": "l1", "withheld": "700.50", "payable": "1000.00"}]})"},
                     {"payroll-periods/_any/lines/l1.json", R"({"withheld": "700.50", "payable": "1000.00", "components": [
                         {"kind": "FINE_LATE", "quantity": 2, "amount": "700.50", "details": {"waived": []},
                          "sources": [{"sourceId": "sh-1", "amount": "500.50"}, {"sourceId": "sh-2", "amount": "200.00"}]}]})"},
                     {"shifts/_any/fine-waivers.post.json", kShipped}},
                    {{"POST", "/shifts/sh-1/fine-waivers", R"({"kind": "LATE", "reason": "Пробки"})"},
                     {"POST", "/shifts/sh-1/fine-waivers", R"({"kind": "LATE", "reason": "Ещё раз"})"},
                     {"POST", "/shifts/sh-9/fine-waivers", R"({"kind": "LATE", "reason": "Нет такой смены"})"}},
                    {{"/payroll-periods/pp1/lines/l1", "components/0/details/waived",
                      QJsonArray{QJsonObject{{"date", "2026-12-20"}, {"amount", "500.50"}, {"reason", "Пробки"}}}},
                     {"/payroll-periods/pp1/lines/l1", "components/0/sources/0/sourceId", "sh-2"},
                     {"/payroll-periods/pp1/lines/l1", "components/0/sources/1", QJsonValue(QJsonValue::Undefined)},
                     {"/payroll-periods/pp1/lines/l1", "components/0/amount", "200.00"},
                     {"/payroll-periods/pp1/lines/l1", "components/0/quantity", 1},
                     {"/payroll-periods/pp1/lines/l1", "payable", "1500.50"},
                     {"/payroll-periods/pp1", "lines/0/withheld", "200.00"},
                     {"/payroll-periods/pp1", "totals/payable", "1500.50"},
                     {"/payroll-periods/pp1", "totals/fines", "200.00"}}};
    // The count has no version in the file, so it is at 1, and the first If-Match fits. The second
    // request still names 1 after the change to 2 and is refused. Without the header the same
    // count is accepted and gives 3. Attempts are added to the line while the counted quantity
    // shows the latest, and "notCounted" turns false.
    QTest::newRow("an inventory count: the line counted, the count's version bumped; a stale one refused")
        << RuleCase{{{"inventory-sessions.json", R"({"items": [{"id": "inv-1", "status": "COUNTING", "lines": [
                         {"id": "ln-1", "itemId": "i-milk", "attempts": [], "notCounted": true},
                         {"id": "ln-2", "itemId": "i-egg", "attempts": []}]}]})"},
                     {"inventory-sessions/_any/counts.post.json", kShipped}},
                    {{"POST", "/inventory-sessions/inv-1/counts", R"({"itemId": "i-milk", "actualQty": "8000", "unit": "ml"})", 200,
                      {{"version", 2}, {"lines/0/attempts/0/actualQty", "8000"}}, {{"If-Match", "\"1\""}}},
                     {"POST", "/inventory-sessions/inv-1/counts", R"({"itemId": "i-milk", "actualQty": "7990", "unit": "ml"})", 409,
                      {{"error/details/currentVersion", 2}}, {{"If-Match", "\"1\""}}},
                     {"POST", "/inventory-sessions/inv-1/counts", R"({"itemId": "i-milk", "actualQty": "7990", "unit": "ml"})", 200,
                      {{"version", 3}}}},
                    {{"/inventory-sessions/inv-1", "lines/0/countedQty", "7990"},
                     {"/inventory-sessions/inv-1", "lines/0/notCounted", false},
                     {"/inventory-sessions/inv-1", "lines/0/attempts/1/actualQty", "7990"},
                     {"/inventory-sessions/inv-1", "lines/1/attempts", QJsonArray{}},
                     {"/inventory-sessions/inv-1", "version", 3}}};
    // One version is in force at a time: activating bv-2 puts bv-1 into the archive. The grid read
    // without a version shows the one in force, though its file names bv-1; with a versionId it
    // shows that one, with the status and name of the list. A copy of an active version is still a
    // draft.
    QTest::newRow("budget: a new version is a draft; the grid shows the version asked; one in force; archives")
        << RuleCase{{{"budget-versions.json", R"({"items": [{"id": "bv-1", "name": "Бюджет", "scenario": "BASE", "status": "ACTIVE"},
                                                        {"id": "bv-2", "name": "Рост", "scenario": "OPTIMISTIC", "status": "DRAFT"}]})"},
                     {"budget.json", R"({"version": {"id": "bv-1", "status": "ACTIVE"}, "rows": []})"},
                     {"budget.rules.json", kShipped},
                     {"budget-versions.post.json", kShipped},
                     {"budget-versions/_any/activate.post.json", kShipped},
                     {"bonus-rules.json", R"({"items": [{"id": "br-1", "status": "ACTIVE"}]})"},
                     {"bonus-rules/_any/archive.post.json", kShipped},
                     {"recipe-versions.json", R"({"items": [{"id": "v-1", "status": "APPROVED"}]})"},
                     {"recipe-versions/_any/archive.post.json", kShipped}},
                    {{"POST", "/bonus-rules/br-1/archive", R"({"reason": "Старая"})", 200, {{"status", "ARCHIVED"}}},
                     {"POST", "/recipe-versions/v-1/archive", R"({"reason": "Новый рецепт"})"},
                     {"POST", "/budget-versions/bv-2/activate", "{}", 200, {{"status", "ACTIVE"}}},
                     {"POST", "/budget-versions", R"({"name": "Худший", "scenario": "PESSIMISTIC", "copyFromVersionId": "bv-2"})", 201,
                      {{"status", "DRAFT"}, {"name", "Худший"}}}},
                    {{"/budget-versions", "items/2/id", "=id"},
                     {"/budget-versions", "items/2/status", "DRAFT"},
                     {"/budget-versions", "items/0/status", "ARCHIVED"},
                     {"/budget-versions", "items/1/status", "ACTIVE"},
                     {"/budget", "version/id", "bv-2"},
                     {"/budget?from=2026-10&to=2026-12&versionId=bv-1", "version/status", "ARCHIVED"},
                     {"/budget?versionId=bv-1", "version/name", "Бюджет"},
                     {"/bonus-rules", "items/0/status", "ARCHIVED"},
                     {"/recipe-versions/v-1", "status", "ARCHIVED"},
                     {"/recipe-versions/v-1", "archiveReason", "Новый рецепт"}}};
    // The plan goes up by 50000.25. The month's variance is 612000.50 - 650000.25 = -37999.75, and
    // its percentage is emptied instead of left outdated. The row's total follows: 1200000.00 +
    // 50000.25 = 1250000.25. The same month of the other category keeps its plan, so a cell is
    // found by category and month together.
    QTest::newRow("budget: a saved plan shows in its month, the variance and the row's total")
        << RuleCase{{{"budget-versions.json", R"({"items": [{"id": "bv-1", "status": "ACTIVE"}]})"},
                     {"budget.json", R"({"version": {"id": "bv-1", "status": "ACTIVE"}, "rows": [
                         {"categoryId": "mc-rent", "months": [
                             {"month": "2026-11", "plan": "600000.00", "fact": "600000.00", "varianceAmount": "0.00", "variancePct": 0.0},
                             {"month": "2026-12", "plan": "600000.00", "fact": "612000.50", "varianceAmount": "12000.50", "variancePct": 2.0}],
                          "total": {"plan": "1200000.00", "fact": "1212000.50", "varianceAmount": "12000.50"}},
                         {"categoryId": "mc-ads", "months": [{"month": "2026-12", "plan": "600000.00", "fact": "0.00", "varianceAmount": "-600000.00"}],
                          "total": {"plan": "600000.00", "varianceAmount": "-600000.00"}}]})"},
                     {"budget-versions/_any/lines.post.json", kShipped}},
                    {{"PUT", "/budget-versions/bv-1/lines", R"({"lines": [{"restaurantId": "r-a", "categoryId": "mc-rent", "month": "2026-12",
                                                               "amount": "650000.25"}]})"}},
                    {{"/budget?versionId=bv-1", "rows/0/months/1/plan", "650000.25"},
                     {"/budget?versionId=bv-1", "rows/0/months/1/varianceAmount", "-37999.75"},
                     {"/budget?versionId=bv-1", "rows/0/months/1/variancePct", QJsonValue()},
                     {"/budget?versionId=bv-1", "rows/0/months/0/plan", "600000.00"},
                     {"/budget?versionId=bv-1", "rows/0/total/plan", "1250000.25"},
                     {"/budget?versionId=bv-1", "rows/0/total/varianceAmount", "-37999.75"},
                     {"/budget?versionId=bv-1", "rows/1/months/0/plan", "600000.00"},
                     {"/budget?versionId=bv-1", "rows/1/total/plan", "600000.00"}}};
    // An archived template is kept: the list leaves it out unless archived ones are asked for, and
    // its own address still opens it. Its assignments are emptied with the archiving, so no branch
    // goes on using it. An unknown template is a 404.
    QTest::newRow("checklists: an archived template leaves the list with its assignments")
        << RuleCase{{{"checklist-templates.json", R"({"items": [
                         {"id": "cl-open", "name": "Открытие смены", "assignments": [{"id": "as-1", "restaurantId": "r-a"}]},
                         {"id": "cl-close", "name": "Закрытие смены", "assignments": []}]})"},
                     {"checklist-templates.rules.json", kShipped},
                     {"checklist-templates/_any/archive.post.json", kShipped}},
                    {{"POST", "/checklist-templates/cl-open/archive", "", 200, {{"id", "cl-open"}, {"archived", true}}},
                     {"POST", "/checklist-templates/cl-gone/archive", "", 404}},
                    {{"/checklist-templates", "ids", QJsonArray{"cl-close"}},
                     {"/checklist-templates/cl-open", "assignments", QJsonArray{}},
                     {"/checklist-templates?archived=true", "ids", QJsonArray{"cl-open"}}}};
    // The period is compared with the first day, which leaves g-1's plov out of the week. "count"
    // is the size of the list as narrowed, before paging: with the repeated ones it is 2, though
    // the offset leaves one row to show. "guests" ignores that last filter and stays 3. The
    // numbers stored in the file are zeros and must be replaced.
    QTest::newRow("repeat guests: one dish's guests, by the first day, with the report's own counts")
        << RuleCase{{{"analytics/menu-abc/repeat-guests.rules.json", kShipped},
                     {"analytics/menu-abc/repeat-guests.json", R"({"count": 0, "guests": 0, "repeatedCount": 0, "repeatDays": 30, "items": [
                         {"id": "g-1.v-plov", "variantId": "v-plov", "customerId": "g-1", "firstDate": "2026-12-20", "repeated": true},
                         {"id": "g-2.v-plov", "variantId": "v-plov", "customerId": "g-2", "firstDate": "2026-12-24", "repeated": false},
                         {"id": "g-3.v-plov", "variantId": "v-plov", "customerId": "g-3", "firstDate": "2026-12-26", "repeated": true},
                         {"id": "g-1.v-tea", "variantId": "v-tea", "customerId": "g-1", "firstDate": "2026-12-25", "repeated": false}]})"}},
                    {},
                    {{"/analytics/menu-abc/repeat-guests?from=2026-12-21&to=2026-12-27&variantId=v-plov&offset=0&limit=100", "ids",
                      QJsonArray{"g-2.v-plov", "g-3.v-plov"}},
                     {"/analytics/menu-abc/repeat-guests?from=2026-12-21&to=2026-12-27&variantId=v-plov&offset=0&limit=100", "count", 2},
                     {"/analytics/menu-abc/repeat-guests?from=2026-12-21&to=2026-12-27&variantId=v-plov&offset=0&limit=100", "guests", 2},
                     {"/analytics/menu-abc/repeat-guests?from=2026-12-21&to=2026-12-27&variantId=v-plov&offset=0&limit=100",
                      "repeatedCount", 1},
                     // The repeated ones: the list narrows, the summary still counts every guest of the dish.
                     {"/analytics/menu-abc/repeat-guests?from=2026-12-01&to=2026-12-31&variantId=v-plov&repeated=true&offset=1&limit=100",
                      "ids", QJsonArray{"g-3.v-plov"}},
                     {"/analytics/menu-abc/repeat-guests?from=2026-12-01&to=2026-12-31&variantId=v-plov&repeated=true&offset=1&limit=100",
                      "count", 2},
                     {"/analytics/menu-abc/repeat-guests?from=2026-12-01&to=2026-12-31&variantId=v-plov&repeated=true&offset=1&limit=100",
                      "guests", 3},
                     {"/analytics/menu-abc/repeat-guests?from=2026-12-01&to=2026-12-31&variantId=v-tea&offset=0&limit=100", "repeatedCount", 0}}};
    // The report has a file for one month and another for the rest, both with old settings. The
    // rules must win in both, 120 days and switched off, while "lost" and "everyDays" come from
    // the files. The scripts are named after the rule, dot included. The recomputation changes the
    // date on the dashboard and keeps its number of customers.
    QTest::newRow("churn: the two network rules show in every month's figures; a recomputation dates the dashboard")
        << RuleCase{{{"network-rules.json", R"({"items": [
                         {"id": "guests.churn_days", "section": "GUESTS", "value": 90},
                         {"id": "guests.win_back", "section": "GUESTS", "value": true}]})"},
                     {"network-rules/guests.churn_days.post.json", kShipped},
                     {"network-rules/guests.win_back.post.json", kShipped},
                     {"crm/churn.rules.json", kShipped},
                     {"crm/churn.json", R"({"lost": 1, "churnDays": 30, "winBack": {"enabled": true, "everyDays": 30}})"},
                     {"crm/churn.2026-11.json", R"({"lost": 0, "churnDays": 30, "winBack": {"enabled": true, "everyDays": 30}})"},
                     {"crm/dashboard.json", R"({"metricsAsOf": "2026-01-01T00:00:00Z", "customers": 7})"},
                     {"crm/metrics/refresh.post.json", kShipped}},
                    {{"PUT", "/network-rules/guests.win_back", R"({"value": false})", 200, {{"value", false}, {"section", "GUESTS"}}},
                     {"PUT", "/network-rules/guests.churn_days", R"({"value": 120})", 200, {{"value", 120}}},
                     {"POST", "/crm/metrics/refresh", "{}"}},
                    {{"/crm/churn?month=2026-12", "churnDays", 120},
                     {"/crm/churn?month=2026-12", "winBack/enabled", false},
                     {"/crm/churn?month=2026-12", "winBack/everyDays", 30},
                     {"/crm/churn?month=2026-11", "lost", 0},
                     {"/crm/churn?month=2026-11", "churnDays", 120},
                     {"/network-rules", "items/1/section", "GUESTS"},
                     {"/crm/dashboard", "customers", 7}}};
    // The path names a zone by its code and not by its id. Placing z2 before z1 gives them the
    // sort orders 1 and 2, and the list follows them. Members that the edit leaves out, like the
    // minimum order of z2, stay. On the map the zone that was switched off moves to the inactive
    // ones, and the other branch's zone of the same name is untouched.
    QTest::newRow("zones: an edit, a switch and a new order show in the list and the branch's map")
        << RuleCase{{{"delivery-zones.json", R"({"items": [
                         {"id": "z1", "code": "A-NEAR", "name": "Центр", "fee": "500.00", "sortOrder": 1, "active": true, "restaurantId": "r-a"},
                         {"id": "z2", "code": "A-EAST", "name": "Восток", "fee": "900.00", "minOrder": "5000.00", "sortOrder": 2, "active": true,
                          "restaurantId": "r-a"},
                         {"id": "z3", "code": "B-NEAR", "name": "Центр", "fee": "500.00", "sortOrder": 1, "active": true, "restaurantId": "r-b"}]})"},
                     {"restaurants/r-abay/delivery-map.json", R"({"zones": [{"id": "z1", "code": "A-NEAR", "name": "Центр", "fee": "500.00"},
                                                                  {"id": "z2", "code": "A-EAST", "name": "Восток"}],
                                                       "inactiveZones": []})"},
                     {"delivery-zones/_any.post.json", kShipped},
                     {"delivery-zones/order.post.json", kShipped}},
                    {{"PUT", "/delivery-zones/A-NEAR", R"({"name": "Центр-2", "color": "#56DB40", "fee": "600.00", "minOrder": "3000.00",
                                                          "promisedMinutes": null, "freeFrom": null, "reason": "дороже"})", 200,
                      {{"id", "z1"}, {"fee", "600.00"}}},
                     {"PUT", "/delivery-zones/A-EAST", R"({"name": "Восток", "fee": "900.00", "active": false, "reason": "зима"})", 200,
                      {{"active", false}}},
                     {"PUT", "/delivery-zones/order", R"({"restaurantId": "r-a", "zoneIds": ["z2", "z1"], "reason": "так"})"}},
                    {{"/delivery-zones?restaurantId=r-a", "ids", QJsonArray{"z2", "z1"}},
                     {"/delivery-zones?restaurantId=r-a", "items/0/sortOrder", 1},
                     {"/delivery-zones?restaurantId=r-a", "items/0/active", false},
                     {"/delivery-zones?restaurantId=r-a", "items/0/minOrder", "5000.00"},
                     {"/delivery-zones?restaurantId=r-a", "items/1/name", "Центр-2"},
                     {"/delivery-zones?restaurantId=r-a", "items/1/fee", "600.00"},
                     {"/delivery-zones?restaurantId=r-a", "items/1/active", true},
                     {"/delivery-zones?restaurantId=r-b", "items/0/name", "Центр"},
                     {"/restaurants/r-abay/delivery-map", "zones/0/name", "Центр-2"},
                     {"/restaurants/r-abay/delivery-map", "inactiveZones/0/code", "A-EAST"}}};
    // A branch whose clock has just passed midnight: the day's operations stamped by the day are
    // on it; one stamped seconds before now would be on the day before.
    const int east = (24 - QDateTime::currentDateTimeUtc().time().hour()) % 24;
    // At 15:20 UTC the zone nine hours east has 00:20. At 05:20 that would take 19 hours, and as
    // zones end at 14 hours east, the zone five hours west is used, where it is 00:20 as well.
    const int hours = east > 14 ? east - 24 : east;
    const QTimeZone zone(hours * 3600);
    // The date at the branch, which can differ from the date in UTC. Both are taken from the same
    // clock, and the reads below use this one.
    const QString branchDay = QDateTime::currentDateTimeUtc().toTimeZone(zone).date().toString(Qt::ISODate);
    // The start of that day as a moment in UTC. The end is one millisecond before the next
    // midnight, so that the last moment still belongs to the day and the next day's first does
    // not.
    const QDateTime dayStart = QDateTime(QDate::fromString(branchDay, Qt::ISODate), QTime(0, 0), zone).toUTC();
    const QDateTime dayEnd = dayStart.addDays(1).addMSecs(-1);
    // "Etc/GMT-2" is two hours east.
    const QByteArray zoneName = hours == 0 ? "UTC" : QStringLiteral("Etc/GMT%1%2").arg(QChar(hours < 0 ? u'+' : u'-')).arg(std::abs(hours)).toLatin1();
    for (const char* collection : {"cash-operations", "financial-transactions"}) {
        // Both collections have rules for the day and are given the same four records, so one
        // literal serves them.
        const QString name = QString::fromLatin1(collection);
        // It is between 00:00 and 01:00 at the branch, so two hours ago was the day before, and
        // that record has to be left out. The record without a branch takes the zone of the
        // company's settings. The two reads ask for the same day, once by its date and once by its
        // bounds in UTC, and must agree.
        QTest::addRow("%s just after the branch's midnight: the day's own", collection)
            << RuleCase{{{"restaurants.json", R"([{"id": "r-m", "timezone": ")" + zoneName + R"("}])"},
                         {"company-settings.json", R"({"timezone": ")" + zoneName + R"("})"},
                         {name + u".rules.json", kShipped},
                         {name + u".json", R"({"items": [
                             {"id": "today", "restaurantId": "r-m", "occurredAt": "@todayT23:40:00"},
                             {"id": "network", "occurredAt": "@todayT12:00:00"},
                             {"id": "yesterday", "restaurantId": "r-m", "occurredAt": "@today-1T23:40:00"},
                             {"id": "seconds-ago", "restaurantId": "r-m", "occurredAt": "@now+-7200"}]})"}},
                        {},
                        {{u'/' + name + u"?from=" + branchDay + u"&to=" + branchDay, "ids", QJsonArray{"today", "network"}},
                         // The day's bounds as moments in UTC, as a page of a branch's period sends them.
                         {u'/' + name + u"?from=" + dayStart.toString(Qt::ISODate) + u"&to=" + dayEnd.toString(Qt::ISODateWithMs),
                          "ids", QJsonArray{"today", "network"}}}};
    }
    // A till supplier merged into another, or completed and reviewed, leaves the till list; the
    // merged one names its target, the completed one keeps its new details.
    QTest::newRow("till suppliers: merged and reviewed ones leave the list")
        << RuleCase{{{"suppliers.json", R"({"items": [{"id": "t1", "name": "Арман"}, {"id": "t2", "name": "Сут"},
                                                      {"id": "t3", "name": "Нуров"}, {"id": "s1", "name": "ТОО Арман"}]})"},
                     {"suppliers-from-till.json",
                      R"({"items": [{"id": "t1", "name": "Арман"}, {"id": "t2", "name": "Сут"}, {"id": "t3", "name": "Нуров"}]})"},
                     {"suppliers/_any/merge.post.json", kShipped},
                     {"suppliers/_any/review.post.json", kShipped}},
                    {{"POST", "/suppliers/t1/merge", R"({"intoSupplierId": "s1", "reason": "Дубль"})", 200, {}},
                     {"PATCH", "/suppliers/t2", R"({"taxId": "123456789012"})", 200, {{"version", 2}}},
                     {"POST", "/suppliers/t2/review", "{}", 200, {}},
                     {"POST", "/suppliers/t9/merge", R"({"intoSupplierId": "s1"})", 404}},
                    {{"/suppliers-from-till", "ids", QJsonArray{"t3"}},
                     {"/suppliers/t1", "mergedIntoId", "s1"},
                     {"/suppliers/t2", "taxId", "123456789012"},
                     {"/suppliers/s1", "name", "ТОО Арман"}}};
}

TABRO_TEST(DevServerTest)
#include "dev_server_test.moc"
