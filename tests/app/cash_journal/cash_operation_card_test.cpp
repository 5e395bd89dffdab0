// The cash operation card against the fake server: what it offers by status and rights, its
// facts, the marks (the CHECKED name, the comment rule, a recorded mark, a refusal at the field),
// the category change with and without a number, the photos (type by name, cap and signature,
// a failed thumbnail, the large picture), the edit's failed load, and the card closed while a
// load, an upload or a mark runs.
#include "cash_journal_fixture.h"
#include "i18n/finance/finance_texts.h"
#include "test_main.h"
#include "ui/common/card_parts.h"
#include "ui/common/photo_checks.h"
#include "ui/common/pick_field.h"

#include "widgets/components.h"

#include <QBuffer>
#include <QPlainTextEdit>

using namespace cj;

namespace {
// Four rights that most tests start from. The rows of offers() cut this set down to see which
// control goes with which right, and languageKeepsTheHistorySection() adds one more on top.
const QStringList kAll{"till.accept", "finance.transaction.create", "finance.adjust", "cash.operation"};

// The 40 by 30 size matters: photoTiles() sets its pixel limits from it, 1200 and 1199. QBuffer
// writes straight into bytes, so the array holds the whole encoded picture once save() returns.
QByteArray pngBytes() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor("#c0ffee"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Encodes a small picture in the format named, whatever file name the caller later gives it. That
// lets a test put JPEG bytes under a PNG name.
QByteArray pictureBytes(const char* format) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor("#c0ffee"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Returns the full path, or an empty string when the file cannot be opened. The QFile closes as
// the function returns, so the bytes are on disk before the path is used. The file lives only as
// long as the caller's QTemporaryDir.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

// Null while no such field is found, so tests use it both to wait for the mark dialog to open and,
// in questionComment(), to see that it has closed.
QPlainTextEdit* commentField() {
    return qobject_cast<QPlainTextEdit*>(anywhere("cjMarkComment"));
}
} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot it is named after. Each test builds its own Card or Signed, so canned answers
// and counters start afresh. The current theme and the app strings are set through static or free
// functions instead, so a test that changes them puts them back itself.
class CashOperationCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the card offers for each status and set of rights.
    void offers_data() {
        // The extra fields are laid over the operation "o1". A row with an empty object therefore
        // tests the fixture's default operation, which the row names call a posted expense.
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // All four rights are present, so it is the status alone that takes away the marks, the
        // actions and the cash order. Attaching a photo stays possible.
        QTest::newRow("training") << kAll << QJsonObject{{"status", "TRAINING"}} << QStringList{"cjAttach"}
                                  << QStringList{"cjMarkChecked", "cjActions", "cjCashOrder", "cjEdit"};
        // A reversed operation can still be marked and its order opened, but no longer changed:
        // the category, edit and delete controls go although the rights are unchanged.
        QTest::newRow("reversed expense")
            << kAll << QJsonObject{{"status", "REVERSED"}} << QStringList{"cjCashOrder", "cjMarkChecked", "cjReversed"}
            << QStringList{"cjChangeCategory", "cjEdit", "cjDelete"};
        QTest::newRow("posted expense, every right")
            << kAll << QJsonObject{} << QStringList{"cjChangeCategory", "cjEdit", "cjDelete", "cjCashOrder", "cjAttach"}
            << QStringList{"cjReversed"};
        // Dropping finance.adjust and cash.operation costs the edit and delete controls only. The
        // category change and the photo stay with the two rights that are left.
        QTest::newRow("posted, no adjust right")
            << QStringList{"till.accept", "finance.transaction.create"} << QJsonObject{}
            << QStringList{"cjChangeCategory", "cjAttach"} << QStringList{"cjEdit", "cjDelete"};
        // The same rights as the row above it but one, with only the direction turned: income can
        // be edited, yet has no category change.
        QTest::newRow("posted income") << kAll << QJsonObject{{"transactionType", "INCOME"}, {"direction", "IN"}}
                                       << QStringList{"cjEdit"} << QStringList{"cjChangeCategory"};
        // One viewing right is enough for the cash order, while everything that would write to the
        // server is absent.
        QTest::newRow("reading only") << QStringList{"dds.view"} << QJsonObject{} << QStringList{"cjCashOrder"}
                                      << QStringList{"cjMarkChecked", "cjAttach", "cjChangeCategory", "cjEdit"};
    }
    void offers() {
        QFETCH(QStringList, rights);
        QFETCH(QJsonObject, extra);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        Card c(rights, operation("o1", extra));
        // The control's name is the failure message, as the row name alone would not tell which
        // one is wrong. QVERIFY2 leaves the function at the first mismatch, so one run reports one
        // control per row.
        for (const QString& name : shown)
            QVERIFY2(c.s.ui.shows(name), qPrintable(name));
        for (const QString& name : absent)
            QVERIFY2(!c.s.ui.shows(name), qPrintable(name));
    }

    // The head: the signed, struck amount of a reversal, the badges, the facts; a shift
    // without its cashier's name shows no cashier fact; the changed category's lines.
    void head() {
        // Two gaps in this data are deliberate inputs: tillSession has a number but no cashier,
        // and categoryChange has afterName but no name for the category before. The checks below
        // rely on both.
        Card c(kAll, operation("o1", {{"status", "REVERSED"},
                                      {"number", 31},
                                      {"tillSession", QJsonObject{{"number", 412}}},
                                      {"accountName", "Касса"},
                                      {"categoryName", "Хоз"},
                                      {"categoryChange", QJsonObject{{"afterName", "Хоз"}, {"byName", "Сарсенова Айгерим"},
                                                                     {"at", "2026-12-19T09:00:00Z"}}}}));
        auto* amount = c.s.ui.need<QLabel>("cjAmount");
        // The sign is U+2212 and the gaps are no-break spaces. A plain hyphen or an ordinary space
        // looks much the same on screen but fails this comparison.
        QCOMPARE(amount->text(), u"\u221212\u00a0500\u00a0₸"_qs);
        QVERIFY(amount->font().strikeOut());
        QCOMPARE(c.s.ui.need<TabroChip>("cjNumber")->text(), u"№ 31"_qs);
        QVERIFY(c.s.ui.shows("cjChanged"));
        QCOMPARE(c.s.ui.text("cjFactShift"), u"Смена\u00a0№\u00a0412"_qs);
        QVERIFY(!c.s.ui.find("cjFactCashier"));
        QCOMPARE(c.s.ui.text("cjFactWhen"), u"19.12.2026, 11:15"_qs);
        QCOMPARE(c.s.ui.text("cjFactAccount"), u"Касса"_qs);
        // With no earlier name in the change, the "was" half falls back to the wording for no
        // category.
        QCOMPARE(c.s.ui.text("cjChangedFact"), u"Было: без статьи. Стало: Хоз"_qs);
        // The change is stamped 09:00 UTC and shown as 14:00, five hours ahead. The person's full
        // name is cut to the surname and an initial.
        QCOMPARE(c.s.ui.text("cjChangedBy"), u"Сменил(а) статью: Сарсенова А., 19.12.2026, 14:00"_qs);
        QCOMPARE(c.s.ui.text("cjNoMarks"), u"Ещё не проверена"_qs);
    }

    // A change of theme draws the card in the new theme's colours: a fact's value stood in the
    // old theme's text colour, light on light after a switch from dark. The card's parts stay
    // and the focused button keeps the focus.
    void aThemeChangeRecoloursTheCard() {
        Signed s(kAll);
        auto* card = s.show(new CashJournalCard(
                                s.c(), CashJournalCardParams{.operation = CashOperation::fromJson(operation("o1"))}),
                            {900, 900});
        const QStringList keys{u"cjCard"_s, u"cjAmount"_s, u"cjFactBranch"_s, u"cjNoMarks"_s, u"cjMarks"_s};
        // A QPointer turns null when its widget is deleted, so a part that was torn down and built
        // again is noticed instead of leaving a dangling address to compare.
        std::vector<QPointer<QWidget>> kept;
        for (const QString& key : keys)
            kept.emplace_back(s.ui.need<QWidget>(key));
        // Whichever button findChild() meets first will do. It must truly hold the focus before
        // the theme changes, or the check that focus was kept would prove nothing.
        const QPointer<TabroButton> focused = card->findChild<TabroButton*>();
        QVERIFY(focused);
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        const TabroTheme before = TabroTheme::of();
        // The palette stays the same and only light and dark swap, so the test works from
        // whichever mode is current when it starts.
        const TabroTheme other =
            before.isDark() ? TabroTheme::light(before.palette) : TabroTheme::dark(before.palette);
        // If both themes had the same text colour, the label would match the new theme without
        // having been redrawn.
        QVERIFY(other.neutrals.text != before.neutrals.text);
        TabroTheme::setCurrent(other);
        // From here until the old theme is back, results are only stored in locals. A failing
        // QVERIFY returns at once and would leave the other theme set for the tests that follow.
        const QColor shown = s.ui.need<QLabel>("cjFactBranch")->palette().color(QPalette::WindowText);
        std::vector<bool> same;
        // A part counts as kept when the old widget is still alive and a search by its key finds
        // that very widget, not a second one under the same name.
        for (size_t i = 0; i < kept.size(); ++i)
            same.push_back(kept[i] && s.ui.find(keys[int(i)]) == kept[i].data());
        const bool focusKept = focused && focused->hasFocus();
        TabroTheme::setCurrent(before);
        QCOMPARE(shown, other.neutrals.text);
        for (size_t i = 0; i < kept.size(); ++i)
            QVERIFY2(same[i], qPrintable(keys[int(i)]));
        QVERIFY(focusKept);
    }

    // A language switch words the card in the new language and keeps its parts; its history
    // section stays and is read again once (its words are the language's), not once more for a
    // section made anew.
    void languageKeepsTheHistorySection() {
        Signed s(kAll + QStringList{u"journal.till.view"_s});
        const QString history = b + "/journal/objects/cash_operation/o1";
        // The route is set before the card is shown, because showing the card is what starts the
        // first history read.
        s.server().on("GET", history, FakeResponse::json(list({})));
        auto* card = s.show(new CashJournalCard(s.c(), CashJournalCardParams{.operation = CashOperation::fromJson(operation("o1"))}), {900, 900});
        QTRY_VERIFY(s.ui.find("journalHistoryEmpty"));
        // The count is taken once no request is outstanding, so a second read close behind the
        // first would be counted too.
        QTRY_VERIFY(allAnswered(*s.c().api().client()));
        QCOMPARE(s.server().count("GET", history), 1);
        const QPointer<QWidget> section = s.ui.find("cjHistory-o1");
        QVERIFY(section);
        const QString before = s.ui.text("cjNoMarks");
        const QPointer<QWidget> body = s.ui.find("cjCard");

        // The strings and the chosen language are both switched before the announcement goes out,
        // so a widget that rewords itself on hearing it finds the new language in place. The way
        // back below keeps the same order.
        setAppStrings(stringsFor(u"kk"_s));
        awaitTask(s.c().language().choose(u"kk"_s));
        tabroAnnounceLanguage();
        QTRY_VERIFY(allAnswered(*s.c().api().client()));
        // The count and the texts are copied now, since switching back rewords the card again and
        // could add a read. Two is expected: one read on opening and one after the switch.
        const int reads = s.server().count("GET", history);
        const QString after = s.ui.text("cjNoMarks");
        const bool kept = section && s.ui.find("cjHistory-o1") == section.data() && section->isVisibleTo(card);
        const bool bodyKept = body && s.ui.find("cjCard") == body.data();
        const QString marks = s.ui.need<CardSection>("cjMarks")->title();
        // Russian is restored before the first check, because a check that fails leaves the
        // function and later tests compare Russian texts.
        setAppStrings(stringsFor(u"ru"_s));
        awaitTask(s.c().language().choose(u"ru"_s));
        tabroAnnounceLanguage();

        QCOMPARE(reads, 2);
        QVERIFY(kept);
        QVERIFY(bodyKept);
        QVERIFY(after != before && !after.isEmpty());
        QCOMPARE(marks, stringsFor(u"kk"_s).finance().cjMarks());
    }

    // CHECKED goes at once with the status alone, its retry from the card under the same key; the card is busy meanwhile; an already recorded mark shows as
    // recorded and reloads the journal.
    void checked() {
        Card c(kAll, operation("o1"));
        FakeHold hold;
        // The request is held so that the busy state can be looked at, then its answer is dropped.
        // The card cannot know whether the mark was recorded, which is the case where the retry
        // must carry the same key.
        c.s.server().on("POST", checksPath("o1"), FakeResponse::dropped().held(hold));
        c.s.ui.press("cjMarkChecked");
        QVERIFY(hold.waitForRequest());
        QVERIFY(c.card->busy());
        // The question mark, the photo and the edit are locked while the mark is on its way. The
        // cash order stays usable.
        QVERIFY(!c.s.ui.enabled("cjMarkQuestion") && !c.s.ui.enabled("cjAttach") && !c.s.ui.enabled("cjEdit"));
        QVERIFY(c.s.ui.enabled("cjCashOrder"));
        hold.release();
        QTRY_VERIFY(!c.card->busy());
        QVERIFY(c.changed.isEmpty());
        const FakeRequest sent = c.s.server().requests("POST", checksPath("o1")).last();
        // The whole body is compared, so an extra field such as an empty comment would fail here.
        QCOMPARE(sent.json().toObject(), (QJsonObject{{"status", "CHECKED"}}));
        QVERIFY(!sent.header("Idempotency-Key").isEmpty());

        c.s.server().on("POST", checksPath("o1"),
                        FakeResponse::json(operation("o1", {{"checks", QJsonArray{check("k1", "CHECKED")}}})));
        c.s.ui.press("cjMarkChecked");
        QTRY_COMPARE(c.changed.size(), 1);
        QTRY_VERIFY(c.s.ui.find("cjMark-k1"));
        QVERIFY(!c.s.ui.find("cjNoMarks"));
        // With an unchanged key the server can tell the second press from a second mark. A fresh
        // key per press could record the mark twice after a lost answer.
        QCOMPARE(c.s.server().requests("POST", checksPath("o1")).last().header("Idempotency-Key"),
                 sent.header("Idempotency-Key"));

        // A conflict over the key is treated as "already recorded", not as an error. No updated
        // operation is handed on, so changed stays at one entry and the journal is asked to
        // refresh instead.
        c.s.server().queue("POST", checksPath("o1"), FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        c.s.ui.press("cjMarkChecked");
        QTRY_VERIFY(c.s.message() && c.s.message()->key == u"operationRecorded");
        QCOMPARE(c.refreshed, 1);
        QCOMPARE(c.changed.size(), 1);
    }

    // A question needs three characters after trimming; at most 500 can be typed; the trimmed
    // comment is sent; a refusal of the comment stands under the field.
    void questionComment() {
        Card c(kAll, operation("o1"));
        c.s.ui.press("cjMarkQuestion");
        QTRY_VERIFY(commentField());
        // The question and the rejection share the comment field and the save button. The note
        // belongs to the rejection alone, as rejection() checks from the other side.
        QVERIFY(!anywhere("cjRejectNote"));
        // Six characters as typed but two once trimmed, so a check on the raw length would wrongly
        // enable the save button.
        commentField()->setPlainText(u"  ab  "_qs);
        QVERIFY(!enabledAnywhere("cjMarkSave"));
        commentField()->setPlainText(u"abc"_qs);
        QVERIFY(enabledAnywhere("cjMarkSave"));
        // One character over the limit: the field itself cuts 501 down to 500, so a longer text
        // never gets as far as being sent.
        commentField()->setPlainText(QString(501, u'я'));
        QCOMPARE(commentField()->toPlainText().size(), 500);
        commentField()->setPlainText(u"  Где чек?  "_qs);
        // The refusal names the field under error.details.fields and gives the text to show in its
        // reasons. The general message beside it is not the one looked for below.
        QJsonObject refusal{{"error", QJsonObject{{"code", "VALIDATION_FAILED"},
                                                  {"message", "Проверьте поля"},
                                                  {"details", QJsonObject{{"fields", QJsonArray{QJsonObject{
                                                                                         {"field", "comment"},
                                                                                         {"reasons", QJsonArray{QJsonObject{{"message", "Слишком коротко"}}}}}}}}}}}};
        c.s.server().queue("POST", checksPath("o1"), FakeResponse::json(refusal, 422));
        pressControl(anywhere("cjMarkSave"));
        // The refusal is accepted either as the named error widget or as any visible label with
        // its text. QTRY_VERIFY evaluates the whole expression again on each try, so the lambda
        // looks through the windows afresh every time.
        QTRY_VERIFY(anywhere("formFieldError-comment") || [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                for (QLabel* label : top->findChildren<QLabel*>())
                    if (label->isVisible() && label->text() == u"Слишком коротко")
                        return true;
            return false;
        }());
        QVERIFY(c.changed.isEmpty());
        c.s.server().on("POST", checksPath("o1"),
                        FakeResponse::json(operation("o1", {{"checks", QJsonArray{check("k2", "QUESTION", "Где чек?")}}})));
        // The dialog is still open with the comment in it after the refusal, so pressing save
        // again is enough to send it.
        pressControl(anywhere("cjMarkSave"));
        QTRY_COMPARE(c.changed.size(), 1);
        const QList<FakeRequest> sent = c.s.server().requests("POST", checksPath("o1"));
        QCOMPARE(sent.last().json().toObject(), (QJsonObject{{"status", "QUESTION"}, {"comment", "Где чек?"}}));
        QTRY_VERIFY(!commentField());
        QVERIFY(c.s.ui.find("cjMark-k2"));
    }

    // The rejection's dialog carries its note and sends REJECTED.
    void rejection() {
        Card c(kAll, operation("o1"));
        c.s.server().on("POST", checksPath("o1"),
                        FakeResponse::json(operation("o1", {{"checks", QJsonArray{check("k3", "REJECTED", "Нет")}}})));
        // Unlike CHECKED, this press sends nothing by itself: it opens the dialog, and the mark
        // goes out when that is saved.
        c.s.ui.press("cjMarkRejected");
        QTRY_VERIFY(commentField());
        QVERIFY(anywhere("cjRejectNote"));
        commentField()->setPlainText(u"Сумма не та"_qs);
        pressControl(anywhere("cjMarkSave"));
        QTRY_COMPARE(c.changed.size(), 1);
        QCOMPARE(c.s.server().requests("POST", checksPath("o1")).last().json().toObject().value("status").toString(),
                 u"REJECTED"_qs);
    }

    // The categories offered leave out revenue kinds and switched-off ones; the current one
    // cannot be saved. Without a number the journal's copy takes the new id and its name; with
    // a number the operation is read again by its number alone and replaces the copy.
    void category_data() {
        QTest::addColumn<bool>("numbered");
        QTest::newRow("without a number") << false;
        QTest::newRow("with a number") << true;
    }
    void category() {
        QFETCH(bool, numbered);
        QJsonObject op = operation("o1", {{"categoryId", "c-old"}, {"categoryName", "Старая"}});
        if (numbered)
            op.insert("number", 31);
        Card c(kAll, op);
        // Of the five categories two are left. REVENUE and REFUND fall out by kind and "c-off" by
        // its active flag, while a category without that flag counts as active. The server's order
        // is kept, so the current one is at index 0 and the new one at index 1.
        c.s.server().on("GET", b + "/management-categories",
                        FakeResponse::json(list({QJsonObject{{"id", "c-rev"}, {"name", "Выручка"}, {"kind", "REVENUE"}},
                                                 QJsonObject{{"id", "c-old"}, {"name", "Старая"}, {"kind", "OTHER_OPEX"}},
                                                 QJsonObject{{"id", "c-off"}, {"name", "Выкл"}, {"kind", "OTHER_OPEX"},
                                                             {"active", false}},
                                                 QJsonObject{{"id", "c-ref"}, {"name", "Возвраты"}, {"kind", "REFUND"}},
                                                 QJsonObject{{"id", "c-new"}, {"name", "Новая"}, {"kind", "COGS"}}})));
        // The answer is an empty object, so neither the new id nor the new name can come from it.
        // The card has to take them from the picked category or from reading the operation again.
        c.s.server().on("POST", b + "/financial-transactions/o1/classify", FakeResponse::json(QJsonObject{}));
        // The name read again differs from the one in the list, which shows where the card got it.
        // Another operation stands first in the answer, so taking the first item instead of
        // matching the id would fail.
        QJsonObject reread = op;
        reread.insert("categoryId", "c-new");
        reread.insert("categoryName", "Новая (с сервера)");
        c.s.server().on("GET", kOps, FakeResponse::json(list({operation("other"), reread})));
        c.s.ui.press("cjChangeCategory");
        QTRY_VERIFY(anywhere("cjCategory"));
        QComboBox* combo = qobject_cast<PickField*>(anywhere("cjCategory"))->select()->combo();
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        QCOMPARE(names, (QStringList{"Старая", "Новая"}));
        // The current category is selected when the dialog opens, and saving it would change
        // nothing.
        QVERIFY(!enabledAnywhere("cjCategorySave"));
        pick(combo, 1);
        QVERIFY(enabledAnywhere("cjCategorySave"));
        pressControl(anywhere("cjCategorySave"));
        QTRY_COMPARE(c.changed.size(), 1);
        QCOMPARE(c.s.server().requests("POST", b + "/financial-transactions/o1/classify").last().json().toObject(),
                 (QJsonObject{{"categoryId", "c-new"}}));
        QCOMPARE(c.changed[0].categoryId, std::optional(u"c-new"_qs));
        if (numbered) {
            // The whole query string is compared: any further filter sent beside the number would
            // fail the test.
            const QUrlQuery q = c.s.server().requests("GET", kOps).last().query;
            QCOMPARE(q.toString(), u"number=31"_qs);
            QCOMPARE(c.changed[0].categoryName, std::optional(u"Новая (с сервера)"_qs));
        } else {
            // Without a number there is nothing to search by, so no read is made and the name is
            // the one from the category list.
            QCOMPARE(c.s.server().count("GET", kOps), 0);
            QCOMPARE(c.changed[0].categoryName, std::optional(u"Новая"_qs));
        }
        QTRY_COMPARE(c.s.ui.text("cjFactCategory"), c.changed[0].categoryName.value_or(QString()));
        QCOMPARE(c.s.message()->text, u"Статья изменена"_qs);
    }

    // The default picker through the file seam: "a.PNG" holding a JPEG goes as image/jpeg and the
    // answer reaches the journal; a file past the cap or one that is no picture is refused with
    // its own message and nothing is sent.
    void attach() {
        Card c(kAll, operation("o1", {{"photoRequired", true}}));
        QVERIFY(c.s.ui.shows("cjPhotoMissing"));
        QCOMPARE(c.s.ui.text("cjPhotosNone"),
                 u"Тип просит фото документа, а его ещё нет. Операция проведена, фото можно приложить сейчас."_qs);
        TestFileDialogs dialogs;
        c.s.c().setFileDialogs(&dialogs);
        QTemporaryDir dir;
        const QString photos = kOps + "/o1/photos";
        c.s.server().on("GET", b + "/cash-operation-photos/p1/400", FakeResponse::text(pngBytes(), 200, "image/png"));
        c.s.server().on("POST", photos,
                        FakeResponse::json(operation("o1", {{"photoRequired", true},
                                                            {"photos", QJsonArray{QJsonObject{{"id", "p1"}}}}})));

        // The eight signature bytes come on top of a full cap's worth of filler, so the file is
        // eight bytes too long. Its name and its first bytes are those of a PNG, which leaves the
        // size as the reason for refusal.
        dialogs.setNextFileName(writeFile(dir, u"big.png"_qs, QByteArray("\x89PNG\r\n\x1A\n") + QByteArray(dishPhotoCap, 'x')));
        c.s.ui.press("cjAttach");
        QTRY_VERIFY(c.s.message() && c.s.message()->text == u"Фото больше 10 МБ. Выберите файл поменьше");
        dialogs.setNextFileName(writeFile(dir, u"note.jpg"_qs, "just some text"));
        c.s.ui.press("cjAttach");
        QTRY_VERIFY(c.s.message() && c.s.message()->text == u"Это не фото документа. Выберите файл JPG, PNG или WebP");
        // A cancelled dialog is the third way to send nothing. The count below covers all three
        // presses, and is taken after the client has no call left open.
        dialogs.cancelNext();
        c.s.ui.press("cjAttach");
        QVERIFY(allAnswered(*c.s.c().api().client()));
        QCOMPARE(c.s.server().count("POST", photos), 0);

        // The type is what the bytes are: a JPEG under a PNG name goes as a JPEG.
        const QByteArray jpeg = pictureBytes("JPEG");
        dialogs.setNextFileName(writeFile(dir, u"a.PNG"_qs, jpeg));
        c.s.ui.press("cjAttach");
        QTRY_COMPARE(c.changed.size(), 1);
        const FakeRequest sent = c.s.server().requests("POST", photos).last();
        QCOMPARE(sent.header("Content-Type"), QByteArray("image/jpeg"));
        // The picture is the request's whole body, byte for byte: it is neither encoded again nor
        // wrapped in a form.
        QCOMPARE(sent.body, jpeg);
        QCOMPARE(c.s.message()->text, u"Фото приложено"_qs);
        // The tile comes from the photos in the upload's answer, and its picture from a separate
        // thumbnail request, hence two waits. The second one dereferences the tile and needs the
        // first to have passed.
        QTRY_VERIFY(c.card->findChild<CashPhoto*>("cjPhoto-p1"));
        QTRY_VERIFY(c.card->findChild<CashPhoto*>("cjPhoto-p1")->showsImage());
        QVERIFY(!c.s.ui.shows("cjPhotoMissing"));
    }

    // Every upload's type comes from its bytes, among the types it takes, under a name of one of
    // those kinds.
    void uploadTypes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("type");
        const QStringList logo{u"image/png"_qs, u"image/svg+xml"_qs};
        // A byte order mark, a space, an XML declaration and a comment all stand before the root
        // element. The type check has to get past each of them to find the svg tag.
        const QByteArray svg("\xEF\xBB\xBF <?xml version=\"1.0\"?>\n<!-- drawn -->\n<svg xmlns='http://www.w3.org/2000/svg'/>");
        QTest::newRow("PNG name, JPEG bytes") << u"a.png"_qs << pictureBytes("JPEG") << photoTypes() << u"image/jpeg"_qs;
        // Only the opening bytes of a WebP file, not a picture that could be decoded. Naming the
        // type takes the header and no decoding.
        QTest::newRow("JPG name, WebP bytes") << u"a.JPG"_qs << QByteArray("RIFF1234WEBPVP8 ") << photoTypes()
                                              << u"image/webp"_qs;
        QTest::newRow("photo name, text bytes") << u"a.jpeg"_qs << QByteArray("just text") << photoTypes() << QString();
        // Real PNG bytes are refused here, so the name is a condition of its own and not just a
        // hint.
        QTest::newRow("no photo name") << u"a.pdf"_qs << pngBytes() << photoTypes() << QString();
        QTest::newRow("SVG bytes as a photo") << u"a.png"_qs << svg << photoTypes() << QString();
        // The bytes are a known picture type, but not one the logo accepts. The next row has a
        // name and bytes that disagree while both are accepted kinds, and there the bytes decide.
        QTest::newRow("logo: PNG name, JPEG bytes") << u"logo.png"_qs << pictureBytes("JPEG") << logo << QString();
        QTest::newRow("logo: SVG name, PNG bytes") << u"logo.SVG"_qs << pngBytes() << logo << u"image/png"_qs;
        QTest::newRow("logo: SVG after a declaration") << u"logo.svg"_qs << svg << logo << u"image/svg+xml"_qs;
        // An svg element inside another root does not make the file an SVG.
        QTest::newRow("logo: other XML") << u"logo.svg"_qs << QByteArray("<html><svg/></html>") << logo << QString();
    }
    void uploadTypes() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, accepted);
        QFETCH(QString, type);
        // A refusal is an empty optional, turned into the empty string that the refused rows
        // expect.
        QCOMPARE(uploadType(name, bytes, accepted).value_or(QString()), type);
    }

    // A thumbnail that fails leaves the tile empty; a tap loads the large picture into its
    // dialog; a rebuilt card does not load a thumbnail again; the decoding's pixel limit.
    void photoTiles() {
        Signed s(kAll);
        // Only the small size of p1 fails. Its large size is served, so the tap further down shows
        // that an empty tile still opens its picture.
        s.server().on("GET", b + "/cash-operation-photos/p1/400", FakeResponse::error(500, "INTERNAL"));
        s.server().on("GET", b + "/cash-operation-photos/p2/400", FakeResponse::text(pngBytes(), 200, "image/png"));
        s.server().on("GET", b + "/cash-operation-photos/p1/1600", FakeResponse::text(pngBytes(), 200, "image/png"));
        const QJsonObject op = operation("o1", {{"photos", QJsonArray{QJsonObject{{"id", "p1"}, {"uploadedByName", "Ким Дмитрий"},
                                                                                  {"createdAt", "2026-12-19T06:00:00Z"}},
                                                                      QJsonObject{{"id", "p2"}}}}});
        auto* card = s.show(new CashJournalCard(s.c(), CashJournalCardParams{.operation = CashOperation::fromJson(op)}), {900, 900});
        QVERIFY(s.server().waitForRequest("GET", b + "/cash-operation-photos/p2/400"));
        QTRY_VERIFY(card->findChild<CashPhoto*>("cjPhoto-p2")->showsImage());
        // The failure for p1 must have arrived before its tile is looked at, as a tile that is
        // still loading would be just as empty.
        QVERIFY(allAnswered(*s.c().api().client()));
        auto* first = card->findChild<CashPhoto*>("cjPhoto-p1");
        QVERIFY(!first->showsImage());
        // The upload time of 06:00 UTC reads 11:00 here, the same five hours' shift as in head(),
        // and the name is shortened in the same way.
        QCOMPARE(first->toolTip(), u"Ким Д., 19.12.2026, 11:00"_qs);
        QTest::mouseClick(first, Qt::LeftButton);
        QTRY_VERIFY(anywhere("cjPhotoLarge"));
        QCOMPARE(s.server().count("GET", b + "/cash-operation-photos/p1/1600"), 1);
        pressControl(anywhere("cjPhotoClose"));
        QTRY_VERIFY(!anywhere("cjPhotoLarge"));

        QJsonObject marked = op;
        marked.insert("checks", QJsonArray{check("k1", "CHECKED")});
        // The same photos with a new mark. The tiles are looked up again afterwards because the
        // old pointers may not outlive the rebuild, and the count of one shows that the picture
        // was not fetched a second time.
        card->setOperation(CashOperation::fromJson(marked));
        QTRY_VERIFY(card->findChild<CashPhoto*>("cjPhoto-p2") && card->findChild<CashPhoto*>("cjPhoto-p2")->showsImage());
        QVERIFY(allAnswered(*s.c().api().client()));
        QCOMPARE(s.server().count("GET", b + "/cash-operation-photos/p2/400"), 1);

        // A picture is decoded only when its header claims no more pixels than the limit.
        QVERIFY(!decodePhoto(pngBytes(), 40 * 30).isNull());
        QVERIFY(decodePhoto(pngBytes(), 40 * 30 - 1).isNull());
        QVERIFY(decodePhoto("not a picture").isNull());
    }

    // A failed load of the money operation leaves the card as it was, not busy, the journal not
    // reloaded.
    void editLoadFails() {
        Card c(kAll, operation("o1"));
        c.s.server().on("GET", b + "/financial-transactions/o1", FakeResponse::error(404, "NOT_FOUND", "Нет такой"));
        c.s.ui.press("cjEdit");
        // The error message and the end of the busy state are waited for separately, so the test
        // does not depend on which comes first.
        QTRY_VERIFY(c.s.message() && c.s.message()->tone == PageMessage::Tone::error);
        QTRY_VERIFY(!c.card->busy());
        QCOMPARE(c.reloads, 0);
        QVERIFY(c.s.ui.enabled("cjEdit"));
    }

    // The card closed while a thumbnail loads, a photo uploads or a mark is sent: the late
    // answers touch nothing.
    void closedMidCall_data() {
        QTest::addColumn<QString>("call");
        // The mark goes straight from the card and the question through its dialog, so both ways
        // of sending are cut short.
        QTest::newRow("thumbnail") << "thumbnail";
        QTest::newRow("upload") << "upload";
        QTest::newRow("mark") << "mark";
        QTest::newRow("question") << "question";
    }
    void closedMidCall() {
        QFETCH(QString, call);
        Signed s(kAll);
        FakeHold hold;
        // The answer carries a new mark, so a card that still handled it would have a change to
        // report through onChanged.
        const QJsonObject answer = operation("o1", {{"checks", QJsonArray{check("k1", "CHECKED")}}});
        // One hold serves three routes, but each row sets off just one held request. The thumbnail
        // loads in every row, so outside its own row it is answered at once and cannot be mistaken
        // for the awaited call.
        s.server().on("GET", b + "/cash-operation-photos/p1/400",
                      call == u"thumbnail" ? FakeResponse::text(pngBytes(), 200, "image/png").held(hold)
                                           : FakeResponse::text(pngBytes(), 200, "image/png"));
        s.server().on("POST", kOps + "/o1/photos", FakeResponse::json(answer).held(hold));
        s.server().on("POST", checksPath("o1"), FakeResponse::json(answer).held(hold));
        TestFileDialogs dialogs;
        s.c().setFileDialogs(&dialogs);
        QTemporaryDir dir;
        int changed = 0;
        QPointer<CashJournalCard> card = s.show(new CashJournalCard(
            s.c(), CashJournalCardParams{.operation = CashOperation::fromJson(operation("o1", {{"photos", QJsonArray{QJsonObject{{"id", "p1"}}}}})),
                                         .onChanged = [&changed](const CashOperation&) { ++changed; }}));
        if (call == u"upload") {
            dialogs.setNextFileName(writeFile(dir, u"a.png"_qs, pngBytes()));
            s.ui.press("cjAttach");
        } else if (call == u"mark") {
            s.ui.press("cjMarkChecked");
        } else if (call == u"question") {
            s.ui.press("cjMarkQuestion");
            QTRY_VERIFY(commentField());
            commentField()->setPlainText(u"Где чек?"_qs);
            pressControl(anywhere("cjMarkSave"));
        }
        // The request must have reached the server before the card goes, or there would be no call
        // in flight to outlive it.
        QVERIFY(hold.waitForRequest());
        // A direct delete, not deleteLater(), so the card is gone before the answer is released.
        delete card.data();
        hold.release();
        // The answer is let through and the queued work is run before counting. Otherwise zero
        // could merely mean that a late callback had not had its turn yet.
        QVERIFY(allAnswered(*s.c().api().client()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(changed, 0);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// .moc has to be included below it.
TABRO_TEST(CashOperationCardTest)
#include "cash_operation_card_test.moc"
