// The journal section and its events feed: the filter value as tables, the filter sheet, the
// feed's requests through the fake server (search, pages, generations), its chips and
// templates, the export's name, a change of language in place and the section's refusal.
#include "../journal/journal_fixture.h"
#include "app_language.h"
#include "i18n/control/journal_texts.h"
#include "i18n/tabro_language.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "state/reports/report_filter.h"
#include "test_main.h"
#include "ui/common/report_export.h"
#include "ui/common/section_tabs.h"
#include "ui/journal/journal_common.h"
#include "ui/journal/journal_screen.h"
#include "ui/reports/report_page.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/table.h"
#include "widgets/workspace.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using namespace jr;
using namespace Qt::Literals::StringLiterals;

namespace {

// Starts from the fixture's dictionary() and overwrites four keys, since insert() on a QJsonObject
// replaces a value already there. The areas hold only FINANCE and ORDERS while the sections also
// name TILL, so sectionsByArea() has a section that must be left out.
QJsonObject words() {
    QJsonObject d = dictionary();
    d.insert("areas", QJsonArray{QJsonObject{{"code", "FINANCE"}}, QJsonObject{{"code", "ORDERS"}}});
    d.insert("sections", QJsonArray{code("STOCK", "Склад"), code("ORDERS", "Заказы"), code("TILL", "Касса")});
    d.insert("metrics", QJsonArray{code("cancels", "Отмены")});
    d.insert("importances", QJsonArray{code("LOW", "Обычная"), code("HIGH", "Высокая")});
    return d;
}

// Entries "<prefix>0" … of the actor u7.
QJsonArray entries(const QString& prefix, int n) {
    QJsonArray out;
    // The index goes into each id, so a test can tell which page an entry came from and where it
    // stood: "a49" is the last of the first page, "b0" the first of the second. With n = 0 the
    // array is empty, which exportName() uses for a feed with no events.
    for (int i = 0; i < n; ++i)
        out.append(entry(prefix + QString::number(i)));
    return out;
}

// The cursor is a QJsonValue, so a caller can pass either a text such as "c2" or QJsonValue::Null.
// The feed offers a further page on a text and stops on null.
QJsonObject page(const QString& prefix, int n, const QJsonValue& next) {
    return QJsonObject{{"items", entries(prefix, n)}, {"nextCursor", next}};
}

// A signed-in feed over the fake server: a first page of 50 with a cursor, a second of 10
// without; templates and the dictionary as given.
struct Feed {
    Signed s{{"journal.finance.view", "journal.orders.view"}};
    // This and saverBefore are filled by their member initialisers, which run before the
    // constructor's body overwrites the two shared settings, so they hold the values in force
    // before the fixture.
    std::chrono::milliseconds delayBefore = journalSearchDelay();
    FileSaver saverBefore = excelSaver();
    QString savedName;
    // Handed to the feed by address. A test sets a filter here as another tab would, and finds it
    // empty again once the feed has taken it.
    JournalPending pending;
    JournalFeed* feed = nullptr;

    // With open = false nothing is shown and the feed sends no request yet, so a test can first
    // replace the answers below or show a whole JournalSection over the same server. The feed
    // pointer then stays null until show() is called.
    explicit Feed(bool open = true, QSize size = {1280, 800}) {
        // Short enough to keep the search tests quick, yet not zero: searchSendsOnePerPause() has
        // to catch the timer while it is still running.
        journalSearchDelay() = std::chrono::milliseconds(20);
        // Nothing is written to disk; only the suggested name is kept. The lambda holds this
        // fixture's address, so the destructor must put the earlier saver back before the fixture
        // is gone.
        excelSaver() = [this](SaveFile file) -> QCoro::Task<std::optional<QString>> {
            savedName = file.name;
            co_return file.name;
        };
        // The plain path answers the first page and the path with cursor=c2 the second, 50 + 10 =
        // 60 entries in all. Tests call on() again with the same path to change an answer for the
        // requests that follow.
        s.server().on("GET", b + "/journal", FakeResponse::json(page("a", 50, "c2")));
        s.server().on("GET", b + "/journal?cursor=c2", FakeResponse::json(page("b", 10, QJsonValue::Null)));
        s.server().on("GET", b + "/journal/views", FakeResponse::json(list({})));
        if (open)
            show(size);
    }
    // Both settings are shared by the whole process, so without this the next test would run with
    // the short delay and with a saver pointing at a destroyed fixture.
    ~Feed() {
        journalSearchDelay() = delayBefore;
        excelSaver() = saverBefore;
    }
    // Returns with the first page in and the feed idle, so tests can count requests from a known
    // start: pages().size() is 1 here with the default answers.
    void show(QSize size = {1280, 800}) {
        feed = s.show(new JournalFeed(s.c(), readWords(words()), &pending), size);
        QVERIFY(allAnswered(*s.c().api().client()));
        QTRY_VERIFY(!feed->loading());
    }
    // Counts the feed's own path, further pages with a cursor included. The templates asked under
    // /journal/views do not count, which is why a freshly opened feed gives 1.
    QList<FakeRequest> pages() const { return s.f->server.requests("GET", b + "/journal"); }
    // Needs at least one request to have been sent, as last() may not be called on an empty list.
    // Tests wait for the request they expect before they read it.
    FakeRequest lastPage() const { return pages().last(); }
};

// A chip that is not there gives an empty text instead of a null dereference, so QTRY_COMPARE can
// keep asking until the chip appears.
QString chipLabel(Signed& s, const QString& key) {
    const TabroFilterChip* chip = s.ui.find<TabroFilterChip>(key);
    return chip ? chip->params().label : QString();
}

// A parameter that was not sent reads as an empty text, the same as one sent empty. Where the
// difference matters, as with the cursor, tests ask hasQueryItem() instead.
QString param(const FakeRequest& r, const char* name) {
    return r.query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

// The sheet opened over a window, the route it closes.
struct Sheet {
    Signed s{{"journal.finance.view"}};
    // A QPointer, as the route may be deleted once it closes; it then reads as null, and
    // sheetNumber() checks it before asking whether the route is closed.
    QPointer<TabroRoute> route;
    // Opens the sheet over the given filter and waits for its apply button, so a test can type and
    // press at once. In the default people the ids run u2, u7 while the names run the other way,
    // which lets sheetPicks() tell an order by name from an order by id.
    explicit Sheet(const JournalFilters& f, QJsonObject dictionary = words(),
                   QMap<QString, QString> people = {{"u7", "Айгерим"}, {"u2", "Бекзат"}}) {
        route = showJournalFilters(s.host(), s.c(), readWords(dictionary), people, f);
        QTRY_VERIFY(s.ui.find(u"filterApply"_s));
    }
    FilterSheet* sheet() { return s.ui.find<FilterSheet>(u"journalFilterSheet"_s); }
    // What the sheet closes with when the button is pressed.
    std::optional<JournalFilters> closedBy(const QString& button) {
        // The result is asked for before the press, so that the waiting is in place when the
        // button closes the route. An empty outer value means the route closed without a filter,
        // and this is passed on as nullopt.
        auto resultCall = TabroRoute::result(route);
        s.ui.press(button);
        const std::optional<QVariant> value = awaitTask(std::move(resultCall));
        if (!value)
            return std::nullopt;
        return value->value<JournalFilters>();
    }
};

// Where each watched widget was painted since the last clear.
struct PaintProbe : QObject {
    // Regions are in each widget's own coordinates and add up until a test clears the hash. A test
    // clears it just before the step it measures, or earlier painting would count against that
    // step.
    QHash<QObject*, QRegion> painted;
    QRect dot;   // in the window
    // Only the widgets given here are recorded. Their children are not, since an event filter sees
    // just the events of the object it is installed on; a table's viewport therefore has to be
    // named itself.
    explicit PaintProbe(std::initializer_list<QWidget*> watched) {
        for (QWidget* w : watched)
            w->installEventFilter(this);
    }
    // Adds to the region already held, because one change may reach a widget as several paint
    // events.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted[watched] += static_cast<QPaintEvent*>(event)->region();
        // The event goes on to the widget; returning true would swallow it and the widget would
        // never be drawn.
        return false;
    }
    // A dot put up to be painted where the widget shows, and the loop run until it was: one
    // flush paints all that waited, so whatever was to be painted before it has been by then.
    [[nodiscard]] bool flushed(QWidget* w) {
        // The corner is taken from the part in view, because Qt sends no paint event for a part
        // that is scrolled away or covered, and the wait below would then run out.
        const QPoint at = w->visibleRegion().boundingRect().topLeft();
        // Kept in window coordinates, since inView() may be asked about another widget than the
        // one that carried the dot: the panel behind the rows lies under the same pixel.
        dot = QRect(w->mapTo(w->window(), at), QSize(1, 1));
        // update() only queues the painting, and the backing store paints what is queued together.
        // The dot is queued last, so once it has arrived the painting queued before it has been
        // recorded as well.
        w->update(QRect(at, QSize(1, 1)));
        return tabroWaitFor([&] { return painted.value(w).contains(at); });
    }
    // What of the widget's part in view was painted, less the dot.
    QRegion inView(QWidget* w) const {
        // Moves the dot from the window into the widget's coordinates. For a widget at (100, 200)
        // in the window, a dot at (100, 260) becomes (0, 60) here and is taken out of the region.
        return (painted.value(w) & w->visibleRegion()) - dot.translated(-w->mapTo(w->window(), QPoint()));
    }
};

// The window as the screen shows it (its kept paint) and as painted afresh, in the box.
std::pair<QImage, QImage> shownAndFresh(QWidget* window, QRect box) {
    // grabWindow() reads the pixels already on the screen, while grab() below has the widgets
    // paint themselves again. A spot that should have been repainted but was not shows only in the
    // first image.
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    const QImage fresh = window->grab().toImage();
    // Both images are cut to the same box and brought to one pixel format, as images that differ
    // in format would not compare equal even when they look the same.
    return {shown.copy(box).convertToFormat(QImage::Format_RGB32), fresh.copy(box).convertToFormat(QImage::Format_RGB32)};
}

} // namespace

