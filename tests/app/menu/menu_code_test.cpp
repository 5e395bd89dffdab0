// Codes made from names, and the create that steps past codes the server already holds.
#include "menu_fixture.h"
#include "state/menu/menu_api.h"
#include "test_main.h"

#include <QTest>

// Checks how a name is turned into a menu code and how a create carries on when the server already
// holds that code. The first test calls menuCode directly over a table of names. The others wrap
// MenuApi::_create in MenuApi::_withCode, run it against the fixture's fake server and then read
// back the recorded requests. Each of these builds its own MenuFixture and sets up the refusals
// before the first create, because those answers decide how many attempts follow.
class MenuCodeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Separators become underscores and are trimmed at the ends, so a name with no usable letter
    // or digit leaves nothing and falls back to MENU. A lone letter gets a 1 after it, and a code
    // that would start with a digit gets M_ in front.
    void codeFromName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("two words") << u"Борщ украинский"_qs << u"BORSCH_UKRAINSKII"_qs;
        QTest::newRow("kazakh letters") << u"Қазы"_qs << u"KAZY"_qs;
        QTest::newRow("kazakh o") << u"Өрік"_qs << u"ORIK"_qs;
        QTest::newRow("decimal and unit") << u"Кофе 0,3 л"_qs << u"KOFE_0_3_L"_qs;
        QTest::newRow("starts with a digit") << u"7 Up"_qs << u"M_7_UP"_qs;
        QTest::newRow("a digit alone") << u"5"_qs << u"M_5"_qs;
        QTest::newRow("punctuation only") << u" ,.!—"_qs << u"MENU"_qs;
        QTest::newRow("hard sign") << u"ъ"_qs << u"MENU"_qs;
        QTest::newRow("empty") << QString() << u"MENU"_qs;
        QTest::newRow("one latin letter") << u"A"_qs << u"A1"_qs;
        QTest::newRow("accented letter") << u"Café"_qs << u"CAF"_qs;
        QTest::newRow("every other letter")
            << u"щи ёжик ЭЮЯ һ ң ғ ү ұ і ә"_qs << u"SCHI_EZHIK_EYUYA_H_N_G_U_U_I_A"_qs;
        // The cut at 56 comes before the trim, so a cut on "_" loses it; the prefix comes after.
        QTest::newRow("cut then trimmed") << QString(QString(55, u'a') + u" bcd") << QString(55, u'A');
        // The 71 characters are cut to 56, a 1 and 55 letters, and M_ then brings the code to 58.
        QTest::newRow("cut then prefixed")
            << QString(u"1" + QString(70, u'б')) << QString(u"M_1" + QString(55, u'B'));
    }
    void codeFromName() {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(menuCode(name), code);
        // 58 is the cut of 56 plus the two characters of M_. It stays below the 60 that _withCode
        // keeps before a suffix, so a made code is not shortened on a conflict.
        QVERIFY(code.size() <= 58);
    }

    // Conflicts on the code step through X_2.. under one key; the answer of the attempt that
    // went through is the result.
    void codeConflictsStepThroughSuffixes() {
        MenuFixture m;
        m.codeConflicts("POST", "/menu-categories", 3);
        const QString key = QStringLiteral("0190a0b0-0000-7000-8000-000000000001");
        BusinessController& c = m.c();
        const QJsonObject made =
            awaitTask(MenuApi::_withCode(QStringLiteral("SUPY"), [&c, key](QString code) {
                // Called once per attempt with the next code to try. The key is captured from
                // outside, so a new code does not bring a new key.
                return MenuApi(c)._create(QStringLiteral("/menu-categories"),
                                          QJsonObject{{"code", code}, {"name", "Супы"}}, key);
            }));
        const QList<FakeRequest> sent = m.server().requests("POST", m.path("/menu-categories"));
        QStringList codes;
        for (const FakeRequest& r : sent) {
            codes.append(r.json()["code"].toString());
            QCOMPARE(r.header("Idempotency-Key"), key.toLatin1());
            QCOMPARE(r.json()["name"].toString(), u"Супы"_qs);
        }
        // Three refusals make four attempts. The first sends the bare code and the suffix starts
        // at 2, so the number equals the attempt.
        QCOMPARE(codes, QStringList({"SUPY", "SUPY_2", "SUPY_3", "SUPY_4"}));
        QCOMPARE(made["code"].toString(), u"SUPY_4"_qs);
        QVERIFY(!made["id"].toString().isEmpty());
    }

    // A conflict on another field ends the loop at once, since changing the code could not resolve
    // it.
    void twentiethConflictAndOtherFailuresReachTheCaller_data() {
        QTest::addColumn<int>("conflicts");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("attempts");
        QTest::newRow("twenty on the code") << 20 << u"code"_qs << 20;
        QTest::newRow("another field") << 1 << u"name"_qs << 1;
    }
    void twentiethConflictAndOtherFailuresReachTheCaller() {
        QFETCH(int, conflicts);
        QFETCH(QString, field);
        QFETCH(int, attempts);
        MenuFixture m;
        m.codeConflicts("POST", "/modifier-groups", conflicts, field);
        BusinessController& c = m.c();
        bool refused = false;
        try {
            awaitTask(MenuApi::_withCode(QStringLiteral("X"), [&c](QString code) {
                return MenuApi(c)._create(QStringLiteral("/modifier-groups"), QJsonObject{{"code", code}},
                                          QStringLiteral("k1"));
            }));
        } catch (const ApiException& e) {
            // Both the error code and the field must match, so the caller is shown to get the
            // server's own refusal. If nothing is thrown, the flag stays false and the test fails.
            refused = e.code == u"CONFLICT"_qs && e.details["field"].toString() == field;
        }
        QVERIFY(refused);
        const QList<FakeRequest> sent = m.server().requests("POST", m.path("/modifier-groups"));
        QCOMPARE(sent.size(), attempts);
        // After twenty refusals the last code sent is X_20; a single attempt sends plain X, not
        // X_1.
        QCOMPARE(sent.last().json()["code"].toString(),
                 attempts == 1 ? u"X"_qs : QString(u"X_" + QString::number(attempts)));
    }

    void longCodesKeepSixtyBeforeTheSuffix() {
        MenuFixture m;
        m.codeConflicts("POST", "/menu-categories", 1);
        BusinessController& c = m.c();
        const QString longCode(64, u'Q');
        awaitTask(MenuApi::_withCode(longCode, [&c](QString code) {
            return MenuApi(c)._create(QStringLiteral("/menu-categories"), QJsonObject{{"code", code}},
                                      QStringLiteral("k2"));
        }));
        const QList<FakeRequest> sent = m.server().requests("POST", m.path("/menu-categories"));
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].json()["code"].toString(), longCode);
        // The first attempt sends all 64 characters untouched. Only the retry cuts to 60 before
        // adding _2, which gives 62.
        QCOMPARE(sent[1].json()["code"].toString(), QString(QString(60, u'Q') + u"_2"));
    }

    void offlineAndMalformedAnswersFail() {
        MenuFixture m;
        m.gatewayDown("POST", "/menu-categories");
        m.server().queue("POST", m.path("/menu-categories"), FakeResponse::json(QJsonArray{1}));
        BusinessController& c = m.c();
        const auto create = [&c] {
            return MenuApi::_withCode(QStringLiteral("X"), [&c](QString code) {
                return MenuApi(c)._create(QStringLiteral("/menu-categories"), QJsonObject{{"code", code}},
                                          QStringLiteral("k3"));
            });
        };
        // The order of these two checks follows the order in which the answers were set up: the
        // gateway failure is used first, then the array where an object is expected.
        QVERIFY_THROWS_EXCEPTION(OfflineException, awaitTask(create()));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(create()));
        // One request per create: neither failure is taken for a code conflict, so no X_2 is sent.
        QCOMPARE(m.server().requests("POST", m.path("/menu-categories")).size(), 2);
    }
};

TABRO_TEST(MenuCodeTest)
#include "menu_code_test.moc"
