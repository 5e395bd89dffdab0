// The rules without a server: texts the user sees, typed addresses, identifiers and the key store.
#include "api/api_exception.h"
#include "api/operation_keys.h"
#include "api/server_address.h"
#include "api/uuid.h"
#include "await_task.h"
#include "child_process.h"
#include "i18n/common/strings.h"
#include "test_main.h"
#include "ui/common/error_message.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimeZone>

namespace {
const Strings& ru() {
    return stringsFor("ru");
}
const Strings& kk() {
    return stringsFor("kk");
}
const QString nb = QString(QChar(0x00A0));

ApiException locked(const QJsonObject& more) {
    QJsonObject details{{"rule", "ACCOUNT_LOCKED"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        details.insert(it.key(), it.value());
    return ApiException(423, "LOCKED", "server text", details);
}
} // namespace

using OptText = std::optional<QString>;
Q_DECLARE_METATYPE(OptText)

class ServerErrorTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void userMessages() {
        QCOMPARE(ApiException(403, "FORBIDDEN").userMessage(ru()),
                 QString("Что-то пошло не так. Повторите через минуту"));
        QCOMPARE(ApiException(403, "FORBIDDEN").userMessage(kk()),
                 QString("Бірдеңе дұрыс болмады. Бір минуттан кейін қайталаңыз"));
        const QJsonObject fields{
            {"fields", QJsonArray{QJsonObject{{"field", "name"},
                                              {"reasons", QJsonArray{QJsonObject{{"message", "Имя занято"}},
                                                                     QJsonObject{{"message", "второе"}}}}}}}};
        QCOMPARE(ApiException(422, "VALIDATION_FAILED", "Проверьте поля", fields).userMessage(ru()),
                 QString("Имя занято"));
        QCOMPARE(
            ApiException(422, "VALIDATION_FAILED", "Проверьте поля", QJsonObject{{"fields", QJsonArray{}}})
                .userMessage(ru()),
            QString("Проверьте поля"));
        QVERIFY(ApiException(409, "CONFLICT", "", QJsonObject{{"expectedVersion", 1}, {"currentVersion", 2}})
                    .versionConflict());
        QVERIFY(!ApiException(409, "CONFLICT", "", QJsonObject{{"expectedVersion", 1}}).versionConflict());
        QVERIFY(!ApiException(409, "OTHER", "", QJsonObject{{"expectedVersion", 1}, {"currentVersion", 2}})
                     .versionConflict());
    }

    // A refusal whose reason has an empty message never makes an empty error: the refusal's own
    // message, else the general text.
    void validationMessages_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        QTest::newRow("only an empty reason")
            << QByteArray(R"({"error":{"code":"VALIDATION_FAILED","details":{"fields":[{"reasons":[{"message":""}]}]}}})")
            << QString("Проверьте введённые данные");
        QTest::newRow("a blank reason and message")
            << QByteArray(R"({"error":{"code":"VALIDATION_FAILED","message":" ",)"
                          R"("details":{"fields":[{"reasons":[{"message":" "}]}]}}})")
            << QString("Проверьте введённые данные");
        QTest::newRow("no fields and no message")
            << QByteArray(R"({"error":{"code":"VALIDATION_FAILED","details":{"fields":[]}}})")
            << QString("Проверьте введённые данные");
        QTest::newRow("the refusal's message")
            << QByteArray(R"({"error":{"code":"VALIDATION_FAILED","message":"Проверьте поля",)"
                          R"("details":{"fields":[{"reasons":[{"message":""}]}]}}})")
            << QString("Проверьте поля");
    }
    void validationMessages() {
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        const ApiException refusal = ApiException::fromEnvelope(422, QJsonDocument::fromJson(body).object(), std::nullopt);
        QCOMPARE(refusal.userMessage(ru()), shown);
        QVERIFY(!refusal.userMessage(kk()).trimmed().isEmpty());
    }

