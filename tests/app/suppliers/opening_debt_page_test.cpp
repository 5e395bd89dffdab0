// The opening debt page over the fake server: the amounts as sent, saving with no lines or a
// wrong amount, the creation key kept after no clear answer and renewed after a refusal, a saved
// draft's version in the body, the revision's reason and body, the history of versions and what
// each changed, the page as the right and the document's state make it, and closing it while a
// request waits.
#include "opening_fixture.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "app_language.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "ui/suppliers/supplier_common.h"

#include <QLineEdit>

using namespace opening;

namespace {
// Given besides kManage in the tests that choose a supplier through the picker; tests that work on
// loaded documents do without it.
const QString kPickRight = u"stock.document.create"_s;

// Picks the supplier in the open picker as the user does.
void pickInPicker(const QString& id) {
    TabroRowList* list = nullptr;
    // Waits for a visible list that already holds the wanted row, so the click cannot come before
    // the suppliers have loaded. On a timeout QVERIFY leaves only this helper, not the test that
    // called it.
    QVERIFY(tabroWaitFor([&] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* found = qobject_cast<TabroRowList*>(w);
                found && found->isVisible() && found->indexOf(u"pick-"_s + id) >= 0)
                list = found;
        return list != nullptr;
    }));
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(list->indexOf(u"pick-"_s + id)).center());
    // Waits for the search field to go, so that a test calling addSupplier() again does not find
    // the former picker still open.
    QTRY_VERIFY(!visibleNamed(u"supplierSearch"_s));
}

// An empty string stands for no message, so QTRY_COMPARE can poll this before the message appears.
QString said(const Hosted& w) {
    return w.message() ? w.message()->text : QString();
}

