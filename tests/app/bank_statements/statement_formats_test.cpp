// Statement formats: who may edit them, how a new one starts and what a save sends, and the
// checks of the column numbers and header rows.
#include "app_language.h"
#include "statements_fixture.h"
#include "test_main.h"

#include "i18n/finance/accountant_texts.h"

#include <QLineEdit>

using namespace st;

namespace {
// Runs the statement formats screen against a fake server and checks what it shows and sends.
// `FormatsPage` registers the answers, builds the screen on them and offers helpers to read
// fields, type, flip switches and ask whether saving is possible. A typical test waits for the
// list to load, opens a form from a card or the new button, edits it, presses save and inspects
// the recorded request. Opening and sending are asynchronous, so the checks that follow them poll
// before going on.
const QString formatsPath = b + u"/bank-statement-formats"_s;

// Four entries cover the cases the tests need: a built-in format with no id, f1 with separate
// income and expense columns, f2 with one amount column and switched off, and f3 whose table names
// no date column. The language test also reads this object again to work out expected summaries,
// so the order of the entries matters there.
QJsonObject formats(bool canEdit) {
    return Obj{{"canEdit", canEdit},
               {"items",
                QJsonArray{Obj{{"id", QJsonValue()}, {"name", "1С: Клиент банка"}, {"active", true}},
                           Obj{{"id", "f1"},
                               {"name", "Kaspi"},
                               {"active", true},
                               {"table", Obj{{"name", "Kaspi"}, {"dateColumn", 1}, {"inColumn", 5}, {"outColumn", 6}}}},
                           Obj{{"id", "f2"},
                               {"name", "Halyk"},
                               {"active", false},
                               {"table", Obj{{"name", "Halyk"}, {"dateColumn", 2}, {"amountColumn", 4},
                                             {"encoding", "WINDOWS-1251"}, {"skipRows", 3}}}},
                           Obj{{"id", "f3"}, {"name", "Без даты"}, {"table", Obj{{"name", "Без даты"}, {"inColumn", 2},
                                                                                   {"outColumn", 3}}}}}}};
}

struct FormatsPage : Page {
    // A guarded pointer, so that `loaded` sees null and not a dangling address if the screen is
    // destroyed.
    QPointer<StatementFormatsScreen> screen;
    FormatsPage(bool canEdit, const std::function<void(FakeServer&)>& routes = {}) : Page({kCreate}) {
        // The answers are registered before the screen is built, so none of its requests can go
        // out ahead of them.
        server().on("GET", formatsPath, FakeResponse::json(formats(canEdit)));
        server().on("POST", formatsPath, FakeResponse::json(Obj{{"id", "new"}}));
        // The wildcard answers a change to any format id; a test tells which one was sent by
        // counting requests on the exact path.
        server().on("PATCH", formatsPath + u"/*"_s, FakeResponse::json(Obj{{"id", "f1"}}));
        if (routes)
            routes(server());
        screen = new StatementFormatsScreen(c(), window.get());
        layout->addWidget(screen);
        showAt(1000);
    }
    bool loaded() {
        // Polls for up to 30 seconds and gives false when the time runs out, so callers wrap it in
        // `QVERIFY`.
        return tabroWaitFor([this] { return screen && screen->answer().has_value(); }, 30000);
    }
    QString summary(const QString& card) const {
        auto* w = find<QWidget>(card);
        // The label is looked up inside the given card because the cards share the name
        // `formatSummary`. A missing card or label gives an empty string, which then fails the
        // caller's comparison without a null pointer being followed.
        auto* label = w ? w->findChild<QLabel*>(u"formatSummary"_s) : nullptr;
        return label ? label->text() : QString();
    }
    static QString field(const QString& key) {
        auto* edit = qobject_cast<QLineEdit*>(visibleNamed(u"format-"_s + key));
        return edit ? edit->text() : u"<none>"_s;
    }
    static void set(const QString& key, const QString& text) { typeAnywhere(u"format-"_s + key, text); }
    static bool canSave() { return enabledAnywhere(u"formatSave"_s); }
    static void flip(const QString& key) {
        auto* row = qobject_cast<TabroSwitchRow*>(visibleNamed(u"format-"_s + key));
        // On failure `QVERIFY2` returns from this helper alone, which is also why the helper must
        // return void; the calling test goes on to its next line.
        QVERIFY2(row, qPrintable(key));
        pressControl(row);
    }
};
} // namespace

class StatementFormatsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void withoutEditNothingOpens() {
        // Without the edit right the cards still appear with their summaries, but they are
        // disabled and the button for a new format is absent.
        FormatsPage page(false);
        QVERIFY(page.loaded());
        QTRY_VERIFY(page.shows(u"format-f1"_s));
        QVERIFY(!page.shows(u"formatNew"_s));
        QVERIFY(!page.find<QWidget>(u"format-f1"_s)->isEnabled());
        // The summary lists just the columns that are set: f1 has three of them, while f2 has a
        // date and one amount column and, being off, ends with the extra word.
        QCOMPARE(page.summary(u"format-f1"_s), u"Колонка даты 1, Колонка прихода 5, Колонка расхода 6"_s);
        QCOMPARE(page.summary(u"format-f2"_s), u"Колонка даты 2, Колонка суммы 4, выключен"_s);
    }

    // A new language words the cards where they stand: the same cards, their summaries and the
    // page's button in the new words, nothing asked again.
    void aLanguageSwitchKeepsTheCards() {
        FormatsPage page(true);
        QVERIFY(page.loaded());
        QTRY_VERIFY(page.shows(u"format-f2"_s));
        const QStringList keys{u"format-ONEC"_s, u"format-f1"_s, u"format-f2"_s};
        // Guarded pointers are needed for the comparison after the switch. A card deleted and
        // built anew might land at the same address, but its guarded pointer would be null by
        // then, so reuse cannot be mistaken for survival.
        QList<QPointer<QWidget>> cards;
        for (const QString& key : keys)
            cards << page.find<QWidget>(key);
        // Taken before the switch and compared at the end, so a reload caused by the new language
        // would show as a higher count.
        const qsizetype sent = page.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // Expected words come from the text tables in force after the switch, so the test holds no
        // Kazakh literals of its own.
        const AccountantTexts& kk = appStrings().accountant();
        for (int i = 0; i < keys.size(); ++i)
            QVERIFY2(cards[i] && cards[i] == page.find<QWidget>(keys[i]), qPrintable(keys[i]));
        QCOMPARE(page.summary(u"format-ONEC"_s), kk.formatBuiltIn());
        const QJsonArray items = formats(true).value("items").toArray();
        // Index 1 is f1, because the built-in format takes index 0. The expected text is worked
        // out from the same JSON the server gave.
        QCOMPARE(page.summary(u"format-f1"_s), statementColumns(kk, StatementFormatTable::fromJson(items[1].toObject().value("table").toObject())));
        QCOMPARE(page.summary(u"format-f2"_s),
                 statementColumns(kk, StatementFormatTable::fromJson(items[2].toObject().value("table").toObject())) + u", "_s + kk.formatOff());
        // Without this line the comparisons above would also pass if the switch did nothing, since
        // both sides would then be in Russian.
        QVERIFY(page.summary(u"format-f1"_s) != u"Колонка даты 1, Колонка прихода 5, Колонка расхода 6"_s);
        QCOMPARE(page.find<TabroButton>(u"formatNew"_s)->params().label, kk.formatNew());
        QCOMPARE(page.server().requests().size(), sent);
    }

    void theBuiltInFormatIsNeverEdited() {
        FormatsPage page(true);
        QVERIFY(page.loaded());
        // An entry without an id gets the card name `format-ONEC`, as there is no id to build the
        // name from.
        QTRY_VERIFY(page.shows(u"format-ONEC"_s));
        QVERIFY(page.shows(u"formatNew"_s));
        QCOMPARE(page.summary(u"format-ONEC"_s), u"встроен"_s);
        // The page has the edit right and f1 next to this card is enabled, so the card is disabled
        // because of the entry itself.
        QVERIFY(!page.find<QWidget>(u"format-ONEC"_s)->isEnabled());
        QVERIFY(page.find<QWidget>(u"format-f1"_s)->isEnabled());
    }

    // A new format starts from the defaults in the two-column layout and sends every key.
    void aNewFormatStartsFromTheDefaults() {
        FormatsPage page(true);
        QVERIFY(page.loaded());
        QTRY_VERIFY(page.shows(u"formatNew"_s));
        page.press(u"formatNew"_s);
        QTRY_VERIFY(visibleNamed(u"formatSave"_s));
        QCOMPARE(FormatsPage::field(u"skipRows"_s), u"1"_s);
        QCOMPARE(FormatsPage::field(u"dateColumn"_s), u"1"_s);
        // The pick fields are compared by the words shown, while the body below is compared by
        // codes: the semicolon's name stands for ";" and the sample date 31.12.2026 for
        // "DD.MM.YYYY".
        QCOMPARE(qobject_cast<PickField*>(visibleNamed(u"format-encoding"_s))->select()->shownText(), u"UTF-8"_s);
        QCOMPARE(qobject_cast<PickField*>(visibleNamed(u"format-delimiter"_s))->select()->shownText(),
                 u"Точка с запятой"_s);
        QCOMPARE(qobject_cast<PickField*>(visibleNamed(u"format-dateFormat"_s))->select()->shownText(), u"31.12.2026"_s);
        QVERIFY(visibleNamed(u"format-inColumn"_s) && visibleNamed(u"format-outColumn"_s));
        QVERIFY(!visibleNamed(u"format-amountColumn"_s));
        // The on/off switch is missing for a new format, yet the body must still carry `active` as
        // true.
        QVERIFY(!visibleNamed(u"format-active"_s));
        QVERIFY(!FormatsPage::canSave());
        FormatsPage::set(u"name"_s, u"  Kaspi CSV  "_s);
        FormatsPage::set(u"inColumn"_s, u"5"_s);
        // With separate columns, income alone is not enough: the name, the date column and
        // `inColumn` are filled here and saving stays blocked until `outColumn` is given too.
        QVERIFY(!FormatsPage::canSave());
        FormatsPage::set(u"outColumn"_s, u"6"_s);
        QVERIFY(FormatsPage::canSave());
        Hosted::pressAnywhere(u"formatSave"_s);
        QTRY_COMPARE(page.server().count("POST", formatsPath), 1);
        const QJsonObject sent = page.bodiesTo(u"/bank-statement-formats"_s).first();
        // Columns left empty are expected as null and not left out; object equality fails on a
        // missing key, so all fifteen keys must be present. The spaces typed around the name are
        // gone, while the column numbers go as JSON numbers and not as the typed text.
        const QJsonObject expected{{"name", "Kaspi CSV"},     {"encoding", "UTF-8"},  {"delimiter", ";"},
                                   {"skipRows", 1},           {"dateFormat", "DD.MM.YYYY"}, {"decimalComma", true},
                                   {"dateColumn", 1},         {"amountColumn", QJsonValue()}, {"inColumn", 5},
                                   {"outColumn", 6},          {"purposeColumn", QJsonValue()},
                                   {"counterpartyColumn", QJsonValue()}, {"taxIdColumn", QJsonValue()},
                                   {"docNoColumn", QJsonValue()},        {"active", true}};
        QCOMPARE(sent, expected);
        // The list is read again after the save.
        QTRY_COMPARE(page.server().count("GET", formatsPath), 2);
    }

    void columnNumbersAreWholeNumbersFromOneToAHundred_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fits");
        // The rows sit on both sides of each limit: 0 and 101 are refused, 1 and 100 are accepted.
        QTest::newRow("zero") << u"0"_s << false;
        QTest::newRow("101") << u"101"_s << false;
        QTest::newRow("letter") << u"x"_s << false;
        QTest::newRow("fraction") << u"1.5"_s << false;
        QTest::newRow("one") << u"1"_s << true;
        QTest::newRow("hundred") << u"100"_s << true;
        // The tested column is optional, so an empty field is valid and later goes out as null.
        QTest::newRow("empty") << u""_s << true;
    }
    void columnNumbersAreWholeNumbersFromOneToAHundred() {
        QFETCH(QString, typed);
        QFETCH(bool, fits);
        FormatsPage page(true);
        QVERIFY(page.loaded());
        QTRY_VERIFY(page.shows(u"formatNew"_s));
        page.press(u"formatNew"_s);
        QTRY_VERIFY(visibleNamed(u"formatSave"_s));
        // The required fields are filled first, leaving `purposeColumn` as the one thing that can
        // block the save.
        FormatsPage::set(u"name"_s, u"CSV"_s);
        FormatsPage::set(u"inColumn"_s, u"2"_s);
        FormatsPage::set(u"outColumn"_s, u"3"_s);
        FormatsPage::set(u"purposeColumn"_s, typed);
        // The message has to be present exactly when the value does not fit, so a warning under a
        // good value fails as well.
        QCOMPARE(visibleNamed(u"format-purposeColumn-check"_s) != nullptr, !fits);
        if (!fits)
            QCOMPARE(Hosted::textAnywhere(u"format-purposeColumn-check"_s), u"Число от 1 до 100"_s);
        QCOMPARE(FormatsPage::canSave(), fits);
        // A refused value leaves the save button disabled, so there is no request to inspect for
        // these rows.
        if (!fits)
            return;
        Hosted::pressAnywhere(u"formatSave"_s);
        QTRY_COMPARE(page.server().count("POST", formatsPath), 1);
        const QJsonValue sent = page.bodiesTo(u"/bank-statement-formats"_s).first().value("purposeColumn");
        // The typed "100" must arrive as the number 100 and the empty text as null; sending 0 for
        // an empty field would fail here.
        QCOMPARE(sent, typed.isEmpty() ? QJsonValue() : QJsonValue(typed.toInt()));
    }

    // One signed amount: the income and expense columns may stay empty and go as null.
    void theOneAmountLayout() {
        FormatsPage page(true);
        QVERIFY(page.loaded());
        QTRY_VERIFY(page.shows(u"formatNew"_s));
        page.press(u"formatNew"_s);
        QTRY_VERIFY(visibleNamed(u"formatSave"_s));
        FormatsPage::set(u"name"_s, u"Halyk"_s);
        // Typed before the layout changes, so that the test can show this 7 does not leak into the
        // body once the income column is hidden.
        FormatsPage::set(u"inColumn"_s, u"7"_s);
        FormatsPage::flip(u"one"_s);
        QTRY_VERIFY(visibleNamed(u"format-amountColumn"_s));
        QVERIFY(!visibleNamed(u"format-inColumn"_s));
        // The new layout asks for its own column: with `amountColumn` empty, saving is blocked
        // even though an income column had been typed.
        QVERIFY(!FormatsPage::canSave());
        FormatsPage::set(u"amountColumn"_s, u"4"_s);
        QVERIFY(FormatsPage::canSave());
        // Header rows: any whole number, a negative one too.
        FormatsPage::set(u"skipRows"_s, u"x"_s);
        QVERIFY(!FormatsPage::canSave());
        // Header rows follow a looser rule than columns: -1 is accepted here, while a column
        // number below 1 is not.
        FormatsPage::set(u"skipRows"_s, u"-1"_s);
        QVERIFY(FormatsPage::canSave());
        Hosted::pressAnywhere(u"formatSave"_s);
        QTRY_COMPARE(page.server().count("POST", formatsPath), 1);
        const QJsonObject sent = page.bodiesTo(u"/bank-statement-formats"_s).first();
        QCOMPARE(sent.value("amountColumn"), QJsonValue(4));
        // The 7 typed earlier is sent as null, so the hidden layout's value does not reach the
        // server next to the single amount column.
        QCOMPARE(sent.value("inColumn"), QJsonValue());
        QCOMPARE(sent.value("outColumn"), QJsonValue());
        QCOMPARE(sent.value("skipRows"), QJsonValue(-1));
    }

    void anExistingFormatStartsFromItsTable() {
        FormatsPage page(true);
        QVERIFY(page.loaded());
        QTRY_VERIFY(page.shows(u"format-f2"_s));
        // Pressing an enabled card opens the form filled from that card's table.
        pressControl(page.find<QWidget>(u"format-f2"_s));
        QTRY_VERIFY(visibleNamed(u"formatSave"_s));
        QCOMPARE(FormatsPage::field(u"name"_s), u"Halyk"_s);
        QCOMPARE(FormatsPage::field(u"amountColumn"_s), u"4"_s);
        QCOMPARE(FormatsPage::field(u"skipRows"_s), u"3"_s);
        // The stored code WINDOWS-1251 is shown under its display name, so the form matches by
        // code and not by the visible words.
        QCOMPARE(qobject_cast<PickField*>(visibleNamed(u"format-encoding"_s))->select()->shownText(), u"Windows-1251"_s);
        QVERIFY(visibleNamed(u"format-active"_s));
        // f2 starts switched off, so one flip turns it on, and the request must carry `active` as
        // true.
        FormatsPage::flip(u"active"_s);
        QVERIFY(FormatsPage::canSave());
        Hosted::pressAnywhere(u"formatSave"_s);
        QTRY_COMPARE(page.server().count("PATCH", formatsPath + u"/f2"_s), 1);
        QCOMPARE(page.bodiesTo(u"/bank-statement-formats/f2"_s).first().value("active"), QJsonValue(true));
        // The form has to be gone before the next one opens. Field names are the same in both, so
        // a lookup made too early could find the old form's fields.
        QTRY_VERIFY(!visibleNamed(u"formatSave"_s));
        // A format whose table names no date column starts with that field empty.
        QTRY_VERIFY(page.shows(u"format-f3"_s));
        pressControl(page.find<QWidget>(u"format-f3"_s));
        QTRY_VERIFY(visibleNamed(u"formatSave"_s));
        QCOMPARE(FormatsPage::field(u"dateColumn"_s), QString());
        // The name and both amount columns of f3 are present, so the missing date column is what
        // keeps the save blocked.
        QVERIFY(!FormatsPage::canSave());
    }
};

TABRO_TEST(StatementFormatsTest)

#include "statement_formats_test.moc"
