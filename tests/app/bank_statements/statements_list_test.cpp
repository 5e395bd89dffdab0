// The statements of an account and the upload of a new file: the cards, the rights, the
// formats offered, the exact Base64 sent, the size limit, the server's refusals, and the new
// statement opening at once.
#include "kit_test_theme.h"
#include "statements_fixture.h"
#include "test_main.h"

#include <QFile>
#include <QTemporaryDir>

using namespace st;

namespace {
// Builds a page with the given rights, serves the list and the formats, and only then makes the
// screen, so its requests find their answers ready. The tests call loaded() before they look at
// cards or press anything.
struct ListPage : Page {
    // Turns null if the screen is deleted, which is why loaded() tests it on each poll instead of
    // trusting the address.
    QPointer<StatementsScreen> screen;
    ListPage(const QStringList& rights, const QJsonArray& list, const std::function<void(FakeServer&)>& routes = {})
        : Page(rights) {
        server().on("GET", listPath(), items(list));
        // Three formats for three cases: the built-in one with a null id, an active one with the
        // id f1, and an inactive one, f2. The upload form should therefore offer two of them.
        server().on("GET", b + "/bank-statement-formats",
                    FakeResponse::json(Obj{{"canEdit", true},
                                           {"items", QJsonArray{Obj{{"id", QJsonValue()}, {"name", "1С: Клиент банка"}},
                                                                Obj{{"id", "f1"}, {"name", "Kaspi"}, {"active", true}},
                                                                Obj{{"id", "f2"}, {"name", "Старый"}, {"active", false}}}}}));
        // A test's own routes come after the defaults and before the screen exists.
        // failedFormatsOpenNoForm depends on this to put a 500 in place of the format list
        // registered just above.
        if (routes)
            routes(server());
        screen = new StatementsScreen(c(), MoneyAccount::fromJson(bank()), window.get());
        layout->addWidget(screen);
        showAt(1200);
    }
    // Waits up to 30 seconds and returns false on a timeout, so callers wrap it in QVERIFY. An
    // empty list also counts as loaded, because the check is that the optional holds a value, not
    // that it has entries.
    bool loaded() {
        return tabroWaitFor([this] { return screen && screen->statements().has_value(); }, 30000);
    }
    // Gives null while the card has not been made yet, so tests wait for a head with QTRY_VERIFY
    // before reading its labels.
    StatementHead* head(const QString& id) const {
        auto* card = find<QWidget>(u"statement-"_s + id);
        return card ? card->findChild<StatementHead*>() : nullptr;
    }
};

// Members in more replace the defaults of the same name or are added to them: {{"open", 1}} gives
// a statement of 12 lines with one still open. The test's "bare" record skips this helper to leave
// the counts out.
QJsonObject summary(const char* id, const Obj& more = {}) {
    Obj s{{"id", id},           {"from", "2026-03-01"},          {"to", "2026-03-15"},
          {"lines", 12},        {"open", 0},                     {"formatName", "1С: Клиент банка"},
          {"fileName", "a.txt"}, {"createdByName", "Айгерим"},    {"createdAt", "2026-03-15T05:00:00Z"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// A small binary file: bytes a text reading would change, with a length whose Base64 pads.
QByteArray fixtureBytes() {
    // The length is spelled out because the data begins with a zero byte, at which a plain C
    // string would end and give an empty array. Ten bytes make three full groups and one byte
    // over, so the Base64 has 16 characters and ends in two padding signs.
    return QByteArray("\x00\xff\x10\x0d\x0a\xfe\x80\x01\x1a\x7f", 10);
}

// Returns an empty path when the file cannot be opened. The file closes as the function returns,
// so the bytes are on disk before the form reads them.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

// Opens the upload form and picks the file at the path.
void pickInForm(ListPage& page, const QString& path) {
    page.press(u"statementUpload"_s);
    QTRY_VERIFY(visibleNamed(u"statementSend"_s));
    // The answer of the file dialog has to be set before the pick button is pressed, since the
    // press is what asks for it. A failed wait above leaves this helper alone; the calling test
    // goes on to its own next check.
    page.dialogs.setNextFileName(path);
    Hosted::pressAnywhere(u"statementPick"_s);
}
} // namespace

class StatementsListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardsShowPeriodCountsAndUploader() {
        // Four records for four readings: no open lines, one open line, a period that begins and
        // ends on one day, and a record with neither counts nor names.
        ListPage page({kCreate}, {summary("s0"), summary("s1", {{"open", 1}}),
                                  summary("day", {{"from", "2026-03-07"}, {"to", "2026-03-07"}}),
                                  Obj{{"id", "bare"}, {"from", "2026-03-01"}, {"to", "2026-03-02"}}});
        QVERIFY(page.loaded());
        QTRY_VERIFY(page.head(u"s0"_s));
        QCOMPARE(page.text(u"statementsAccount"_s), u"Расчётный счёт Halyk"_s);
        StatementHead* done = page.head(u"s0"_s);
        QCOMPARE(done->counts()->property("tone").toString(), u"success"_s);
        QCOMPARE(done->period()->text(), u"Выписка с 01.03.2026 по 15.03.2026"_s);
        QCOMPARE(done->file()->text(), u"1С: Клиент банка, a.txt"_s);
        // The record says 05:00 UTC, which is 15 March in every zone from UTC-5 eastwards, so the
        // expected date does not change between machines in those zones.
        QCOMPARE(done->loadedBy()->text(), u"Загрузил Айгерим, 15.03.2026"_s);
        QCOMPARE(page.head(u"s1"_s)->counts()->property("tone").toString(), u"attention"_s);
        QCOMPARE(page.head(u"day"_s)->period()->text(), u"Выписка за 07.03.2026"_s);
        // Counts that are missing read as none: every line sorted out.
        QCOMPARE(page.head(u"bare"_s)->counts()->property("tone").toString(), u"success"_s);
        QVERIFY(page.shows(u"statementUpload"_s));
        QVERIFY(page.shows(u"statementFormats"_s));
    }

    // A new theme re-colours a statement's head in place.
    void aThemeSwitchRecoloursTheHead() {
        // The light theme is set explicitly first, so that the later switch to dark is a real
        // change whatever theme the test run started with.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        ListPage page({kCreate}, {summary("s0")});
        QVERIFY(page.loaded());
        QTRY_VERIFY(page.head(u"s0"_s));
        const QPointer<StatementHead> head = page.head(u"s0"_s);
        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        // Two ways to fail: the pointer is null if the old head was deleted, and the lookup
        // differs if a new head was made. Queued work has run by now, so a rebuild put off to the
        // event loop would show here too.
        QVERIFY(head && page.head(u"s0"_s) == head.data());
        const TabroTheme& dark = TabroTheme::of();
        QCOMPARE(head->period()->palette().color(QPalette::WindowText), dark.neutrals.text);
        QCOMPARE(head->file()->palette().color(QPalette::WindowText), dark.neutrals.muted);
        QCOMPARE(head->loadedBy()->palette().color(QPalette::WindowText), dark.neutrals.muted);
    }

    void withoutTheRightThereIsNoUpload() {
        // No rights and an empty list together: the upload button is gone, while the formats
        // button stays because it does not depend on the right to create.
        ListPage page({}, {});
        QVERIFY(page.loaded());
        QTRY_VERIFY(page.shows(u"statementsEmpty"_s));
        QCOMPARE(page.text(u"statementsEmpty"_s), u"Выписок по счёту ещё нет"_s);
        QVERIFY(!page.shows(u"statementUpload"_s));
        QVERIFY(page.shows(u"statementFormats"_s));
    }

    void failedFormatsOpenNoForm() {
        ListPage page({kCreate}, {}, [](FakeServer& s) {
            s.on("GET", b + "/bank-statement-formats", FakeResponse::error(500, "INTERNAL", "сбой"));
        });
        QVERIFY(page.loaded());
        page.press(u"statementUpload"_s);
        // The upload form needs the format list, so a failed read ends in a message and the form
        // with its send button is not opened.
        QTRY_VERIFY(page.message().has_value());
        QVERIFY(!visibleNamed(u"statementSend"_s));
    }

    // The built-in format is offered as "" and sends no format id; inactive ones are not offered.
    // The file goes as it is, in standard Base64 with its padding, and the answer opens at once.
    void uploadSendsTheFileAndOpensTheAnswer() {
        const QJsonObject created = statement({line(u"l1"_s, "10.00")}, {{"id", "new1"}});
        ListPage page({kCreate}, {summary("s0")}, [&](FakeServer& s) {
            s.on("POST", listPath(), FakeResponse::json(created, 201));
        });
        QVERIFY(page.loaded());
        QTemporaryDir dir;
        const QString path = writeFile(dir, u"выписка.txt"_s, fixtureBytes());
        pickInForm(page, path);
        // The button takes the name of the picked file as its label, which is the sign that the
        // choice has reached the form.
        QTRY_COMPARE(qobject_cast<TabroButton*>(visibleNamed(u"statementPick"_s))->params().label, u"выписка.txt"_s);
        auto* formats = qobject_cast<PickField*>(visibleNamed(u"statementFormat"_s));
        QVERIFY(formats);
        QCOMPARE(formats->select()->combo()->count(), 2);
        QVERIFY(formats->select()->combo()->findText(u"Старый"_s) < 0);
        QCOMPARE(page.dialogs.asked().size(), 1);
        QVERIFY(page.dialogs.asked().first().request.filter.contains(u"*.ods"_s));
        // Counted before sending, so the last check of this test measures just the reload that
        // follows the return to the list.
        const int loads = page.server().count("GET", listPath());
        Hosted::pressAnywhere(u"statementSend"_s);
        QTRY_VERIFY(page.window->findChild<StatementScreen*>());
        const QList<QJsonObject> sent = page.bodiesTo(u"/statements"_s);
        QCOMPARE(sent.size(), 1);
        // The plus sign shows the standard alphabet rather than the URL-safe one, and the two
        // equals signs show that the padding is kept.
        QCOMPARE(sent.first().value("contentBase64").toString(), u"AP8QDQr+gAEafw=="_s);
        QCOMPARE(sent.first().value("fileName").toString(), u"выписка.txt"_s);
        QVERIFY(!sent.first().contains("formatId"));
        StatementScreen* opened = page.window->findChild<StatementScreen*>();
        QTRY_VERIFY(opened->statement().has_value());
        // The statement opens from the body of the upload's answer, so no separate request for
        // new1 may appear in the log.
        QCOMPARE(page.server().count("GET", statementPath(u"new1"_s)), 0);
        // Leaving the statement shows the list again, read anew.
        TabroRoute::of(opened)->dismiss();
        QTRY_COMPARE(page.server().count("GET", listPath()), loads + 1);
    }

    void aChosenFormatIsSent() {
        ListPage page({kCreate}, {}, [](FakeServer& s) {
            s.on("POST", listPath(), FakeResponse::json(statement({}, {{"id", "new2"}}), 201));
        });
        QVERIFY(page.loaded());
        QTemporaryDir dir;
        pickInForm(page, writeFile(dir, u"k.xlsx"_s, "PK"));
        page.choose(u"statementFormat"_s, u"Kaspi"_s);
        // The send button may become enabled a moment after the pick, so the test waits for it; a
        // press on a disabled button would send nothing.
        QTRY_VERIFY(Hosted::enabledAnywhere(u"statementSend"_s));
        Hosted::pressAnywhere(u"statementSend"_s);
        QTRY_COMPARE(page.bodiesTo(u"/statements"_s).size(), 1);
        QCOMPARE(page.bodiesTo(u"/statements"_s).first().value("formatId").toString(), u"f1"_s);
    }

    // A file over 20 MB is refused before it is read whole; the form keeps the file picked before.
    void aFileOverTheCapIsRefused() {
        ListPage page({kCreate}, {});
        QVERIFY(page.loaded());
        QTemporaryDir dir;
        const QString small = writeFile(dir, u"a.csv"_s, "1;2");
        const QString big = dir.filePath(u"big.csv"_s);
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Resizing gives the file its length without the test writing 20 MB. One byte over the
            // cap is the smallest size that must be refused.
            QVERIFY(file.resize(statementFileCap + 1));
        }
        // A small file goes first so that there is an accepted choice for the refused one to leave
        // in place.
        pickInForm(page, small);
        QTRY_VERIFY(Hosted::enabledAnywhere(u"statementSend"_s));
        page.dialogs.setNextFileName(big);
        Hosted::pressAnywhere(u"statementPick"_s);
        QTRY_VERIFY(visibleNamed(u"statementFileError"_s));
        QCOMPARE(Hosted::textAnywhere(u"statementFileError"_s), appStrings().accountant().statementTooBig());
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"statementPick"_s))->params().label, u"a.csv"_s);
        QVERIFY(Hosted::enabledAnywhere(u"statementSend"_s));
    }

    void aRefusedFileShowsUnderTheFileField() {
        ListPage page({kCreate}, {}, [](FakeServer& s) {
            // The refusal names the field contentBase64, and the form shows its text under the
            // control of that name. The form stays open for another try, and no statement opens.
            s.on("POST", listPath(), validation(u"contentBase64"_s, u"Файл не читается"_s));
        });
        QVERIFY(page.loaded());
        QTemporaryDir dir;
        pickInForm(page, writeFile(dir, u"a.csv"_s, "x"));
        QTRY_VERIFY(Hosted::enabledAnywhere(u"statementSend"_s));
        Hosted::pressAnywhere(u"statementSend"_s);
        QTRY_VERIFY(visibleNamed(u"fieldError.contentBase64"_s));
        QVERIFY(visibleNamed(u"statementSend"_s));
        QVERIFY(!page.window->findChild<StatementScreen*>());
    }

    void aRecordedUploadClosesTheFormAndOpensNothing() {
        ListPage page({kCreate}, {}, [](FakeServer& s) {
            // This 409 is taken to mean that the upload was already recorded, so the form closes
            // as after a success. No statement opens, since an error answer carries none.
            s.on("POST", listPath(), FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже"));
        });
        QVERIFY(page.loaded());
        QTemporaryDir dir;
        pickInForm(page, writeFile(dir, u"a.csv"_s, "x"));
        QTRY_VERIFY(Hosted::enabledAnywhere(u"statementSend"_s));
        Hosted::pressAnywhere(u"statementSend"_s);
        QTRY_VERIFY(page.message() && page.message()->key == u"operationRecorded");
        QTRY_VERIFY(!visibleNamed(u"statementSend"_s));
        QVERIFY(!page.window->findChild<StatementScreen*>());
    }
};

TABRO_TEST(StatementsListTest)

#include "statements_list_test.moc"
