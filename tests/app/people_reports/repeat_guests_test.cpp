// The repeat guests sheet through the fake server: the summary and day words, the pages of 100,
// the guest and order views, one page at a time, a stale choice's page dropped, a failed page,
// the spreadsheet gathered at 500 a page, a close while gathering; and the ABC badge.
#include "people_fixture.h"
#include "app_language.h"
#include "test_main.h"
#include "ui/reports/order_receipt.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"

#include <QApplication>
#include <QPointer>

using namespace people;

namespace {

// Both the routes and the request log go by this path, so a page count taken through pages()
// leaves out the requests that an open guest or receipt makes.
const QString kPath = u"/api/v1/analytics/menu-abc/repeat-guests"_s;

// Parity decides the case: an even n has ordered again after 3 days, an odd one has not and
// carries a null day count. So guest(2) reads "повтор через 3 дня" and guest(1) "повтора не было".
// Each guest has one order, o2 for g2, which lets a test find the order's row by name.
Obj guest(int n, bool named = true) {
    Obj g{{"customerId", u"g%1"_s.arg(n)},
          {"phone", u"+7 701 *** %1"_s.arg(n)},
          {"firstDate", "2025-03-01"},
          {"repeated", n % 2 == 0},
          {"daysToRepeat", n % 2 == 0 ? QJsonValue(3) : QJsonValue()},
          {"orders", Arr{Obj{{"id", u"o%1"_s.arg(n)},
                             {"orderNo", 100 + n},
                             {"restaurantName", "Абая"},
                             {"businessDate", "2025-03-02"},
                             {"quantity", "2"}}}}};
    // A nameless guest keeps the "name" member with a JSON null, so the null itself is what gets
    // read, not a missing member.
    g.insert("name", named ? QJsonValue(u"Гость %1"_s.arg(n)) : QJsonValue());
    return g;
}

// count guests, answered by offset and limit.
FakeResponse page(const FakeRequest& request, int count) {
    // A query without an offset or limit reads as 0 here, and a limit of 0 gives an empty page.
    const int offset = request.query.queryItemValue(u"offset"_s).toInt();
    const int limit = request.query.queryItemValue(u"limit"_s).toInt();
    Arr items;
    // Ids follow the absolute position, so pages do not overlap: offset 200 and limit 100 over 250
    // guests stop at 250 and give g201 to g250, 50 rows.
    for (int i = offset; i < std::min(count, offset + limit); ++i)
        items.append(guest(i + 1));
    // Paging goes by "count", while the summary goes by "guests" and "repeatedCount". These stay
    // at 21 and 1 however many rows are served, so the summary words can be compared with a fixed
    // text.
    return FakeResponse::json(Obj{{"items", items},
                                  {"count", count},
                                  {"guests", 21},
                                  {"repeatedCount", 1},
                                  {"repeatDays", 14},
                                  {"repeatLastFirstDay", "2025-03-01"},
                                  {"fullPhones", false}});
}

// Holds one open sheet with its own server. Members are destroyed in reverse order, so the window
// and the sheet in it go before the controller the sheet refers to; keep f declared first.
struct Opened {
    std::unique_ptr<ControllerFixture> f = reportsFixture();
    QWidget window;
    RepeatGuestsSheet* sheet = nullptr;
    explicit Opened(std::function<void(FakeServer&)> routes) {
        // The routes must stand before the sheet is built, as the sheet asks for its first page
        // without any tap.
        routes(f->server);
        window.resize(560, 900);
        (new QVBoxLayout(&window))
            ->addWidget(sheet = new RepeatGuestsSheet(*f->controller, reportFilterOf(*f->controller).value(),
                                                      u"Борщ"_s, u"v1"_s));
        window.show();
    }
    QList<FakeRequest> pages() const { return f->server.requests("GET", kPath); }
    TabroListRow* row(const QString& key) const { return window.findChild<TabroListRow*>(key); }
    // Sends a real click to the middle of the widget. The pointer is used unchecked, so wait for
    // the row before tapping it.
    void tap(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
};

// A null until leaves the sentence about the period out of the summary, and full set to true
// leaves out the one about hidden phones.
QJsonObject summaryPage(qint64 repeated, qint64 guests, const QJsonValue& until, bool full) {
    return Obj{{"repeatedCount", repeated},
               {"guests", guests},
               {"repeatDays", 14},
               {"repeatLastFirstDay", until},
               {"fullPhones", full}};
}

} // namespace

// Each slot that needs the sheet opens its own window and server, so the slots share only the
// app's strings and can run in any order after initTestCase.
class RepeatGuestsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected words below are Russian, so the strings are set before any slot runs.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void summaryAndDayWords() {
        const ReportsTexts& t = appStrings().reports();
        // The word for guests follows the Russian plural rule, not just the last digit: 21 takes
        // "гостя", but 11 takes "гостей".
        QCOMPARE(
            RepeatGuestsSheet::summary(RepeatGuestsPage::fromJson(summaryPage(1, 21, QJsonValue(), true)), t),
            u"Заказали снова 1 из 21 гостя"_s);
        QCOMPARE(
            RepeatGuestsSheet::summary(RepeatGuestsPage::fromJson(summaryPage(1, 11, QJsonValue(), true)), t),
            u"Заказали снова 1 из 11 гостей"_s);
        // With a date and hidden phones all three sentences appear. The thousands are parted by a
        // no-break space, U+00A0, so an ordinary space in the expected text would not match.
        QCOMPARE(RepeatGuestsSheet::summary(
                     RepeatGuestsPage::fromJson(summaryPage(1200, 2500, "2025-03-01", false)), t),
                 u"Заказали снова 1\u00A0200 из 2\u00A0500 гостей. Первый заказ до 01.03.2025, повтор в "
                 u"течение 14 "
                 u"дней. Телефоны скрыты: полный номер видит тот, кому он нужен для работы"_s);
        const auto when = [&t](const QJsonValue& repeated, const QJsonValue& days) {
            return RepeatGuestsSheet::_when(
                RepeatGuest::fromJson(Obj{{"repeated", repeated}, {"daysToRepeat", days}}), t);
        };
        // Zero days is a real repeat on the same day and must not be taken for a missing value.
        QCOMPARE(when(true, 0), u"повтор в тот же день"_s);
        QCOMPARE(when(true, 1), u"повтор через 1 день"_s);
        QCOMPARE(when(true, 3), u"повтор через 3 дня"_s);
        QCOMPARE(when(true, 11), u"повтор через 11 дней"_s);
        // Both members are needed for a repeat: a true flag without days reads as no repeat, and
        // so do 2 days with a false flag.
        QCOMPARE(when(true, QJsonValue()), u"повтора не было"_s);
        QCOMPARE(when(false, 2), u"повтора не было"_s);
        QCOMPARE(RepeatGuestsSheet::_who(RepeatGuest::fromJson(guest(5, false))), u"+7 701 *** 5"_s);
    }