// One entry of a document's history. The number comes as text but goes into the JSON as a number,
// "2" as 2; more adds the reason and the before and after snapshots.
Obj revision(const char* no, const char* action, const char* versionId, Obj more = {}) {
    Obj r{{"revisionNo", QString::fromLatin1(no).toInt()},
          {"action", action},
          {"versionId", versionId},
          {"createdAt", "2026-02-03T04:00:00Z"},
          {"actorName", "Смагулов Даулет"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// The total is taken as given and not added up from the lines, so the caller keeps the two in
// agreement or sets them apart on purpose.
Obj snapshot(const char* asOf, const char* total, Arr lines) {
    return {{"asOf", asOf}, {"total", total}, {"lines", lines}};
}

// Without an amount the key is missing altogether, the case where a change line shows the bare
// name.
Obj named(const char* name, std::optional<const char*> amount) {
    Obj l{{"name", name}};
    if (amount)
        l.insert("amount", *amount);
    return l;
}
} // namespace

class OpeningDebtPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // An empty second column means the text must be refused.
    void amountsAsSent_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        // The grouping space goes and the comma becomes a point.
        QTest::newRow("grouped with a comma") << "1 500,50"
                                              << "1500.50";
        // U+2212, the typographic minus, has to reach the server as the ASCII hyphen.
        QTest::newRow("the minus sign") << u"\u2212300"_s << "-300";
        QTest::newRow("grouped whole") << "150 000"
                                       << "150000";
        // The decimal is not padded: "-2500,5" goes as "-2500.5", not "-2500.50".
        QTest::newRow("one decimal kept as typed") << "-2500,5"
                                                   << "-2500.5";
        // The longest whole amount accepted; the row with 13 digits below is the first one
        // refused.
        QTest::newRow("12 digits") << "123456789012"
                                   << "123456789012";
        // Zero is refused in each spelling tried here: plain, with decimals and with a minus.
        QTest::newRow("zero") << "0" << QString();
        QTest::newRow("zero with decimals") << "0,00" << QString();
        QTest::newRow("minus zero") << "-0" << QString();
        QTest::newRow("three decimals") << "1,234" << QString();
        QTest::newRow("13 digits") << "1234567890123" << QString();
        QTest::newRow("no digits") << "-" << QString();
        // Arabic-Indic digits count as digits in Unicode, so a check by character class alone
        // would let them through.
        QTest::newRow("other script digits") << u"\u0661\u0662"_s << QString();
        // In a regular expression "$" also matches just before a final line break, so this row
        // holds the check to the whole text.
        QTest::newRow("a final line break") << "12\n" << QString();
        QTest::newRow("a word") << "сто" << QString();
    }
    void amountsAsSent() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        // A refusal comes back as nullopt, which value_or turns into the empty string of the data
        // rows.
        QCOMPARE(OpeningDebtPage::amountToSend(typed).value_or(QString()), sent);
    }

    // A new page: picked twice, a supplier has one line; a save with no lines or with a wrong
    // amount sends nothing and says why; the typed amount goes as the server takes it.
    void aNewDocumentIsWrittenAndSaved() {
        DocumentPage w({kManage, kPickRight}, std::nullopt);
        QCOMPARE(w.screen->day(), kToday);
        QTRY_VERIFY(w.enabled(u"openingSave"_s));
        // With no lines Post is disabled while Save stays enabled, since pressing Save is what
        // brings up the explanation.
        QVERIFY(!w.enabled(u"openingPost"_s));
        Hosted::pressAnywhere(u"openingSave"_s);
        QTRY_COMPARE(said(w), u"Добавьте хотя бы одного поставщика с суммой"_s);
        for (int times = 0; times < 2; ++times) {
            w.screen->addSupplier();
            pickInPicker(u"s1"_s);
        }
        // The second pick of s1 neither adds a line nor replaces the list: one line is left after
        // two rounds.
        QCOMPARE(w.screen->lines().size(), size_t(1));
        QTRY_VERIFY(w.enabled(u"openingPost"_s));
        // Three decimals, the same refusal as "1,234" in the table above, but here through the
        // field and the button.
        w.type(u"openingAmount-0"_s, u"1 500,505"_s);
        Hosted::pressAnywhere(u"openingSave"_s);
        QTRY_COMPARE(said(w), u"Сумма числом, например 150000 или -2500"_s);
        // Waits until no request is in flight before looking for writes; a save sent by mistake
        // could otherwise be noticed too late.
        QVERIFY(allAnswered(*w.c().api().client()));
        QVERIFY(requestlog::writes(w.server()).isEmpty());
        w.type(u"openingAmount-0"_s, u"1 500,50"_s);
        // The spaces around the comment are there to be trimmed: the body below has the words
        // alone.
        w.type(u"openingComment-0"_s, u"  с 2025 года "_s);
        Hosted::pressAnywhere(u"openingSave"_s);
        QVERIFY(w.shows(u"made"_s));
        // The whole body is compared, so a field too many, such as a version on a document not yet
        // created, fails as well as a missing one.
        QCOMPARE(w.bodiesTo(u"/supplier-opening-debts"_s).last(),
                 (Obj{{"asOf", "2026-05-31"},
                      {"lines",
                       Arr{Obj{{"supplierId", "s1"}, {"amount", "1500.50"}, {"comment", "с 2025 года"}}}}}));
        QCOMPARE(QString::fromLatin1(w.server().requests("POST", kPath).last().header("Idempotency-Key")),
                 w.screen->pageKey());
        // Saved once, the draft goes back with its version in the body and no If-Match.
        Hosted::pressAnywhere(u"openingSave"_s);
        // The first answer gave the document the id "made", so the second save must be a PUT to
        // that id and not another creation.
        QTRY_COMPARE(w.server().requests("PUT", kPath + "/made").size(), 1);
        const FakeRequest put = w.server().requests("PUT", kPath + "/made").last();
        QCOMPARE(put.json().toObject().value("version"), QJsonValue(1));
        QVERIFY(put.header("If-Match").isEmpty());
    }

    // The creation keeps its key after a gateway failure and takes a new one after a refusal,
    // so the corrected draft is not refused as a reused key.
    void theCreationKey() {
        DocumentPage w({kManage, kPickRight}, std::nullopt);
        // The two queued answers serve the first two POSTs in this order; the third POST gets the
        // fixture's usual answer, which creates "made".
        w.server().queue("POST", kPath, FakeResponse::error(503, u"UNAVAILABLE"_s));
        w.server().queue("POST", kPath, FakeResponse::error(422, u"VALIDATION_FAILED"_s));
        w.screen->addSupplier();
        pickInPicker(u"s3"_s);
        QTRY_COMPARE(w.screen->lines().size(), size_t(1));
        w.type(u"openingAmount-0"_s, u"100"_s);
        // Read before the first attempt, to prove that the key belongs to the page and is not made
        // at the press.
        const QString first = w.screen->pageKey();
        QStringList sent;
        for (int attempt = 1; attempt <= 3; ++attempt) {
            // Each press waits until the former attempt is over, so that one press makes one POST
            // and the count below matches the attempt.
            QTRY_VERIFY(!w.screen->busy());
            Hosted::pressAnywhere(u"openingSave"_s);
            QTRY_COMPARE(w.server().requests("POST", kPath).size(), attempt);
            sent << QString::fromLatin1(w.server().requests("POST", kPath).last().header("Idempotency-Key"));
        }
        QVERIFY(w.shows(u"made"_s));
        QCOMPARE(sent[0], first);
        // A 503 leaves open whether the document was created, so the second attempt repeats the
        // key and the server can recognise it. That attempt gets the 422, a clear refusal, and the
        // third goes out with a new key.
        QCOMPARE(sent[1], first);
        QVERIFY(sent[2] != first);
    }

    // Posting saves the draft, then posts what was saved.
    void postingSavesThenPosts() {
        DocumentPage w({kManage}, u"draft"_s, false, [](FakeServer& s) {
            // The answer to the save raises the version to 4, so the version the page sent can be
            // told from the one it got back.
            s.on("PUT", kPath + "/draft",
                 FakeResponse::json(document("draft", 1, "DRAFT", {{"version", 4}})));
            s.on("POST", kPath + "/draft/post", FakeResponse::json(document("draft", 1, "POSTED")));
        });
        QVERIFY(w.shows(u"draft"_s));
        Hosted::pressAnywhere(u"openingPost"_s);
        QTRY_VERIFY(w.screen->document()->status == u"POSTED");
        // Both the order and the number of writes matter: a post sent first would post the
        // document without the changes on the page.
        QCOMPARE(
            requestlog::paths(requestlog::writes(w.server()), b),
            (QStringList{"PUT /supplier-opening-debts/draft", "POST /supplier-opening-debts/draft/post"}));
        // The save carries version 3, the one the page loaded, not the 4 that its own answer
        // brings.
        QCOMPARE(w.bodiesTo(u"/draft"_s).first().value("version"), QJsonValue(3));
        QTRY_COMPARE(said(w), u"Проведено"_s);
        // Once posted, the page has no amount fields, and changes start from the revise button.
        QVERIFY(!w.find(u"openingAmount-0"_s));
        QVERIFY(w.find(u"reviseDocument"_s));
    }

    // The reason: none sends no key, two letters after trimming are refused under the field, three
    // are sent; the document's comment goes along unchanged.
    void revisingWithAReason_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("sent");
        QTest::newRow("none") << QString() << true;
        // Four characters as typed but two once trimmed, so a check on the raw length would
        // wrongly accept it.
        QTest::newRow("two letters") << " ab " << false;
        QTest::newRow("three letters") << " abc" << true;
    }
    void revisingWithAReason() {
        QFETCH(QString, reason);
        QFETCH(bool, sent);
        // The third argument opens the page already revising, which is why the revise button is
        // expected to be missing.
        DocumentPage w({kManage}, u"posted"_s, true, [](FakeServer& s) {
            // Replaces the document with one that has a comment, so the body below can show that
            // the comment is carried along.
            s.on("GET", kPath + "/posted",
                 FakeResponse::json(document("posted", 2, "POSTED", {{"comment", "Перенос из 1С"}})));
            // The revision is answered under a new id, and the page must move on to it from
            // "posted".
            s.on("POST", kPath + "/posted/save",
                 FakeResponse::json(document("posted2", 2, "POSTED", {{"revisionNo", 2}})));
            // The new document is version 2, and a version after the first makes the page ask for
            // its history.
            s.on("GET", kPath + "/posted2/revisions", items({}));
        });
        QVERIFY(w.shows(u"posted"_s));
        QVERIFY(w.screen->revising());
        QVERIFY(w.find(u"reviseNote"_s));
        QVERIFY(!w.find(u"reviseDocument"_s));
        w.type(u"openingAmount-1"_s, u"\u22122 000"_s);
        if (!reason.isEmpty())
            w.type(u"reviseReason"_s, reason);
        Hosted::pressAnywhere(u"openingRevise"_s);
        if (!sent) {
            QTRY_VERIFY(w.find(u"reviseReasonError"_s));
            QCOMPARE(qobject_cast<QLabel*>(w.find(u"reviseReasonError"_s))->text(),
                     u"Причина: от 3 знаков"_s);
            // The refusal comes before the question: no confirmation is open, and the amount typed
            // stays exactly as typed.
            QVERIFY(!visibleNamed(u"confirmRevise"_s));
            QCOMPARE(w.screen->lines()[1].amount, u"\u22122 000"_s);
            // The error goes as soon as the text is long enough, without another press of the
            // button.
            w.type(u"reviseReason"_s, u"abcd"_s);
            QVERIFY(!w.find(u"reviseReasonError"_s));
            return;
        }
        answerDialog(u"confirmRevise"_s);
        QVERIFY(w.shows(u"posted2"_s));
        // The amount nobody touched goes as "150000.00", while the typed one is converted: U+2212
        // and the grouping space in it become "-2000".
        Obj body{{"asOf", "2026-01-01"},
                 {"comment", "Перенос из 1С"},
                 {"lines", Arr{Obj{{"supplierId", "s1"}, {"amount", "150000.00"}},
                               Obj{{"supplierId", "s2"}, {"amount", "-2000"}}}}};
        // The reason goes trimmed, " abc" as "abc".
        if (!reason.trimmed().isEmpty())
            body.insert("reason", reason.trimmed());
        QCOMPARE(w.bodiesTo(u"/posted/save"_s).last(), body);
        QTRY_COMPARE(said(w), u"Документ перепроведён: версия 2"_s);
        QVERIFY(!w.screen->revising());
    }

    // A change of theme re-colours the page in place and a change of language re-words it: the
    // line's field with what was typed and its focus stay.
    void aSwitchKeepsWhatWasTyped() {
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        DocumentPage w({kManage}, u"draft"_s);
        QVERIFY(w.shows(u"draft"_s));
        // A QPointer turns null when its widget is destroyed. A page rebuilt with the same names
        // and texts would look right, but these two would show that the old widgets are gone.
        const QPointer<QLineEdit> amount = qobject_cast<QLineEdit*>(w.find(u"openingAmount-0"_s));
        const QPointer<QLabel> name = qobject_cast<QLabel*>(w.find(u"openingName-0"_s));
        QVERIFY(amount && name);
        w.type(u"openingAmount-0"_s, u"1 200"_s);
        amount->window()->activateWindow();
        // A widget has focus only while its window is active, so the window is activated and
        // waited for before the focus is set.
        QVERIFY(QTest::qWaitForWindowActive(amount->window()));
        amount->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(amount->hasFocus());

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(amount && name && amount->hasFocus());
        QCOMPARE(amount->text(), u"1 200"_s);
        // The same label must now have the dark theme's text colour, so the page has followed the
        // switch and not merely survived it.
        QCOMPARE(name->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);

        // The title is looked up by name each time, as it is its wording that matters here and not
        // whether the label is the same one.
        const QString russianTitle = w.screen->findChild<QLabel*>(u"openingDebtTitle"_s)->text();
        const auto language = switchAppLanguage(u"kk"_s);
        QVERIFY(amount && name && amount->hasFocus());
        QCOMPARE(amount->text(), u"1 200"_s);
        QCOMPARE(w.screen->findChild<QLabel*>(u"openingDebtTitle"_s)->text(),
                 stringsFor(u"kk"_s).suppliers().openingTitle(1));
        // Makes sure the two languages differ for this title; if they were equal, the comparison
        // above would pass without any re-wording.
        QVERIFY(w.screen->findChild<QLabel*>(u"openingDebtTitle"_s)->text() != russianTitle);
    }

    // With every line removed the revision cannot be saved; the page stays in revising mode.
    void aRevisionNeedsALine() {
        DocumentPage w({kManage}, u"posted"_s, true);
        QVERIFY(w.shows(u"posted"_s));
        QTRY_VERIFY(w.enabled(u"openingRevise"_s));
        // The first line is removed both times: after the first removal the remaining line moves
        // up to index 0.
        for (int left = 2; left > 0; --left) {
            QTRY_VERIFY(w.find(u"openingRemove-0"_s));
            Hosted::pressAnywhere(u"openingRemove-0"_s);
            QTRY_COMPARE(w.screen->lines().size(), size_t(left - 1));
        }
        QTRY_VERIFY(w.find(u"openingRevise"_s));
        // The button stays in place but disabled, and the add button remains as the way back to a
        // revision that can be saved.
        QVERIFY(!w.enabled(u"openingRevise"_s));
        QVERIFY(w.find(u"openingAddLine"_s));
        QVERIFY(w.screen->revising());
    }

    // A first version asks for no history; a second one shows its versions newest first, the
    // shown one in weight 700; an answer for a document no longer shown is dropped.
    void theHistoryOfVersions() {
        // Declared before the page and its server, which refer to it, and so destroyed after them.
        FakeHold gate;
        DocumentPage w({kManage}, u"posted"_s, false, [&gate](FakeServer& s) {
            // The server lists version 1 first, so the newest-first order checked below has to
            // come from the page.
            s.on("GET", kPath + "/newest/revisions",
                 items({revision("1", "POST", "older"),
                        revision(
                            "2", "SAVE", "newest",
                            {{"reason", "опечатка"},
                             {"before", snapshot("2026-01-01", "100.00", Arr{named("Алма", "100.00")})},
                             {"after", snapshot("2026-01-02", "150.40", Arr{named("Алма", "150.40")})}})}));
            s.on("GET", kPath + "/deleted/revisions", items({revision("1", "POST", "deleted")}).held(gate));
        });
        QVERIFY(w.shows(u"posted"_s));
        QVERIFY(w.screen->history().isEmpty());
        // Not merely an empty history: the page must not even send the request.
        QCOMPARE(w.server().count("GET", kPath + "/posted/revisions"), 0);

        awaitTask(w.screen->load(u"newest"_s));
        QTRY_COMPARE(w.screen->history().size(), 2);
        QTRY_VERIFY(w.find(u"revisions"_s));
        QWidget* panel = w.find(u"revisions"_s);
        QWidget* second = panel->findChild<QWidget*>(u"revision-2-SAVE"_s);
        QWidget* first = panel->findChild<QWidget*>(u"revision-1-POST"_s);
        QVERIFY(second && first);
        // Positions are compared in the panel's coordinates, since each entry's own y depends on
        // the widget that holds it.
        QVERIFY(second->mapTo(panel, QPoint()).y() < first->mapTo(panel, QPoint()).y());
        auto* head = second->findChild<QLabel*>(u"revisionHead"_s);
        QCOMPARE(head->text(), u"Версия 2 · Изменён"_s);
        QCOMPARE(head->font().weight(), QFont::Weight(700));
        QCOMPARE(first->findChild<QLabel*>(u"revisionHead"_s)->font().weight(), QFont::Weight(500));
        // The time is 04:00 UTC on 3 February, and the actor's full name is cut to surname and
        // initial.
        QCOMPARE(second->findChild<QLabel*>(u"revisionWhen"_s)->text(), u"03.02.2026 · Смагулов Д."_s);
        QCOMPARE(second->findChild<QLabel*>(u"revisionReason"_s)->text(), u"Причина: опечатка"_s);
        QStringList changes;
        for (QLabel* change : second->findChildren<QLabel*>(u"revisionChange"_s))
            changes << change->text();
        // The day, the total and the lines before and after each get a text of their own. Amounts
        // are shown in whole tenge, so 150.40 reads as 150.
        QCOMPARE(changes, (QStringList{u"Дата: было 01.01.2026, стало 02.01.2026"_s,
                                       u"Сумма: было 100\u00A0₸, стало 150\u00A0₸"_s,
                                       u"Было: Алма 100\u00A0₸"_s, u"Стало: Алма 150\u00A0₸"_s}));

        // Moved on while the deleted document's history waits: its answer never shows.
        spawn(w.screen->load(u"deleted"_s), u"test"_s);
        // The request must have reached the server before the page moves on, or there would be no
        // late answer to drop.
        QVERIFY(gate.waitForRequest());
        awaitTask(w.screen->load(u"posted"_s));
        QVERIFY(w.screen->history().isEmpty());
        gate.release();
        // The late answer has to be in before the history is checked again; checked at once, it
        // would be empty whether or not the answer is dropped.
        QVERIFY(allAnswered(*w.c().api().client()));
        QVERIFY(w.screen->history().isEmpty());
        QVERIFY(!w.find(u"revisions"_s));
    }

    void whatAVersionChanged_data() {
        QTest::addColumn<QJsonObject>("revision");
        QTest::addColumn<QStringList>("lines");
        // The state most rows below start from. One of its lines has no amount, so the bare name
        // is covered too.
        const Obj before =
            snapshot("2026-01-01", "100.00", Arr{named("Алма", "100.00"), named("Береке", {})});
        // With one side missing there is nothing to compare, so no change is listed, instead of
        // all the lines as new.
        QTest::newRow("no before") << revision("2", "SAVE", "x", {{"after", before}}) << QStringList{};
        QTest::newRow("no after") << revision("2", "SAVE", "x", {{"before", before}}) << QStringList{};
        // The snapshots are the same, so a version that differs in nothing they hold lists no
        // lines.
        QTest::newRow("only comments changed")
            << revision("2", "SAVE", "x", {{"before", before}, {"after", before}}) << QStringList{};
        // "100" against "100.00" is the same sum: totals are compared by value and not as text.
        QTest::newRow("the same total written otherwise")
            << revision("2", "SAVE", "x",
                        {{"before", before},
                         {"after",
                          snapshot("2026-01-01", "100", Arr{named("Алма", "100.00"), named("Береке", {})})}})
            << QStringList{};
        QTest::newRow("the day only")
            << revision("2", "SAVE", "x",
                        {{"before", before},
                         {"after", snapshot("2026-02-01", "100.00",
                                            Arr{named("Алма", "100.00"), named("Береке", {})})}})
            << QStringList{u"Дата: было 01.01.2026, стало 01.02.2026"_s};
        // The new total is 100.00 - 1500.50 = -1400.50. Halves round away from zero, so the total
        // reads -1 401 and the new line -1 501; rounding to even would give -1 400 and -1 500.
        QTest::newRow("a line added")
            << revision("3", "SAVE", "x",
                        {{"before", before},
                         {"after", snapshot("2026-01-01", "-1400.50",
                                            Arr{named("Алма", "100.00"), named("Береке", {}),
                                                named("Сүт", "-1500.50")})}})
            << QStringList{u"Сумма: было 100\u00A0₸, стало -1\u00A0401\u00A0₸"_s,
                           u"Было: Алма 100\u00A0₸, Береке"_s,
                           u"Стало: Алма 100\u00A0₸, Береке, Сүт -1\u00A0501\u00A0₸"_s};
    }
    void whatAVersionChanged() {
        QFETCH(QJsonObject, revision);
        QFETCH(QStringList, lines);
        // Made for Russian, the language of the expected lines, before the strings are asked for
        // without a widget.
        ControllerFixture f(u"ru"_s);
        QCOMPARE(OpeningDebtPage::diff(Strings::of(nullptr), OpeningDebtRevision::fromJson(revision)), lines);
    }

    // Without the right a draft is read-only: no fields, no buttons, the day button disabled.
    void aDraftWithoutTheRight() {
        DocumentPage w({kView}, u"draft"_s);
        QVERIFY(w.shows(u"draft"_s));
        QVERIFY(!w.screen->editable());
        // These must be missing altogether, not just disabled, as the day button is.
        for (const QString& name : {u"openingAmount-0"_s, u"openingComment-0"_s, u"openingAddLine"_s,
                                    u"openingSave"_s, u"openingPost"_s, u"openingRemove-0"_s})
            QVERIFY2(!w.find(name), qPrintable(name));
        QVERIFY(w.find(u"openingAsOf"_s));
        QVERIFY(!w.enabled(u"openingAsOf"_s));
        // Indexes start at 0, so this is the second line. Without the right its amount stands in a
        // SumCell instead of a field.
        QCOMPARE(qobject_cast<SumCell*>(w.find(u"openingSum-1"_s))->text(), u"-2\u00A0501\u00A0₸"_s);
        QCOMPARE(qobject_cast<SumLine*>(w.find(u"openingTotal"_s))->sum()->text(), u"147\u00A0500\u00A0₸"_s);
    }

    // A deleted document: its notice, the restore button and only "versions" under "Ещё"; once
    // restored, the page shows the version the server answered.
    void aDeletedDocumentRestored() {
        DocumentPage w({kManage}, u"deleted"_s, false, [](FakeServer& s) {
            // The answer has a new id and version number, so the page can pass only by showing
            // that document and not by reusing the deleted one.
            s.on("POST", kPath + "/deleted/restore",
                 FakeResponse::json(document("restored", 5, "POSTED", {{"revisionNo", 3}})));
            s.on("GET", kPath + "/restored",
                 FakeResponse::json(document("restored", 5, "POSTED", {{"revisionNo", 3}})));
            // One route for the history of any document here, as the id changes from "deleted" to
            // "restored" on the way.
            s.on("GET", kPath + "/*/revisions", items({revision("1", "POST", "x")}));
        });
        QVERIFY(w.shows(u"deleted"_s));
        QVERIFY(w.find(u"deletedDocument"_s));
        QVERIFY(!w.find(u"reviseDocument"_s));
        Hosted::pressAnywhere(u"openingMore"_s);
        QTRY_COMPARE(shownMenu(), QStringList{u"versions"_s});
        // The menu is closed first, so that it is not still open over the page when the restore
        // button is pressed.
        closeMenu();
        QVERIFY(w.enabled(u"restoreDocument"_s));
        Hosted::pressAnywhere(u"restoreDocument"_s);
        answerDialog(u"confirmRestore"_s);
        QVERIFY(w.shows(u"restored"_s));
        QVERIFY(!w.find(u"deletedDocument"_s));
        QTRY_COMPARE(said(w), u"Удаление отменено: документ проведён снова"_s);
    }

    // Unposting from "Ещё" shows the draft the server answered, editable with the right.
    void unpostingFromMore() {
        DocumentPage w({kManage}, u"posted"_s, false, [](FakeServer& s) {
            // The draft comes back under another id, and the page must follow it there.
            s.on("POST", kPath + "/posted/unpost", FakeResponse::json(document("unposted", 2, "DRAFT")));
            s.on("GET", kPath + "/unposted", FakeResponse::json(document("unposted", 2, "DRAFT")));
        });
        QVERIFY(w.shows(u"posted"_s));
        Hosted::pressAnywhere(u"openingMore"_s);
        // The whole list is compared, so an action added to this menu or moved within it fails
        // here.
        QTRY_COMPARE(shownMenu(), (QStringList{u"unpost"_s, u"delete"_s}));
        Hosted::pressAnywhere(u"menu-unpost"_s);
        answerDialog(u"confirmUnpost"_s);
        QVERIFY(w.shows(u"unposted"_s));
        // The amount field is the sign of an editable page: a posted document shows none.
        QTRY_VERIFY(w.find(u"openingAmount-0"_s));
        QVERIFY(w.enabled(u"openingPost"_s));
    }

    // An older version says so, and its button loads the newest one.
    void anOlderVersionOpensTheLatest() {
        DocumentPage w({kManage}, u"older"_s);
        QVERIFY(w.shows(u"older"_s));
        QVERIFY(w.find(u"oldVersion"_s));
        // An older version cannot be revised but can still be reversed; revising is offered again
        // once the newest one is loaded.
        QVERIFY(!w.find(u"reviseDocument"_s));
        QVERIFY(w.find(u"openingReverse"_s));
        Hosted::pressAnywhere(u"openLatest"_s);
        QVERIFY(w.shows(u"newest"_s));
        QVERIFY(!w.find(u"oldVersion"_s));
        QVERIFY(w.find(u"reviseDocument"_s));
    }

    // A document that failed to load shows its failure with a retry, never an empty new form.
    void aFailedLoadOffersARetry() {
        DocumentPage w({kManage}, u"draft"_s, false, [](FakeServer& s) {
            // A queued answer is used once, so the first load fails and the retry gets the
            // fixture's usual draft.
            s.queue("GET", kPath + "/draft", FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        });
        QTRY_VERIFY(w.find(u"loadRetry"_s));
        // Without Save and the add button, nothing can be written from a page whose document never
        // arrived.
        QVERIFY(!w.find(u"openingSave"_s));
        QVERIFY(!w.find(u"openingAddLine"_s));
        Hosted::pressAnywhere(u"loadRetry"_s);
        QVERIFY(w.shows(u"draft"_s));
        QTRY_VERIFY(w.find(u"openingSave"_s));
        QVERIFY(!w.find(u"loadRetry"_s));
    }

    // Closed while its save waits (under AddressSanitizer): the answer resumes nothing.
    void closedMidSave() {
        FakeHold gate;
        // Held by pointer next to a gate declared first, so the gate outlives the server that
        // holds an answer on it.
        auto w =
            std::make_unique<DocumentPage>(QStringList{kManage}, u"draft"_s, false, [&gate](FakeServer& s) {
                s.on("PUT", kPath + "/draft", FakeResponse::json(document("draft", 1, "DRAFT")).held(gate));
            });
        QVERIFY(w->shows(u"draft"_s));
        Hosted::pressAnywhere(u"openingSave"_s);
        // The save must be on its way before the page goes, or the test would only close an idle
        // page.
        QVERIFY(gate.waitForRequest());
        // Only the page is deleted. The controller and the server live on, so the answer still
        // arrives, with nobody left to take it.
        delete w->screen;
        gate.release();
        // Waits for that answer to be handled, so that a use of the deleted page would happen
        // inside this test and be reported here.
        QVERIFY(allAnswered(*w->c().api().client()));
    }
};

TABRO_TEST(OpeningDebtPageTest)
#include "opening_debt_page_test.moc"
