// The page's life kept by the screen base: the first show, the width class judged on the page's
// own width, and the body between loading, failed, empty and shown, with its quiet reload.
#include "../state/controller_fixture.h"
#include "async/spawn.h"
#include "await_task.h"
#include "test_main.h"
#include "ui/app_screen.h"
#include "ui/common/contents.h"
#include "ui/common/form_helpers.h"
#include "ui/common/page.h"
#include "ui/reports/report_page.h"
#include "widgets/controls.h"
#include "widgets/states.h"
#include "widgets/table.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString b = u"/api/v1"_s;

// Takes several names, unlike a single-item answer; an empty list gives {"items": []}, which
// LifePage turns into its empty state.
QJsonObject itemsOf(const QStringList& names) {
    QJsonArray items;
    for (const QString& name : names)
        items.append(QJsonObject{{"name", name}});
    return QJsonObject{{"items", items}};
}

// A page written on the base: what it loads, how it lays out by width, nothing of its life.
class LifePage : public AppScreen {
public:
    explicit LifePage(BusinessController& c, QWidget* parent = nullptr) : AppScreen(c, parent) {
        auto* column = new QVBoxLayout(this);
        _layout = tabroMakeLabel(this, {});
        column->addWidget(_layout);
        column->addWidget(pageBody(), 1);
    }
    QString layout() const { return _layout->text(); }
    int firstShows = 0;
    QList<WidthClass> changes;
    using AppScreen::loadBody;
    using AppScreen::pageBody;

protected:
    // The load starts at the first show and not in the constructor, so a test can still queue an
    // answer between making the page and showing it. The layout text is set first, so it is there
    // whatever the load gives.
    void firstShow() override {
        ++firstShows;
        _lay();
        spawn(loadBody());
    }
    void widthChanged(WidthClass now) override {
        changes.append(now);
        _lay();
    }
    // Run by the base through loadBody. It ends in showEmpty or showRows, or leaves by exception
    // from the awaited step before either, so a failed reload has not touched the rows on show.
    QCoro::Task<void> fetchBody(TabroCallTicket& ticket) override {
        auto itemsCall = controller().api().get(u"/items"_s);
        const QJsonValue items = co_await ticket.step(itemsCall);
        QStringList names;
        for (const QJsonValue& item : items[u"items"_s].toArray())
            names.append(item[u"name"_s].toString());
        if (names.isEmpty()) {
            showEmpty(u"Пока пусто"_s);
            co_return;
        }
        // The label is made without a parent and handed to showRows, which makes it the current
        // page of the body's stack. Two names give "Борщ, Плов".
        QLabel* rows = tabroMakeLabel(nullptr, names.join(u", "_s));
        rows->setObjectName(u"rows"_s);
        showRows(rows);
    }

private:
    void _lay() { _layout->setText(wideWidth() ? u"wide"_s : u"narrow"_s); }
    QLabel* _layout;
};

// window is declared after fixture and so destroyed before it, which means the page goes while its
// controller still exists.
struct Life {
    ControllerFixture fixture;
    FakeServer& server = fixture.server;
    QWidget window;
    LifePage* page = nullptr;

    // The page beside a navigation column of the given width, in a window of the given size.
    explicit Life(QSize size, int navigation = 0) {
        awaitTask(fixture.signIn());
        // The standing answer for tests that do not care about the load; a queued answer takes
        // precedence over it for one request.
        server.on("GET", b + "/items", FakeResponse::json(itemsOf({u"Борщ"_s})));
        auto* row = new QHBoxLayout(&window);
        // With no margins and no spacing the page's width is exactly the window's less the
        // navigation: 1600 beside a column of 264 leaves 1336.
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        if (navigation > 0) {
            auto* nav = new QWidget(&window);
            nav->setFixedWidth(navigation);
            row->addWidget(nav);
        }
        page = new LifePage(*fixture.controller, &window);
        row->addWidget(page, 1);
        window.resize(size);
    }
    void show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget* current() const { return page->findChild<QStackedWidget*>(u"pageBody"_s)->currentWidget(); }
    QString rows() const {
        auto* label = page->findChild<QLabel*>(u"rows"_s);
        // A reload puts a new label in place of the old one, so finding one by name is not enough:
        // the text counts only when that label is the body's current page, and is empty while
        // loading, failed or empty.
        return label && current() == label ? label->text() : QString();
    }
};
// The home screen's shape: a screen that spans the window, the navigation column, and a
// section's page (no screen of its own) holding the shared parts under test.
class Home : public AppScreen {
public:
    using AppScreen::AppScreen;
};

