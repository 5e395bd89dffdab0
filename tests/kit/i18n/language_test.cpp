// The language and theme choices survive a restart, and a choice made while signed out
// reaches the server exactly once after the next sign-in.
#include "async/awaiters.h"
#include "fake_server.h"
#include "reply_finished.h"
#include "test_main.h"

#include "i18n/qt_translations.h"
#include "i18n/tabro_language.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_printing.h"
#include "store/settings_store.h"
#include "theme/theme_choice.h"

#include <QAbstractButton>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What the app hands over after sign-in: PUT /me/language on the network's server.
TabroLanguage::Saver serverSaver(QNetworkAccessManager& net, const QString& base) {
    // The saver keeps net by reference, so the manager must outlive it, and keeps base by value.
    // After the await only reply is touched, which lives in the coroutine's own frame, so the
    // resumed part does not read the captures.
    return [&net, base](QString code) -> QCoro::Task<void> {
        QNetworkRequest request(QUrl(base + u"/me/language"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // A transfer that stalls for 5000 ms is aborted and the reply finishes with an error, so
        // the await below ends in the throw instead of hanging the test.
        request.setTransferTimeout(5000);
        QNetworkReply* reply = net.put(request, QJsonDocument(QJsonObject{{"language", code}}).toJson());
        co_await replyFinished(reply);
        // Deletion waits for the event loop, so error() can still be read on the next line, and
        // the reply is freed on the throwing path too.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            throw std::runtime_error("language not saved");
    };
}

// The texts of the buttons and labels of the system's print dialog, opened over a printer.
QStringList printDialogTexts() {
    // The job is declared before the dialog and so is destroyed after it; the dialog is built over
    // the job's printer and must not outlive it.
    std::unique_ptr<TabroPrintJob> job = tabroPrinting()->job();
    std::unique_ptr<QDialog> dialog(tabroPrinting()->dialog(job->printer(), nullptr));
    dialog->show();
    QStringList texts;
    // Button captions can mark a shortcut letter with an ampersand. It is removed so that
    // "&Cancel" compares equal to "Cancel".
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        texts << button->text().remove(u'&');
    dialog->hide();
    return texts;
}

// Preferences that cannot be read or written (a broken or locked file).
class BrokenStore : public SettingsStore {
public:
    QCoro::Task<std::optional<QString>> read(QString) override {
        throw std::runtime_error("unreadable");
        // Not reached, but a co_return is what makes this function a coroutine. The exception is
        // therefore stored in the task and rendered to whoever awaits it, as a failing read would
        // be, instead of leaving the call before a task exists.
        co_return std::nullopt;
    }
    QCoro::Task<void> write(QString, std::optional<QString>) override {
        throw std::runtime_error("unwritable");
        co_return;
    }
};
} // namespace

// The tests share one preferences path and one network manager, and each starts without a
// preferences file. The language of the program's strings outlives the objects that set it, so
// tests that switch to Kazakh end by putting Russian back for the next one.
class LanguageTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;
    // The savers hold this by reference. As a member it outlives the TabroLanguage objects, which
    // are local to the tests.
    QNetworkAccessManager _net;
    QString ini() const { return _dir.filePath(QStringLiteral("prefs.ini")); }

private Q_SLOTS:
    // Qt Test runs init before each test function. On the first run there is no file yet, and the
    // failed removal is ignored.
    void init() { QFile::remove(ini()); }

    void choiceSignedOutIsPushedOnceAfterSignIn() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("PUT", "/api/v1/me/language", FakeResponse::empty());
        {
            // The inner block is the first run of the program. Its store and language are
            // destroyed at the closing brace, so whatever the second store sees must have come
            // through the file.
            PrefsStore store(ini());
            auto language = QCoro::waitFor(TabroLanguage::restore(store, u"ru"_qs));
            QCOMPARE(language->value(), u"ru"_qs);
            QSignalSpy changed(language.get(), &TabroLanguage::changed);
            // No saver has been set, which is the signed-out state: the choice is stored together
            // with the pending mark "1", and the strings switch to Kazakh at once.
            QCoro::waitFor(language->choose(u"kk"_qs));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(store.readNow(TabroLanguage::langKey), u"kk"_qs);
            QCOMPARE(store.readNow(TabroLanguage::pendingKey), u"1"_qs);
            QCOMPARE(TabroStrings::of().close(), u"Жабу"_qs);
        }
        // A restart keeps the choice and that it is pending.
        PrefsStore store(ini());
        // The device language passed here is still Russian, so a Kazakh value can only come from
        // the saved choice.
        auto language = QCoro::waitFor(TabroLanguage::restore(store, u"ru"_qs));
        QCOMPARE(language->value(), u"kk"_qs);
        QVERIFY(language->pending());
        // The chosen language comes first and Russian follows as a fallback with weight 0.5. When
        // Russian itself is chosen the header is just "ru", as the broken store test shows.
        QCOMPARE(language->acceptLanguage(), u"kk, ru;q=0.5"_qs);
        QCOMPARE(language->locale().language(), QLocale::Kazakh);
        // The account says Russian, but the local choice wins and goes to the server.
        QCoro::waitFor(language->signedIn(u"ru"_qs, serverSaver(_net, server.url("/api/v1"))));
        QCOMPARE(language->value(), u"kk"_qs);
        QVERIFY(!language->pending());
        // The key is removed, not set to another value: readNow gives nullopt for it.
        QCOMPARE(store.readNow(TabroLanguage::pendingKey), std::nullopt);
        QCOMPARE(server.count("PUT", "/api/v1/me/language"), 1);
        QCOMPARE(server.requests("PUT", "/api/v1/me/language").first().json()["language"].toString(), u"kk"_qs);
        // Nothing pending at the next sign-in: the account's language applies, nothing is sent.
        QCoro::waitFor(language->signedIn(u"ru"_qs, serverSaver(_net, server.url("/api/v1"))));
        QCOMPARE(language->value(), u"ru"_qs);
        QCOMPARE(store.readNow(TabroLanguage::langKey), u"ru"_qs);
        // The server counts over its whole life, so a total still at 1 means that the second
        // sign-in sent nothing.
        QCOMPARE(server.count("PUT", "/api/v1/me/language"), 1);
        tabroSetStringsLanguage(u"ru"_qs);
    }

    void unreachableServerKeepsTheChoicePending() {
        FakeServer server;
        QVERIFY(server.listen());
        // The address is taken while the server listens, so the requests go to a port that was
        // just in use and now refuses them.
        const QString base = server.url("/api/v1");
        server.close();  // connection refused
        PrefsStore store(ini());
        // Built directly instead of through restore, with pending given as false. The mark checked
        // below can therefore only come from the failed push.
        TabroLanguage language(u"ru"_qs, false, store);
        language.setSaver(serverSaver(_net, base));
        // The saver throws when the reply carries an error, and waitFor would rethrow whatever
        // escaped from choose. Getting past this line shows that choose keeps the failure to
        // itself and records it as pending.
        QCoro::waitFor(language.choose(u"kk"_qs));
        QCOMPARE(store.readNow(TabroLanguage::pendingKey), u"1"_qs);
        QVERIFY(language.pending());
        // A failing push at sign-in leaves it pending for the next one.
        QCoro::waitFor(language.signedIn(u"ru"_qs, serverSaver(_net, base)));
        QVERIFY(language.pending());
        // The local choice holds even when the push fails; the account's "ru" does not replace it.
        QCOMPARE(language.value(), u"kk"_qs);
        tabroSetStringsLanguage(u"ru"_qs);
    }

    void signedInChoiceReachesTheServerAtOnce() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("PUT", "/api/v1/me/language", FakeResponse::empty());
        PrefsStore store(ini());
        // The starting value is already "kk", so the first choose below repeats the current
        // language.
        TabroLanguage language(u"kk"_qs, false, store);
        language.setSaver(serverSaver(_net, server.url("/api/v1")));
        QSignalSpy changed(&language, &TabroLanguage::changed);
        // The segment already selected: stored and sent again, listeners not told.
        QCoro::waitFor(language.choose(u"kk"_qs));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(server.count("PUT", "/api/v1/me/language"), 1);
        QCOMPARE(store.readNow(TabroLanguage::langKey), u"kk"_qs);
        QCOMPARE(store.readNow(TabroLanguage::pendingKey), std::nullopt);
        // Unknown codes change nothing and write nothing.
        QCoro::waitFor(language.choose(u"en"_qs));
        QCoro::waitFor(language.applyUser(u"de"_qs));
        QCoro::waitFor(language.applyUser(std::nullopt));
        QCOMPARE(language.value(), u"kk"_qs);
        QCOMPARE(server.count("PUT", "/api/v1/me/language"), 1);
        tabroSetStringsLanguage(u"ru"_qs);
    }

    void restoreFollowsTheDeviceWhenNothingValidIsSaved() {
        PrefsStore store(ini());
        // Nothing is saved, so the device decides: "kk" is taken as it is, while "en" is not one
        // of the program's languages and falls back to "ru".
        QCOMPARE(QCoro::waitFor(TabroLanguage::restore(store, u"kk"_qs))->value(), u"kk"_qs);
        QCOMPARE(QCoro::waitFor(TabroLanguage::restore(store, u"en"_qs))->value(), u"ru"_qs);
        // Written past TabroLanguage, which refuses "en" itself. With the device on "kk", a
        // restored "kk" shows that the saved code was passed over and not turned into "ru".
        store.writeNow(TabroLanguage::langKey, u"en"_qs);
        store.writeNow(TabroLanguage::pendingKey, u"1"_qs);
        auto language = QCoro::waitFor(TabroLanguage::restore(store, u"kk"_qs));
        QCOMPARE(language->value(), u"kk"_qs);
        QVERIFY(!language->pending());  // a pending flag without a valid code is dropped
        QCOMPARE(language->acceptLanguage(), u"kk, ru;q=0.5"_qs);
        BrokenStore broken;
        // A read that throws counts as nothing saved, so the device language is used and the
        // program can still start.
        auto fallback = QCoro::waitFor(TabroLanguage::restore(broken, u"ru"_qs));
        QCOMPARE(fallback->value(), u"ru"_qs);
        QCOMPARE(fallback->acceptLanguage(), u"ru"_qs);
        QCoro::waitFor(fallback->choose(u"kk"_qs));  // write failures are swallowed
        QCOMPARE(fallback->value(), u"kk"_qs);
        QVERIFY(fallback->pending());
        tabroSetStringsLanguage(u"ru"_qs);
    }

    void themeChoiceSurvivesARestart() {
        {
            PrefsStore store(ini());
            auto choice = QCoro::waitFor(TabroThemeChoice::restore(store));
            // No choice yet is kept apart from a chosen mode: value() is nullopt while mode()
            // already answers system, and isDark simply returns the system's state passed to it.
            QCOMPARE(choice->value(), std::nullopt);
            QCOMPARE(choice->mode(), TabroThemeMode::system);
            QVERIFY(choice->isDark(true));
            QVERIFY(!choice->isDark(false));
            QSignalSpy changed(choice.get(), &TabroThemeChoice::changed);
            QCoro::waitFor(choice->choose(TabroThemeMode::dark));
            // The same mode again, so the spy still counts one change.
            QCoro::waitFor(choice->choose(TabroThemeMode::dark));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(store.readNow(TabroThemeChoice::key), u"dark"_qs);
        }
        PrefsStore store(ini());
        auto choice = QCoro::waitFor(TabroThemeChoice::restore(store));
        QCOMPARE(choice->value(), std::optional(TabroThemeMode::dark));
        // With dark chosen, the system's light state passed as false no longer matters.
        QVERIFY(choice->isDark(false));
        QCoro::waitFor(choice->choose(TabroThemeMode::system));
        // Choosing the system mode is stored as a word of its own; the key is not removed.
        QCOMPARE(store.readNow(TabroThemeChoice::key), u"system"_qs);
        // Stored words must match exactly: a capital letter, an unknown word and an empty text all
        // restore as no choice.
        for (const QString& other : {u"Dark"_qs, u"auto"_qs, u""_qs}) {
            store.writeNow(TabroThemeChoice::key, other);
            QCOMPARE(QCoro::waitFor(TabroThemeChoice::restore(store))->value(), std::nullopt);
        }
        BrokenStore broken;
        auto fallback = QCoro::waitFor(TabroThemeChoice::restore(broken));
        QCOMPARE(fallback->value(), std::nullopt);
        // The write throws, yet the mode holds for the running program.
        QCoro::waitFor(fallback->choose(TabroThemeMode::light));
        QCOMPARE(fallback->mode(), TabroThemeMode::light);
    }

    // Qt's own dialogs follow the program's language: Russian from Qt's catalogue, and Russian
    // in Kazakh too, since Qt has no Kazakh catalogue (rather than English).
    void qtDialogsSpeakTheProgramsLanguage() {
        // Checked first because the comparison below would also pass with two empty catalogues.
        QVERIFY2(!tabroQtCatalogue(u"ru"_qs).isEmpty(), "Qt's Russian catalogue is in the data folder");
        QCOMPARE(tabroQtCatalogue(u"kk"_qs), tabroQtCatalogue(u"ru"_qs));
        PrefsStore store(ini());
        TabroLanguage language(u"ru"_qs, false, store);
        const QStringList russian = printDialogTexts();
        QVERIFY(russian.contains(u"Печать"_qs));
        QVERIFY(!russian.contains(u"Print"_qs) && !russian.contains(u"Cancel"_qs));
        QCoro::waitFor(language.choose(u"kk"_qs));
        // The whole list is compared, order included, so a single caption that changed with the
        // switch to Kazakh would fail here.
        QCOMPARE(printDialogTexts(), russian);
        QCoro::waitFor(language.choose(u"ru"_qs));
    }
};

TABRO_TEST(LanguageTest)
#include "language_test.moc"