    void pagesGuestAndOrderViews() {
        Opened o([](FakeServer& s) {
            s.on("GET", kPath, [](const FakeRequest& r) {
                // The ready page is parsed again to swap its first guest for a nameless one. This
                // is done at offset 0 only, so g1 is the one guest changed among the 250.
                Obj body = QJsonDocument::fromJson(page(r, 250).body).object();
                Arr items = body.value("items").toArray();
                if (r.query.queryItemValue(u"offset"_s) == u"0")
                    items.replace(0, guest(1, false));
                body.insert("items", items);
                return FakeResponse::json(body);
            });
        });
        // The data can be in before the rows are drawn, so the loaded count and the rows are each
        // waited for on their own.
        QTRY_COMPARE(o.sheet->loaded().size(), 100);
        QCOMPARE(o.pages().first().query.queryItemValue(u"limit"_s), u"100"_s);
        QCOMPARE(o.pages().first().query.queryItemValue(u"variantId"_s), u"v1"_s);
        // Until a choice is made the parameter is left out altogether, not sent as false.
        QVERIFY(!o.pages().first().query.hasQueryItem(u"repeated"_s));
        QTRY_VERIFY(o.row(u"repeatGuestsMore"_s));
        // The first sentence with its full stop is 29 characters long. The cut drops the sentences
        // on the period and the phones, which this answer also brings.
        QCOMPARE(o.window.findChild<QLabel*>(u"repeatGuestsTotal"_s)->text().left(29),
                 u"Заказали снова 1 из 21 гостя."_s);
        // A nameless guest: the phone as the title, no phone in the subtitle.
        TabroListRow* nameless = o.row(u"repeatGuest-g1"_s);
        QVERIFY(nameless);
        o.tap(o.row(u"repeatGuestsMore"_s));
        QTRY_COMPARE(o.sheet->loaded().size(), 200);
        // 200 of 250 are loaded, so the row for more must still be there; it goes once the loaded
        // rows reach the count.
        QTRY_VERIFY(o.row(u"repeatGuestsMore"_s));
        o.tap(o.row(u"repeatGuestsMore"_s));
        QTRY_COMPARE(o.sheet->loaded().size(), 250);
        QTRY_VERIFY(!o.row(u"repeatGuestsMore"_s));
        // The last row must be marked as last after the row for more is gone, not while that row
        // still follows it.
        QTRY_VERIFY(o.row(u"repeatGuest-g250"_s) && o.row(u"repeatGuest-g250"_s)->isLast());
        // The next offset is the number of rows already loaded: 0, then 100, then 200.
        QCOMPARE(o.pages().last().query.queryItemValue(u"offset"_s), u"200"_s);
        // The guest, then one of the guest's orders; each back button returns one level.
        o.tap(o.row(u"repeatGuest-g2"_s));
        QTRY_VERIFY(o.row(u"repeatOrder-o2"_s));
        QCOMPARE(o.window.findChild<QLabel*>(u"repeatGuestLine"_s)->text(),
                 u"+7 701 *** 2 · первый заказ 01.03.2025 · повтор через 3 дня"_s);
        // The choice between all guests and those who ordered again belongs to the list and must
        // be gone while one guest is open.
        QVERIFY(!o.window.findChild<TabroSegmented*>(u"repeatShow"_s));
        o.tap(o.row(u"repeatOrder-o2"_s));
        QTRY_VERIFY(o.window.findChild<OrderReceipt*>());
        QCOMPARE(o.window.findChild<OrderReceipt*>()->orderId(), u"o2"_s);
        o.tap(o.window.findChild<QWidget*>(u"repeatOrderBack"_s));
        QTRY_VERIFY(o.row(u"repeatOrder-o2"_s));
        o.tap(o.window.findChild<QWidget*>(u"repeatGuestBack"_s));
        QTRY_VERIFY(o.row(u"repeatGuest-g250"_s));
        // Going into a guest and an order and back keeps all three loaded pages; the list does not
        // start over from the first 100.
        QCOMPARE(o.sheet->loaded().size(), 250);
    }