// The nesting is what matters here: home is an AppScreen as wide as the window, while holder is a
// plain widget 264 narrower. The parts inside holder must take their form from its width, so
// taking it from the nearest screen would give the wrong class.
struct SectionPage {
    ControllerFixture fixture;
    QWidget window;
    QWidget* holder = nullptr;
    SectionContents* contents = nullptr;
    QWidget* fields = nullptr;
    TitledBar* bar = nullptr;

    explicit SectionPage(QSize size) {
        auto* home = new Home(*fixture.controller, &window);
        (new QVBoxLayout(&window))->addWidget(home);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        auto* row = new QHBoxLayout(home);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* nav = new QWidget(home);
        nav->setFixedWidth(264);
        row->addWidget(nav);
        holder = new QWidget(home);
        // The scope is attached to holder before the title bar, the fields and the contents are
        // made inside it.
        new PageScope(holder, PageScopeData{.title = u"Склад"_s, .wide = true});
        row->addWidget(holder, 1);
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        bar = new TitledBar(u"Остатки"_s);
        column->addWidget(bar);
        fields = fieldRow(holder, {new QLineEdit, new QLineEdit});
        column->addWidget(fields);
        std::vector<ContentsItem> items;
        // The page builder captures id by value, because the loop variable is gone by the time the
        // contents build a page.
        for (const QString& id : {u"a"_s, u"b"_s})
            items.push_back({id, u"Страница "_s + id, [id] { return new QLabel(id); }});
        contents = new SectionContents({.groups = {{u"Документы"_s, items}}}, holder);
        column->addWidget(contents, 1);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The cast is unchecked and relies on fieldRow giving its widget a box layout; fields stacked
    // one above the other have another direction.
    bool fieldsBeside() const {
        return static_cast<QBoxLayout*>(fields->layout())->direction() == QBoxLayout::LeftToRight;
    }
};
} // namespace

class PageLifeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theWidthClassIsThePagesOwnWidth_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("navigation");
        QTest::addColumn<WidthClass>("expected");
        QTest::addColumn<QString>("layout");
        // The smallest window is wider than the wide breakpoint; its page beside the navigation
        // is not.
        QTest::addRow("1024x640 beside the navigation") << QSize(1024, 640) << 264 << WidthClass::medium << u"narrow"_s;
        // Without navigation the page has the full 1600, and beside it 1336; both are wide. The
        // row above leaves 1024 - 264 = 760, which is medium, and the layout text is "narrow"
        // there because wideWidth() is true for the wide class alone.
        QTest::addRow("1600x1000 filled") << QSize(1600, 1000) << 0 << WidthClass::wide << u"wide"_s;
        QTest::addRow("1600x1000 beside the navigation") << QSize(1600, 1000) << 264 << WidthClass::wide << u"wide"_s;
        QTest::addRow("a side sheet") << QSize(480, 640) << 0 << WidthClass::narrow << u"narrow"_s;
    }
    void theWidthClassIsThePagesOwnWidth() {
        QFETCH(QSize, window);
        QFETCH(int, navigation);
        QFETCH(WidthClass, expected);
        QFETCH(QString, layout);
        Life f(window, navigation);
        f.show();
        QCOMPARE(f.page->widthClass(), expected);
        QCOMPARE(f.page->layout(), layout);
        // The static form judges a widget inside the page, here its body, and must agree with what
        // the page says of itself.
        QCOMPARE(AppScreen::widthClassFor(f.page->pageBody()), expected);
        // Outside a section's scope the padding takes the page's form too.
        QCOMPARE(pagePadding(f.page->pageBody()) == QMargins(24, 8, 24, 24), expected == WidthClass::wide);
    }

    // A section's page beside the navigation is judged on its own width, not on the home screen
    // that spans the window: its parts take the form its class names, and keep their widgets
    // while the class stays.
    void theSharedPartsFollowTheSectionPagesClass_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<WidthClass>("expected");
        QTest::addColumn<SectionContents::Layout>("contents");
        QTest::addColumn<bool>("fieldsBeside");
        QTest::addColumn<int>("titleSize");
        // The holder is 536, 760 and 1336 wide in the three rows. The parts do not all switch
        // together: the fields stand side by side and the title grows from 16 to 22 at medium,
        // while the contents go side by side only at wide.
        QTest::addRow("800x640: a narrow page") << QSize(800, 640) << WidthClass::narrow
                                                << SectionContents::Layout::opened << false << 16;
        QTest::addRow("1024x640: a medium page") << QSize(1024, 640) << WidthClass::medium
                                                 << SectionContents::Layout::opened << true << 22;
        QTest::addRow("1600x1000: a wide page") << QSize(1600, 1000) << WidthClass::wide
                                                << SectionContents::Layout::sideBySide << true << 22;
    }
    void theSharedPartsFollowTheSectionPagesClass() {
        QFETCH(QSize, window);
        QFETCH(WidthClass, expected);
        QFETCH(SectionContents::Layout, contents);
        QFETCH(bool, fieldsBeside);
        QFETCH(int, titleSize);
        SectionPage f(window);
        // The layout may settle after the window is shown, so the width is waited for before the
        // class is judged on it.
        QTRY_COMPARE(f.holder->width(), window.width() - 264);
        QCOMPARE(AppScreen::widthClassFor(f.contents), expected);
        QTRY_COMPARE(f.contents->layout(), contents);
        QCOMPARE(f.fieldsBeside(), fieldsBeside);
        QCOMPARE(f.bar->title()->font().pixelSize(), titleSize);

        // A resize within the class keeps the frame and the row as they were made.
        const QList<QWidget*> frame = f.contents->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // Forty more pixels make the holder 576, 800 or 1376 wide, which stays inside the class of
        // each row.
        f.window.resize(window.width() + 40, window.height());
        QTRY_COMPARE(f.holder->width(), window.width() + 40 - 264);
        QCOMPARE(f.contents->layout(), contents);
        // The lists hold pointers, so they are equal only if the very same child widgets are still
        // there in the same order; a rebuilt frame would fail even if it looked alike.
        QCOMPARE(f.contents->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly), frame);
        QCOMPARE(f.fieldsBeside(), fieldsBeside);
    }

    // At a larger text scale the same page is a class smaller.
    void theSectionPagesClassCountsTheTextScale() {
        SectionPage f({1600, 1000});
        QTRY_COMPARE(f.contents->layout(), SectionContents::Layout::sideBySide);
        tabroSetTextScale(&f.window, 1.5);
        // One pixel more is too little to change the class by itself, as the holder goes from 1336
        // to 1337, but it brings a resize after the scale was set. The smaller class therefore
        // comes from the scale of 1.5.
        f.window.resize(1601, 1000);
        QTRY_COMPARE(f.holder->width(), 1601 - 264);
        QCOMPARE(AppScreen::widthClassFor(f.contents), WidthClass::medium);
        QTRY_COMPARE(f.contents->layout(), SectionContents::Layout::opened);
    }

    void theWidthChangeIsToldOncePerClassAndTheFirstShowOnce() {
        Life f({1600, 1000}, 264);
        f.show();
        QCOMPARE(f.page->firstShows, 1);
        // The count so far is only a starting point: whether the first show itself told a class is
        // left open, and the checks below look at what is added to it.
        const qsizetype before = f.page->changes.size();
        // Within the wide class: nothing told, however often the window moves.
        for (const int width : {1500, 1400, 1300, 1250})
            f.window.resize(width, 1000);
        // Waits until the last resize has reached the page, otherwise an unchanged count could
        // merely mean that nothing had been laid out yet. At 1250 the page is 986 wide and still
        // in the wide class.
        QTRY_COMPARE(f.page->width(), 1250 - 264);
        QCOMPARE(f.page->changes.size(), before);
        f.window.resize(1024, 640);
        // The page is now 760 wide and has crossed into medium, which adds one entry; going back
        // to 1600 adds one more, and the layout text follows each time through widthChanged.
        QTRY_COMPARE(f.page->changes.size(), before + 1);
        QCOMPARE(f.page->changes.last(), WidthClass::medium);
        QCOMPARE(f.page->layout(), u"narrow"_s);
        f.window.resize(1600, 1000);
        QTRY_COMPARE(f.page->changes.size(), before + 2);
        QCOMPARE(f.page->layout(), u"wide"_s);

        // A window hidden and shown again shows the page again too, but firstShow must not run a
        // second time, or the body would be loaded anew.
        f.window.hide();
        f.show();
        QCOMPARE(f.page->firstShows, 1);
    }

    void theBodyGoesFromLoadingToFailedToShownAndReloadsQuietly() {
        Life f({1024, 640});
        FakeHold first;
        // The hold keeps the answer back until release(), so the loading state can be examined
        // without a race against the server. It is queued before show(), because that is what
        // starts the load.
        f.server.queue("GET", b + "/items", FakeResponse::error(500, "INTERNAL", "Сбой").held(first));
        f.show();
        // Returns once the request has reached the server, so the checks that follow see a body
        // whose load is certainly under way.
        QVERIFY(first.waitForRequest());
        QCOMPARE(f.current()->objectName(), u"bodyLoading"_s);
        QCOMPARE(f.page->bodyState(), AppScreen::BodyState::loading);
        first.release();
        QTRY_COMPARE(f.page->bodyState(), AppScreen::BodyState::failed);
        QVERIFY(f.current()->findChild<TabroLoadError*>());

        // The retry waits visibly again, then shows the rows.
        FakeHold retried;
        f.server.queue("GET", b + "/items", FakeResponse::json(itemsOf({u"Борщ"_s})).held(retried));
        auto* retry = f.current()->findChild<TabroButton*>(u"loadRetry"_s);
        QVERIFY(retry);
        QTest::mouseClick(retry->face(), Qt::LeftButton);
        QVERIFY(retried.waitForRequest());
        // After a failure there are no rows to keep, so the retry goes back to the loading view.
        // The reload further down differs: it leaves the rows in place while its request is held.
        QCOMPARE(f.current()->objectName(), u"bodyLoading"_s);
        retried.release();
        QTRY_COMPARE(f.rows(), u"Борщ"_s);

        // A reload over shown rows keeps them on show until the new ones come.
        FakeHold reload;
        f.server.queue("GET", b + "/items", FakeResponse::json(itemsOf({u"Борщ"_s, u"Плов"_s})).held(reload));
        spawn(f.page->loadBody());
        QVERIFY(reload.waitForRequest());
        QCOMPARE(f.rows(), u"Борщ"_s);
        reload.release();
        QTRY_COMPARE(f.rows(), u"Борщ, Плов"_s);

        // Its failure leaves the rows and shows in the page frame.
        f.server.queue("GET", b + "/items", FakeResponse::error(500, "INTERNAL", "Сбой"));
        spawn(f.page->loadBody());
        // The same 500 that filled the body with an error panel on the first load now goes to the
        // red message, because rows are on show; the state stays shown.
        QTRY_VERIFY(f.window.findChild<QWidget*>(u"errorText"_s));
        QCOMPARE(f.rows(), u"Борщ, Плов"_s);
        QCOMPARE(f.page->bodyState(), AppScreen::BodyState::shown);

        // An empty answer is a result and not a failure, so it does replace the rows, and the
        // body's current page is then the label with the empty text.
        f.server.queue("GET", b + "/items", FakeResponse::json(itemsOf({})));
        spawn(f.page->loadBody());
        QTRY_COMPARE(f.page->bodyState(), AppScreen::BodyState::empty);
        QCOMPARE(qobject_cast<QLabel*>(f.current())->text(), u"Пока пусто"_s);
    }
};

