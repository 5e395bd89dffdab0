// The service screen for a typed server address: the short form it shows, saving with the
// app's answer, cancelling, and a screen closed while saving.
#include "test_main.h"

#include "await_task.h"

#include "connect/connection_settings.h"
#include "i18n/tabro_strings.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <QCoroSignal>

#include <memory>

namespace {
// Lets a test hold a save half-way and release it at a chosen moment. A signal is not remembered:
// open() resumes only what is already waiting, so the save must have reached the gate first.
class Gate : public QObject {
    Q_OBJECT
public:
    void open() { Q_EMIT opened(); }
Q_SIGNALS:
    void opened();
};

// The app's saving step: refuses a blank text, takes anything else; may wait at a gate.
struct Saver {
    // Each text is added before any waiting, so a test can tell that a save has begun while it is
    // still held.
    QStringList typed;
    // Null means that saving does not wait.
    std::shared_ptr<Gate> gate;

    TabroSaveAddress callback() {
        // The lambda holds a plain pointer, so the Saver must outlive the calls. The gate is read
        // at each call, so setting or resetting it after callback() still affects the next save.
        return [this](QString text) { return save(this, text, gate); };
    }
    // A static function with its arguments by value: text and gate live in the coroutine's frame
    // and last through the wait even if the screen and its copy of the callback are gone. The
    // saver pointer is not used after the await.
    static QCoro::Task<std::optional<QString>> save(Saver* saver, QString text, std::shared_ptr<Gate> gate) {
        saver->typed << text;
        if (gate)
            co_await qCoro(gate.get(), &Gate::opened);
        // Three spaces trim to nothing and get the message; nullopt means that the address was
        // taken.
        if (text.trimmed().isEmpty())
            co_return QStringLiteral("Введите адрес сервера");
        co_return std::nullopt;
    }
};

// The button must exist, since the lookup is used without a check.
QAbstractButton* face(QWidget* screen, const QString& key) {
    return screen->findChild<TabroButton*>(key)->face();
}
} // namespace

