// Remember-me over a real preferences file and the in-memory secure store.
#include "await_task.h"
#include "log_capture.h"
#include "test_main.h"
#include "test_secure_storage.h"

#include "connect/remember_me.h"
#include "native/memory_secure_storage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {
// The secure-store key that holds the refresh token. Its presence or absence is how these tests
// tell whether a session would survive a restart.
const QString kRefresh = QStringLiteral("tabro.remember.refresh");
using namespace std::chrono_literals;
} // namespace

// Remember-me works over two stores: the preferences hold an install mark, and the secure store
// holds a copy of that mark, the token, the tick and the network's policy. Building a new object
// over the same stores and calling load stands for the next start of the program. load comes first
// in every test, since it compares the marks before anything is used.
class RememberMeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void installMarkFirstRunAndReinstall() {
        TempSettings settings;
        TabroMemorySecureStorage secrets;
        {
            PrefsStore prefs(settings.path() + QStringLiteral("/prefs.ini"));
            auto remember = TabroRememberMe::device(secrets, prefs);
            awaitTask(remember->load());
            const std::optional<QString> mark = prefs.readNow(QStringLiteral("tabro.install"));
            QVERIFY(mark);
            // The mark is 32 lowercase hex digits, and the same value must be in both stores.
            // Agreement between them is what later proves that the secrets belong to this install.
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(*mark).hasMatch());
            QCOMPARE(secrets.values().value(QStringLiteral("tabro.remember.install")), *mark);
            QVERIFY(remember->allowed());
            QVERIFY(!remember->byDefault());
            // No value means the user has never touched the tick, which is not the same as false.
            // In that state the network's default decides.
            QCOMPARE(remember->choice(), std::nullopt);