    // The details' texts a caller asks for by name: a text only, else none.
    void detailTexts_data() {
        QTest::addColumn<QJsonObject>("details");
        QTest::addColumn<OptText>("field");
        QTest::addColumn<OptText>("rule");
        QTest::newRow("both") << QJsonObject{{"field", "phone"}, {"rule", "TAKEN"}} << OptText("phone")
                              << OptText("TAKEN");
        QTest::newRow("none") << QJsonObject{} << OptText() << OptText();
        QTest::newRow("not texts") << QJsonObject{{"field", 7}, {"rule", QJsonArray{"TAKEN"}}}
                                   << OptText() << OptText();
    }
    void detailTexts() {
        QFETCH(QJsonObject, details);
        QFETCH(OptText, field);
        QFETCH(OptText, rule);
        const ApiException refusal(400, "VALIDATION_ERROR", "text", details);
        QCOMPARE(refusal.field(), field);
        QCOMPARE(refusal.rule(), rule);
    }

    void lockOutTexts_data() {
        QTest::addColumn<QJsonObject>("details");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("kazakh");
        QTest::newRow("61 s") << QJsonObject{{"retryAfterSeconds", 61}}
                              << "Слишком много попыток, попробуйте через 2 минуты"
                              << "Әрекет тым көп, 2 минуттан кейін қайталаңыз";
        QTest::newRow("30 s") << QJsonObject{{"retryAfterSeconds", 30.9}}
                              << "Слишком много попыток, попробуйте через 1 минуту"
                              << "Әрекет тым көп, 1 минуттан кейін қайталаңыз";
        QTest::newRow("11 min") << QJsonObject{{"retryAfterSeconds", 660}}
                                << "Слишком много попыток, попробуйте через 11 минут"
                                << "Әрекет тым көп, 11 минуттан кейін қайталаңыз";
        QTest::newRow("1 h") << QJsonObject{{"retryAfterSeconds", 3600}}
                             << "Слишком много попыток, попробуйте через 1" + nb + "ч"
                             << "Әрекет тым көп, 1" + nb + "сағаттан кейін қайталаңыз";
        QTest::newRow("1 h 5 min") << QJsonObject{{"lockedUntil", "2026-03-01T11:04:30Z"}}
                                   << "Слишком много попыток, попробуйте через 1" + nb + "ч 5" + nb + "мин"
                                   << "Әрекет тым көп, 1" + nb + "сағ 5" + nb + "минуттан кейін қайталаңыз";
        QTest::newRow("past") << QJsonObject{{"lockedUntil", "2026-03-01T09:00:00Z"}}
                              << "Слишком много попыток, попробуйте через 1 минуту"
                              << "Әрекет тым көп, 1 минуттан кейін қайталаңыз";
        QTest::newRow("unknown") << QJsonObject{{"lockedUntil", "soon"}}
                                 << "Слишком много попыток, попробуйте позже"
                                 << "Әрекет тым көп, кейінірек қайталаңыз";
        // Beyond 64 bits of seconds: as unreadable as a missing wait, never a wrapped one.
        QTest::newRow("1e19 s") << QJsonObject{{"retryAfterSeconds", 1e19}}
                                << "Слишком много попыток, попробуйте позже"
                                << "Әрекет тым көп, кейінірек қайталаңыз";
        QTest::newRow("-1e19 s") << QJsonObject{{"retryAfterSeconds", -1e19}}
                                 << "Слишком много попыток, попробуйте позже"
                                 << "Әрекет тым көп, кейінірек қайталаңыз";
        QTest::newRow("1e19 s, then lockedUntil")
            << QJsonObject{{"retryAfterSeconds", 1e19}, {"lockedUntil", "2026-03-01T10:10:00Z"}}
            << "Слишком много попыток, попробуйте через 10 минут"
            << "Әрекет тым көп, 10 минуттан кейін қайталаңыз";
        QTest::newRow("largest 64-bit") << QJsonObject{{"retryAfterSeconds", qint64(9223372036854775807)}}
                                        << "Слишком много попыток, попробуйте позже"
                                        << "Әрекет тым көп, кейінірек қайталаңыз";
        // The longest wait the duration texts can show: the largest int of minutes.
        QTest::newRow("largest int of minutes")
            << QJsonObject{{"retryAfterSeconds", qint64(2147483647) * 60}}
            << "Слишком много попыток, попробуйте через 35791394" + nb + "ч 7" + nb + "мин"
            << "Әрекет тым көп, 35791394" + nb + "сағ 7" + nb + "минуттан кейін қайталаңыз";
        QTest::newRow("one minute more") << QJsonObject{{"retryAfterSeconds", qint64(2147483647) * 60 + 60}}
                                         << "Слишком много попыток, попробуйте позже"
                                         << "Әрекет тым көп, кейінірек қайталаңыз";
    }
    void lockOutTexts() {
        QFETCH(QJsonObject, details);
        QFETCH(QString, russian);
        QFETCH(QString, kazakh);
        const QDateTime now = QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate);
        QCOMPARE(locked(details).userMessage(ru(), now), russian);
        QCOMPARE(locked(details).userMessage(kk(), now), kazakh);
    }

    void pageFrameTexts() {
        const auto shown = [](auto error, const Strings& s) {
            return errorMessage(std::make_exception_ptr(error), s);
        };
        QCOMPARE(shown(OfflineException("x"), ru()),
                 QString("Нет связи. Повторите, когда появится интернет"));
        QCOMPARE(shown(OfflineException("x"), kk()),
                 QString("Байланыс жоқ. Интернет пайда болғанда қайталаңыз"));
        QCOMPARE(shown(FormatException("x"), ru()), QString("Ответ не понятен, обновите данные"));
        QCOMPARE(shown(FormatException("x"), kk()), QString("Жауап түсініксіз, деректерді жаңартыңыз"));
        QCOMPARE(shown(std::runtime_error("x"), ru()), QString("Не получилось. Повторите ещё раз"));
        QCOMPARE(shown(std::runtime_error("x"), kk()), QString("Болмады. Қайталап көріңіз"));
        QCOMPARE(shown(ServerAddressException(ServerAddressProblem::empty), ru()),
                 QString("Укажите адрес компьютера филиала"));
        QCOMPARE(shown(ServerAddressException(ServerAddressProblem::empty), kk()),
                 QString("Филиал компьютерінің мекенжайын көрсетіңіз"));
        QCOMPARE(shown(ServerAddressException(ServerAddressProblem::malformed), ru()),
                 QString("Это не похоже на адрес компьютера филиала. Проверьте его у администратора"));
        QCOMPARE(shown(ServerAddressException(ServerAddressProblem::malformed), kk()),
                 QString("Бұл филиал компьютерінің мекенжайына ұқсамайды. Әкімшіден тексеріңіз"));
        QCOMPARE(shown(ServerAddressException(ServerAddressProblem::cleartext), ru()),
                 QString("Без защищённого подключения можно работать только с компьютером внутри филиала. "
                         "Проверьте адрес у администратора"));
        QCOMPARE(shown(ServerAddressException(ServerAddressProblem::cleartext), kk()),
                 QString("Қорғалған қосылымсыз тек филиал ішіндегі компьютермен жұмыс істеуге болады. "
                         "Мекенжайды әкімшіден тексеріңіз"));
        QCOMPARE(kk().stock().notSentNoDocument(),
                 QString("Құжат жетпеді, сондықтан оны өткізу мүмкін емес"));
        QCOMPARE(ru().stock().notSentNoDocument(), QString("Документ не дошёл, поэтому провести его нельзя"));
    }
};

class ServerAddressTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void normalize_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address"); // empty: refused
        QTest::addColumn<int>("problem");
        QTest::newRow("ipv4 alone") << "192.168.1.5"
                                    << "http://192.168.1.5:3000/api/v1" << -1;
        QTest::newRow("own port") << " 192.168.1.5:8080/ "
                                  << "http://192.168.1.5:8080/api/v1" << -1;
        QTest::newRow("http typed") << "http://192.168.1.5"
                                    << "http://192.168.1.5/api/v1" << -1;
        QTest::newRow("single label") << "branch-pc"
                                      << "http://branch-pc:3000/api/v1" << -1;
        QTest::newRow(".local") << "Kassa.local"
                                << "http://kassa.local:3000/api/v1" << -1;
        QTest::newRow("public") << "api.example.kz"
                                << "https://api.example.kz/api/v1" << -1;
        QTest::newRow("own path") << "https://10.0.0.2/api/v2"
                                  << "https://10.0.0.2/api/v2" << -1;
        QTest::newRow("172.15") << "172.15.0.1"
                                << "https://172.15.0.1/api/v1" << -1;
        QTest::newRow("172.16") << "172.16.0.1"
                                << "http://172.16.0.1:3000/api/v1" << -1;
        QTest::newRow("public http") << "http://api.example.kz"
                                     << "" << int(ServerAddressProblem::cleartext);
        QTest::newRow("ftp") << "ftp://192.168.1.5"
                             << "" << int(ServerAddressProblem::malformed);
        QTest::newRow("spaces") << "   "
                                << "" << int(ServerAddressProblem::empty);
        QTest::newRow("group above 255") << "192.168.1.300"
                                         << "" << int(ServerAddressProblem::malformed);
        QTest::newRow("group above 255, http") << "http://10.0.0.256"
                                               << "" << int(ServerAddressProblem::malformed);
        // A query, fragment or user info would swallow or bend every request path.
        QTest::newRow("query") << "l?"
                               << "" << int(ServerAddressProblem::malformed);
        QTest::newRow("query with path") << "https://core.example.kz/api/v1?x=1"
                                         << "" << int(ServerAddressProblem::malformed);
        QTest::newRow("fragment") << "https://core.example.kz#x"
                                  << "" << int(ServerAddressProblem::malformed);
        QTest::newRow("empty fragment") << "10.0.0.2#"
                                        << "" << int(ServerAddressProblem::malformed);
        QTest::newRow("user info") << "https://admin:secret@core.example.kz"
                                   << "" << int(ServerAddressProblem::malformed);
        QTest::newRow("empty user info") << "@10.0.0.2"
                                         << "" << int(ServerAddressProblem::malformed);
        // Accepted by the parser, written out in a form it refuses.
        QTest::newRow("broken bracket host") << "[::%25]:]:"
                                             << "" << int(ServerAddressProblem::malformed);
    }
    void normalize() {
        QFETCH(QString, typed);
        QFETCH(QString, address);
        QFETCH(int, problem);
        if (problem < 0) {
            QCOMPARE(normalizeServerUrl(typed), address);
            return;
        }
        try {
            normalizeServerUrl(typed);
            QFAIL("accepted");
        } catch (const ServerAddressException& e) {
            QCOMPARE(int(e.problem), problem);
        }
    }

    void localHosts() {
        for (const char* host : {"[::1]", "fe80::1%eth0", "fd12::5", "localhost", "LOCALHOST.", "x.home.arpa",
                                 "100.64.0.1", "169.254.1.1", "127.0.0.1"})
            QVERIFY2(isLocalHost(host), host);
        for (const char* host :
             {"2001:db8::1", "8.8.8.8", "example.com", "192.168.1.300", "100.128.0.1", "::zz", "10.0.0.1\n"})
            QVERIFY2(!isLocalHost(host), host);
    }
};

class IdentifierTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void uuidVersion7() {
        const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(1, Qt::UTC);
        QVERIFY(uuidV7(epoch).startsWith("00000000-0001-7"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QString a = uuidV7(now);
        const QString b = uuidV7(now);
        QCOMPARE(a.size(), 36);
        QCOMPARE(a.left(13).remove('-'), b.left(13).remove('-'));
        QVERIFY(a != b);
        static const QRegularExpression form(
            "^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
        for (int i = 0; i < 200; ++i)
            QVERIFY(form.match(uuidV7()).hasMatch());
    }
};

class OperationKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openCloseRecordRelease() {
        auto keys = std::make_shared<OperationKeys>(std::make_shared<MemoryStore>());
        awaitTask(keys->signedIn("u1"));
        const QString first = awaitTask(keys->open("expense"));
        QCOMPARE(awaitTask(keys->open("expense")), first);
        awaitTask(keys->close("expense"));
        const QString second = awaitTask(keys->open("expense"));
        QVERIFY(second != first);
        awaitTask(keys->recorded("expense"));
        OperationRecorded recorded("", nullptr);
        try {
            awaitTask(keys->open("expense"));
            QFAIL("not raised");
        } catch (const OperationRecorded& e) {
            recorded = e;
        }
        awaitTask(recorded.release());
        const QString third = awaitTask(keys->open("expense"));
        QVERIFY(third != second);
    }

    void keptPerUserAndAcrossInstances() {
        TempSettings settings;
        const QString ini = settings.path() + "/prefs.ini";
        auto one = std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(ini));
        auto two =
            std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(ini)); // another running instance
        awaitTask(one->signedIn("u1"));
        awaitTask(two->signedIn("u1"));
        const QString a = awaitTask(one->open("transfer"));
        const QString b = awaitTask(two->open("settlement"));
        QCOMPARE(awaitTask(one->open("settlement")), b);
        QCOMPARE(awaitTask(two->open("transfer")), a);

