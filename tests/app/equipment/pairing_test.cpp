// Pairing codes, the branch computer's set-up dialog and the test print of a printer.
#include "equipment_fixture.h"
#include "test_main.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace equipment;

namespace {
// Builds the answer to a set-up code request. An undefined url leaves the member out altogether,
// which is how the row without an address gets an installer that has a version and no url. Further
// members, such as replacesComputer, come in through the second argument.
Obj setupAnswer(const QJsonValue& url, const Obj& more = {}) {
    Obj installer{{"version", "1.8.0"}};
    if (!url.isUndefined())
        installer.insert("url", url);
    return rec({{"code", "H7KD4PQ2"}, {"installer", installer}}, more);
}
} // namespace

class PairingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Exactly eight characters are split into two groups of four, as Q4WZ8T2M into Q4WZ-8T2M.
    // Codes of six or ten characters, and an empty one, come back unchanged.
    void codeDisplay_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("8") << u"Q4WZ8T2M"_s << u"Q4WZ-8T2M"_s;
        QTest::newRow("6") << u"ABC123"_s << u"ABC123"_s;
        QTest::newRow("10") << u"ABCDE12345"_s << u"ABCDE12345"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void codeDisplay() {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        // The leading :: is needed: inside the class the plain name means this slot, which hides
        // the function being tested.
        QCOMPARE(::codeDisplay(code), shown);
    }

    // Follows one code from the button to the dialog and back: an empty object is posted, the code
    // is shown in two groups and can be selected with the mouse, and closing the dialog makes the
    // page load again.
    void newCodeOfADevice() {
        EquipmentPage p({.devices = {device("d1", "KDS_STATION", "Пицца")}});
        p.f->server.on(
            "POST", b + u"/devices/d1/pairing-code"_s,
            FakeResponse::json(Obj{{"pairingCode", "Q4WZ8T2M"}, {"device", Obj{{"name", "Пицца"}}}}));
        p.open();
        p.press(u"newCode-d1"_s);
        QTRY_VERIFY(p.dialogOpen(u"pairingDialog"_s));
        QCOMPARE(p.lastBody("POST", u"/devices/d1/pairing-code"_s), Obj());
        QCOMPARE(p.title(u"pairingDialog"_s), u"Код подключения: Пицца"_s);
        QCOMPARE(p.text(u"pairingCode"_s), u"Q4WZ-8T2M"_s);
        QVERIFY(p.x.shown<QLabel>(u"pairingCode"_s)->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(p.text(u"pairingNote"_s), u"Действует 15 минут и один раз: введите его на устройстве"_s);
        // Taken while the dialog is still open, so that the load waited for below is one that came
        // after the press on its button and not the page's first.
        const int loadsBefore = p.loads;
        p.press(u"pairingDone"_s);
        QTRY_VERIFY(!p.dialogOpen(u"pairingDialog"_s));
        QTRY_VERIFY(p.loads > loadsBefore);
    }

    // Which installer addresses may be offered: https on another host, or plain http when the host
    // is this machine. Plain http elsewhere, a file address, a missing url and a missing installer
    // all end the same way, with the note that there is no installer. The code itself is shown in
    // every row.
    void branchSetup_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("installer");
        QTest::newRow("https installer") << setupAnswer("https://ovelka.example/setup.exe") << true;
        QTest::newRow("http to this machine") << setupAnswer("http://127.0.0.1:3000/setup.exe") << true;
        QTest::newRow("no installer") << Obj{{"code", "H7KD4PQ2"}} << false;
        QTest::newRow("installer without an address") << setupAnswer(QJsonValue::Undefined) << false;
        QTest::newRow("plain http elsewhere") << setupAnswer("http://evil.example/setup.exe") << false;
        QTest::newRow("another scheme") << setupAnswer("file:///C:/setup.exe") << false;
    }
    void branchSetup() {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, installer);
        EquipmentPage p;
        p.f->server.on("POST", b + u"/branch-setup-codes"_s, FakeResponse::json(answer));
        p.open();
        p.press(u"connectBranchComputer"_s);
        QTRY_VERIFY(p.dialogOpen(u"branchSetupDialog"_s));
        // The request names the branch it is for, and nothing else.
        QCOMPARE(p.lastBody("POST", u"/branch-setup-codes"_s), (Obj{{"restaurantId", "r2"}}));
        QCOMPARE(p.title(u"branchSetupDialog"_s), u"Компьютер филиала"_s);
        QCOMPARE(p.text(u"setupCode"_s), u"H7KD-4PQ2"_s);
        QVERIFY(p.text(u"setupStep2"_s).startsWith(u"2. Когда установщик попросит код"_s));
        // The note and the download button exclude each other: one of them shows and the other
        // does not. The cast to bool turns the widget pointer into found or not found.
        QCOMPARE(bool(p.x.shown(u"installerMissing"_s)), !installer);
        QCOMPARE(bool(p.x.shown(u"downloadInstaller"_s)), installer);
        // None of the answers in the table names a computer to be replaced, so the warning must
        // stay away.
        QVERIFY(!p.x.shown(u"replacesComputer"_s));
        if (installer) {
            // Taken from the answer itself, so the address opened and the address copied are both
            // compared with what the server sent.
            const QUrl address(answer.value("installer").toObject().value("url").toString());
            QCOMPARE(p.text(u"installerVersion"_s), u"Версия 1.8.0"_s);
            p.press(u"downloadInstaller"_s);
            QCOMPARE(p.opened, QList<QUrl>{address});
            p.press(u"copyInstallerLink"_s);
            QCOMPARE(p.copied, QStringList{address.toString()});
            auto* dialog = p.x.shown(u"branchSetupDialog"_s);
            // The message is looked for in the dialog's own message area, not in the page's, which
            // lies behind the dialog.
            const std::optional<PageMessage>& m = MessageArea::of(dialog)->shown();
            QVERIFY(m);
            QCOMPARE(m->text, u"Ссылка скопирована: откройте её на компьютере кассы"_s);
        } else {
            QCOMPARE(p.text(u"installerMissing"_s),
                     u"Установщика пока нет для скачивания. Сообщите в поддержку Ovelka"_s);
            // Nothing may have been opened for an address that was turned down.
            QVERIFY(p.opened.isEmpty());
        }
        // Closing this dialog makes the page load again too, whether or not an installer was
        // offered.
        const int loadsBefore = p.loads;
        p.press(u"setupDone"_s);
        QTRY_VERIFY(p.loads > loadsBefore);
    }

    // The name from replacesComputer goes into the warning in two places, as the computer
    // connected now and as the one that will be cut off. Both have to be filled in.
    void replacedComputerNamedTwice() {
        EquipmentPage p;
        p.f->server.on(
            "POST", b + u"/branch-setup-codes"_s,
            FakeResponse::json(setupAnswer("https://x.example/s.exe", {{"replacesComputer", "Касса-1"}})));
        p.open();
        p.press(u"connectBranchComputer"_s);
        QTRY_VERIFY(p.dialogOpen(u"branchSetupDialog"_s));
        QCOMPARE(p.text(u"replacesComputer"_s), u"К филиалу уже подключён компьютер «Касса-1». Если ввести "
                                                u"код на другом компьютере, филиал будет "
                                                u"работать через него, а «Касса-1» отключится"_s);
    }

    // When the server refuses the code there is nothing to show in a dialog, so the server's own
    // words appear as the page's message and the dialog stays closed.
    void refusedCodeShownAndNoDialog() {
        EquipmentPage p;
        p.f->server.on("POST", b + u"/branch-setup-codes"_s,
                       FakeResponse::error(403, u"FORBIDDEN"_s, u"Нет права подключать компьютер"_s));
        p.open();
        p.press(u"connectBranchComputer"_s);
        QTRY_COMPARE(p.message(), u"Нет права подключать компьютер"_s);
        QVERIFY(!p.dialogOpen(u"branchSetupDialog"_s));
    }
};