            // The default is off on a first start, so without this call the token below would not
            // be written: nobody has ticked anything.
            awaitTask(remember->learned(true, true));
            awaitTask(remember->keep(QStringLiteral("refresh-1"), false));
            QCOMPARE(secrets.values().value(kRefresh), QStringLiteral("refresh-1"));
        }
        // Same install, next start: the mark matches and nothing is lost.
        {
            // A second store on the same path reads back the mark written by the first, so load
            // finds both copies equal and keeps the token and the learned default.
            PrefsStore prefs(settings.path() + QStringLiteral("/prefs.ini"));
            auto remember = TabroRememberMe::device(secrets, prefs);
            awaitTask(remember->load());
            QVERIFY(remember->byDefault());
            QCOMPARE(awaitTask(remember->token()), QStringLiteral("refresh-1"));
        }
        // Preferences wiped, secure store kept (a reinstall): everything remembered goes.
        const QString oldMark = secrets.values().value(QStringLiteral("tabro.remember.install"));
        {
            // An empty preferences file next to a filled secure store. There is no mark to match
            // the stored one, so load clears what was remembered and writes a new mark to both
            // stores.
            PrefsStore prefs(settings.path() + QStringLiteral("/other.ini"));
            auto remember = TabroRememberMe::device(secrets, prefs);
            awaitTask(remember->load());
            QVERIFY(!secrets.values().contains(kRefresh));
            QVERIFY(!secrets.values().contains(QStringLiteral("tabro.remember.default")));
            QVERIFY(!remember->byDefault());
            QCOMPARE(awaitTask(remember->token()), std::nullopt);
            const QString newMark = *prefs.readNow(QStringLiteral("tabro.install"));
            // The old mark must not be adopted from the secure store; a fresh one is made.
            QVERIFY(newMark != oldMark);
            QCOMPARE(secrets.values().value(QStringLiteral("tabro.remember.install")), newMark);
        }
    }

    // A token is written only if there is one, nothing forbids it, the network allows it, and the
    // tick is on. If the user never ticked, byDefault takes the tick's place: -1 with the default
    // on writes, -1 with it off does not. Each of the first five rows breaks one condition.
    void keepFollowsPolicyAndChoice_data() {
        QTest::addColumn<bool>("hasToken");
        QTest::addColumn<bool>("forbid");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("byDefault");
        QTest::addColumn<int>("choice"); // -1 never ticked, 0 unticked, 1 ticked
        QTest::addColumn<bool>("written");
        QTest::newRow("sign-out wipes") << false << false << true << true << 1 << false;
        QTest::newRow("must change password") << true << true << true << true << 1 << false;
        QTest::newRow("network forbids") << true << false << false << true << 1 << false;
        // An explicit untick beats a default that is on. The last row is the reverse: an explicit
        // tick beats a default that is off.
        QTest::newRow("user unticked") << true << false << true << true << 0 << false;
        QTest::newRow("default off, never ticked") << true << false << true << false << -1 << false;
        QTest::newRow("default on, never ticked") << true << false << true << true << -1 << true;
        QTest::newRow("user ticked, default off") << true << false << true << false << 1 << true;
    }
    void keepFollowsPolicyAndChoice() {
        QFETCH(bool, hasToken);
        QFETCH(bool, forbid);
        QFETCH(bool, allowed);
        QFETCH(bool, byDefault);
        QFETCH(int, choice);
        QFETCH(bool, written);
        TabroMemorySecureStorage secrets;
        MemoryStore prefs;
        auto remember = TabroRememberMe::device(secrets, prefs);
        awaitTask(remember->load());
        // An older token is there; a result that is not "write" must delete it.
        awaitTask(remember->learned(true, true));
        awaitTask(remember->keep(QStringLiteral("old"), false));
        QCOMPARE(secrets.values().value(kRefresh), QStringLiteral("old"));

        awaitTask(remember->learned(allowed, byDefault));
        // For -1 choose is not called at all, because calling it with false would record a refusal
        // instead of leaving the choice open.
        if (choice >= 0)
            awaitTask(remember->choose(choice == 1));
        awaitTask(
            remember->keep(hasToken ? std::optional<QString>(QStringLiteral("new")) : std::nullopt, forbid));
        QCOMPARE(secrets.values().contains(kRefresh), written);
        if (written)
            QCOMPARE(secrets.values().value(kRefresh), QStringLiteral("new"));
        // Asks through the public call too, so the object's own answer has to agree with what is
        // in the store.
        QCOMPARE(awaitTask(remember->token()).has_value(), written);
        // There is an effective choice exactly when the network allows remembering, whether or not
        // a token was written. "user unticked" writes nothing but still has one, namely false.
        QCOMPARE(remember->effectiveChoice().has_value(), allowed);
    }

    void untickingAndForgetting() {
        TabroMemorySecureStorage secrets;
        MemoryStore prefs;
        auto remember = TabroRememberMe::device(secrets, prefs);
        awaitTask(remember->load());
        awaitTask(remember->learned(true, true));
        awaitTask(remember->keep(QStringLiteral("t1"), false));
        // Unticking removes the stored token at once, without waiting for the next keep.
        awaitTask(remember->choose(false));
        QVERIFY(!secrets.values().contains(kRefresh));
        awaitTask(remember->keep(QStringLiteral("t2"), false)); // a later refresh
        QVERIFY(!secrets.values().contains(kRefresh));
        // The refusal itself is stored, as the text "false". That is why the later refresh with
        // "t2" is not written even though the default is on.
        QCOMPARE(secrets.values().value(QStringLiteral("tabro.remember.choice")), QStringLiteral("false"));

        // Ticks again and stores a token, so that forget has something to remove under the token
        // and choice keys.
        awaitTask(remember->choose(true));
        awaitTask(remember->keep(QStringLiteral("t3"), false));
        awaitTask(remember->forget());
        for (const char* key : {"tabro.remember.refresh", "tabro.remember.choice", "tabro.remember.allowed",
                                "tabro.remember.default"})
            QVERIFY2(!secrets.values().contains(QLatin1String(key)), key);
        // The install mark is kept: it ties the store to this install and is not part of what was
        // remembered about the user.
        QVERIFY(secrets.values().contains(QStringLiteral("tabro.remember.install")));
        // With the policy forgotten, allowed returns to true, its value on a first start.
        QVERIFY(remember->allowed());
        QCOMPARE(remember->choice(), std::nullopt);
        QCOMPARE(awaitTask(remember->token()), std::nullopt);
    }

    // The token lives only in the secure store, and a store that cannot be opened means
    // nothing remembered, logged without the token, not a failed start.
    void tokenOnlyInSecureStoreAndBrokenStore() {
        TempSettings settings;
        const QString ini = settings.path() + QStringLiteral("/prefs.ini");
        TabroMemorySecureStorage secrets;
        const QString token = QStringLiteral("refresh-secret-7f3a");
        {
            PrefsStore prefs(ini);
            auto remember = TabroRememberMe::device(secrets, prefs);
            awaitTask(remember->load());
            // The tick is needed here because no policy has been learned and the default is off;
            // without it the token would not be written and the search of the file would prove
            // nothing.
            awaitTask(remember->choose(true));
            awaitTask(remember->keep(token, false));
        }
        QFile file(ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Searches the raw bytes of the file, so the token would be found under any key or
        // section.
        QVERIFY(!file.readAll().contains(token.toUtf8()));

        secrets.setBroken(true);
        LogCapture log;
        PrefsStore prefs(ini);
        auto remember = TabroRememberMe::device(secrets, prefs);
        awaitTask(remember->load()); // does not raise
        QCOMPARE(awaitTask(remember->token()), std::nullopt);
        // A store that cannot be opened gives no effective choice, the same as a network that
        // forbids remembering, so there is nothing to offer the user.
        QCOMPARE(remember->effectiveChoice(), std::nullopt);
        QCOMPARE(log.lines(QStringLiteral("nothing is remembered on this machine")), 1);
        QVERIFY(!log.text().contains(token));

        // Opened again later in the run: still nothing offered until the next start.
        secrets.setBroken(false);
        QCOMPARE(awaitTask(remember->token()), std::nullopt);
        awaitTask(remember->keep(QStringLiteral("refresh-later"), false));
        // The stored value is still the first run's token. The later keep neither replaced nor
        // deleted it, so it is there for the next start to find.
        QCOMPARE(secrets.values().value(kRefresh), token);
    }

    // A store that fails or never answers, from the start or only later in the run, is asked
    // once and then left alone: no step raises or waits past the bound, remember-me acts as not
    // allowed, the log names the key once, a late answer changes nothing, and the token goes
    // nowhere else.
    void aStoreThatFailsOrStaysSilentIsLeftForTheRun_data() {
        QTest::addColumn<TestSecureStorage::Mode>("mode");
        QTest::addColumn<bool>("atStart");
        // The key on which the store is first asked in vain. At start that is the install mark
        // read by load; later it is the policy key, since learned is the first call after the mode
        // changes.
        QTest::addColumn<QString>("firstKey");
        QTest::newRow("fails at start") << TestSecureStorage::Mode::fails << true << "tabro.remember.install";
        QTest::newRow("silent at start")
            << TestSecureStorage::Mode::silent << true << "tabro.remember.install";
        QTest::newRow("fails later") << TestSecureStorage::Mode::fails << false << "tabro.remember.allowed";
        QTest::newRow("silent later") << TestSecureStorage::Mode::silent << false << "tabro.remember.allowed";
    }
    void aStoreThatFailsOrStaysSilentIsLeftForTheRun() {
        QFETCH(TestSecureStorage::Mode, mode);
        QFETCH(bool, atStart);
        QFETCH(QString, firstKey);
        const QString token = QStringLiteral("refresh-secret-91c2");
        TestSecureStorage secrets(atStart ? mode : TestSecureStorage::Mode::answers);
        MemoryStore prefs;
        LogCapture log;
        // The 20 ms bound is how long a silent store may hold up a step. The awaits below allow
        // 2000 ms, so a step that waited on the store without a bound would fail the test.
        auto remember = TabroRememberMe::device(secrets, prefs, 20ms);
        awaitTask(remember->load());
        QCOMPARE(remember->allowed(), !atStart);
        if (!atStart) {
            // The store still works at this point, so a real token gets into it. The failure then
            // has to hide something that was remembered, not just an empty store.
            awaitTask(remember->choose(true));
            awaitTask(remember->keep(QStringLiteral("refresh-earlier"), false));
            QCOMPARE(secrets.values().value(kRefresh), QStringLiteral("refresh-earlier"));
            secrets.setMode(mode);
        }
        // At start, load has already used up the one failing request, so it is subtracted: 1 asked
        // becomes 0, and the check below expects 1. In the later case nothing has failed yet, so
        // learned has to add exactly one request and the four calls after it none.
        const qsizetype askedBefore = secrets.asked().size() - (atStart ? 1 : 0);

        // What the sign-in, the session changes, the tick and leaving the network do.
        awaitTask(remember->learned(true, true), 2000);
        awaitTask(remember->keep(token, false), 2000);
        awaitTask(remember->choose(true), 2000);
        awaitTask(remember->forget(), 2000);
        QCOMPARE(awaitTask(remember->token(), 2000), std::nullopt);
        QVERIFY(!remember->allowed());
        QCOMPARE(remember->effectiveChoice(), std::nullopt);
        QCOMPARE(secrets.asked().size(), askedBefore + 1);
        QCOMPARE(secrets.asked().last(), firstKey);

        QCOMPARE(log.lines(QStringLiteral("secure store")), 1);
        QVERIFY2(log.text().contains(firstKey), qPrintable(log.text()));
        QVERIFY(!log.text().contains(token));
        // Both tokens in this test start with "refresh-", so one check covers them and shows that
        // the preferences are not used as a fallback for the failed store.
        for (const QString& value : prefs.values())
            QVERIFY(!value.contains(QStringLiteral("refresh-")));

        // The keyring's prompt answered long after: ignored for the run.
        secrets.answerLate(QStringLiteral("true"));
        QCOMPARE(remember->effectiveChoice(), std::nullopt);
        QCOMPARE(awaitTask(remember->token()), std::nullopt);
        QCOMPARE(secrets.asked().size(), askedBefore + 1);
    }
};

TABRO_TEST(RememberMeTest)
#include "remember_me_test.moc"
