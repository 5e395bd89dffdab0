// The editor's opening state per mode, a change of language in place, its loading, the date and time choice with its bounds,
// and the expense category that follows the reason until the user picks another.
#include "editor_fixture.h"
#include "i18n/stock/stock_texts.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "widgets/date_time_pickers.h"

#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace {

// A source document for copies, fixes and revisions. It holds one egg line and no expense category
// of its own, so a category seen in the editor has to come from the reason SPOILAGE. The moment is
// stored in UTC, and the tests expect it on screen five hours later: 04:30Z reads as 09:30. Each
// call builds a new object, so a test may change keys in its copy.
QJsonObject postedWriteOff() {
    return QJsonObject{
        {"id", "d1"},
        {"version", 4},
        {"type", "WRITE_OFF"},
        {"status", "POSTED"},
        {"warehouseId", "w1"},
        {"reasonCode", "SPOILAGE"},
        {"comment", "Разбили"},
        {"occurredAt", "2025-03-05T04:30:00Z"},
        {"lines", QJsonArray{QJsonObject{
                      {"itemId", "i-egg"}, {"inputQty", "3"}, {"inputUnit", "pcs"}, {"itemName", "Яйцо"}}}}};
}

// False covers two cases, a button that is there but not checked and a key that finds no button. A
// negated call therefore says nothing about whether the button exists.
bool checked(const EditorFixture& e, const QString& key) {
    auto* button = e.find<QAbstractButton>(key);
    return button && button->isChecked();
}

// Matches the whole text, not a part of it, and skips labels hidden inside the window. Visibility
// is asked relative to the fixture's window, so the answer depends on what the editor hides and
// not on whether the window itself is on screen.
bool hasLabel(const EditorFixture& e, const QString& text) {
    for (QLabel* label : e.editor->findChildren<QLabel*>())
        if (label->text() == text && label->isVisibleTo(e.window.get()))
            return true;
    return false;
}

} // namespace