// Tests that need a screen build their own Feed, Sheet or Signed, so answers and counted requests
// do not carry over from one to the next. Language, theme, search delay and file saver belong to
// the process; the fixture or a guard held in the test puts them back.
class JournalSectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- the filter value --------------------------------------------------------------------

    void copyTellsNoneFromNotGiven() {
        using F = std::optional<QString> JournalFilters::*;
        using G = JournalFilters::Given<QString> JournalFilters::Change::*;
        // Pairs each optional text of the filter with its counterpart in Change, so the same three
        // checks run over twelve fields. A new optional text field needs a row here, or a copy()
        // that forgets it would go unnoticed.
        const std::vector<std::tuple<const char*, F, G>> fields{
            {"section", &JournalFilters::section, &JournalFilters::Change::section},
            {"eventType", &JournalFilters::eventType, &JournalFilters::Change::eventType},
            {"userId", &JournalFilters::userId, &JournalFilters::Change::userId},
            {"roleCode", &JournalFilters::roleCode, &JournalFilters::Change::roleCode},
            {"result", &JournalFilters::result, &JournalFilters::Change::result},
            {"origin", &JournalFilters::origin, &JournalFilters::Change::origin},
            {"correlationId", &JournalFilters::correlationId, &JournalFilters::Change::correlationId},
            {"metric", &JournalFilters::metric, &JournalFilters::Change::metric},
            {"metricLabel", &JournalFilters::metricLabel, &JournalFilters::Change::metricLabel},
            {"q", &JournalFilters::q, &JournalFilters::Change::q},
            {"importance", &JournalFilters::importance, &JournalFilters::Change::importance},
            {"device", &JournalFilters::device, &JournalFilters::Change::device}};
        for (const auto& [name, field, change] : fields) {
            // Each field starts as "x". A Change left alone must keep "x", one holding the cleared
            // marker must give none, and one holding "y" must give "y"; a plain optional could not
            // tell the first two apart.
            JournalFilters set;
            set.*field = u"x"_s;
            JournalFilters::Change keep;
            QVERIFY2((set.copy(keep).*field) == u"x"_s, name);
            JournalFilters::Change clear;
            clear.*change = JournalFilters::cleared;
            QVERIFY2(!(set.copy(clear).*field).has_value(), name);
            JournalFilters::Change give;
            give.*change = std::optional<QString>(u"y"_s);
            QVERIFY2((set.copy(give).*field) == u"y"_s, name);
        }
        // The number is not a text, so it has a none marker of its own, noNumber, and is checked
        // apart from the table above.
        JournalFilters n{.errorsOnly = true, .numberKind = u"CASH"_s, .number = 7};
        QCOMPARE(n.copy({}).number, std::optional<qint64>(7));
        QVERIFY(!n.copy({.number = JournalFilters::noNumber}).number);
        // errorsOnly and numberKind have no none: left out they keep their value.
        QVERIFY(n.copy({}).errorsOnly);
        QCOMPARE(n.copy({}).numberKind, u"CASH"_s);
        QVERIFY(!n.copy({.errorsOnly = false}).errorsOnly);
    }

    void queryByNumberKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sent");
        QTest::newRow("order") << u"ORDER"_s << u"orderNo"_s;
        QTest::newRow("shift") << u"SHIFT"_s << u"tillSessionNo"_s;
        QTest::newRow("cash") << u"CASH"_s << u"cashOperationNo"_s;
        // A kind the query does not know: the empty name in the second column means that the
        // number must be sent under none of the three parameters.
        QTest::newRow("other") << u"DOC"_s << QString();
    }
    void queryByNumberKind() {
        QFETCH(QString, kind);
        QFETCH(QString, sent);
        const ReportFilter filter{.from = QDate(2026, 3, 5),
                                  .to = QDate(2026, 12, 20),
                                  .scope = {.cityId = std::nullopt, .restaurantId = u"r1"_s}};
        const JournalFilters f{.userId = u"u7"_s,
                        .numberKind = kind,
                        .number = 12,
                        .metric = u"m"_s,
                        .metricLabel = u"Отмены: Айгерим"_s};
        const ApiQuery query = f.query(filter).parameters();
        QMap<QString, QString> sentItems;
        // Put into a map for lookup by name. value() gives an empty text for a name that was not
        // sent, which the loop over the number parameters below relies on.
        for (const auto& [key, value] : query)
            sentItems.insert(key, value);
        QCOMPARE(sentItems.value(u"from"_s), u"2026-03-05"_s);
        QCOMPARE(sentItems.value(u"to"_s), u"2026-12-20"_s);
        QCOMPARE(sentItems.value(u"restaurantId"_s), u"r1"_s);
        QCOMPARE(sentItems.value(u"userId"_s), u"u7"_s);
        QCOMPARE(sentItems.value(u"metric"_s), u"m"_s);
        // The number must go out under exactly one name. For CASH, cashOperationNo reads "12" and
        // the other two are empty; for DOC all three are empty.
        for (const QString& numberField : {u"orderNo"_s, u"tillSessionNo"_s, u"cashOperationNo"_s})
            QCOMPARE(sentItems.value(numberField), numberField == sent ? u"12"_s : QString());
        // The label is only for showing on the chip and must not reach the server. contains() is
        // used because value() would not tell a missing label from an empty one.
        QVERIFY(!sentItems.contains(u"metricLabel"_s));
    }

    void templateOfCountAny() {
        // Nothing a template keeps: errors only off, an empty search, a number, a metric.
        const JournalFilters nothing{.number = 5, .metric = u"m"_s, .q = u""_s};
        QCOMPARE(nothing.template_().toJson(), QJsonObject());
        const JournalFilters full{.section = u"STOCK"_s,
                           .userId = u"u7"_s,
                           .errorsOnly = true,
                           .q = u"  пиво"_s,
                           .device = u"d1"_s};
        const QJsonObject saved = full.template_().toJson();
        // The five are section, userId, errorsOnly, q and device. Fields that are not set are left
        // out of the saved object rather than written as null.
        QCOMPARE(saved.keys().size(), 5);
        QCOMPARE(saved.value("errorsOnly"), QJsonValue(true));
        QCOMPARE(saved.value("q").toString(), u"  пиво"_s);
        // Read back: the same, with an order number kind and nothing of the rest.
        const auto of = [](const QJsonObject& json) { return JournalFilters::of(JournalViewFilters::fromJson(json)); };
        QCOMPARE(of(saved), full);
        QCOMPARE(of(QJsonObject()), journalDefaultFilters());
        // Values of the wrong type are dropped, not converted: the text "true" leaves errorsOnly
        // off, and the number 5 gives no section.
        QVERIFY(!of(QJsonObject{{"errorsOnly", "true"}}).errorsOnly);
        QVERIFY(!of(QJsonObject{{"section", 5}}).section);

        // count() and any() answer different questions: a search, a correlationId or a metric
        // leaves count() at 0 and still makes any() true, while an empty search does neither.
        struct Case {
            const char* name;
            JournalFilters f;
            int count;
            bool any;
        };
        const std::vector<Case> cases{{"default", {}, 0, false},
                                      {"errors only", {.errorsOnly = true}, 1, true},
                                      {"search alone", {.q = u"12"_s}, 0, true},
                                      {"empty search", {.q = u""_s}, 0, false},
                                      {"related alone", {.correlationId = u"c"_s}, 0, true},
                                      {"metric alone", {.metric = u"m"_s}, 0, true},
                                      {"number", {.number = 3}, 1, true},
                                      {"nine and errors",
                                       {.section = u"a"_s,
                                        .eventType = u"b"_s,
                                        .userId = u"c"_s,
                                        .roleCode = u"d"_s,
                                        .result = u"e"_s,
                                        .origin = u"f"_s,
                                        .errorsOnly = true,
                                        .number = 1,
                                        .importance = u"g"_s,
                                        .device = u"h"_s},
                                       10,
                                       true}};
        // All cases run inside one test, so the name is given as the message; without it a failure
        // would not tell which row broke.
        for (const Case& c : cases) {
            QVERIFY2(c.f.count() == c.count, c.name);
            QVERIFY2(c.f.any() == c.any, c.name);
        }
    }

    void sectionsByArea() {
        // Several sections can share one area: KITCHEN falls under ORDERS and PURCHASING under
        // FINANCE, while TILL is an area of its own. The count below rests on this mapping.
        QCOMPARE(_areaOfSection(u"KITCHEN"_s), u"ORDERS"_s);
        QCOMPARE(_areaOfSection(u"PURCHASING"_s), u"FINANCE"_s);
        QCOMPARE(_areaOfSection(u"TILL"_s), u"TILL"_s);
        QCOMPARE(_areaOfSection(u"MENU"_s), u"SETTINGS"_s);
        // Of the three sections in words(), TILL belongs to the area TILL, which is not listed, so
        // two remain.
        QCOMPARE(_sections(readWords(words())).size(), 2); // the till is not among the areas
        QCOMPARE(_named(readWords(words()).sections, u"TILL"_s), u"Касса"_s);
        // An unknown code gives an empty name and is no error.
        QCOMPARE(_named(readWords(words()).sections, u"NONE"_s), QString());
    }

    // ---- the sheet ---------------------------------------------------------------------------

    void sheetNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<std::optional<qint64>>("number");
        // Zero is refused together with negative numbers and letters, whereas an empty field is
        // accepted and means no number. The number column of the refused rows is not read, as
        // those rows return early.
        QTest::newRow("zero") << u"0"_s << true << std::optional<qint64>();
        QTest::newRow("negative") << u"-5"_s << true << std::optional<qint64>();
        QTest::newRow("letters") << u"12a"_s << true << std::optional<qint64>();
        QTest::newRow("spaces") << u" 42 "_s << false << std::optional<qint64>(42);
        QTest::newRow("cleared") << u""_s << false << std::optional<qint64>();
    }
    void sheetNumber() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(std::optional<qint64>, number);
        // Starts from 7 so that the "cleared" row proves something: its empty result can only come
        // from the field having been emptied.
        Sheet sheet(JournalFilters{.number = 7});
        QCOMPARE(sheet.s.ui.text(u"filterNumber"_s), u"7"_s);
        sheet.s.ui.type(u"filterNumber"_s, typed);
        if (refused) {
            // Pressed directly and not through closedBy(), which waits for the route to close; a
            // refused number leaves the sheet open.
            sheet.s.ui.press(u"filterApply"_s);
            QVERIFY(sheet.s.ui.shows(u"filterNumberError"_s));
            QCOMPARE(sheet.s.ui.text(u"filterNumberError"_s), u"Номер: только цифры"_s);
            QVERIFY(sheet.route && !sheet.route->isClosed());
            // Any edit clears the mark.
            QTest::keyClick(sheet.s.ui.need<QLineEdit>(u"filterNumber"_s), Qt::Key_Backspace);
            QVERIFY(!sheet.s.ui.shows(u"filterNumberError"_s));
            // The sheet is still open after a refusal, so the test closes it itself before it
            // leaves.
            sheet.route->dismiss();
            return;
        }
        const std::optional<JournalFilters> closed = sheet.closedBy(u"filterApply"_s);
        QVERIFY(closed);
        QCOMPARE(closed->number, number);
    }

    void sheetResetKeepsTheDrillDown() {
        const JournalFilters drilled{.section = u"STOCK"_s,
                              .userId = u"u7"_s,
                              .errorsOnly = true,
                              .numberKind = u"SHIFT"_s,
                              .number = 4,
                              .correlationId = u"c1"_s,
                              .metric = u"cancels"_s,
                              .metricLabel = u"Отмены: Айгерим"_s,
                              .q = u"пиво"_s};
        Sheet sheet(drilled);
        sheet.s.ui.type(u"filterNumber"_s, u"99"_s); // ignored by the reset
        const std::optional<JournalFilters> closed = sheet.closedBy(u"filterReset"_s);
        QVERIFY(closed);
        // What the sheet itself sets is gone: section, userId, errorsOnly and the number, both the
        // stored 4 and the typed 99. The number's kind, the related events, the metric with its
        // label and the search stay, as they were chosen outside the sheet.
        QCOMPARE(*closed, (JournalFilters{.numberKind = u"SHIFT"_s,
                                   .correlationId = u"c1"_s,
                                   .metric = u"cancels"_s,
                                   .metricLabel = u"Отмены: Айгерим"_s,
                                   .q = u"пиво"_s}));
    }

    void sheetPicks() {
        // Without "areas" no section is offered; an unknown stored device shows the first option.
        QJsonObject d = words();
        // The sections are offered by area, so with no areas only the "any" option is left, hence
        // the size of 1 below.
        d.remove("areas");
        d.insert("devices", QJsonArray{code("d1", "Касса 1")});
        Sheet sheet(JournalFilters{.device = u"gone"_s}, d);
        QCOMPARE(sheet.s.ui.need<Pick>(u"filterSection"_s)->params().options.size(), size_t(1));
        QCOMPARE(sheet.s.ui.need<Pick>(u"filterDevice"_s)->shown(), u"Любое устройство"_s);
        // People sorted by name; importances from "LOW" read as any.
        const auto people = sheet.s.ui.need<Pick>(u"filterEmployee"_s)->params().options;
        // Index 0 is the option for everybody, so the first person stands at 1. By id it would be
        // Бекзат (u2); Айгерим (u7) in this place shows the order by name.
        QCOMPARE(people.at(1).second, u"Айгерим"_s);
        QCOMPARE(sheet.s.ui.need<Pick>(u"filterImportance"_s)->params().options.at(1).second,
                 u"Любая, от обычной"_s);
        // Choosing the first option of a row is a choice of none; closing chooses nothing.
        sheet.s.ui.press(u"filterEmployee"_s);
        QTRY_VERIFY(sheet.s.ui.find(u"pick-Бекзат"_s));
        sheet.s.ui.press(u"pick-Бекзат"_s);
        // Polled, because the choice reaches the sheet only after the pick's dialog has closed
        // with its result.
        QTRY_COMPARE(sheet.sheet()->working().userId, std::optional<QString>(u"u2"_s));
        // The dialog must be gone before the same row is pressed again, or the second press could
        // meet the first dialog still on its way out.
        QTRY_VERIFY(!sheet.s.ui.find(u"pickDialog"_s));
        QCOMPARE(sheet.s.ui.need<Pick>(u"filterEmployee"_s)->shown(), u"Бекзат"_s);
        sheet.s.ui.press(u"filterEmployee"_s);
        QTRY_VERIFY(sheet.s.ui.find(u"pick-Все сотрудники"_s));
        sheet.s.ui.press(u"pick-Все сотрудники"_s);
        // The first option clears userId to none; it does not store the option's caption as a
        // person.
        QTRY_VERIFY(!sheet.sheet()->working().userId);
        QTRY_VERIFY(!sheet.s.ui.find(u"pickDialog"_s));
        const std::optional<JournalFilters> closed = sheet.closedBy(u"filterApply"_s);
        QVERIFY(closed);
        // The row shows "any device" only because "gone" has no caption in the dictionary.
        // Applying without touching the row must not turn that fallback into a cleared filter.
        QCOMPARE(closed->device, std::optional<QString>(u"gone"_s)); // the filter stays in force
    }

    void templateName() {
        Signed s{{"journal.finance.view"}};
        TabroRoute* route = TemplateNameDialog::show(s.host(), s.c());
        QTRY_VERIFY(s.ui.find(u"journalTemplateName"_s));
        QCOMPARE(s.ui.need<QLineEdit>(u"journalTemplateName"_s)->maxLength(), 80);
        // Spaces alone count as an empty name, since the name is trimmed before it is judged. The
        // same trimming turns "  Кухня " into "Кухня" further down.
        s.ui.type(u"journalTemplateName"_s, u"   "_s);
        s.ui.pressKey(u"journalTemplateName"_s, Qt::Key_Return);
        QVERIFY(!route->isClosed()); // an empty name is refused silently
        s.ui.type(u"journalTemplateName"_s, u"  Кухня "_s);
        // Taken only now, after the refused attempt, and before the Return that closes the dialog,
        // so the closing value is not missed.
        auto resultCall = TabroRoute::result(route);
        s.ui.pressKey(u"journalTemplateName"_s, Qt::Key_Return);
        const std::optional<QVariant> name = awaitTask(std::move(resultCall));
        QVERIFY(name);
        QCOMPARE(name->toString(), u"Кухня"_s);
    }

    // ---- the feed's requests -----------------------------------------------------------------

    void searchSendsOnePerPause() {
        Feed t;
        QCOMPARE(t.pages().size(), 1);
        // The fixture has already put its 20 ms in place, so the usual half second is checked
        // through the value it set aside.
        QCOMPARE(std::chrono::milliseconds(500), t.delayBefore);
        auto* field = t.s.ui.need<QLineEdit>(u"journalSearch"_s);
        // Two bursts of typing within one pause must make one request. The second request overall,
        // after the one from opening, then carries the whole "123" and not "12".
        QTest::keyClicks(field, u"12"_s);
        QTest::keyClicks(field, u"3"_s);
        QVERIFY(t.s.server().waitForRequest("GET", b + "/journal", 2));
        QTRY_VERIFY(!t.feed->loading());
        QCOMPARE(param(t.lastPage(), "q"), u"123"_s);
        // A trailing space: the timer runs out and nothing is sent.
        QTest::keyClick(field, Qt::Key_Space);
        // Checked right after the key, before the loop runs, to prove that the space did start the
        // timer. The search is compared trimmed, so "123 " equals the "123" already sent and the
        // count stays at 2.
        QVERIFY(t.feed->searchTimer()->isActive());
        QTRY_VERIFY(!t.feed->searchTimer()->isActive());
        QVERIFY(allAnswered(*t.s.c().api().client()));
        QCOMPARE(t.pages().size(), 2);
        // Submitting an unchanged text reloads the first page.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(t.s.server().waitForRequest("GET", b + "/journal", 3));
        QCOMPARE(param(t.lastPage(), "q"), u"123"_s);
        QVERIFY(!t.lastPage().query.hasQueryItem(u"cursor"_s));
    }

    void pagesByCursor() {
        Feed t;
        QCOMPARE(t.feed->items().size(), 50);
        QCOMPARE(param(t.lastPage(), "limit"), u"50"_s);
        QVERIFY(t.s.ui.shows(u"journalMore"_s));
        // A copy and not a reference, as the list grows when the next page arrives.
        const JournalEntry first = t.feed->items().first();
        t.s.ui.press(u"journalMore"_s);
        QTRY_COMPARE(t.feed->items().size(), 60);
        QCOMPARE(param(t.lastPage(), "cursor"), u"c2"_s);
        // A further page is no reload: the first page stays and only the next one was asked.
        QCOMPARE(t.feed->items().first(), first);
        // Every entry where its page put it, on both sides of the pages' seam.
        for (int i = 0; i < 60; ++i)
            QCOMPARE(t.feed->items()[i].id, i < 50 ? u"a%1"_s.arg(i) : u"b%1"_s.arg(i - 50));
        QCOMPARE(t.pages().size(), 2);
        QVERIFY(!t.s.ui.find(u"journalMore"_s));    // a null cursor ends the pages
        // The feed learns people from the actors of the entries it has loaded; the user chip takes
        // its name from here.
        QVERIFY(t.feed->people().contains(u"u7"_s));
    }

    // A further page is appended to the rows shown, wide table and tiles alike: the same list,
    // its rows made before kept, the page's scroll and the current row where they were.
    void furtherPageAppendsInPlace_data() {
        // These rows also serve the other tests whose _data slot calls this one. At 1280 the feed
        // shows its table and at 560 its tiles, so each of those tests covers both lists.
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide table") << QSize(1280, 800);
        QTest::newRow("tiles") << QSize(560, 800);
    }
    void furtherPageAppendsInPlace() {
        QFETCH(QSize, size);
        Feed t(true, size);
        auto* table = t.s.ui.find<TabroTable>(u"journalTable"_s);
        auto* tiles = t.s.ui.find<JournalTiles>(u"journalTiles"_s);
        // Exactly one of the two lists may exist; the rest of the test picks its branch by which
        // pointer is set.
        QVERIFY(bool(table) != bool(tiles));
        QWidget* list = table ? static_cast<QWidget*>(table) : tiles;
        // The list does not scroll by itself: the page around it does, so position is read from
        // the page's scroll bar.
        QScrollArea* page = t.feed->findChild<ReportPage*>()->scrollArea();
        QTRY_VERIFY(page->verticalScrollBar()->maximum() > 0);
        // Halfway down, so that a jump to the top as well as one to the foot would change the
        // value.
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum() / 2);
        // The address of a row made for the first page. If the table were built again, row 20
        // would be another object, even with the same contents.
        const TabroTableRow* made = table ? &table->row(20) : nullptr;
        if (tiles)
            tiles->setCurrent(20); // brings it into view
        // Read only after setCurrent(), which may itself have scrolled the page.
        const int at = page->verticalScrollBar()->value();
        t.s.ui.press(u"journalMore"_s);
        QTRY_COMPARE(t.feed->items().size(), 60);
        QCOMPARE(t.s.ui.find<QWidget>(table ? u"journalTable"_s : u"journalTiles"_s), list);
        QCOMPARE(page->verticalScrollBar()->value(), at);
        if (table) {
            QCOMPARE(table->rowCount(), 60);
            QCOMPARE(&table->row(20), made);
        } else {
            QCOMPARE(tiles->count(), 60);
            QCOMPARE(tiles->current(), 20);
            // The last tile: "b9" is the tenth entry of the second page, 50 + 9 = 59.
            QVERIFY(tiles->indexOf(u"journalEntry-b9"_s) == 59);
        }
    }

    // A further page under a long list leaves the rows in view and their panel as painted: only
    // the new rows below are painted (the whole window was, before).
    void furtherPagePaintsNothingInView_data() { furtherPageAppendsInPlace_data(); }
    void furtherPagePaintsNothingInView() {
        QFETCH(QSize, size);
        Feed t(true, size);
        auto* table = t.s.ui.find<TabroTable>(u"journalTable"_s);
        // A table paints its rows on its viewport, so that is the widget to watch; the tiles paint
        // on themselves. The panel below is found from the table, because the viewport's own
        // parent is the table.
        QWidget* rows = table ? table->viewport() : t.s.ui.need<JournalTiles>(u"journalTiles"_s);
        QWidget* panel = (table ? static_cast<QWidget*>(table) : rows)->parentWidget();
        QVERIFY(qobject_cast<TabroPanel*>(panel));
        QScrollArea* page = t.feed->findChild<ReportPage*>()->scrollArea();
        QTRY_VERIFY(page->verticalScrollBar()->maximum() > 0);
        PaintProbe probe{rows, panel};
        // A forced repaint first, to show that the probe records painting at all. Otherwise the
        // empty regions expected further down could also mean that nothing was being watched.
        rows->update();
        QVERIFY(probe.flushed(rows));
        QVERIFY(!probe.inView(rows).isEmpty()); // the probe sees what is painted in view
        // From here on only what the further page causes is recorded.
        probe.painted.clear();
        t.s.ui.press(u"journalMore"_s);
        QTRY_COMPARE(t.feed->items().size(), 60);
        QVERIFY(allAnswered(*t.s.c().api().client()));
        QVERIFY(probe.flushed(rows));
        // The region is given as the message, so a failure shows which part was painted without
        // need.
        QVERIFY2(probe.inView(rows).isEmpty(), qPrintable(QDebug::toString(probe.inView(rows))));
        QVERIFY2(probe.inView(panel).isEmpty(), qPrintable(QDebug::toString(probe.inView(panel))));
        // Scrolled to the foot, the new rows and the panel's rounded foot show as painted afresh.
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
        QVERIFY(probe.flushed(rows));
        // The panel is taller than the window here, so the box is cut to what the window can show;
        // pixels outside it exist in neither image.
        const QRect box = QRect(panel->mapTo(rows->window(), QPoint()), panel->size()) & rows->window()->rect();
        const auto [shown, fresh] = shownAndFresh(rows->window(), box);
        QVERIFY(shown == fresh);
    }

    // A short list all in view takes a further page: its panel's foot moves down and is drawn
    // there, not left standing between the old rows and the new.
    void furtherPageUnderAShortListDrawsTheFoot_data() { furtherPageAppendsInPlace_data(); }
    void furtherPageUnderAShortListDrawsTheFoot() {
        QFETCH(QSize, size);
        // Left closed so that the two-entry page is in place before the first request. With 2 + 1
        // entries the whole panel fits in the window and its foot is in view before and after.
        Feed t(false);
        t.s.server().on("GET", b + "/journal", FakeResponse::json(page("a", 2, "c2")));
        t.s.server().on("GET", b + "/journal?cursor=c2", FakeResponse::json(page("b", 1, QJsonValue::Null)));
        t.show(size);
        auto* table = t.s.ui.find<TabroTable>(u"journalTable"_s);
        QWidget* rows = table ? static_cast<QWidget*>(table) : t.s.ui.need<JournalTiles>(u"journalTiles"_s);
        QWidget* panel = rows->parentWidget();
        QWidget* window = rows->window();
        PaintProbe probe{rows};
        const int footBefore = panel->height();
        t.s.ui.press(u"journalMore"_s);
        QTRY_COMPARE(t.feed->items().size(), 3);
        QVERIFY(allAnswered(*t.s.c().api().client()));
        // The entries arrive before the layout has given the panel its new height. Comparing the
        // images earlier would look at the old box and miss the moved foot.
        QTRY_VERIFY(panel->height() > footBefore);
        QVERIFY(probe.flushed(rows));
        const QRect box = QRect(panel->mapTo(window, QPoint()), panel->size());
        // Checked, not cut: if the foot lay outside the window, the comparison would pass without
        // having seen it.
        QVERIFY(window->rect().contains(box));
        const auto [shown, fresh] = shownAndFresh(window, box);
        QVERIFY(shown == fresh);
    }

    // A new language re-texts the feed where it stands: the same list, scrolled where it was,
    // the typed search and its focus kept, the columns or tiles and the "more" button in the new
    // language, nothing read (the section reloads the words, not the feed).
    void aLanguageSwitchKeepsTheList_data() { furtherPageAppendsInPlace_data(); }
    void aLanguageSwitchKeepsTheList() {
        QFETCH(QSize, size);
        Feed t(true, size);
        auto* table = t.s.ui.find<TabroTable>(u"journalTable"_s);
        auto* tiles = t.s.ui.find<JournalTiles>(u"journalTiles"_s);
        // Becomes null if the list is deleted, so the comparison with the widget found after the
        // switch fails if the feed built a new one.
        const QPointer<QWidget> list = table ? static_cast<QWidget*>(table) : tiles;
        QVERIFY(list);
        QScrollArea* page = t.feed->findChild<ReportPage*>()->scrollArea();
        QTRY_VERIFY(page->verticalScrollBar()->maximum() > 0);
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum() / 2);
        const int at = page->verticalScrollBar()->value();
        const QString more = t.s.ui.find<TabroButton>(u"journalMore"_s)->params().label;
        // One text to compare, whichever list is shown: the first column's caption for the table,
        // or all the wordings of tile 0 joined, so that a change in any of them counts.
        const auto shownTexts = [&] {
            if (table)
                return table->params().columns.front().caption;
            const JournalTileTexts& texts = tiles->texts(0);
            return QStringList{texts.when, texts.result, texts.high, texts.text, texts.reason, texts.actor}.join(u'|');
        };
        const QString shown = shownTexts();
        // Counts every request and not just the feed's pages, so reading the templates again would
        // be noticed too.
        const qsizetype sent = t.s.server().requests().size();

        // The returned guard must be kept in a variable: when it goes out of scope the language
        // returns to Russian, so an unnamed one would undo the switch at once.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        QCOMPARE(t.s.ui.find<QWidget>(table ? u"journalTable"_s : u"journalTiles"_s), list.data());
        QCOMPARE(page->verticalScrollBar()->value(), at);
        QVERIFY(t.s.ui.find<TabroButton>(u"journalMore"_s)->params().label != more);
        QVERIFY2(shownTexts() != shown, qPrintable(shown));
        QCOMPARE(t.s.server().requests().size(), sent);
    }

    // A language switch reads the section's words again: the tabs, the feed and its list stay,
    // worded anew where the words changed, the search keeping what was typed and the focus; a
    // new theme keeps them too.
    void aLanguageReloadKeepsTheSectionsWidgets_data() {
        // Inside the section an 860 wide window already shows tiles. The renamed row makes the
        // dictionary's own words differ as well, so the widgets must survive both an unchanged and
        // a changed answer.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<QString>("list");
        QTest::newRow("wide table, the same words") << QSize(1280, 800) << false << u"journalTable"_s;
        QTest::newRow("tiles, new words") << QSize(860, 800) << true << u"journalTiles"_s;
    }
    void aLanguageReloadKeepsTheSectionsWidgets() {
        QFETCH(QSize, size);
        QFETCH(bool, renamed);
        QFETCH(QString, list);
        // Serves here for its server, session and settings only; the feed under test is the one
        // the section builds, so t.feed stays null.
        Feed t(false);
        t.s.server().on("GET", b + "/journal/dictionary", FakeResponse::json(words()));
        auto* section = t.s.show(new JournalSection(t.s.c()), size);
        QTRY_VERIFY(section->feed() && !section->feed()->loading());
        QVERIFY(t.s.ui.find(list));
        auto* search = t.s.ui.need<QLineEdit>(u"journalSearch"_s);
        search->setFocus();
        QTest::keyClicks(search, u"a"_s);
        // Typing starts a second request for the first page. It has to be answered and the feed
        // idle before the widgets are recorded below, or rows replaced by the search would look
        // like widgets lost to the language.
        QVERIFY(t.s.server().waitForRequest("GET", b + "/journal", 2));
        QVERIFY(allAnswered(*t.s.c().api().client()));
        QTRY_VERIFY(!section->feed()->loading());
        QJsonObject next = words();
        if (renamed)
            next.insert("sections", QJsonArray{code("STOCK", "Қойма"), code("ORDERS", "Тапсырыстар"), code("TILL", "Касса")});
        t.s.server().on("GET", b + "/journal/dictionary", FakeResponse::json(next));
        // Recorded once the feed is at rest; gone() then names the widgets lost since this point,
        // and both the language and the theme are checked against the same record.
        const KeptWidgets kept(section);
        const qsizetype pagesBefore = t.pages().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // Changing the app's strings words the widgets; applying the language to the session is
        // the step that makes the section read its dictionary a second time. Both are done, as in
        // a real change of language.
        awaitTask(t.s.c().language().applyUser(u"kk"_s));
        QTRY_COMPARE(t.s.server().requests("GET", b + "/journal/dictionary").size(), 2);
        QVERIFY(allAnswered(*t.s.c().api().client()));
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
        QCOMPARE(search->text(), u"a"_s);
        QVERIFY(search->hasFocus());
        // The feed read its first page again in the new language, under the typed search.
        QCOMPARE(t.pages().size(), pagesBefore + 1);
        QCOMPARE(param(t.lastPage(), "q"), u"a"_s);

        kitTestTheme(TabroBrightness::dark);
        // QVERIFY leaves the function on failure, so the light theme is brought back by a guard
        // and not by a last line that might not be reached.
        const auto lightAgain = qScopeGuard([] { kitTestTheme(); });
        QVERIFY(queuedWorkDone());
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
        QVERIFY(search->hasFocus());
    }

    void periodChangeDropsTheSecondPage() {
        Feed t;
        // Holds back the second page's answer, so that the period changes while that request is
        // still under way.
        FakeHold gate;
        t.s.server().on("GET", b + "/journal?cursor=c2",
                        FakeResponse::json(page("late", 10, QJsonValue::Null)).held(gate));
        t.s.ui.press(u"journalMore"_s);
        QVERIFY(gate.waitForRequest());
        // The button is off while a page is loading, which keeps a second press from asking for
        // the same cursor twice.
        QVERIFY(!t.s.ui.enabled(u"journalMore"_s));
        // Matches only requests of the new period, whose first page has 5 entries and no cursor.
        t.s.server().on("GET", b + "/journal?from=2026-12-01",
                        FakeResponse::json(page("new", 5, QJsonValue::Null)));
        ReportFilterNotifier& filter = reportFilterOf(t.s.c());
        filter.setValue(filter.value().copyWith(QDate(2026, 12, 1), QDate(2026, 12, 20)));
        QTRY_VERIFY(!t.feed->loading());
        // Released only after the new period has loaded, so the old answer comes last. It belongs
        // to an earlier generation and must be dropped: the feed keeps 5 entries, not 15, and
        // starts with "new0".
        gate.release();
        QVERIFY(allAnswered(*t.s.c().api().client()));
        QCOMPARE(t.feed->items().size(), 5);
        QCOMPARE(t.feed->items().first().id, u"new0"_s);
    }

    void failedPageRetriesFromTheFirst() {
        Feed t;
        t.s.server().on("GET", b + "/journal?cursor=c2", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        t.s.ui.press(u"journalMore"_s);
        QTRY_VERIFY(t.s.ui.find(u"journalError"_s));
        // A failed further page takes the whole list down and puts the error in its place, so
        // there is no cursor left to go on from; the retry therefore asks without one.
        QVERIFY(!t.s.ui.find(u"journalTable"_s));
        t.s.ui.press(u"journalRetry"_s);
        // The third request: the first page, the failed second one, and the retry.
        QVERIFY(t.s.server().waitForRequest("GET", b + "/journal", 3));
        QVERIFY(!t.lastPage().query.hasQueryItem(u"cursor"_s));
        QTRY_COMPARE(t.feed->items().size(), 50);
    }

    // ---- chips and templates -----------------------------------------------------------------

    void chips() {
        // The fixture's first page has entries by u7, so the feed knows that person's full name
        // before any chip is shown.
        Feed t;
        // A drill-down: the metric chip stands for the person too; removing it drops both.
        t.pending.set(journalDefaultFilters().copy({.userId = std::optional<QString>(u"u7"_s),
                                                    .metric = u"cancels"_s,
                                                    .metricLabel = u"Отмены: Айгерим"_s}));
        QTRY_VERIFY(t.s.ui.find(u"journalChip-metric"_s));
        QVERIFY(!t.s.ui.find(u"journalChip-user"_s));
        // The feed empties the value when it takes it, so the same drill-down is not applied a
        // second time.
        QVERIFY(!t.pending.value());
        t.s.ui.press(u"journalChip-metric"_s);
        QTRY_VERIFY(!t.feed->filters().metric);
        QVERIFY(!t.feed->filters().userId);
        QVERIFY(!t.feed->filters().metricLabel);
        // A person never seen in a page reads "Сотрудник"; a seen one by name.
        t.feed->_set(t.feed->filters().copy({.userId = std::optional<QString>(u"nobody"_s)}));
        QTRY_COMPARE(chipLabel(t.s, u"journalChip-user"_s), u"Сотрудник"_s);
        // With the number kind left at its default, 12 reads as an order number.
        t.feed->_set(t.feed->filters().copy({.userId = std::optional<QString>(u"u7"_s), .number = 12}));
        QTRY_COMPARE(chipLabel(t.s, u"journalChip-user"_s), u"Айгерим Сарсенова"_s);
        QCOMPARE(chipLabel(t.s, u"journalChip-number"_s), u"Заказ № 12"_s);
        // "Сбросить фильтры" returns to the default value.
        t.s.ui.press(u"journalClear"_s);
        QTRY_COMPARE(t.feed->filters(), journalDefaultFilters());
        QVERIFY(!t.s.ui.shows(u"journalChips"_s));
    }

    void templates() {
        Feed t(false);
        const QJsonObject view{
            {"id", "v1"}, {"name", "Склад"}, {"filters", QJsonObject{{"section", "STOCK"}, {"q", "пиво"}}}};
        t.s.server().on("GET", b + "/journal/views", FakeResponse::json(list({view})));
        t.show();
        QTRY_COMPARE(t.feed->views().size(), 1);
        QCOMPARE(t.s.ui.need<TabroSelectButton>(u"journalTemplates"_s)->params().value, u"Шаблоны: 1"_s);
        ReportFilterNotifier& filter = reportFilterOf(t.s.c());
        // A copy, to prove later that applying a template leaves the period alone.
        const ReportFilter before = filter.value();
        // Only a number and related events: nothing to save.
        t.feed->_set(journalDefaultFilters().copy({.number = 12, .correlationId = u"c1"_s}));
        // The request for this filter has to be finished first; the template's own request is then
        // the third, after the opening one and this one, as the wait below counts.
        QTRY_VERIFY(!t.feed->loading());
        t.s.ui.press(u"journalTemplates"_s);
        QTRY_VERIFY(t.s.ui.find(u"journalTemplateSave"_s));
        QVERIFY(!t.s.ui.find(u"journalTemplateSave"_s)->isEnabled());
        // A template drops the number and the related filter and keeps the period and place.
        t.s.ui.press(u"journalTemplate-v1"_s);
        QTRY_COMPARE(t.feed->filters().section, std::optional<QString>(u"STOCK"_s));
        QVERIFY(!t.feed->filters().number);
        QVERIFY(!t.feed->filters().correlationId);
        QCOMPARE(t.s.ui.text(u"journalSearch"_s), u"пиво"_s);
        QCOMPARE(filter.value().from, before.from);
        QVERIFY(t.s.server().waitForRequest("GET", b + "/journal", 3));
        QCOMPARE(param(t.lastPage(), "from"), ymd(before.from));
        // Saving asks a name and sends the template; deleting reloads the list.
        t.s.server().on("POST", b + "/journal/views",
                        FakeResponse::json(QJsonObject{{"id", "v2"}, {"name", "Пиво"}}));
        t.s.server().on("DELETE", b + "/journal/views/v1", FakeResponse::empty());
        t.s.ui.press(u"journalTemplates"_s);
        // The template just applied set a section and a search, both of which a template keeps, so
        // saving is allowed now.
        QTRY_VERIFY(t.s.ui.find(u"journalTemplateSave"_s) &&
                    t.s.ui.find(u"journalTemplateSave"_s)->isEnabled());
        QTest::mouseClick(t.s.ui.find(u"journalTemplateSave"_s), Qt::LeftButton);
        QTRY_VERIFY(t.s.ui.find(u"journalTemplateName"_s));
        t.s.ui.type(u"journalTemplateName"_s, u"Пиво"_s);
        t.s.ui.press(u"journalTemplateOk"_s);
        QVERIFY(t.s.server().waitForRequest("POST", b + "/journal/views"));
        const QJsonObject sent =
            t.s.server().requests("POST", b + "/journal/views").first().json().toObject();
        QCOMPARE(sent.value("name").toString(), u"Пиво"_s);
        QCOMPARE(sent.value("filters").toObject(), (QJsonObject{{"section", "STOCK"}, {"q", "пиво"}}));
        // The list of templates is read once on opening, again after saving and a third time after
        // deleting, which is why the counts here and at the end are 2 and 3.
        QVERIFY(t.s.server().waitForRequest("GET", b + "/journal/views", 2));
        // The name dialog must have closed before the templates button under it is pressed again.
        QTRY_VERIFY(!t.s.ui.find(u"journalTemplateName"_s));
        t.s.ui.press(u"journalTemplates"_s);
        QTRY_VERIFY(t.s.ui.find(u"journalTemplateDelete-v1"_s));
        t.s.ui.press(u"journalTemplateDelete-v1"_s);
        QVERIFY(t.s.server().waitForRequest("DELETE", b + "/journal/views/v1"));
        QVERIFY(t.s.server().waitForRequest("GET", b + "/journal/views", 3));
    }

    // ---- the export and the section ----------------------------------------------------------

    void exportName_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("ru") << u"ru"_s << u"Журнал событий 20.12.2026.xlsx"_s;
        QTest::newRow("kk") << u"kk"_s << u"Оқиғалар журналы 20.12.2026.xlsx"_s;
    }
    void exportName() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        Feed t(false);
        // A fixed clock at UTC+5, so the date in the file name depends on neither the day nor the
        // time zone of the machine. Late evening is close to midnight: 23:30 here would already be
        // 21.12 one hour further east.
        t.s.c().viewClock = [] { return QDateTime(QDate(2026, 12, 20), QTime(23, 30), QTimeZone(5 * 3600)); };
        t.s.server().on("GET", b + "/journal/export",
                        FakeResponse::text("PK", 200, "application/octet-stream"));
        // An empty first page, to see the export button off before the page is replaced by three
        // entries and the button comes on.
        t.s.server().on("GET", b + "/journal", FakeResponse::json(page("a", 0, QJsonValue::Null)));
        t.show();
        QVERIFY(!t.s.ui.find(u"journalExcel"_s)->isEnabled()); // nothing loaded, nothing to export
        QCOMPARE(t.s.ui.text(u"journalEmpty"_s), u"За этот период событий нет"_s);
        t.s.server().on("GET", b + "/journal", FakeResponse::json(page("a", 3, QJsonValue::Null)));
        // The session's language and the app's strings are set separately, and both come before
        // the reload, so the feed is already in the chosen language when it names the file.
        awaitTask(t.s.c().language().choose(language));
        setAppStrings(stringsFor(language));
        t.feed->_reload();
        QTRY_COMPARE(t.feed->items().size(), 3);
        QTRY_VERIFY(t.s.ui.find(u"journalExcel"_s)->isEnabled());
        QTest::mouseClick(t.s.ui.find(u"journalExcel"_s), Qt::LeftButton);
        QTRY_COMPARE(t.savedName, name);
        // The strings belong to the whole process, and the other tests expect Russian labels.
        setAppStrings(stringsFor(u"ru"_s));
    }

    void sectionRefusedOrTabs() {
        Signed s{{"journal.finance.view"}};
        // The section reads its dictionary first; a refusal there must give the failure page with
        // its own wording and no tabs at all.
        s.server().on("GET", b + "/journal/dictionary", FakeResponse::error(403, "FORBIDDEN"));
        s.show(new JournalSection(s.c()));
        QTRY_VERIFY(s.ui.find(u"journalFailed"_s));
        QVERIFY(!s.ui.find(u"journalTabs"_s));
        // The message is looked for among all labels inside the failure widget, since the label
        // has no key of its own here to find it by.
        const QList<QLabel*> labels = s.ui.find(u"journalFailed"_s)->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* l) { return l->text() == u"Нет права читать журнал событий"_s; }));

        Feed t(false);
        t.s.server().on("GET", b + "/journal/dictionary", FakeResponse::json(words()));
        auto* opened = t.s.show(new JournalSection(t.s.c()));
        QTRY_VERIFY(t.s.ui.find(u"journalTabs"_s));
        QTRY_VERIFY(opened->feed() && !opened->feed()->loading());
        // The activity tab's drill-down reaches the living feed.
        opened->_openMetric(u"cancels"_s, u"Отмены"_s, JournalActor::fromJson(QJsonObject{{"id", "u7"}, {"name", "Айгерим"}}));
        QTRY_COMPARE(opened->feed()->filters().metric, std::optional<QString>(u"cancels"_s));
        QCOMPARE(opened->feed()->filters().userId, std::optional<QString>(u"u7"_s));
        QVERIFY(t.s.server().waitForRequest("GET", b + "/journal", 2));
        QCOMPARE(param(t.lastPage(), "metric"), u"cancels"_s);
    }

    // A change of language words the tabs again in place: the strip and its pages stay.
    void theTabsTakeTheNewLanguageInPlace() {
        Feed t(false);
        t.s.server().on("GET", b + "/journal/dictionary", FakeResponse::json(words()));
        auto* opened = t.s.show(new JournalSection(t.s.c()));
        QTRY_VERIFY(opened->tabs());
        // Both become null if the section replaces its tabs or feed, so the checks after each
        // switch prove that the same objects are still there.
        const QPointer<SectionTabs> tabs = opened->tabs();
        const QPointer<JournalFeed> feed = opened->feed();
        const auto firstTwo = [&tabs] { return tabs->labels().mid(0, 2); };
        const JournalTexts& ru = stringsFor(u"ru"_s).journal();
        QCOMPARE(firstTwo(), (QStringList{ru.tabEvents(), ru.tabActivity()}));
        {
            // The inner block ends the guard's life, which switches the app back to Russian; the
            // checks after it cover the way back as well.
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            QVERIFY(queuedWorkDone());
            const JournalTexts& kk = stringsFor(u"kk"_s).journal();
            QVERIFY(tabs && opened->tabs() == tabs.data() && opened->feed() == feed.data());
            QCOMPARE(firstTwo(), (QStringList{kk.tabEvents(), kk.tabActivity()}));
        }
        QVERIFY(queuedWorkDone());
        QVERIFY(tabs && opened->tabs() == tabs.data());
        QCOMPARE(firstTwo(), (QStringList{ru.tabEvents(), ru.tabActivity()}));
    }

    void closedMidPage() {
        Feed t;
        FakeHold gate;
        t.s.server().on("GET", b + "/journal?cursor=c2",
                        FakeResponse::json(page("late", 10, QJsonValue::Null)).held(gate));
        t.s.ui.press(u"journalMore"_s);
        QVERIFY(gate.waitForRequest());
        // Destroys the feed too, so t.feed must not be used from here on. The held answer is
        // released only afterwards and arrives with nobody to take it; the test is that handling
        // it does not touch the deleted feed.
        t.s.window.reset(); // the feed goes with its window while the page is on its way
        gate.release();
        QVERIFY(allAnswered(*t.s.c().api().client()));
    }
};

TABRO_TEST(JournalSectionTest)
#include "journal_section_test.moc"