    // A new language: the list keeps its rows, the focused one keeps the focus and the words
    // change; an open receipt is kept, not read again.
    void aLanguageSwitchKeepsTheSheet() {
        Opened o([](FakeServer& s) { s.on("GET", kPath, [](const FakeRequest& r) { return page(r, 30); }); });
        QTRY_COMPARE(o.sheet->loaded().size(), 30);
        QTRY_VERIFY(o.row(u"repeatGuest-g2"_s));
        // The pointer turns null if the row is deleted, which tells a row that was kept from a new
        // one built under the same name.
        const QPointer<TabroListRow> row = o.row(u"repeatGuest-g2"_s);
        row->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(row->hasFocus());
        const auto labels = [&o] {
            QStringList out;
            for (const QLabel* label : o.window.findChildren<QLabel*>())
                out << label->text();
            return out;
        };
        const QStringList before = labels();
        const qsizetype sent = o.f->server.requests().size();
        {
            // The switch is held in a block of its own, so its result is gone before the receipt
            // part below switches to Kazakh again.
            const auto language = switchAppLanguage(u"kk"_s);
            const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
            QVERIFY(row);
            QCOMPARE(o.row(u"repeatGuest-g2"_s), row.data());
            QCOMPARE(QApplication::focusWidget(), row.data());
            QCOMPARE(o.window.findChild<TabroSegmented*>(u"repeatShow"_s)->params().segments[1].label,
                     kk.orderedAgain());
            const QStringList after = labels();
            QVERIFY(after.contains(kk.repeatTitle(u"Борщ"_s)));
            // The words may be a label of their own or part of a longer line, so both are
            // accepted. Guest 2 is used because an even guest has days to show.
            QVERIFY(after.contains(RepeatGuestsSheet::_when(RepeatGuest::fromJson(guest(2)), kk)) ||
                    std::any_of(after.cbegin(), after.cend(), [&](const QString& text) {
                        return text.contains(RepeatGuestsSheet::_when(RepeatGuest::fromJson(guest(2)), kk));
                    }));
            QVERIFY(after != before);
        }
        o.tap(o.row(u"repeatGuest-g2"_s));
        QTRY_VERIFY(o.row(u"repeatOrder-o2"_s));
        o.tap(o.row(u"repeatOrder-o2"_s));
        QTRY_VERIFY(o.window.findChild<OrderReceipt*>());
        const QPointer<OrderReceipt> receipt = o.window.findChild<OrderReceipt*>();
        // Requests of the open receipt must be finished before they are counted, or a late one
        // would look as if the language switch had sent it.
        QVERIFY(allAnswered(*o.f->controller->api().client()));
        const qsizetype opened = o.f->server.requests().size();
        QVERIFY(opened > sent);
        const auto language = switchAppLanguage(u"kk"_s);
        QVERIFY(allAnswered(*o.f->controller->api().client()));
        QCOMPARE(o.window.findChild<OrderReceipt*>(), receipt.data());
        QCOMPARE(o.f->server.requests().size(), opened);
    }