// The tests follow one path: the screen is shown, its result is requested as a task, and the typed
// text goes to the saver. The result is true once an address is taken and false when the screen
// ends in another way; a refusal leaves both the screen and the task waiting.
class ConnectionSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What is left out depends on the host. For local hosts http and port 3000 go without saying,
    // for public ones https does, and the path /api/v1 is dropped for both. Anything else stays
    // visible: port 8080 is kept, and so is https on a local host.
    void shortAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("branch computer") << u"http://192.168.1.5:3000/api/v1"_qs << u"192.168.1.5"_qs;
        QTest::newRow("branch computer, other port")
            << u"http://192.168.1.5:8080/api/v1"_qs << u"192.168.1.5:8080"_qs;
        QTest::newRow("public https") << u"https://doner.example.kz/api/v1"_qs << u"doner.example.kz"_qs;
        QTest::newRow("local https") << u"https://192.168.1.5/api/v1"_qs << u"https://192.168.1.5"_qs;
        QTest::newRow("public http") << u"http://doner.example.kz/api/v1"_qs << u"http://doner.example.kz"_qs;
        QTest::newRow("https on 3000")
            << u"https://doner.example.kz:3000/api/v1"_qs << u"doner.example.kz:3000"_qs;
        QTest::newRow("localhost") << u"http://localhost:3000/api/v1"_qs << u"localhost"_qs;
        QTest::newRow("name without dot") << u"http://kassa:3000/"_qs << u"kassa"_qs;
        QTest::newRow(".lan") << u"http://till.lan:3000"_qs << u"till.lan"_qs;
        // The private range runs from 172.16 to 172.31, so 172.20 is shortened like a local host,
        // while 172.32 in the next row keeps its scheme and port.
        QTest::newRow("172.16-31") << u"http://172.20.0.4:3000/api/v1"_qs << u"172.20.0.4"_qs;
        QTest::newRow("172.32 is public")
            << u"http://172.32.0.4:3000/api/v1"_qs << u"http://172.32.0.4:3000"_qs;
        QTest::newRow("100.64 carrier range") << u"http://100.64.1.1:3000/api/v1"_qs << u"100.64.1.1"_qs;
        QTest::newRow("IPv6") << u"http://[fe80::1]:3000/api/v1"_qs << u"[fe80::1]"_qs;
        QTest::newRow("other path") << u"https://doner.example.kz/api/v2"_qs << u"doner.example.kz/api/v2"_qs;
        // Without a scheme there is no host to judge, so the text comes back as it was.
        QTest::newRow("no host") << u"192.168.1.5"_qs << u"192.168.1.5"_qs;
        QTest::newRow("empty") << QString() << QString();
    }
    void shortAddress() {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        QCOMPARE(tabroShortAddress(address), shown);
    }

    void savesTheTypedTextAndCloses() {
        QWidget window;
        window.resize(600, 800);
        window.show();
        Saver saver;
        // The gate holds the first save open; otherwise it could finish before the saving state is
        // checked.
        saver.gate = std::make_shared<Gate>();
        TabroConnectionSettingsScreen* screen = showTabroConnectionSettings(
            &window, u"http://192.168.1.5:3000/api/v1"_qs, nullptr, saver.callback());
        // Requested before anything is typed. The same task spans the refused attempt and ends
        // only with the second, successful one.
        auto result = tabroConnectionSettingsResult(screen);
        QCOMPARE(screen->geometry(), window.rect());
        QLineEdit* field = screen->findChild<QLineEdit*>(u"serverUrl"_qs);
        QCOMPARE(field->text(), u"192.168.1.5"_qs);
        // Focus arrives through the event loop, so it is awaited and not checked at once.
        QTRY_VERIFY(field->hasFocus());
        field->setText(u"   "_qs);
        QTest::keyClick(field, Qt::Key_Return);
        // Saving: both buttons wait.
        QVERIFY(screen->saving());
        QVERIFY(!face(screen, u"saveConnection"_qs)->isEnabled());
        QVERIFY(!face(screen, u"closeConnectionSettings"_qs)->isEnabled());
        saver.gate->open();
        QTRY_VERIFY(!screen->saving());
        // A refused address: the answer under the field, the text kept, the page still there.
        QCOMPARE(screen->findChild<QLabel*>(u"serverUrlError"_qs)->text(), u"Введите адрес сервера"_qs);
        QCOMPARE(field->text(), u"   "_qs);
        QVERIFY(face(screen, u"saveConnection"_qs)->isEnabled());

        // Without a gate the second save does not wait, so the click alone is enough to finish it.
        saver.gate.reset();
        field->setText(u"192.168.1.7"_qs);
        QTest::mouseClick(face(screen, u"saveConnection"_qs), Qt::LeftButton);
        // A QCoro task can be moved but not copied, so it is handed over to the waiting helper.
        QVERIFY(awaitTask(std::move(result)));
        // The spaces arrive untrimmed: judging the text is left to the saving step, not to the
        // screen.
        QCOMPARE(saver.typed, (QStringList{u"   "_qs, u"192.168.1.7"_qs}));
    }

    void cancelAndOtherEndsGiveFalse() {
        QWidget window;
        window.resize(600, 800);
        window.show();
        Saver saver;
        auto* screen = showTabroConnectionSettings(&window, QString(), nullptr, saver.callback());
        QVERIFY(screen->findChild<QLineEdit*>(u"serverUrl"_qs)->text().isEmpty());
        auto cancelled = tabroConnectionSettingsResult(screen);
        QTest::mouseClick(face(screen, u"closeConnectionSettings"_qs), Qt::LeftButton);
        QVERIFY(!awaitTask(std::move(cancelled)));
        // Cancelling must not pass anything to the saver.
        QVERIFY(saver.typed.isEmpty());

        screen = showTabroConnectionSettings(&window, QString(), nullptr, saver.callback());
        auto gone = tabroConnectionSettingsResult(screen);
        // Deleted without any button pressed. The awaited result must still end, with false, or
        // its caller would wait forever.
        delete screen;
        QVERIFY(!awaitTask(std::move(gone)));
    }

    // Closed while the save is awaited: the answer finds no screen (checked under ASan).
    void closedWhileSaving() {
        QWidget window;
        window.resize(600, 800);
        window.show();
        Saver saver;
        saver.gate = std::make_shared<Gate>();
        auto* screen = showTabroConnectionSettings(&window, QString(), nullptr, saver.callback());
        auto result = tabroConnectionSettingsResult(screen);
        screen->findChild<QLineEdit*>(u"serverUrl"_qs)->setText(u"10.0.0.2"_qs);
        QTest::mouseClick(face(screen, u"saveConnection"_qs), Qt::LeftButton);
        // The text is recorded before the wait, so one entry shows that the save has begun and is
        // now held at the gate.
        QCOMPARE(saver.typed.size(), 1);
        delete screen;
        QVERIFY(!awaitTask(std::move(result)));
        // The save resumes after the screen is gone. Its frame shares ownership of the gate, and
        // the answer must be dropped without touching the deleted screen.
        saver.gate->open();
        // Runs whatever the resumed save has queued, so that a late use of the screen would happen
        // inside this test.
        QCoreApplication::processEvents();
    }

    void textsFollowTheLanguage() {
        Saver saver;
        // Built directly and not shown over a window, since only its texts are read.
        TabroConnectionSettingsScreen screen(
            {OvelkaApp::business, u"Ovelka Zorizezo"_qs, QString(), saver.callback(), nullptr});
        const TabroStrings& ru = TabroStrings::forLanguage(u"ru"_qs);
        // The title is looked for by its text among all the labels, so the test does not depend on
        // where it stands.
        bool found = false;
        for (QLabel* label : screen.findChildren<QLabel*>())
            found = found || label->text() == ru.connectionSettings();
        QVERIFY(found);
        QCOMPARE(screen.findChild<TabroButton*>(u"saveConnection"_qs)->params().label, ru.save());
        QCOMPARE(screen.findChild<TabroButton*>(u"closeConnectionSettings"_qs)->params().label, ru.cancel());
    }
};

TABRO_TEST(ConnectionSettingsTest)
#include "connection_settings_test.moc"