// A wide table in less room than its figures need scrolls sideways; with room enough it fills it.
class WideTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aTableWiderThanItsRoomScrollsRatherThanCutsItsFigures_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrolls");
        // The same table is built for both widths: 960 is too little for one text column and seven
        // long figures, while 1900 holds them all, so only the first row expects a scroll range.
        QTest::addRow("less room") << 960 << true;
        QTest::addRow("room enough") << 1900 << false;
    }
    void aTableWiderThanItsRoomScrollsRatherThanCutsItsFigures() {
        QFETCH(int, width);
        QFETCH(bool, scrolls);
        ReportTableParams params;
        // Column 0 is the text column, with a flex of 2; the seven numeric ones take the places 1
        // to 7, which is why the check at the end starts from column 1.
        params.columns.push_back({.label = u"Статья"_s, .flex = 2});
        for (int i = 1; i <= 7; ++i)
            params.columns.push_back({.label = u"Сумма %1"_s.arg(i), .numeric = true});
        for (int r = 0; r < 3; ++r) {
            ReportRow row{.id = QString::number(r)};
            row.cells.push_back({.text = u"Продажи"_s});
            for (int i = 1; i <= 7; ++i)
                row.cells.push_back({.text = u"1 234 567 890,00 ₸"_s});
            params.rows.push_back(std::move(row));
        }
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* report = new ReportTable(params, &window);
        column->addWidget(report);
        column->addStretch(1);
        window.resize(width, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The table may be made only after the report has been laid out, so it is waited for
        // before the scroll area is looked up.
        QTRY_VERIFY(report->table());
        auto* box = window.findChild<QScrollArea*>(u"reportTableScroll"_s);
        QVERIFY(box);
        // A maximum above 0 means that the content is wider than the visible part; with room
        // enough the range is empty and the maximum is 0.
        QTRY_COMPARE(box->horizontalScrollBar()->maximum() > 0, scrolls);
        // The picture itself is dropped: grabbing renders the window, so the cells have been
        // painted at their final width before they are asked about cut text.
        window.grab();
        // An empty string stands for a cell whose text is not cut. All 21 figures, 3 rows by 7
        // columns, are checked at both widths, so scrolling must not come at the cost of a
        // shortened number.
        for (int r = 0; r < 3; ++r)
            for (int c = 1; c <= 7; ++c)
                QCOMPARE(report->table()->cutCellText(r, c), QString());
    }
};

TABRO_TEST(PageLifeTest)
TABRO_TEST(WideTableTest)
#include "page_life_test.moc"
