// The view bar against a signed-in central state: place choices by the user's scopes, place
// and period words in both languages, the steps, page needs and the place picker's search.
#include "../state/controller_fixture.h"
#include "async/spawn.h"
#include "await_task.h"
#include "i18n/common/strings.h"
#include "state/menu/recipe_approval_records.h"
#include "test_main.h"
#include "ui/common/announcers.h"
#include "ui/common/choice_row.h"
#include "ui/common/form_helpers.h"
#include "ui/common/place_picker.h"
#include "ui/common/view_bar.h"
#include "widgets/components.h"
#include "widgets/overlay.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
// Prefix for the paths given to the fake server, so b + "/me" registers "/api/v1/me".
const QString b = QStringLiteral("/api/v1");

// Starts from sampleMe() and replaces its whole roleAssignments array, so the user holds the given
// scopes and nothing from the sample. The role code is "r" plus the scope: RESTAURANT gives
// rRESTAURANT.
QJsonObject meWithScopes(const QStringList& scopes) {
    QJsonObject me = sampleMe();
    QJsonArray roles;
    for (const QString& scope : scopes)
        roles.append(
            QJsonObject{{"scopeType", scope}, {"role", QJsonObject{{"code", QString(u"r"_qs + scope)}}}});
    me["roleAssignments"] = roles;
    return me;
}

// Flattens the choices into one string so that a single compare checks order, nesting and wording
// together. A city at depth 1 becomes "1:Алматы", and an empty list gives an empty string.
QString depths(const QList<PlaceChoice>& choices) {
    QStringList out;
    for (const PlaceChoice& c : choices)
        out.append(QString::number(c.depth) + u':' + c.label);
    return out.join(u", "_qs);
}

const Strings& ru() {
    return stringsFor(u"ru"_qs);
}
const Strings& kk() {
    return stringsFor(u"kk"_qs);
}
} // namespace

