// The stand-in server's problems, as `make run` shows them: the open ones in the problems
// section, and a card taken, given a courier and closed against the sample data.
#include "problem_card_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/common/area_registry.h"
#include "ui/control/problems_tab.h"

// The server is a member, so it is started with the test object and shared by its tests. Qt Test
// runs them in the order declared: list() expects pb-cash among the open problems before
// workAProblem() closes it.
class ProblemStandInTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void list() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        auto f = standInFixture(_dev);
        // The registry gives a factory, or nothing for an unknown section. The widget it makes is
        // owned by page, declared after f so that it goes before the controller.
        std::optional<AreaRegistry::SectionPage> section = AreaRegistry::section(u"problems"_s);
        QVERIFY(section);
        std::unique_ptr<QWidget> page((*section)(*f->controller));
        // Narrow, so the problems stand as cards.
        page->resize(800, 700);
        page->show();
        auto* cards = page->findChild<ProblemRows*>(u"problemsCards"_s);
        QVERIFY(cards);
        for (const char* id : {"pb-cash", "pb-ask", "pb-couriers", "pb-cleared", "pb-network"})
            QTRY_VERIFY(cards->row(u"problem-"_s + QString::fromLatin1(id)));
        // Checked after the open problems have arrived, so the absence means it was left out and
        // not that the list is still loading.
        QVERIFY(!cards->row(u"problem-pb-done"_s));
    }

    // Taken, then closed with a result, against the sample record.
    void workAProblem() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        auto f = standInFixture(_dev);
        QWidget window;
        window.resize(1000, 800);
        // The window owns the card and is declared after f, so both are gone before the controller
        // is.
        auto* card = new ProblemDetail(*f->controller, {.id = u"pb-cash"_s}, &window);
        card->resize(1000, 800);
        window.show();
        ScreenHarness h(&window);
        QTRY_VERIFY(card->problem());
        h.press(u"take"_s);
        // The status changes only after the server's answer, and the resolve button is waited for
        // separately.
        QTRY_COMPARE(card->problem()->status, u"IN_PROGRESS"_s);
        QTRY_VERIFY(h.find(u"resolve"_s));
        h.press(u"resolve"_s);
        QTRY_VERIFY(visibleNamed(u"problemTextField"_s));
        qobject_cast<QLineEdit*>(visibleNamed(u"problemTextField"_s))->insert(u"Пересчитали кассу"_s);
        pressControl(visibleNamed(u"problemTextConfirm"_s));
        QTRY_COMPARE(card->problem()->status, u"RESOLVED"_s);
        // The text typed in the dialog comes back as the problem's resolution.
        QCOMPARE(card->problem()->resolution, u"Пересчитали кассу"_s);
        QTRY_VERIFY(h.find(u"problemResolved"_s));
    }

    // A courier picked for an order of the sample; the question of another sample answered.
    void rowsAndQuestion() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        auto f = standInFixture(_dev);
        QWidget window;
        window.resize(1000, 800);
        auto* card = new ProblemDetail(*f->controller, {.id = u"pb-couriers"_s}, &window);
        card->resize(1000, 800);
        window.show();
        ScreenHarness h(&window);
        QTRY_VERIFY(card->problem());
        h.press(u"rowAction-o-101-ASSIGN_COURIER"_s);
        QTRY_VERIFY(h.find(u"choose-cr-1"_s));
        // Looked for once cr-1 is listed, so the picker is already filled and cr-2 is simply not
        // offered.
        QVERIFY(!h.find(u"choose-cr-2"_s));
        h.press(u"choose-cr-1"_s);
        QTRY_VERIFY(!h.find(u"problemPicker"_s));
        // Choosing a courier closes the picker but leaves the problem and its row in place.
        QCOMPARE(card->problem()->id, u"pb-couriers"_s);
        QVERIFY(h.find(u"row-o-101"_s));

        auto* asked = new ProblemDetail(*f->controller, {.id = u"pb-ask"_s}, &window);
        asked->resize(1000, 800);
        // The window is already visible, and a child added later stays hidden until shown; the
        // first card appeared together with its window.
        asked->show();
        QTRY_VERIFY(asked->findChild<QWidget*>(u"answer-LATER"_s));
        pressControl(asked->findChild<QWidget*>(u"answer-LATER"_s));
        QTRY_VERIFY(!asked->findChild<QWidget*>(u"problemAsk"_s));
    }
};

TABRO_TEST(ProblemStandInTest)
#include "stand_in_test.moc"