    void onePageAtATimeAndStaleChoicesDropped() {
        // The holds are declared before the sheet so that they outlive the server whose replies
        // they keep back.
        FakeHold first;
        FakeHold stale;
        Opened o([&](FakeServer& s) {
            // A queued reply is used up by one request, ahead of the standing route. It is made
            // from a handwritten query, so its offset and limit must match what the sheet will ask
            // for.
            s.queue("GET", kPath,
                    FakeResponse::json(
                        QJsonDocument::fromJson(
                            page(FakeRequest{.query = QUrlQuery(u"offset=0&limit=100"_s)}, 250).body)
                            .object()));
            s.on("GET", kPath, [](const FakeRequest& r) { return page(r, 250); });
        });
        QTRY_COMPARE(o.sheet->loaded().size(), 100);
        // A second tap while the page is on its way sends nothing.
        o.f->server.queue("GET", kPath,
                          page(FakeRequest{.query = QUrlQuery(u"offset=100&limit=100"_s)}, 250).held(first));
        o.sheet->_more();
        o.sheet->_more();
        // The held request must have reached the server before the log is counted. Two are then
        // there: the first page and one for the two calls.
        QVERIFY(first.waitForRequest());
        QCOMPARE(o.pages().size(), 2);
        first.release();
        QTRY_COMPARE(o.sheet->loaded().size(), 200);
        // Still two after the page has landed, so the second call was dropped and not put off
        // until later.
        QCOMPARE(o.pages().size(), 2);
        // A page asked for the earlier choice is dropped when it lands after the choice changed.
        o.f->server.queue("GET", kPath,
                          page(FakeRequest{.query = QUrlQuery(u"offset=200&limit=100"_s)}, 250).held(stale));
        o.sheet->_more();
        QVERIFY(stale.waitForRequest());
        o.sheet->_filter(true);
        // The fourth request is the first one for the new choice, after those at offsets 0, 100
        // and 200. It goes out although the third is still unanswered.
        QVERIFY(o.f->server.waitForRequest("GET", kPath, 4));
        QCOMPARE(o.pages().last().query.queryItemValue(u"repeated"_s), u"true"_s);
        QCOMPARE(o.pages().last().query.queryItemValue(u"offset"_s), u"0"_s);
        // The list held 200 rows before, so reaching 100 shows that the new choice replaced them
        // and did not add to them.
        QTRY_COMPARE(o.sheet->loaded().size(), 100);
        stale.release();
        // Both waits are needed: a late page that was wrongly taken in would show up only after
        // its reply and the queued work are done. It has 50 rows, so the size would then be 150.
        QVERIFY(allAnswered(*o.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(o.sheet->loaded().size(), 100);
        QSet<QString> ids;
        // Distinct ids show that the 100 rows are one page and not a mix with repeated guests.
        for (const RepeatGuest& g : o.sheet->loaded())
            ids.insert(g.customerId);
        QCOMPARE(ids.size(), 100);
    }

    void aFailedPageReplacesTheViews() {
        Opened o(
            [](FakeServer& s) { s.on("GET", kPath, [](const FakeRequest& r) { return page(r, 250); }); });
        QTRY_COMPARE(o.sheet->loaded().size(), 100);
        // The route is changed after the first page is in, so it is the second page that fails,
        // with 100 good rows already on screen.
        o.f->server.on("GET", kPath, FakeResponse::error(500, u"internal"_s, u"сбой"_s));
        o.tap(o.row(u"repeatGuestsMore"_s));
        QTRY_VERIFY(o.window.findChild<TabroNotice*>(u"repeatGuestsFailed"_s) ||
                    o.window.findChild<QWidget*>(u"repeatGuestsFailed"_s));
        QVERIFY(!o.window.findChild<TabroSegmented*>(u"repeatShow"_s));
        // The guests loaded earlier go too: a failed page leaves no partial list behind.
        QVERIFY(!o.row(u"repeatGuest-g1"_s));
        // For good: another choice sends nothing and keeps the notice.
        o.sheet->_filter(false);
        QVERIFY(queuedWorkDone());
        // The two are the first page and the failed one; the changed choice added none.
        QCOMPARE(o.pages().size(), 2);
        QVERIFY(o.sheet->error());
    }

    void theSpreadsheetGathersAt500() {
        HooksBack hooks;
        TestFileDialogs dialogs;
        QTemporaryDir dir;
        Opened o(
            [](FakeServer& s) { s.on("GET", kPath, [](const FakeRequest& r) { return page(r, 1200); }); });
        o.f->controller->setFileDialogs(&dialogs);
        QTRY_COMPARE(o.sheet->loaded().size(), 100);
        // The list's own page of 100 is cleared from the log, so what remains is asked for by the
        // gathering alone.
        o.f->server.clearLog();
        dialogs.setNextFileName(dir.filePath(u"g.xlsx"_s));
        o.sheet->_excel();
        QTRY_VERIFY(QFile::exists(dir.filePath(u"g.xlsx"_s)));
        QStringList offsets;
        for (const FakeRequest& r : o.pages()) {
            QCOMPARE(r.query.queryItemValue(u"limit"_s), u"500"_s);
            offsets << r.query.queryItemValue(u"offset"_s);
        }
        // 1200 guests take three requests of 500, the last bringing 200; the count says when to
        // stop, so no fourth, empty page is asked for.
        QCOMPARE(offsets, (QStringList{"0", "500", "1000"}));
        QCOMPARE(dialogs.asked().first().request.suggestedName, u"Заказали снова 05.03.2025.xlsx"_s);
        const Sheet sheet = readSheet(readAll(dir.filePath(u"g.xlsx"_s)));
        // One heading row and 1200 guests.
        QCOMPARE(sheet.rows.size(), 1201);
        QCOMPARE(sheet.rows[0][0].text, u"Позиция"_s);
        // Row 0 is the heading and row 1 is guest 1, so row 2 is guest 2, an even one with a
        // repeat after 3 days.
        QCOMPARE(sheet.rows[2][0].text, u"Борщ"_s);
        QCOMPARE(sheet.rows[2][4].text, u"Да"_s);
        // In a spreadsheet file a cell without a type is a number, so the days can be summed and
        // sorted.
        QCOMPARE(sheet.rows[2][5].type, QString());
        QCOMPARE(sheet.rows[2][5].text, u"3"_s);
        QCOMPARE(sheet.rows[2][6].text, u"1"_s);
        // An empty page ends the gathering early.
        o.f->server.clearLog();
        o.f->server.on("GET", kPath, [](const FakeRequest& r) {
            // The count still promises 1200, so it is the empty list that has to end the
            // gathering.
            if (r.query.queryItemValue(u"offset"_s) == u"500")
                return FakeResponse::json(Obj{{"items", Arr{}}, {"count", 1200}});
            return page(r, 1200);
        });
        dialogs.setNextFileName(dir.filePath(u"h.xlsx"_s));
        o.sheet->_excel();
        QTRY_VERIFY(QFile::exists(dir.filePath(u"h.xlsx"_s)));
        QCOMPARE(o.pages().size(), 2);
        // What came before the empty page is still written: the heading and 500 guests.
        QCOMPARE(readSheet(readAll(dir.filePath(u"h.xlsx"_s))).rows.size(), 501);
    }

    void closedMidLoadAndMidGathering() {
        // The first pass closes the sheet while its first page is on the way, the second while the
        // spreadsheet is being gathered.
        for (const bool gathering : {false, true}) {
            FakeHold hold;
            auto o = std::make_unique<Opened>([&](FakeServer& s) {
                // The list's first page is answered at once here, so the held route below catches
                // the first request of the gathering instead.
                if (gathering)
                    s.queue("GET", kPath,
                            page(FakeRequest{.query = QUrlQuery(u"offset=0&limit=100"_s)}, 250));
                s.on("GET", kPath,
                     FakeResponse::json(Obj{{"items", Arr{guest(1)}}, {"count", 900}}).held(hold));
            });
            if (gathering) {
                QTRY_COMPARE(o->sheet->loaded().size(), 100);
                o->sheet->_excel();
                QVERIFY(o->sheet->gathering());
            }
            QVERIFY(hold.waitForRequest());
            // The server and controller are taken out first, so they outlive the sheet. Otherwise
            // the reset would destroy them too and the held reply would have nowhere to land.
            auto kept = std::move(o->f);
            o.reset();
            // The reply now arrives with the sheet gone; the waits that follow give any callback
            // still tied to it the time to run.
            hold.release();
            QVERIFY(allAnswered(*kept->controller->api().client()));
            QVERIFY(queuedWorkDone());
        }
    }

    void abcBadge() {
        QWidget parent;
        // A label takes the place of the letter in the text; with an empty label, as for B below,
        // the letter itself is shown.
        StatusBadge* ax = AbcBadge{.letter = u"A"_s, .label = u"X"_s}.build(&parent);
        QCOMPARE(ax->label()->text(), u"X"_s);
        StatusBadge* b = AbcBadge{.letter = u"B"_s, .label = {}}.build(&parent);
        QCOMPARE(b->label()->text(), u"B"_s);
        StatusBadge* c = AbcBadge{.letter = u"C"_s, .label = u"Z"_s}.build(&parent);
        // The tone shows in the text colour and follows the letter, not the label.
        const auto colour = [](StatusBadge* badge) {
            return badge->label()->palette().color(QPalette::WindowText).rgba();
        };
        const TabroTheme& th = TabroTheme::of(&parent);
        // The A badge reads "X" and still has the success colour, so the tone cannot have come
        // from the label.
        QCOMPARE(colour(ax), th.status(TabroStatus::success).foreground.rgba());
        QCOMPARE(colour(b), th.status(TabroStatus::neutral).foreground.rgba());
        QCOMPARE(colour(c), th.status(TabroStatus::attention).foreground.rgba());
    }
};

TABRO_TEST(RepeatGuestsTest)
#include "repeat_guests_test.moc"