// A test print starts with a POST that returns a job, and the job is then read with GETs until it
// ends or the screen gives up. While it runs, the printer is in printersUnderTest() and its button
// is disabled; testEnded marks the end.
class TestPrintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "first" answers the POST, "reads" are the answers to the following GETs, "polls" is the
    // exact number of GETs expected, and "message" is what the page says at the end.
    void messages_data() {
        QTest::addColumn<QJsonObject>("first");
        QTest::addColumn<QJsonArray>("reads");
        QTest::addColumn<int>("polls");
        QTest::addColumn<QString>("message");
        const QString failed =
            u"Принтер не напечатал. Проверьте, что он включён, в нём есть бумага, а кабель или сеть на месте"_s;
        const Obj pending{{"id", "j1"}, {"status", "PENDING"}};
        // A job already finished in the answer to the POST is not read at all, hence no polls.
        QTest::newRow("succeeded at once")
            << Obj{{"id", "j1"}, {"status", "SUCCEEDED"}} << Arr() << 0 << u"Пробный лист напечатан"_s;
        // The single PENDING answer is repeated for every read. After 45 reads without an end the
        // screen stops and blames the branch computer, not the printer.
        QTest::newRow("pending throughout")
            << pending << Arr{Obj{{"status", "PENDING"}}} << 45
            << u"Компьютер филиала пока не забрал лист. Проверьте, что он включён и подключён к интернету"_s;
        // CLAIMED is not an end: the first read finds it, the second finds SUCCEEDED, which makes
        // two polls.
        QTest::newRow("claimed, then printed")
            << pending << Arr{Obj{{"status", "CLAIMED"}}, Obj{{"status", "SUCCEEDED"}}} << 2
            << u"Пробный лист напечатан"_s;
        // The code before the first colon is dropped and the spaces around the rest are trimmed,
        // so "PAPER_OUT: Нет бумаги " leaves "Нет бумаги".
        QTest::newRow("prefixed error")
            << pending << Arr{Obj{{"status", "FAILED"}, {"lastError", "PAPER_OUT: Нет бумаги "}}} << 1
            << u"Принтер не напечатал: Нет бумаги"_s;
        // One prefix is removed and no more: "A_B: C_D: сбой" keeps "C_D: сбой", even though what
        // remains looks like a prefix again.
        QTest::newRow("prefix taken once")
            << pending << Arr{Obj{{"status", "FAILED"}, {"lastError", "A_B: C_D: сбой"}}} << 1
            << u"Принтер не напечатал: C_D: сбой"_s;
        // Once the prefix is gone no text is left, so the general advice is shown instead of a
        // message that breaks off after its colon.
        QTest::newRow("bare prefix") << pending
                                     << Arr{Obj{{"status", "FAILED"}, {"lastError", "PAPER_OUT: "}}} << 1
                                     << failed;
        // ERROR ends the job just as FAILED does, and without a lastError the general advice is
        // used.
        QTest::newRow("no error") << Obj{{"id", "j1"}, {"status", "ERROR"}} << Arr() << 0 << failed;
        // A read answered with 503 counts as a poll but does not end the test print; the second
        // read brings the result.
        QTest::newRow("a failed read goes on")
            << pending << Arr{u"<fail>"_s, Obj{{"status", "SUCCEEDED"}}} << 2 << u"Пробный лист напечатан"_s;
    }
    // The first job answer goes to the POST, the rest to the reads in turn (the last one again
    // and again); "<fail>" is a failed read.
    void messages() {
        QFETCH(QJsonObject, first);
        QFETCH(QJsonArray, reads);
        QFETCH(int, polls);
        QFETCH(QString, message);
        EquipmentPage p({.printers = {printer("p1", "KITCHEN", "Кухня")}});
        p.f->server.on("POST", b + u"/printers/p1/test"_s, FakeResponse::json(first));
        // Held by a shared pointer because the handler below captures by value and is not mutable:
        // the number it points to can still grow, and copies of the handler would go on with the
        // same count.
        auto count = std::make_shared<int>(0);
        p.f->server.on("GET", b + u"/print-jobs/j1"_s, [reads, count](const FakeRequest&) {
            // The index stops at the last answer: with two reads the third request has a count of
            // 2 and gets index 1 again. The empty list is handled apart, since its last index
            // would be -1.
            const QJsonValue answer =
                reads.isEmpty() ? QJsonValue() : reads.at(std::min<qsizetype>(*count, reads.size() - 1));
            ++*count;
            if (answer == QJsonValue(u"<fail>"_s))
                return FakeResponse::error(503, u"UNAVAILABLE"_s);
            return FakeResponse::json(answer);
        });
        p.open();
        // Set up before the press, so that the signal of a print that ends at once is not missed.
        QSignalSpy ended(p.screen.data(), &EquipmentScreen::testEnded);
        p.press(u"testPrint-p1"_s);
        QCOMPARE(p.lastBody("POST", u"/printers/p1/test"_s), Obj());
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(p.message(), message);
        // Checked after testEnded, when the number of reads is final: neither a missing read nor
        // one too many passes.
        QCOMPARE(p.sent("GET", u"/print-jobs/j1"_s).size(), polls);
        QVERIFY(p.screen->printersUnderTest().isEmpty());
        QVERIFY(p.enabled(u"testPrint-p1"_s));
    }

    // Two prints run side by side, and the one started last ends first. Both POSTs are held, which
    // lets the test look at the state while neither has been answered.
    void twoPrintersTogether() {
        EquipmentPage p({.printers = {printer("p1", "KITCHEN", "Кухня"), printer("p2", "RECEIPT", "Чек")}});
        FakeHold first;
        FakeHold second;
        p.f->server.on("POST", b + u"/printers/p1/test"_s,
                       FakeResponse::json(Obj{{"id", "j1"}, {"status", "SUCCEEDED"}}).held(first));
        p.f->server.on("POST", b + u"/printers/p2/test"_s,
                       FakeResponse::json(Obj{{"id", "j2"}, {"status", "FAILED"}}).held(second));
        p.open();
        QSignalSpy ended(p.screen.data(), &EquipmentScreen::testEnded);
        p.press(u"testPrint-p1"_s);
        // The button is disabled as soon as it is pressed, not when the server answers. The other
        // printer's button still works.
        QVERIFY(!p.enabled(u"testPrint-p1"_s));
        p.press(u"testPrint-p2"_s);
        QVERIFY(first.waitForRequest());
        QVERIFY(second.waitForRequest());
        QCOMPARE(p.screen->printersUnderTest(), (QSet<QString>{u"p1"_s, u"p2"_s}));
        QVERIFY(!p.enabled(u"testPrint-p2"_s));
        // A disabled button starts nothing more.
        QCOMPARE(p.sent("POST", u"/printers/p1/test"_s).size(), 1);
        // Ending p2 must free p2 alone: the signal carries its id, its button is enabled again,
        // and p1 stays disabled until its own answer comes.
        second.release();
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended.first().first().toString(), u"p2"_s);
        QVERIFY(!p.enabled(u"testPrint-p1"_s));
        QVERIFY(p.enabled(u"testPrint-p2"_s));
        first.release();
        QTRY_COMPARE(ended.size(), 2);
        QVERIFY(p.screen->printersUnderTest().isEmpty());
        // p2 ended with FAILED before this, so the message of the print that ended last has
        // replaced the earlier one.
        QCOMPARE(p.message(), u"Пробный лист напечатан"_s);
    }

    // A POST that is refused starts no job. The server's words are shown and the printer leaves
    // the set, or its button would stay disabled for good.
    void refusedStartEnablesAgain() {
        EquipmentPage p({.printers = {printer("p1", "KITCHEN", "Кухня")}});
        p.f->server.on("POST", b + u"/printers/p1/test"_s,
                       FakeResponse::error(409, u"PRINTER_OFF"_s, u"Принтер выключен"_s));
        p.open();
        p.press(u"testPrint-p1"_s);
        QTRY_COMPARE(p.message(), u"Принтер выключен"_s);
        // Waited for rather than checked at once, because the message may appear before the
        // printer is taken out of the set.
        QTRY_VERIFY(p.screen->printersUnderTest().isEmpty());
        QVERIFY(p.enabled(u"testPrint-p1"_s));
    }

    // The screen is deleted while a read of the job is on its way. The late answer must not touch
    // the deleted screen, post a message or lead to another read.
    void screenClosedMidPoll() {
        EquipmentPage p({.printers = {printer("p1", "KITCHEN", "Кухня")}});
        FakeHold gate;
        p.f->server.on("POST", b + u"/printers/p1/test"_s,
                       FakeResponse::json(Obj{{"id", "j1"}, {"status", "PENDING"}}));
        p.f->server.on("GET", b + u"/print-jobs/j1"_s,
                       FakeResponse::json(Obj{{"id", "j1"}, {"status", "SUCCEEDED"}}).held(gate));
        p.open();
        p.press(u"testPrint-p1"_s);
        // Makes sure the GET has reached the server before the screen goes; otherwise the test
        // could delete it before the polling has begun.
        QVERIFY(gate.waitForRequest());
        delete p.screen.data();
        gate.release();
        // The answer has to arrive, and the events it sets off have to run, before the absence of
        // a message proves anything.
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        QCoreApplication::processEvents();
        QCOMPARE(p.message(), QString());
        QCOMPARE(p.sent("GET", u"/print-jobs/j1"_s).size(), 1);
    }
};

TABRO_TEST(PairingTest)
TABRO_TEST(TestPrintTest)
#include "pairing_test.moc"