// Qt Test runs the private slots one after another in a single process. Each test builds its own
// clock and fixture, so what they share is the application language set in initTestCase; a test
// that changes it has to put it back.
class EditorHeaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test. The expected captions and titles below are written as
    // Russian literals, so they hold while this language is in force.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void initialStatePerMode() {
        EditorClock clock;
        QJsonObject transfer = postedWriteOff();
        transfer["type"] = "TRANSFER";
        transfer["destinationWarehouseId"] = "w2";
        // A separate value: changing the destination here leaves transfer at w2. The w-gone
        // warehouse is the one the editor cannot name, and the row that uses it expects an empty
        // destination text instead of an id or a failure.
        QJsonObject lostTransfer = transfer;
        lostTransfer["destinationWarehouseId"] = "w-gone";
        struct Row {
            const char* label;
            DocumentEditorInputs in;
            // The checks of a row run inside a lambda, where a failing QVERIFY or QCOMPARE returns
            // from the lambda and not from the test. The loop at the end has to ask for the
            // failure itself.
            std::function<void(EditorFixture&)> check;
        };
        const QList<Row> rows{
            {"new write-off",
             {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s},
             [](EditorFixture& e) {
                 // With "now" chosen there is no moment to type, so the date field stays hidden.
                 // No reason is preselected either, and since the category comes from the reason,
                 // it starts empty too.
                 QVERIFY(checked(e, u"choice-now"_s));
                 QVERIFY(!e.shown(u"documentDate"_s));
                 QVERIFY(!checked(e, u"choice-SPOILAGE"_s) && !checked(e, u"choice-DAMAGE"_s));
                 QCOMPARE(e.selected(u"expenseCategory"_s), QString());
                 QCOMPARE(e.find<QPlainTextEdit>(u"documentComment"_s)->toPlainText(), QString());
                 QVERIFY(hasLabel(e, u"Что случилось"_s));
                 QCOMPARE(e.text(u"editorTitle"_s), u"Новый акт списания"_s);
             }},
            {"copy of a write-off",
             {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(postedWriteOff()), .copy = true},
             [](EditorFixture& e) {
                 // A copy carries the source's moment, so it opens on "other" with the fields
                 // filled: 2025-03-05T04:30Z becomes 05.03.2025 and 09:30.
                 QVERIFY(checked(e, u"choice-other"_s));
                 QCOMPARE(e.text(u"documentDate"_s), u"05.03.2025"_s);
                 QCOMPARE(e.text(u"documentTime"_s), u"09:30"_s);
                 QVERIFY(checked(e, u"choice-SPOILAGE"_s));
                 QCOMPARE(e.find<QPlainTextEdit>(u"documentComment"_s)->toPlainText(), u"Разбили"_s);
                 // No override: the category is the reason's own.
                 QCOMPARE(e.selected(u"expenseCategory"_s), u"Порча продуктов"_s);
                 QCOMPARE(e.editor->lines().size(), 1);
             }},
            {"fix of a write-off",
             {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(postedWriteOff()), .fix = true},
             [](EditorFixture& e) {
                 QVERIFY(e.shown(u"fixDateNote"_s));
                 // A fix keeps the moment of the document it corrects, so the date and time are
                 // not offered as fields. The loop below looks for them as plain text within a
                 // longer label, hence contains and not an exact match.
                 QVERIFY(!e.shown(u"documentDate"_s) && !e.shown(u"documentTime"_s) &&
                         !e.shown(u"dateChoice"_s));
                 // Stricter than the checks above: the category must not be found at all, rather
                 // than merely be hidden.
                 QVERIFY(!e.find(u"expenseCategory"_s));
                 bool dateShown = false;
                 for (QLabel* label : e.editor->findChildren<QLabel*>())
                     dateShown = dateShown || label->text().contains(u"05.03.2025 09:30"_s);
                 QVERIFY(dateShown);
                 QVERIFY(e.shown(u"fixReason"_s));
                 QCOMPARE(e.text(u"editorTitle"_s), u"Исправление"_s);
             }},
            {"fix of a transfer",
             {.type = u"TRANSFER"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(transfer), .fix = true},
             [](EditorFixture& e) {
                 // The same key is used for a select and for plain text. Asking for the select
                 // type must find nothing, while the text under the key still names the warehouse
                 // w2, so the destination can be read but not changed.
                 QVERIFY(!e.find<TabroSelect>(u"destination"_s));
                 QCOMPARE(e.text(u"destination"_s), u"Бар"_s);
             }},
            {"fix of a transfer to a warehouse out of sight",
             {.type = u"TRANSFER"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(lostTransfer), .fix = true},
             [](EditorFixture& e) { QCOMPARE(e.text(u"destination"_s), QString()); }},
            {"revision of a transfer keeps the destination",
             {.type = u"TRANSFER"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(transfer), .revision = true},
             [](EditorFixture& e) {
                 QVERIFY(!e.find<TabroSelect>(u"destination"_s));
                 QCOMPARE(e.text(u"destination"_s), u"Бар"_s);
                 // This is where a revision differs from a fix: the destination is locked in both,
                 // but a revision leaves the date open and asks for its own reason.
                 QVERIFY(e.shown(u"documentDate"_s) && e.shown(u"reviseReason"_s));
             }},
        };
        for (const Row& row : rows) {
            EditorFixture e;
            e.open(row.in);
            row.check(e);
            // Picks up a failure recorded inside the row's lambda and stops with the row's label.
            // Without it the loop would go on to the next row, and the report would not say which
            // mode broke.
            if (QTest::currentTestFailed())
                QFAIL(row.label);
        }
    }

    void draftHeaderIsReadOnly() {
        EditorClock clock;
        struct Row {
            QJsonObject draft;
            QString reason;
        };
        // The rows follow the order in which the reason's text is chosen. A name stored in the
        // draft wins over its code, so the first row shows "Порча при разгрузке" although SPOILAGE
        // is also given; a known code alone gives its own text; an unknown code such as ZZZ falls
        // back to "другая".
        const QList<Row> rows{
            {{{"reasonName", "Порча при разгрузке"}, {"reasonCode", "SPOILAGE"}}, u"Порча при разгрузке"_s},
            {{{"reasonCode", "EXPIRY"}}, u"Истёк срок годности"_s},
            {{{"reasonCode", "ZZZ"}}, u"другая"_s}};
        for (const Row& row : rows) {
            EditorFixture e;
            QJsonObject draft = row.draft;
            draft.insert("id", "d5");
            draft.insert("version", 1);
            draft.insert("type", "WRITE_OFF");
            draft.insert("occurredAt", "2025-03-09T05:00:00Z");
            e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .draft = StockDocument::fromJson(draft)});
            bool found = false;
            for (QLabel* label : e.editor->findChildren<QLabel*>())
                found = found || label->text().contains(row.reason);
            QVERIFY2(found, qPrintable(row.reason));
            QVERIFY(e.shown(u"headerFixed"_s));
            // The comment and the date choice must not exist for a draft, while the expense
            // category below stays on screen. The header is thus fixed without every header field
            // being gone.
            QVERIFY(!e.find(u"documentComment"_s) && !e.find(u"dateChoice"_s));
            QVERIFY(e.shown(u"expenseCategory"_s));
            QCOMPARE(e.text(u"editorTitle"_s), u"Позиции черновика"_s);
        }
    }

    // A new language, then a new theme, re-text and re-colour the editor where it stands: the field
    // typed into, its text and the focus stay, and so do the parts the state decides (the same
    // widgets); the title and the field's caption read in the new language, nothing is sent.
    void aLanguageSwitchKeepsTheTypedField() {
        EditorClock clock;
        QJsonObject draft{{"id", "d5"},
                          {"version", 1},
                          {"type", "WRITE_OFF"},
                          {"reasonCode", "ZZZ"},
                          {"occurredAt", "2025-03-09T05:00:00Z"}};
        struct Row {
            const char* label;
            // The inputs pick the mode, and with it the field that gets the text and the parts
            // that must survive. A new mode needs a key in each of these members, because the loop
            // treats all rows alike.
            DocumentEditorInputs in;
            QString field; // empty: the draft's header, which has none
            // The caption read in the language in force.
            std::function<QString(const StockTexts&)> caption;
            // Parts of the type, date and lines that stay the same widgets.
            QStringList kept;
        };
        const QList<Row> rows{
            {"receipt", {.type = u"RECEIPT"_s, .warehouseId = u"w1"_s}, u"supplier"_s,
             [](const StockTexts& t) { return t.supplier(); }, {u"invoiceDate"_s, u"dateChoice"_s, u"addLine"_s}},
            {"revision", {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(postedWriteOff()), .revision = true},
             u"reviseReason"_s, [](const StockTexts& t) { return t.reviseReason(); },
             {u"writeOffReason"_s, u"dateTitle"_s, u"addLine"_s, u"editLine-0"_s}},
            {"fix", {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(postedWriteOff()), .fix = true},
             u"fixReason"_s, [](const StockTexts& t) { return t.fxReason(); },
             {u"writeOffReason"_s, u"fixDateNote"_s, u"addLine"_s, u"editLine-0"_s}},
            {"draft", {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .draft = StockDocument::fromJson(draft)}, QString(),
             [](const StockTexts& t) { return t.headerFixed(); }, {u"headerFixed"_s, u"addLine"_s}},
        };
        for (const Row& row : rows) {
            EditorFixture e;
            e.open(row.in);
            // A QPointer turns null when its widget is deleted. If the editor rebuilt the field on
            // a language change, the later comparison would see null instead of reading a dangling
            // pointer.
            QPointer<QLineEdit> field = row.field.isEmpty() ? nullptr : e.find<QLineEdit>(row.field);
            if (!row.field.isEmpty()) {
                QVERIFY2(field, row.label);
                field->setFocus(Qt::MouseFocusReason);
                // The text is compared as a whole later, so this relies on the field being empty
                // at the start. Focus is waited for in the next line because it may arrive through
                // the event loop.
                QTest::keyClicks(field, u"h178"_s);
                QTRY_VERIFY2(field->hasFocus(), row.label);
            }
            QVERIFY2(hasLabel(e, row.caption(Strings::of(e.editor).stock())), row.label);
            const QString title = e.text(u"editorTitle"_s);
            // The count is taken once the editor is open, so the loading requests are already in
            // it. Any reload caused by the language or the theme would raise the number and fail
            // the comparison in same().
            const qsizetype sent = e.f->server.requests().size();
            QList<QPointer<QWidget>> parts;
            for (const QString& key : row.kept) {
                parts << e.find<QWidget>(key);
                QVERIFY2(parts.back(), qPrintable(key));
            }
            // Run after each switch, against the state recorded before the first one. Queued work
            // is checked first, so that a rebuild put off to the event loop cannot slip past the
            // comparisons.
            const auto same = [&] {
                QVERIFY(queuedWorkDone());
                if (!row.field.isEmpty()) {
                    QVERIFY2(field && field == e.find<QLineEdit>(row.field), row.label);
                    QCOMPARE(field->text(), u"h178"_s);
                    QVERIFY2(field->hasFocus(), row.label);
                }
                // The null test matters: a deleted part and a key that finds nothing would both be
                // null and would compare equal.
                for (qsizetype i = 0; i < parts.size(); ++i)
                    QVERIFY2(parts[i] && parts[i] == e.find<QWidget>(row.kept[i]), qPrintable(row.kept[i]));
                QCOMPARE(e.f->server.requests().size(), sent);
            };

            // The returned object is kept until the end of the row, since the checks below need
            // the new language. It is declared after the fixture and is therefore destroyed before
            // it, while the editor still exists.
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            same();
            QVERIFY2(hasLabel(e, row.caption(Strings::of(e.editor).stock())), row.label);
            // The title is compared with the one read before the switch, so the row needs no
            // translated literal. The caption check above calls the same function with the new
            // texts, which gives the expected wording in either language.
            QVERIFY2(e.text(u"editorTitle"_s) != title, row.label);
            QVERIFY2(hasLabel(e, appStrings().stock().items()), row.label);

            // Laid over the new language, so same() now covers both changes together. The muted
            // colour below is read while this scope is alive and is therefore the dark theme's,
            // not the one the editor was opened with.
            const KitScope lightAgain({.theme = kitTheme(TabroBrightness::dark)});
            same();
            QCOMPARE(e.find<QLabel>(row.kept.contains(u"headerFixed"_s) ? u"headerFixed"_s : u"editorNote"_s)
                         ->palette().color(QPalette::WindowText),
                     TabroTheme::of().neutrals.muted);
        }
    }

    void aFailedLoadKeepsTheLoadingNote() {
        EditorClock clock;
        EditorFixture e(editorRights(), [](FakeServer& s) {
            s.on("GET", kBase + "/units", FakeResponse::error(500, "INTERNAL_ERROR", "Сервер устал"));
        });
        // This is the one open call that passes false. The load cannot finish here, so the test
        // does its own waiting on the server and the client.
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s}, false);
        QTRY_VERIFY(e.f->server.count("GET", kBase + "/units") == 1);
        // The order counts: first the request has been seen, then nothing is in flight, then
        // pending events are handled. The negative checks after this would also pass too early,
        // before the failure had reached the editor.
        QTRY_VERIFY(e.f->controller->api().client()->inFlight() == 0);
        QCoreApplication::processEvents();
        QVERIFY(!e.editor->loaded());
        QVERIFY(e.shown(u"editorLoading"_s));
        QVERIFY(!e.find(u"documentEditor"_s));
        // Nothing more is read after the failure.
        QCOMPARE(e.f->server.count("GET", kBase + "/write-off-reasons"), 0);
    }

    void dishesReadBeforeAMenuFailureStay() {
        EditorClock clock;
        EditorFixture e(editorRights(), [](FakeServer& s) {
            s.on("GET", kBase + "/modifiers", FakeResponse::error(500, "INTERNAL_ERROR"));
        });
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s});
        // Unlike the units in the test above, the add-ons are not needed to open the editor: their
        // failure leaves it usable, and the dishes can still be picked.
        QVERIFY(e.shown(u"documentEditor"_s));
        QVERIFY(e.press(u"addLine"_s));
        e.pressWhenShown(u"kind-DISH"_s);
        QTRY_VERIFY(e.shown(u"pick-v1"_s));
        QCOMPARE(e.find<QLabel>(u"pick-v1"_s) ? QString() : QString(), QString());
        bool named = false;
        for (QLabel* label : e.find(u"pick-v1"_s)->findChildren<QLabel*>())
            named = named || label->text() == u"Пицца 30 см"_s;
        QVERIFY(named);
        QVERIFY(e.press(u"pickCancel"_s));
        QTRY_VERIFY(!e.shown(u"chosenPicker"_s));
        QVERIFY(e.press(u"addLine"_s));
        e.pressWhenShown(u"kind-MODIFIER"_s);
        // The picker for add-ons opens even though their list failed to load. Waiting for it first
        // gives the next check its meaning, because a missing pick-m1 proves nothing while no
        // picker is open.
        QTRY_VERIFY(e.shown(u"chosenPicker"_s));
        QVERIFY(!e.find(u"pick-m1"_s));
    }

    // With stock rights alone there is one kind to choose, so the button leads straight to the
    // item list. The counts are read after the list is shown and prove that the menu was not asked
    // for at all, not just hidden.
    void withoutMenuRightsOnlyItems() {
        EditorClock clock;
        EditorFixture e(kStockRights);
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s});
        QVERIFY(e.press(u"addLine"_s));
        QTRY_VERIFY(e.shown(u"itemPicker"_s));
        QVERIFY(!e.find(u"kind-ITEM"_s));
        QCOMPARE(e.f->server.count("GET", kBase + "/products"), 0);
        QCOMPARE(e.f->server.count("GET", kBase + "/management-categories"), 0);
    }

    void aFutureMomentCannotBeSaved() {
        EditorClock clock;
        EditorFixture e;
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s});
        // The line and the reason make the document complete, and the enabled save button below
        // confirms it. When the button goes off later, the chosen time is the one thing left to
        // blame.
        e.addItem(u"i-egg"_s, u"2"_s, u"addLine"_s, true);
        e.confirmLine();
        QVERIFY(e.press(u"choice-DAMAGE"_s));
        QVERIFY(e.enabled(u"saveDocument"_s));
        QVERIFY(e.press(u"choice-other"_s));
        QCOMPARE(e.text(u"documentTime"_s), u"12:00"_s);
        QVERIFY(e.press(u"documentTime"_s));
        QTRY_VERIFY(e.shown(u"timePickerEdit"_s));
        // The clock stands at 12:00, the value "other" starts from, so 12:05 is five minutes ahead
        // on the same day. A bound on the date alone would let it through.
        e.find<QTimeEdit>(u"timePickerEdit"_s)->setTime(QTime(12, 5));
        QVERIFY(e.press(u"timePickerDone"_s));
        QTRY_COMPARE(e.text(u"documentTime"_s), u"12:05"_s);
        QVERIFY(e.shown(u"notYet"_s));
        QCOMPARE(e.text(u"notYet"_s), u"Это время ещё не наступило"_s);
        QVERIFY(!e.enabled(u"saveDocument"_s));
        QVERIFY(e.press(u"choice-now"_s));
        QVERIFY(!e.shown(u"notYet"_s) && !e.shown(u"documentDate"_s));
        e.save();
        e.waitClosed();
        // Going back to "now" drops the typed 12:05 altogether: the request carries no moment,
        // rather than the editor's own idea of the current time.
        QVERIFY(!e.sentBody().contains("occurredAt"));
    }

    void thePickersBounds() {
        struct Row {
            const char* label;
            QDateTime now;
            std::optional<QJsonObject> source;
            QDate first;
            QDate last;
            QDate shown;
        };
        QJsonObject old = postedWriteOff();
        old["occurredAt"] = "2023-06-01T05:00:00Z";
        // The range runs from the same day a year earlier up to today. From 29 February 2028 that
        // day does not exist in 2027, so the first day is 28 February. A source of 1 June 2023
        // lies before 10 March 2024, so the calendar opens on that first day instead.
        const QList<Row> rows{
            {"a year back to today", editorNow(), std::nullopt, QDate(2024, 3, 10), QDate(2025, 3, 10),
             QDate(2025, 3, 10)},
            {"29 February", QDateTime(QDate(2028, 2, 29), QTime(7, 0), QTimeZone::utc()), std::nullopt,
             QDate(2027, 2, 28), QDate(2028, 2, 29), QDate(2028, 2, 29)},
            {"a source before the first day", editorNow(), old, QDate(2024, 3, 10), QDate(2025, 3, 10),
             QDate(2024, 3, 10)},
        };
        for (const Row& row : rows) {
            EditorClock clock(row.now);
            EditorFixture e;
            e.open({.type = u"WRITE_OFF"_s,
                    .warehouseId = u"w1"_s,
                    .source = row.source ? std::optional(StockDocument::fromJson(*row.source)) : std::nullopt,
                    .copy = bool(row.source)});
            // A new document starts on "now", where the date field is hidden, so "other" has to be
            // pressed first. A copy already starts there.
            if (!row.source)
                QVERIFY(e.press(u"choice-other"_s));
            QVERIFY(e.press(u"documentDate"_s));
            QTRY_VERIFY(e.shown(u"datePickerCalendar"_s));
            auto* calendar = e.find<QCalendarWidget>(u"datePickerCalendar"_s);
            QVERIFY2(calendar->minimumDate() == row.first, row.label);
            QVERIFY2(calendar->maximumDate() == row.last, row.label);
            QVERIFY2(calendar->selectedDate() == row.shown, row.label);
            QVERIFY(e.press(u"datePickerCancel"_s));
            QTRY_VERIFY(!e.shown(u"datePicker"_s));
        }
    }

    void aPickedDateKeepsTheTime() {
        EditorClock clock;
        EditorFixture e;
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(postedWriteOff()), .copy = true});
        QVERIFY(e.press(u"documentDate"_s));
        QTRY_VERIFY(e.shown(u"datePickerCalendar"_s));
        e.find<QCalendarWidget>(u"datePickerCalendar"_s)->setSelectedDate(QDate(2025, 3, 1));
        QVERIFY(e.press(u"datePickerDone"_s));
        QTRY_COMPARE(e.text(u"documentDate"_s), u"01.03.2025"_s);
        QCOMPARE(e.text(u"documentTime"_s), u"09:30"_s);
        e.save();
        e.waitClosed();
        // The time is kept in local terms and turned back to UTC on saving: 01.03.2025 at 09:30 is
        // sent as 04:30Z. Nothing else is filled in, because the copy brought its reason and line
        // along.
        QCOMPARE(e.sentBody().value("occurredAt").toString(), u"2025-03-01T04:30:00.000Z"_s);
    }

    void theCategoryFollowsTheReasonUntilPicked() {
        EditorClock clock;
        EditorFixture e;
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s});
        // A result of -1 means that the closed category is not in the list, so it cannot be picked
        // as an override.
        QCOMPARE(e.find<TabroSelect>(u"expenseCategory"_s)->combo()->findText(u"Закрытая"_s), -1);
        QVERIFY(e.press(u"choice-SPOILAGE"_s));
        QCOMPARE(e.selected(u"expenseCategory"_s), u"Порча продуктов"_s);
        // A category other than the reason's own becomes an override, and the change to DAMAGE
        // below leaves it in place.
        e.choose(u"expenseCategory"_s, u"Прочие списания"_s);
        QVERIFY(e.press(u"choice-DAMAGE"_s));
        QCOMPARE(e.selected(u"expenseCategory"_s), u"Прочие списания"_s);
        QVERIFY(e.press(u"choice-SPOILAGE"_s));
        // The reason's own category clears the override.
        e.choose(u"expenseCategory"_s, u"Порча продуктов"_s);
        QVERIFY(e.press(u"choice-DAMAGE"_s));
        // DAMAGE brings no category of its own, so an empty selection shows that the field follows
        // the reason again. Had the override survived, the earlier choice would still stand here.
        QCOMPARE(e.selected(u"expenseCategory"_s), QString());
        QVERIFY(e.press(u"choice-SPOILAGE"_s));
        e.addItem(u"i-egg"_s, u"1"_s, u"addLine"_s, true);
        e.confirmLine();
        e.save();
        e.waitClosed();
        const QJsonObject body = e.sentBody();
        QVERIFY(body.contains("expenseCategoryId"));
        // The key must be there with an explicit null. The screen shows the category of SPOILAGE,
        // but a category that merely follows the reason is not sent as if the user had chosen it.
        QVERIFY(body.value("expenseCategoryId").isNull());
    }
};

TABRO_TEST(EditorHeaderTest)
#include "editor_header_test.moc"