        // Another user's sign-in leaves the first user's open keys in place.
        awaitTask(one->signedIn("u2"));
        QVERIFY(awaitTask(one->open("transfer")) != a);
        awaitTask(one->signedIn("u1"));
        QCOMPARE(awaitTask(one->open("transfer")), a);

        // Kept in the user's own journal beside the preferences, not in the preferences.
        awaitTask(one->recorded("settlement"));
        QVERIFY(!QSettings(ini, QSettings::IniFormat).contains("moneyOperationKeys:u1"));
        const QStringList journals =
            QDir(settings.path()).entryList({"prefs.ini.moneyOperationKeys-u1-*.journal"}, QDir::Files);
        QCOMPARE(journals.size(), 1);
        QFile journal(QDir(settings.path()).filePath(journals.first()));
        QVERIFY(journal.open(QIODevice::ReadOnly));
        QVERIFY(journal.readAll().contains(a.toUtf8()));
        QVERIFY_THROWS_EXCEPTION(OperationRecorded, awaitTask(two->open("settlement")));
    }

    // A kept request is on disk with its key: another instance and the next start list it
    // under its subject (and no other), with the very body sent; compacting the journal keeps
    // it; closing it takes it out. A record whose request is cut short is a plain key.
    void keptRequestsAreOnDiskUntilClosed() {
        TempSettings settings;
        const QString ini = settings.path() + "/prefs.ini";
        auto one = std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(ini));
        awaitTask(one->signedIn("u1"));
        const QJsonObject body{{"amount", "777.00"}, {"fromAccountId", "a1"}};
        const QString key = awaitTask(one->open(KeptOperation{
            .name = "expense#1", .method = "POST", .path = "/financial-transactions/expenses", .body = body}));
        QCOMPARE(awaitTask(one->open(KeptOperation{.name = "expense#1", .method = "POST", .path = "/x"})), key);
        awaitTask(one->open("expense-plain#2"));
        // Many names opened and closed, so that the journal is written anew from its state.
        for (int i = 0; i < 60; ++i) {
            const QString name = "other:" + QString::number(i) + "#x";
            awaitTask(one->open(KeptOperation{.name = name, .method = "POST", .path = "/y", .body = QJsonObject()}));
            awaitTask(one->close(name));
        }
        auto restarted = std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(ini));
        awaitTask(restarted->signedIn("u1"));
        const QList<KeptOperation> kept = awaitTask(restarted->unanswered("expense"));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].key, key);
        QCOMPARE(kept[0].method, QStringLiteral("POST"));
        QCOMPARE(kept[0].path, QStringLiteral("/financial-transactions/expenses"));
        QCOMPARE(kept[0].body, QJsonValue(body));
        QVERIFY(awaitTask(restarted->unanswered("expense-plain")).isEmpty());
        QVERIFY(awaitTask(restarted->unanswered("other:1")).isEmpty());
        awaitTask(restarted->recorded("expense#1"));
        QVERIFY(awaitTask(one->unanswered("expense")).isEmpty());
        awaitTask(one->close("expense#1"));
        QVERIFY(awaitTask(restarted->unanswered("expense")).isEmpty());
    }

    void keysAnEarlierVersionKeptSurviveTheUpgrade() {
        TempSettings settings;
        const QString ini = settings.path() + "/prefs.ini";
        {
            QSettings earlier(ini, QSettings::IniFormat);
            earlier.setValue(
                "moneyOperationKeys:u1",
                R"({"owner":"u1","keys":{"transfer":"k-open","expense":"k-done"},"recorded":["expense"]})");
            earlier.setValue("moneyOperationKeys:u3", "{oops");
        }
        auto keys = std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(ini));
        awaitTask(keys->signedIn("u1"));
        QCOMPARE(awaitTask(keys->open("transfer")), QString("k-open"));
        QVERIFY_THROWS_EXCEPTION(OperationRecorded, awaitTask(keys->open("expense")));
        QVERIFY(!QSettings(ini, QSettings::IniFormat).contains("moneyOperationKeys:u1"));
        auto restarted = std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(ini));
        awaitTask(restarted->signedIn("u1"));
        QCOMPARE(awaitTask(restarted->open("transfer")), QString("k-open"));

        // A damaged value behaves as empty and is replaced.
        auto two = std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(ini));
        awaitTask(keys->signedIn("u3"));
        awaitTask(two->signedIn("u3"));
        const QString fresh = awaitTask(keys->open("transfer"));
        QCOMPARE(awaitTask(two->open("transfer")), fresh);
        QVERIFY(!QSettings(ini, QSettings::IniFormat).contains("moneyOperationKeys:u3"));
    }

    // Two running instances open and close names of one user at once: every key either kept
    // is there afterwards, and no closed one comes back.
    void twoProcessesOpeningAndClosingKeepEveryKey() {
        TempSettings settings;
        const QString folder = settings.path();
        const QString go = folder + "/go";
        const int count = 400;
        const auto start = [&](const QString& role) {
            return startChild(
                "OperationKeysChildren", "openAndClose",
                {{"FOLDER", folder}, {"ROLE", role}, {"GO", go}, {"COUNT", QString::number(count)}});
        };
        auto a = start("a");
        auto b = start("b");
        QVERIFY(a->waitForStarted(30000) && b->waitForStarted(30000));
        QFile(go).open(QIODevice::WriteOnly);
        for (QProcess* child : {a.get(), b.get()}) {
            QTRY_VERIFY_WITH_TIMEOUT(child->state() == QProcess::NotRunning, 240000);
            QVERIFY2(child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0,
                     childOutput(*child).constData());
        }
        auto keys = std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(folder + "/prefs.ini"));
        awaitTask(keys->signedIn("u1"));
        for (const QString role : {"a", "b"}) {
            QFile given(folder + "/" + role + ".json");
            QVERIFY(given.open(QIODevice::ReadOnly));
            const QJsonObject keysGiven = QJsonDocument::fromJson(given.readAll()).object();
            QCOMPARE(keysGiven.size(), count);
            for (int i = 0; i < count; ++i) {
                const QString name = role + "-" + QString::number(i);
                const bool kept = i % 10 == 0 || i == count - 1;
                const QString key = awaitTask(keys->open(name));
                QVERIFY2((key == keysGiven[name].toString()) == kept, qPrintable(name));
            }
        }
    }
};

// The part of the test of two instances that runs in another process.
class OperationKeysChildren : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openAndClose() {
        if (!isChild("openAndClose"))
            QSKIP("runs as another process of the test of two instances");
        const QString folder = childValue("FOLDER");
        const QString role = childValue("ROLE");
        const int count = childValue("COUNT").toInt();
        auto keys = std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(folder + "/prefs.ini"));
        awaitTask(keys->signedIn("u1"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(childValue("GO")), 60000);
        QJsonObject given;
        for (int i = 0; i < count; ++i) {
            const QString name = role + "-" + QString::number(i);
            given.insert(name, awaitTask(keys->open(name)));
            if (i > 0 && (i - 1) % 10 != 0)
                awaitTask(keys->close(role + "-" + QString::number(i - 1)));
        }
        QFile out(folder + "/" + role + ".json");
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(given).toJson());
    }
};

TABRO_TEST(ServerErrorTextTest)
TABRO_TEST(ServerAddressTest)
TABRO_TEST(IdentifierTest)
TABRO_TEST(OperationKeysTest)
TABRO_TEST(OperationKeysChildren)
#include "rules_test.moc"