// Qt Test runs the private slots as the test functions. Slots that need a controller build their
// own ControllerFixture, so no slot may count on a place or period set by another.
class ViewBarTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Covers three users: one who sees the whole network, one with branch scope, and one with a
    // single branch. In the full tree the network is at depth 0, cities at 1 and branches at 2.
    // Without network and city rows the branches move up to depth 0.
    void choicesFollowTheScopes() {
        ControllerFixture f;
        awaitTask(f.signIn());
        QCOMPARE(depths(placeChoices(*f.controller, ru())),
                 u"0:Вся сеть, 1:Алматы, 2:Абая, 2:Достык, 1:Астана, 2:Мангилик Ел"_qs);
        QCOMPARE(placeChoices(*f.controller, kk()).first().label, u"Бүкіл желі"_qs);

        ControllerFixture branches;
        // The replacement answer is registered before signIn(), because the choices checked below
        // come from what the sign-in loaded.
        branches.server.on("GET", b + "/me", FakeResponse::json(meWithScopes({"RESTAURANT"})));
        awaitTask(branches.signIn());
        QCOMPARE(depths(placeChoices(*branches.controller, ru())), u"0:Абая, 0:Достык, 0:Мангилик Ел"_qs);

        ControllerFixture one;
        one.server.on("GET", b + "/me", FakeResponse::json(meWithScopes({"RESTAURANT"})));
        // With one branch in the answer there is nothing to choose between, so the place button
        // must have no tap action.
        one.server.on("GET", b + "/restaurants",
                      FakeResponse::json(QJsonObject{
                          {"items", QJsonArray{branchJson("r2", "Достык", "c1", "Asia/Almaty")}}}));
        awaitTask(one.signIn());
        // Declared after the fixture, so it is destroyed first and takes its child button with it
        // while the controller still exists.
        QWidget window;
        auto* button = new PlaceButton(*one.controller, true, &window);
        QVERIFY(!button->button()->hasTap());
    }

    void placeWordsInBothLanguages() {
        ControllerFixture f;
        awaitTask(f.signIn());
        BusinessController& c = *f.controller;
        QWidget page;
        new ViewUse(&page, c, {"NETWORK", "CITY", "RESTAURANT"}, true);
        // The page's needs may arrive only after events have run, so the test waits for them
        // before it reads any label that depends on them.
        QTRY_COMPARE(viewNeedsOf(c)->list().size(), 1);
        // The place is branch r2 (Достык in Алматы).
        QCOMPARE(placeLabel(c, ru()), u"Сеть > Алматы > Достык"_qs);
        QCOMPARE(placeLabel(c, kk()), u"Желі > Алматы > Достык"_qs);
        QCOMPARE(placeShort(c, ru()), u"Достык"_qs);
        awaitTask(c.setPlace(ViewPlace::city("c2")));
        QCOMPARE(placeLabel(c, ru()), u"Сеть > Астана"_qs);
        QCOMPARE(placeShort(c, kk()), u"Астана"_qs);
        awaitTask(c.setPlace(ViewPlace::network()));
        QCOMPARE(placeLabel(c, ru()), u"Вся сеть"_qs);
        QCOMPARE(placeShort(c, kk()), u"Бүкіл желі"_qs);

        // A page for branches alone, shown last, while the place is a city.
        awaitTask(c.setPlace(ViewPlace::city("c1")));
        QWidget branchPage;
        new ViewUse(&branchPage, c, {"RESTAURANT"}, false);
        QTRY_COMPARE(viewNeedsOf(c)->list().size(), 2);
        // The name is read from the controller, so the test does not fix which branch of the city
        // is picked. The null check keeps the read from crashing when there is no current branch.
        const QString branch = c.currentBranch() ? c.currentBranch()->name : QString();
        QCOMPARE(placeLabel(c, ru()), u"Только филиал: "_qs + branch);
        QCOMPARE(placeLabel(c, kk()), u"Тек филиал: "_qs + branch);
        QCOMPARE(placeShort(c, ru()), branch);
    }

    // The button and the picker read one place: on a page of one branch the picker marks the
    // branch the button names and offers only branches, saying why.
    void aBranchPageMarksTheBranchItShows() {
        ControllerFixture f;
        awaitTask(f.signIn());
        BusinessController& c = *f.controller;
        awaitTask(c.setPlace(ViewPlace::network()));
        QWidget window;
        window.resize(900, 700);
        auto* page = new QWidget(&window);
        new ViewUse(page, c, {"RESTAURANT"}, false);
        window.show();
        QTRY_COMPARE(openNeeds(c).places, QSet<QString>{"RESTAURANT"});
        // A current branch exists even though the place is the network. Its id gives the object
        // name of the picker row, "branch-" plus the id.
        const QString branchId = c.currentBranch()->id;
        QCOMPARE(placeLabel(c, ru()), u"Только филиал: "_qs + c.currentBranch()->name);
        // Started without waiting, since the picker stays open until it is dismissed further down
        // and awaiting it here would hold up the checks.
        spawn(showPlacePicker(&window, c));
        QTRY_VERIFY(window.findChild<PlacePicker*>());
        auto* picker = window.findChild<PlacePicker*>();
        QVERIFY(!picker->findChild<QAbstractButton*>("place-network"));
        QVERIFY(!picker->findChild<QAbstractButton*>("place-city-c1"));
        auto* shown = qobject_cast<ChoiceRow*>(picker->findChild<QAbstractButton*>(u"branch-"_qs + branchId));
        QVERIFY(shown && shown->selected());
        QCOMPARE(picker->findChildren<ChoiceRow*>().size(), 3);
        QCOMPARE(picker->findChild<QLabel*>("placeNote")->text(), ru().placeBranchOnly());
        // placesFor() narrows the full tree to what the open page accepts and renumbers the
        // depths: the branches stand at depth 2 in the full list and at 0 here, with the network
        // and cities gone.
        QCOMPARE(depths(placesFor(placeChoices(c, ru()), openNeeds(c))), u"0:Абая, 0:Достык, 0:Мангилик Ел"_qs);
        TabroRoute::of(picker)->dismiss();

        // A page of every place: the network is marked and offered, with no note.
        auto* everywhere = new QWidget(&window);
        // The branch page is still there, but the page registered last decides the open needs, so
        // all three kinds of place become available.
        new ViewUse(everywhere, c, {"NETWORK", "CITY", "RESTAURANT"}, false);
        // Qt does not show a child added to an already visible window by itself, so it has to be
        // shown explicitly.
        everywhere->show();
        QTRY_COMPARE(openNeeds(c).places.size(), 3);
        spawn(showPlacePicker(&window, c));
        // The dismissed picker can stay in the widget tree for a while. The test first waits until
        // the lookup yields a different picker, then until just one is left, so the checks below
        // cannot read the old one.
        QTRY_VERIFY(window.findChild<PlacePicker*>() && window.findChild<PlacePicker*>() != picker);
        QTRY_VERIFY(window.findChildren<PlacePicker*>().size() == 1);
        picker = window.findChild<PlacePicker*>();
        QVERIFY(qobject_cast<ChoiceRow*>(picker->findChild<QAbstractButton*>("place-network"))->selected());
        QVERIFY(!picker->findChild<QLabel*>("placeNote"));
    }

    void hiddenPagesWithdrawTheirNeeds() {
        ControllerFixture f;
        awaitTask(f.signIn());
        QWidget tab;
        // The document and the page share the parent tab, and hiding the document withdraws the
        // needs of that page. The widget named other has no document and keeps its needs
        // throughout.
        auto* document = new OpenDocument(&tab);
        auto* page = new QWidget(&tab);
        new ViewUse(page, *f.controller, {"CITY"}, true);
        QWidget other;
        new ViewUse(&other, *f.controller, {"NETWORK"}, false);
        QTRY_COMPARE(viewNeedsOf(*f.controller)->list().size(), 2);
        QCOMPARE(openNeeds(*f.controller).places, QSet<QString>{"NETWORK"});
        // Created only after both needs have arrived, so it counts just the changes caused by
        // hiding. The repeated setShown(false) must add no second signal.
        QSignalSpy changes(viewNeedsOf(*f.controller), &ViewNeedsList::changed);
        document->setShown(false);
        document->setShown(false);
        QTRY_COMPARE(viewNeedsOf(*f.controller)->list().size(), 1);
        QCOMPARE(changes.count(), 1);
        document->setShown(true);
        // Showing the document again puts its page last, so CITY takes over from NETWORK although
        // the other page was never hidden.
        QTRY_COMPARE(openNeeds(*f.controller).places, QSet<QString>{"CITY"});
        // Deleting the page deletes its child ViewUse too, and the needs fall back to those of the
        // remaining page.
        delete page;
        QTRY_COMPARE(openNeeds(*f.controller).places, QSet<QString>{"NETWORK"});
    }

    void periodWordsAndSteps() {
        ControllerFixture f;
        awaitTask(f.signIn());
        BusinessController& c = *f.controller;
        c.setPeriod(ViewPeriod::of("THIS_MONTH")); // today is 15 March 2024
        // Passing true gives the short form, which leaves the dates out for a preset.
        QCOMPARE(periodLabel(c, ru(), true), u"Этот месяц"_qs);
        QCOMPARE(periodLabel(c, kk(), true), u"Осы ай"_qs);
        // The running month ends today and not on its last day, so the range is 1 to 15 March.
        QCOMPARE(periodLabel(c, ru()),
                 u"Этот месяц, "_qs + ru().common().period(QDate(2024, 3, 1), QDate(2024, 3, 15)));
        QCOMPARE(periodLabel(c, kk()),
                 u"Осы ай, "_qs + kk().common().period(QDate(2024, 3, 1), QDate(2024, 3, 15)));
        QWidget window;
        QToolButton* forward = periodStepButton(c, +1, &window);
        QToolButton* back = periodStepButton(c, -1, &window);
        // A step forward from the current month would lead into the future, so the button is off
        // until the period moves back.
        QVERIFY(!forward->isEnabled());
        QCOMPARE(forward->objectName(), u"periodForward"_qs);
        QCOMPARE(forward->toolTip(), u"Период вперёд"_qs);
        // Stepping back from THIS_MONTH lands on the LAST_MONTH preset, not on a custom range with
        // the same dates.
        back->click();
        QCOMPARE(c.period(), ViewPeriod::of("LAST_MONTH"));
        QVERIFY(forward->isEnabled());
        c.setPeriod(ViewPeriod::of("TODAY"));
        QCOMPARE(periodLabel(c, ru()), u"Сегодня, "_qs + ru().common().dayMonth(15, 3));
        // A custom range equal to the last 7 days is that preset.
        QCOMPARE(ViewPeriod::matching(QDate(2024, 3, 9), QDate(2024, 3, 15), c.viewToday()),
                 ViewPeriod::of("DAYS_7"));
        c.setPeriod(ViewPeriod::custom(QDate(2024, 2, 1), QDate(2024, 2, 10)));
        // A custom range has no preset name, so even the short form has to show the dates.
        QCOMPARE(periodLabel(c, ru(), true), ru().common().period(QDate(2024, 2, 1), QDate(2024, 2, 10)));
    }

    void periodPickerSetsAPreset() {
        ControllerFixture f;
        awaitTask(f.signIn());
        QWidget window;
        window.resize(900, 700);
        window.show();
        // Turns true only once the task of showPeriodPicker() finishes, so waiting for it proves
        // that one click on a tile both sets the period and closes the picker.
        bool done = false;
        spawn([&]() -> QCoro::Task<void> {
            auto pickCall = showPeriodPicker(&window, *f.controller);
            co_await std::move(pickCall);
            done = true;
        });
        QTRY_VERIFY(window.findChild<QWidget*>("periodPicker"));
        QCOMPARE(window.findChild<QLabel*>("periodNow")->text(), periodLabel(*f.controller, ru()));
        auto* tile = window.findChild<QWidget*>("period-DAYS_30");
        QTest::mouseClick(tile, Qt::LeftButton);
        QTRY_VERIFY(done);
        QCOMPARE(f.controller->period(), ViewPeriod::of("DAYS_30"));
    }

    void pickerSearchesFromNinePlaces() {
        // Eight rows get no search field. Adding the city makes nine, so city rows count towards
        // the limit as branches do.
        QList<PlaceChoice> eight;
        for (int i = 0; i < 8; ++i)
            eight.append({1, u"Филиал %1"_qs.arg(i), ViewPlace::restaurant(u"r%1"_qs.arg(i))});
        PlacePicker small(eight, ViewPlace::restaurant("r1"), nullptr);
        QVERIFY(!small.search());
        QList<PlaceChoice> nine = eight;
        nine.prepend({0, u"Алматы"_qs, ViewPlace::city("c1")});
        PlacePicker big(nine, ViewPlace::restaurant("r1"), nullptr);
        QVERIFY(big.search());
        QCOMPARE(big.search()->placeholderText(), u"Найти город или филиал"_qs);

        // The search ignores case and outer spaces, so this text finds just "Филиал 1". Its city
        // is not among the results, so the branch moves from depth 1 to 0.
        const QList<PlaceChoice> found = PlacePicker::listed(nine, u"  ФИЛИАЛ 1 "_qs);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().depth, 0);
        // Filtering rebuilds the visible rows but must keep the mark on the chosen branch r1.
        big.search()->setText(u"  ФИЛИАЛ 1 "_qs);
        QTRY_VERIFY(big.findChild<QAbstractButton*>("branch-r1"));
        QVERIFY(qobject_cast<ChoiceRow*>(big.findChild<QAbstractButton*>("branch-r1"))->selected());
        big.search()->setText(u"Марс"_qs);
        QTRY_VERIFY(big.findChild<QLabel*>("placeNothing"));
        QCOMPARE(big.findChild<QLabel*>("placeNothing")->text(), u"Ничего не нашлось"_qs);
        big.search()->clear();
        QTRY_VERIFY(big.findChild<QAbstractButton*>("place-city-c1"));
        // An empty search returns the full list: index 0 is the city, and the first branch after
        // it is back at depth 1.
        QCOMPARE(PlacePicker::listed(nine, QString()).at(1).depth, 1);
    }

    void approvalNoticeAndIntercomLine() {
        QWidget page;
        TabroNotice* done = approveReportNotice(
            &page, RecipeApprovalReport::fromJson(
                       QJsonObject{{"approved", QJsonArray{QJsonObject{}, QJsonObject{}, QJsonObject{}}}}));
        QCOMPARE(done->objectName(), u"approveReport"_qs);
        QCOMPARE(done->findChildren<QLabel*>().size() >= 1, true);
        QCOMPARE(ru().control().approveReport(3, 0), u"Утверждено 3, не прошло 0"_qs);
        QCOMPARE(kk().control().approveReport(3, 1), u"Бекітілді: 3, өтпеді: 1"_qs);
        QCOMPARE(kk().control().approveFailed(u"Борщ"_qs, u"нет техкарты"_qs), u"«Борщ»: нет техкарты"_qs);
        // One approved and two failed must give the summary "1, 2", with both failures in a single
        // label, one per line and in the order received.
        const QJsonObject partly{
            {"approved", QJsonArray{QJsonObject{}}},
            {"failed", QJsonArray{QJsonObject{{"name", "Борщ"}, {"reason", "нет техкарты"}},
                                  QJsonObject{{"name", "Плов"}, {"reason", "нет цены"}}}}};
        TabroNotice* notice = approveReportNotice(&page, RecipeApprovalReport::fromJson(partly));
        // Collects the text of every label so that the checks do not depend on how the notice
        // arranges them.
        QStringList texts;
        for (QLabel* label : notice->findChildren<QLabel*>())
            texts.append(label->text());
        QVERIFY(texts.contains(u"Утверждено 1, не прошло 2"_qs));
        QVERIFY(texts.contains(u"«Борщ»: нет техкарты\n«Плов»: нет цены"_qs));

        QCOMPARE(ru().delivery().intercomStatus(u"BROKEN"_qs), u"Домофон не работает"_qs);
        QCOMPARE(kk().delivery().intercomStatus(u"WORKS"_qs), u"Домофон істейді"_qs);
        QCOMPARE(kk().delivery().intercomStatus(u"NONE"_qs), u"Домофон жоқ"_qs);
        // The line receives the bare status code and must turn it into words itself; a broken
        // intercom is set in bold.
        IntercomStatusLine line(u"BROKEN"_qs);
        QCOMPARE(line.text()->text(), u"Домофон не работает"_qs);
        QCOMPARE(line.text()->font().weight(), QFont::Bold);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
TABRO_TEST(ViewBarTest)
#include "view_bar_test.moc"
