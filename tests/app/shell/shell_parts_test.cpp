// The shell's parts under real widgets: the leave guard, card parts by width, the numeric
// field and the inline edit, section contents by window width, and the reload mixins.
#include "app_theme.h"
#include "label_whole.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "await_task.h"
#include "i18n/tabro_language.h"
#include "store/settings_store.h"
#include "test_main.h"
#include "theme/tabro_theme_data.h"
#include "ui/app_screen.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "ui/common/announcers.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/choice_row.h"
#include "ui/common/classic/classic.h"
#include "ui/common/contents.h"
#include "ui/common/form_helpers.h"
#include "ui/common/inline_edit.h"
#include "ui/common/leave_guard.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/section_tabs.h"
#include "widgets/controls.h"
#include "widgets/workspace.h"
#include "widgets/overlay.h"
#include "widgets/states.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {
// Drives the shell's widgets with real clicks, keys, focus and resizes, and checks the layout,
// texts and callbacks that follow. Small rigs build a window with its page scope, side list, tab
// strip or inline field; a test acts on it and then waits with QTRY where layout or a coroutine
// needs the event loop. QPointers taken before a change of language or theme show whether widgets
// were kept or built anew. The leave guard's slot, the theme and the language are shared by the
// whole process, so a test that changes one has to leave it as it was for the tests after it.
LeaveCheck checkAnswering(bool answer) {
    // The captured answer lives in the shared function object and not in the coroutine's frame, so
    // that object has to outlive a running task. Two calls make two objects, which lets a check be
    // told from another by its pointer.
    return std::make_shared<const LeaveCheckFn>([answer]() -> QCoro::Task<bool> { co_return answer; });
}

// A card that refuses to leave while it has edits, answering the question with "stay".
struct EditedCard : QWidget {
    // The lambda reads edited when it is called, so a test can change the flag after the guard is
    // built.
    EditedCard() : guard(new CardLeaveGuard(this, [this] { return edited; })) {}
    bool edited = true;
    CardLeaveGuard* guard;
};
} // namespace

// The guard is reached through static calls, so these tests share one slot. The first test expects
// it empty, and the other two end by checking that it is empty again.
class LeaveGuardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anEmptySlotAllowsAtOnce() {
        QVERIFY(!LeaveGuard::current());
        // isReady() is asked before anything waits: with no check set, the task has to finish
        // without suspending. Awaiting it alone would not show that, since a task that finished
        // later would pass too.
        QCoro::Task<bool> allow = LeaveGuard::allow();
        QVERIFY(allow.isReady());
        QVERIFY(awaitTask(std::move(allow)));
    }

    void clearRemovesOnlyItsOwnCheck() {
        const LeaveCheck first = checkAnswering(true);
        const LeaveCheck second = checkAnswering(false);
        LeaveGuard::set(first);
        LeaveGuard::set(second);
        // The first check was already replaced when it is cleared. The call must change nothing,
        // or a card that goes away late would take down the check of the card opened after it.
        LeaveGuard::clear(first);
        QCOMPARE(LeaveGuard::current(), second);
        // The answer is false, which the second check alone gives: an empty slot or the first
        // check would have answered true.
        QVERIFY(!awaitTask(LeaveGuard::allow()));
        LeaveGuard::clear(second);
        QVERIFY(!LeaveGuard::current());
    }

    void aCardWithEditsHoldsUntilAnswered() {
        QWidget window;
        window.resize(900, 700);
        auto* card = new EditedCard;
        card->setParent(&window);
        window.show();
        // Arming puts the card's check in the shared slot; from here LeaveGuard::allow() asks this
        // card.
        card->guard->arm();
        bool answered = false;
        bool allowed = true;
        // The question waits for a click, so the call runs as a spawned coroutine while the test
        // goes on to press the button. It writes to locals of this function, which is why the test
        // waits for answered before it ends.
        spawn([&]() -> QCoro::Task<void> {
            auto allowCall = LeaveGuard::allow();
            allowed = co_await std::move(allowCall);
            answered = true;
        });
        QTRY_VERIFY(window.findChild<QWidget*>("unsavedChanges"));
        // The box is on the screen and the caller is still suspended: showing the question must
        // not count as an answer.
        QVERIFY(!answered);
        QTest::mouseClick(window.findChild<TabroButton*>("discardChanges")->face(), Qt::LeftButton);
        QTRY_VERIFY(answered);
        QVERIFY(allowed);
        // Deleting the card takes it out of the window's children, so the window does not delete
        // it a second time at the end of the test.
        delete card; // going away clears its check
        QVERIFY(!LeaveGuard::current());
    }
};

class CardPartsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The bar changes from a stack to one row at exactly 460. wide() is asked on both sides of
    // that limit, and then the geometry is checked at the same two widths, so the rule and the
    // layout cannot drift apart.
    void saveBarStacksBelow460() {
        SaveBar bar({.saveLabel = QStringLiteral("Сохранить"),
                     .onSave = [] {},
                     .onCancel = [] {},
                     .error = QStringLiteral("Цена не сохранилась")});
        QVERIFY(!bar.wide(459));
        QVERIFY(bar.wide(460));
        // No layout holds the bar here, so nothing asks for its height at this width; the test
        // passes heightForWidth() itself.
        bar.resize(459, bar.heightForWidth(459));
        bar.show();
        auto* error = bar.findChild<QLabel*>("saveError");
        // Stacked: the button starts at or under the error's last pixel row. In one row the two
        // overlap in height, so the same comparison turns round below.
        QVERIFY(bar.saveButton()->geometry().top() >= error->geometry().bottom());
        bar.resize(460, bar.heightForWidth(460));
        QTRY_VERIFY(bar.saveButton()->geometry().top() < error->geometry().bottom());
        QVERIFY(bar.findChild<TabroButton*>("cancelChanges")->geometry().right() <
                bar.saveButton()->geometry().left());
        // Without an error the hint stands in its place.
        bar.setError(std::nullopt);
        QCOMPARE(bar.findChild<QLabel*>("saveHint")->text(), QStringLiteral("Изменения не сохранены"));
    }

    // Sections are divided by the kit's divider, and a section left out takes its divider along.
    void cardBodyDividesItsSections() {
        std::vector<QWidget*> sections{new QLabel(QStringLiteral("a")), new QLabel(QStringLiteral("b")),
                                       new QLabel(QStringLiteral("c"))};
        CardBody body({.sections = sections});
        body.resize(600, 400);
        body.show();
        const QList<TabroDivider*> dividers = body.findChildren<TabroDivider*>();
        // Three sections have two gaps between them, and there is no divider before the first or
        // after the last.
        QCOMPARE(dividers.size(), 2);
        QVERIFY(dividers[0]->isVisible() && dividers[1]->isVisible());
        showCardSection(sections[1], false);
        // With b hidden, the divider between a and b goes and the one between b and c stays, so a
        // and c still have exactly one line between them. The indexes hold because findChildren()
        // gives siblings in the order they were added.
        QVERIFY(!dividers[0]->isVisible() && dividers[1]->isVisible());
        showCardSection(sections[1], true);
        QVERIFY(dividers[0]->isVisible());
        CardBody compact({.sections = {new QLabel(QStringLiteral("a")), new QLabel(QStringLiteral("b"))},
                          .compact = true});
        QVERIFY(compact.findChildren<TabroDivider*>().isEmpty());
    }

    // Two columns of 260 with a gap of 14 need 260 + 14 + 260 = 534. At 533 they do not fit and a
    // field takes the full 533; at 534 the second field starts at 260 + 14 = 274.
    void fieldGridTakesTwoColumnsFrom534() {
        auto* a = new QLineEdit;
        auto* b = new QLineEdit;
        FieldGrid grid({a, b}, 260);
        grid.resize(533, grid.heightForWidth(533));
        grid.show();
        QCOMPARE(a->width(), 533);
        QVERIFY(b->y() > a->y());
        grid.resize(534, grid.heightForWidth(534));
        QTRY_COMPARE(a->width(), 260);
        QCOMPARE(b->width(), 260);
        QCOMPARE(b->x(), 274);
        QCOMPARE(b->y(), a->y());
    }

    // A field that grows, shows or hides changes the grid's height: the layout holding the grid
    // is told, so what stands under the grid moves; a hidden field takes no place.
    void fieldGridTellsItsLayoutItsHeight() {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* a = new QLineEdit;
        auto* b = new QLineEdit;
        auto* c = new QLineEdit;
        auto* grid = new FieldGrid({a, b, c}, 260);
        auto* under = new QLabel(QStringLiteral("под сеткой"));
        column->addWidget(grid);
        column->addWidget(under);
        column->addStretch(1);
        // At 400 the grid is under the 534 that two columns need, so a, b and c stand in one
        // column and c is the lowest.
        window.resize(400, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // bottom() of a QRect is the last row inside it, hence the + 1. The y of c is counted in
        // the grid and that of the label in the window; they can be compared because the column
        // has no margins or spacing and the grid stands at its top.
        QTRY_COMPARE(under->y(), c->geometry().bottom() + 1);
        const int before = under->y();
        // The height changes inside the grid with no resize of the window, so the label can move
        // by these 30 only if the grid passes the change on to the column.
        c->setFixedHeight(c->height() + 30);
        QTRY_COMPARE(under->y(), before + 30);
        b->hide();
        // One gap of 14 is left between a and c. A hidden field that still kept its gap would put
        // c 14 lower.
        QTRY_COMPARE(c->y(), a->geometry().bottom() + 1 + 14);
        QTRY_COMPARE(under->y(), c->geometry().bottom() + 1);
        // A card section's title is set again in place.
        CardSection section({.title = QStringLiteral("Контакты")});
        section.setTitle(QStringLiteral("Байланыс"));
        QCOMPARE(section.title(), QStringLiteral("Байланыс"));
    }

    // A commit follows the end of editing, by leaving the field or by Enter, and not each key. The
    // list of commits shows both how many there were and with what text.
    void numFieldCommitsOnceWhenFinished() {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        QStringList commits;
        auto* field = new NumField(
            {.text = QStringLiteral("5"), .onCommit = [&](const QString& t) { commits.append(t); }});
        auto* other = new QLineEdit;
        column->addWidget(field);
        column->addWidget(other);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        // Selecting the text makes the typed 7 replace the 5; otherwise the commit would hold both
        // digits.
        field->selectAll();
        QTest::keyClicks(field, "7");
        other->setFocus();
        QCOMPARE(commits, QStringList{"7"});
        // Coming and going without a change must not commit again, so the list still has its one
        // entry.
        field->setFocus();
        other->setFocus();
        QCOMPARE(commits, QStringList{"7"});
        // Enter commits too; letters never reach the text.
        field->setFocus();
        // Nothing is selected this time, so the 2 is added after the 7. The x is refused as it is
        // typed, which gives 72.
        QTest::keyClicks(field, "2x");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(commits, (QStringList{"7", "72"}));
    }

    // A hint that is a number gets the unit after it, as "0,5 кг"; a hint in words is left alone,
    // since "вес кг" would make no sense.
    void numFieldHintTakesTheUnitWhenUnfocused() {
        NumField field({.unit = QStringLiteral("кг"), .hint = QStringLiteral("0,5")});
        QCOMPARE(field.shownHint(), QStringLiteral("0,5 кг"));
        NumField words({.unit = QStringLiteral("кг"), .hint = QStringLiteral("вес")});
        QCOMPARE(words.shownHint(), QStringLiteral("вес"));
    }

    void confirmActionIsTrueOnlyForItsButton() {
        QWidget window;
        window.resize(800, 600);
        window.show();
        // Three states are needed: nullopt while the question is open, then true or false. A plain
        // bool could not tell a refusal from an answer that has not come yet.
        std::optional<bool> answer;
        const auto ask = [&] {
            // Reset before the second question, or the true left from the first would stand for an
            // answer already given.
            answer.reset();
            spawn([&]() -> QCoro::Task<void> {
                auto confirmCall =
                    confirmAction(&window, QStringLiteral("Удалить"), QStringLiteral("confirmDelete"),
                                  QStringLiteral("Документ пропадёт"), QStringLiteral("Удалить документ?"));
                answer = co_await std::move(confirmCall);
            });
        };
        ask();
        QTRY_VERIFY(window.findChild<TabroButton*>("confirmDelete"));
        QTest::mouseClick(window.findChild<TabroButton*>("confirmDelete")->face(), Qt::LeftButton);
        QTRY_COMPARE(answer, std::optional<bool>(true));
        ask();
        QTRY_VERIFY(window.findChild<TabroButton*>("cancelAction"));
        QCOMPARE(window.findChild<TabroButton*>("cancelAction")->params().label, QStringLiteral("Отмена"));
        // The overlay is dismissed without pressing a button of the dialog. That counts as a
        // refusal: the caller gets false and is not left waiting.
        TabroOverlay::of(&window)->top()->dismiss();
        QTRY_COMPARE(answer, std::optional<bool>(false));
    }

    void fitSegmentsAndTiles() {
        // Three segments whose widest label measures 100, no icons, no mark: 126 each.
        QCOMPARE(FitSegmentedButton::segmentWidth(100, false), 126.0);
        // Three segments of 126 need 378, and exactly 378 is enough; one pixel less turns the row
        // into a column.
        QVERIFY(FitSegmentedButton::horizontalIn(126, 3, 378));
        QVERIFY(!FitSegmentedButton::horizontalIn(126, 3, 377));
        QCOMPARE(FitSegmentedButton::segmentWidth(100, true), 152.0);
        // Tiles: 500 wide at scale 1: W = 452, half 222; at scale 1.5 the half is too narrow.
        QCOMPARE(tileWidthFor(500, 1.0, 300), 222.0);
        // Two tiles of 222 leave 8 of the 452 between them. With text at 1.5 a tile takes the
        // whole 452 instead.
        QCOMPARE(tileWidthFor(500, 1.5, 300), 452.0);
        // At 600 the tile gets the 300 that was asked for, where at 500 it had to give way.
        QCOMPARE(tileWidthFor(600, 1.0, 300), 300.0);
    }

    // An empty string in the last column is a valid answer, a reason left out where it is
    // optional; "-" means there is nothing to confirm with.
    void reasonConfirm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("optional");
        QTest::addColumn<QString>("confirms"); // "-": confirm disabled
        QTest::newRow("optional empty") << "" << true << "";
        // Optional means none or a real one: two letters are refused even here, where an empty
        // field would be accepted.
        QTest::newRow("two letters") << "ab" << true << "-";
        QTest::newRow("three letters in blanks") << "  abc  " << true << "abc";
        QTest::newRow("required empty") << "" << false << "-";
        // Blanks are cut before the check, so three of them count as an empty field and not as
        // three characters.
        QTest::newRow("required blanks") << "   " << false << "-";
    }
    void reasonConfirm() {
        QFETCH(QString, text);
        QFETCH(bool, optional);
        QFETCH(QString, confirms);
        const std::optional<QString> reason = reasonToConfirm(text, optional);
        // The two kinds of nothing stay apart: a null reason becomes "-", while an empty reason
        // keeps its empty string.
        QCOMPARE(reason.value_or(QStringLiteral("-")), confirms);
    }

    void askReasonInItsDialog() {
        QWidget window;
        window.resize(800, 600);
        window.show();
        // The outer optional tells whether the dialog has finished, the inner one is what
        // askReason() returned. One level would not tell a dialog still open from one closed
        // without a reason.
        std::optional<std::optional<QString>> got;
        spawn([&]() -> QCoro::Task<void> {
            auto askCall =
                askReason(&window, ReasonAsk{.title = QStringLiteral("Почему?"), .optional = true});
            got = co_await std::move(askCall);
        });
        QTRY_VERIFY(window.findChild<QLineEdit*>("reason"));
        QCOMPARE(window.findChild<QLabel*>("reasonLabel")->text(), QStringLiteral("Причина (необязательно)"));
        auto* field = window.findChild<QLineEdit*>("reason");
        QCOMPARE(field->maxLength(), 500);
        // With the blanks at its ends cut, " ok " has two letters, too few even for an optional
        // reason.
        QTest::keyClicks(field, " ok ");
        // The button is off when its params carry no action, so that is what is looked at.
        QVERIFY(!window.findChild<TabroButton*>("confirmReason")->params().action);
        // The field now holds " ok !", which is "ok !" once cut: four characters with the inner
        // blank, which is kept in the result.
        QTest::keyClicks(field, "!");
        QTest::mouseClick(window.findChild<TabroButton*>("confirmReason")->face(), Qt::LeftButton);
        QTRY_VERIFY(got);
        QCOMPARE(**got, QStringLiteral("ok !"));
    }
};

class ContentsTest : public QObject {
    Q_OBJECT
private:
    // A window of a given width with a page scope and a contents widget of p0, p1 and so on,
    // recording what onOpen reports. The callback keeps a pointer to this struct, so it has to
    // stay where it was built. The scope and the contents are children of the window and go with
    // it.
    struct Section {
        QWidget window;
        PageScope* scope;
        SectionContents* contents;
        QStringList opened;
        explicit Section(int width, bool wide = true, int pages = 3) {
            window.resize(width, 700);
            scope = new PageScope(&window, PageScopeData{.title = QStringLiteral("Склад"), .wide = wide});
            std::vector<ContentsItem> items;
            for (int i = 0; i < pages; ++i) {
                const QString label = QStringLiteral("Страница %1").arg(i);
                // The label is captured by value because the builder runs when its page is first
                // opened, long after this loop has ended.
                items.push_back({QStringLiteral("p%1").arg(i), label, [label] { return new QLabel(label); }});
            }
            contents = new SectionContents({.groups = {{QStringLiteral("Документы"), items}},
                                            .onOpen = [this](const QString& id) { opened.append(id); }},
                                           &window);
            (new QVBoxLayout(&window))->addWidget(contents);
            window.show();
        }
        // The list beside its page on a wide page, else the list alone, back from the page opened first.
        void showTheList() {
            // A narrow window of a wide page opens the first page on its own, so the list has to
            // be reached through the back button. Callers check currentTestFailed() afterwards,
            // since a failed check in here returns from this helper and not from the test.
            if (window.width() < kWideWidthFrom) {
                QTRY_COMPARE(contents->layout(), SectionContents::Layout::opened);
                QTest::mouseClick(window.findChild<QToolButton*>("contentsBack"), Qt::LeftButton);
                QTRY_COMPARE(contents->layout(), SectionContents::Layout::list);
            } else {
                QTRY_COMPARE(contents->layout(), SectionContents::Layout::sideBySide);
            }
        }
    };

private Q_SLOTS:
    // 900 is the first width with the list beside its page. One pixel less shows a single page
    // with a back button, and p0 is opened there without being chosen.
    void wideAt899ShowsOnePageAt900TheSideList() {
        Section narrow(899);
        QTRY_COMPARE(narrow.contents->layout(), SectionContents::Layout::opened);
        QVERIFY(narrow.window.findChild<QWidget*>("contentsBack"));
        QVERIFY(narrow.window.findChild<QWidget*>("contentsPage-p0"));
        Section wide(900);
        QTRY_COMPARE(wide.contents->layout(), SectionContents::Layout::sideBySide);
        QVERIFY(!wide.window.findChild<QWidget*>("contentsBack"));
        // Rows are named by their label and not by their id, so tests find them by the words on
        // them, and a change of language changes the names.
        QVERIFY(wide.window.findChild<QWidget*>("contents:Страница 1"));
        // The page narrows: the same page stays open, with its back row.
        wide.window.resize(800, 700);
        QTRY_COMPARE(wide.contents->layout(), SectionContents::Layout::opened);
    }

    void backShowsTheListAndTheSamePageAgainDoesNothing() {
        Section s(800);
        QTRY_COMPARE(s.contents->layout(), SectionContents::Layout::opened);
        QTest::mouseClick(s.window.findChild<QToolButton*>("contentsBack"), Qt::LeftButton);
        QTRY_COMPARE(s.contents->layout(), SectionContents::Layout::list);
        QTest::mouseClick(s.window.findChild<QWidget*>("contents:Страница 2"), Qt::LeftButton);
        QTRY_COMPARE(s.contents->openId(), std::optional<QString>(QStringLiteral("p2")));
        // p2 is already open, so choosing it again must end at once without a second report.
        awaitTask(s.contents->choose(QStringLiteral("p2")));
        // One entry stands for two things: the second choice was not reported, and neither was p0,
        // which the contents opened on their own.
        QCOMPARE(s.opened, QStringList{"p2"});
    }

    void aRefusingCardKeepsItsPage() {
        Section s(1300);
        QTRY_COMPARE(s.contents->layout(), SectionContents::Layout::sideBySide);
        auto* card = new EditedCard;
        // The card is placed inside the page it guards; holdsBack() below looks from the page and
        // has to find the guard of a card within it.
        card->setParent(s.contents->pageOf(QStringLiteral("p0")));
        card->guard->arm();
        QVERIFY(holdsBack(s.contents->pageOf(QStringLiteral("p0"))));
        QTest::mouseClick(s.window.findChild<QWidget*>("contents:Страница 1"), Qt::LeftButton);
        QTRY_VERIFY(s.window.findChild<TabroButton*>("stayOnCard"));
        QTest::mouseClick(s.window.findChild<TabroButton*>("stayOnCard")->face(), Qt::LeftButton);
        QTRY_VERIFY(!s.window.findChild<TabroButton*>("stayOnCard"));
        // The page shown at the start was never chosen, so openId() is empty although p0 is
        // visible. After a refusal it has to stay empty and must not name p1.
        QCOMPARE(s.contents->openId(), std::nullopt);
        QVERIFY(s.contents->pageOf(QStringLiteral("p0"))->isVisible());
        // Pages are built when opened, and the question comes before that: with "stay" chosen, p1
        // was not even made.
        QVERIFY(!s.contents->pageOf(QStringLiteral("p1")));
        card->guard->disarm();
    }

    // Choosing from a long side list leaves the list as it was scrolled, with the choice marked.
    void theSideListStaysWhereItWasScrolled() {
        // Forty rows are more than a window 700 high can show, which gives the list a range to
        // scroll.
        Section s(1300, true, 40);
        QTRY_COMPARE(s.contents->layout(), SectionContents::Layout::sideBySide);
        auto* list = s.window.findChild<QScrollArea*>("contentsList");
        QVERIFY(list);
        QScrollBar* bar = list->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        // The end of the list is where a list built anew, starting from the top, would differ
        // most.
        bar->setValue(bar->maximum());
        const int scrolled = bar->value();
        auto* row = s.window.findChild<ChoiceRow*>("contents:Страница 39");
        QTest::mouseClick(row, Qt::LeftButton);
        QTRY_COMPARE(s.contents->openId(), std::optional<QString>(QStringLiteral("p39")));
        QTRY_VERIFY(s.contents->pageOf(QStringLiteral("p39"))->isVisible());
        // The same object has to be found again. Together with the unchanged scroll value this
        // shows that choosing marks rows in place and does not rebuild the list.
        QCOMPARE(s.window.findChild<QScrollArea*>("contentsList"), list);
        QCOMPARE(bar->value(), scrolled);
        QVERIFY(row->selected());
        QVERIFY(!s.window.findChild<ChoiceRow*>("contents:Страница 0")->selected());
        // p0 is still there, as the call on it shows, and only hidden: a page once opened is kept
        // behind the one chosen after it.
        QVERIFY(!s.contents->pageOf(QStringLiteral("p0"))->isVisible());
    }

    // New words re-label the list where it stands, beside its page and as a list alone: the
    // rows, the list and the focus stay.
    void newWordsKeepTheListAndItsFocus() {
        // 1300 gives the list beside its page and 800 the list alone, two layouts that must both
        // take new words in place.
        for (const int width : {1300, 800}) {
            Section s(width);
            s.showTheList();
            // A failed check inside showTheList() leaves that helper but not this test, so the
            // test has to look and stop by itself.
            if (QTest::currentTestFailed())
                return;
            // A QPointer becomes null when its widget is deleted, so a list that was rebuilt shows
            // as a failed check and not as a dangling pointer.
            const QPointer<QScrollArea> list = s.window.findChild<QScrollArea*>("contentsList");
            const QPointer<ChoiceRow> row = s.window.findChild<ChoiceRow*>("contents:Страница 1");
            QVERIFY(list && row);
            // Qt gives keyboard focus to a widget of the active window, so hasFocus() would not
            // become true without this.
            s.window.activateWindow();
            row->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(row->hasFocus());
            std::vector<ContentsItem> items;
            // The items carry the same ids in the same order and no builder: here they serve as
            // words alone, and the pages are not made again from them.
            for (int i = 0; i < 3; ++i)
                items.push_back({QStringLiteral("p%1").arg(i), QStringLiteral("Бет %1").arg(i), {}});
            s.contents->setTexts({{QStringLiteral("Құжаттар"), items}});
            // Deletes and layout work may be queued and not yet done when setTexts() returns. The
            // pointers prove something only after that queue has run.
            QVERIFY(queuedWorkDone());
            QVERIFY2(list && row, qPrintable(QString::number(width)));
            // The object name follows the label, so the old row has to be found under its new
            // words.
            QCOMPARE(s.window.findChild<ChoiceRow*>("contents:Бет 1"), row.data());
            QCOMPARE(row->text(), QStringLiteral("Бет 1"));
            QVERIFY(row->hasFocus());
            QStringList labels;
            for (const QLabel* label : list->findChildren<QLabel*>())
                labels << label->text();
            // The group's heading is shown in capitals, so "Құжаттар" is looked for as "ҚҰЖАТТАР".
            QVERIFY(labels.contains(QStringLiteral("ҚҰЖАТТАР")));
        }
    }

    // New words re-label the tabs where they stand, a group's menu tab with them: the tabs, the
    // page shown and the focus stay, and the menu offers the new words.
    void newWordsKeepTheTabsAndTheirFocus() {
        QWidget window;
        window.resize(1300, 700);
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Склад"), .wide = true});
        // Makes two items numbered from the given start, so the words can change while the ids
        // stay: 0 gives p0 and p1, 2 gives p2 and p3. Matching ids are what tie the new words to
        // the old tabs.
        const auto items = [](const QString& word, int from) {
            std::vector<ContentsItem> made;
            for (int i = from; i < from + 2; ++i)
                made.push_back({QStringLiteral("p%1").arg(i), word + QStringLiteral(" %1").arg(i),
                                [i] { return new QLabel(QString::number(i)); }});
            return made;
        };
        // The group without a name puts its pages on the strip as tabs of their own; the named
        // group becomes a single tab with a menu.
        auto* contents = new SectionContents(
            {.groups = {{std::nullopt, items(QStringLiteral("Страница"), 0)},
                        {QStringLiteral("Ещё"), items(QStringLiteral("Отчёт"), 2)}},
             .tabbed = true},
            &window);
        (new QVBoxLayout(&window))->addWidget(contents);
        window.show();
        QTRY_COMPARE(contents->layout(), SectionContents::Layout::tabbed);
        const QPointer<QPushButton> tab = window.findChild<QPushButton*>("contents:Страница 1");
        const QPointer<QPushButton> menu = window.findChild<QPushButton*>("contentsMenu:Ещё");
        const QPointer<QWidget> page = contents->pageOf(QStringLiteral("p0"));
        QVERIFY(tab && menu && page && page->isVisible());
        window.activateWindow();
        tab->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tab->hasFocus());

        contents->setTexts({{std::nullopt, items(QStringLiteral("Бет"), 0)},
                            {QStringLiteral("Тағы"), items(QStringLiteral("Есеп"), 2)}});
        QVERIFY(queuedWorkDone());
        QVERIFY(tab && menu && page);
        QCOMPARE(window.findChild<QPushButton*>("contents:Бет 1"), tab.data());
        QCOMPARE(tab->text(), QStringLiteral("Бет 1"));
        QCOMPARE(window.findChild<QPushButton*>("contentsMenu:Тағы"), menu.data());
        QCOMPARE(menu->text(), QStringLiteral("Тағы"));
        // The focus would be lost if the tab were replaced, even by one that looks the same, and a
        // keyboard user would be thrown out of the strip.
        QVERIFY(tab->hasFocus());
        QVERIFY(page->isVisible());
        // The menu tab shows the entry chosen from it in the new words too.
        awaitTask(contents->choose(QStringLiteral("p3")));
        QTRY_VERIFY(window.findChild<QPushButton*>("contentsMenu:Тағы"));
        // The tab is still found by the group's word alone, while its text adds the entry chosen
        // from its menu: "Тағы" becomes "Тағы: Есеп 3".
        QCOMPARE(window.findChild<QPushButton*>("contentsMenu:Тағы")->text(), QStringLiteral("Тағы: Есеп 3"));
    }

    // A page's title in a new language is set on the header it has, its trailing control in
    // it; a narrow page gives the header up for the control alone.
    void aNewTitleKeepsThePageHeader() {
        QWidget window;
        window.resize(1000, 600);
        auto* scope = new PageScope(&window, PageScopeData{.title = QStringLiteral("Доставка"), .wide = true});
        auto* action = new QPushButton(QStringLiteral("Новый"));
        (new QVBoxLayout(&window))->addWidget(new PageTitle(action));
        window.show();
        QTRY_VERIFY(window.findChild<TabroPageHeader*>());
        const QPointer<TabroPageHeader> header = window.findChild<TabroPageHeader*>();
        // Gives the first visible label that has text. The other control in this window is a
        // button and not a label, so that text is the page's title.
        const auto shownTitle = [&window] {
            for (const QLabel* label : window.findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    return label->text();
            return QString();
        };
        scope->setData(PageScopeData{.title = QStringLiteral("Жеткізу"), .wide = true});
        QVERIFY(queuedWorkDone());
        QVERIFY(header);
        QCOMPARE(window.findChild<TabroPageHeader*>(), header.data());
        QCOMPARE(shownTitle(), QStringLiteral("Жеткізу"));
        // The button must still be inside the header after the new title, and not dropped or left
        // beside it.
        QVERIFY(header->isAncestorOf(action));
        scope->setData(PageScopeData{.title = QStringLiteral("Жеткізу"), .wide = false});
        QVERIFY(queuedWorkDone());
        // Either outcome is accepted, a header that is gone or one that is hidden; what counts is
        // that none is seen.
        QVERIFY(!window.findChild<TabroPageHeader*>() || !window.findChild<TabroPageHeader*>()->isVisible());
        // The button was a child of the header, so it has to be taken out before the header goes,
        // or it would vanish with it.
        QVERIFY(action->isVisible());
    }

    // Another page of the same frame takes the place of the one shown: the tabs (or the back
    // row) stay where they are, marked for the new page.
    void anotherPageKeepsTheFrame() {
        {
            // This window lives in its own block and is gone before the narrow case below starts.
            QWidget window;
            window.resize(1300, 700);
            new PageScope(&window, PageScopeData{.title = QStringLiteral("Склад"), .wide = true});
            std::vector<ContentsItem> items;
            for (int i = 0; i < 3; ++i)
                items.push_back({QStringLiteral("p%1").arg(i), QStringLiteral("Страница %1").arg(i),
                                 [i] { return new QLabel(QString::number(i)); }});
            auto* contents = new SectionContents({.groups = {{std::nullopt, items}}, .tabbed = true}, &window);
            (new QVBoxLayout(&window))->addWidget(contents);
            window.show();
            QTRY_COMPARE(contents->layout(), SectionContents::Layout::tabbed);
            const QPointer<QPushButton> first = window.findChild<QPushButton*>("contents:Страница 0");
            const QPointer<QPushButton> second = window.findChild<QPushButton*>("contents:Страница 1");
            const QPointer<QWidget> divider = window.findChild<QWidget*>("contentsDivider");
            QVERIFY(first && second && divider);
            // The chosen tab is known by its weight, bold against medium. p0 is marked from the
            // start without having been chosen.
            QCOMPARE(first->font().weight(), QFont::Bold);
            awaitTask(contents->choose(QStringLiteral("p1")));
            QVERIFY(queuedWorkDone());
            QVERIFY(first && second && divider);
            QCOMPARE(second->font().weight(), QFont::Bold);
            QCOMPARE(first->font().weight(), QFont::Medium);
            QVERIFY(contents->pageOf(QStringLiteral("p1"))->isVisible());
            QVERIFY(!contents->pageOf(QStringLiteral("p0"))->isVisible());
            // Going back checks that the first page is shown again and the second hidden, and that
            // the mark moves both ways.
            awaitTask(contents->choose(QStringLiteral("p0")));
            QVERIFY(queuedWorkDone());
            QCOMPARE(first->font().weight(), QFont::Bold);
            QVERIFY(contents->pageOf(QStringLiteral("p0"))->isVisible());
            QVERIFY(!contents->pageOf(QStringLiteral("p1"))->isVisible());
        }
        // The scope is not a wide one here, and p0 is opened by choosing it. From there the step
        // to p2 has to keep the back button and change just the title and the page.
        Section narrow(700, false);
        awaitTask(narrow.contents->choose(QStringLiteral("p0")));
        QTRY_COMPARE(narrow.contents->layout(), SectionContents::Layout::opened);
        const QPointer<QToolButton> back = narrow.window.findChild<QToolButton*>("contentsBack");
        QVERIFY(back);
        awaitTask(narrow.contents->choose(QStringLiteral("p2")));
        QVERIFY(queuedWorkDone());
        QVERIFY(back);
        QCOMPARE(narrow.window.findChild<QLabel*>("contentsTitle")->text(), QStringLiteral("Страница 2"));
        QVERIFY(narrow.contents->pageOf(QStringLiteral("p2"))->isVisible());
        QVERIFY(!narrow.contents->pageOf(QStringLiteral("p0"))->isVisible());
    }

    // A new theme colours the list where it stands, beside its page and as a list alone: the
    // rows, the scroll and the focus stay.
    void aNewThemeKeepsTheListAndItsFocus() {
        const TabroThemeData before = tabroThemeInForce();
        // The theme belongs to the whole application. A failed check returns from the middle of
        // the test, so the old theme is put back by a scope guard and not by a last line that
        // might not be reached.
        const auto back = qScopeGuard([&before] { tabroApplyTheme(*qApp, before); });
        for (const int width : {1300, 800}) {
            // Each pass starts from the light theme. Without this the second width would already
            // be dark from the first, and the switch below would change nothing.
            tabroApplyTheme(*qApp, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
            Section s(width, true, 40);
            s.showTheList();
            if (QTest::currentTestFailed())
                return;
            const QPointer<QScrollArea> list = s.window.findChild<QScrollArea*>("contentsList");
            const QPointer<ChoiceRow> row = s.window.findChild<ChoiceRow*>("contents:Страница 30");
            QVERIFY(list && row);
            QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
            // The place is noted before the focus is given and compared at the end, so neither the
            // focus nor the theme may scroll the list. Row 30 therefore has to be in view when the
            // list stands at its end.
            const int scrolled = list->verticalScrollBar()->value();
            s.window.activateWindow();
            row->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(row->hasFocus());

            const TabroThemeData dark = tabroTheme(BrandPalette::tabro(), TabroBrightness::dark, TabroDensity::mouse);
            tabroApplyTheme(*qApp, dark);
            QVERIFY(queuedWorkDone());
            QVERIFY2(list && row, qPrintable(QString::number(width)));
            QCOMPARE(s.window.findChild<QScrollArea*>("contentsList"), list.data());
            QCOMPARE(list->verticalScrollBar()->value(), scrolled);
            QVERIFY(row->hasFocus());
            // Headings are told from the row labels by a property set on them. Its colour comes
            // from the theme, so an old colour here means that the label was kept but not coloured
            // again.
            const QLabel* heading = nullptr;
            for (const QLabel* label : list->findChildren<QLabel*>())
                if (label->property("contentsGroup").isValid())
                    heading = label;
            QVERIFY(heading);
            QCOMPARE(heading->palette().color(QPalette::WindowText), dark.kit.neutrals.muted);
        }
    }

    // A label longer than its row ends in an ellipsis and is read whole from the tooltip.
    void aLongLabelEndsInAnEllipsis() {
        const QString label = QStringLiteral("Перемещения денежных средств");
        ChoiceRow row({.label = label, .key = QStringLiteral("row"), .indent = 14, .fontSize = 14}, {});
        row.resize(180, 40);
        row.show();
        QVERIFY(row.shownText().endsWith(u'…'));
        // The words have 180 - 14 - 12 = 154 left: the row less its indent and 12 more. They are
        // measured in the row's own font size, with the ellipsis included.
        QVERIFY(QFontMetrics(tabroFont(14, 400)).horizontalAdvance(row.shownText()) <= 180 - 14 - 12);
        QCOMPARE(row.toolTip(), label);
        row.resize(400, 40);
        QCOMPARE(row.shownText(), label);
        // The tooltip goes once the label fits again; it is there to stand in for words that were
        // cut.
        QCOMPARE(row.toolTip(), QString());
    }

    void onePageStandsAloneAndTabsOpenByNumber() {
        // With one page there is nothing to choose from, so neither a list nor a back button is
        // made, even at a width that would have room for the list.
        Section single(1300, true, 1);
        QCOMPARE(single.contents->layout(), SectionContents::Layout::single);
        QVERIFY(!single.window.findChild<QWidget*>("contentsBack"));
        QWidget window;
        auto* contents = new SectionContents({.groups = {{std::nullopt,
                                                          {{"tab0", "А", [] { return new QLabel; }},
                                                           {"tab1", "Б", [] { return new QLabel; }},
                                                           {"tab2", "В", [] { return new QLabel; }}}}}},
                                             &window);
        window.show();
        QLabel* inside = new QLabel(contents);
        // The call starts from a widget inside the contents and finds them by going up through its
        // parents. Numbers count from 0, so 2 opens the third page.
        SectionTabs::show(inside, 2);
        QTRY_COMPARE(contents->openId(), std::optional<QString>(QStringLiteral("tab2")));
    }

    // A wide strip's heading takes the scope's new title (a language switch) while its pages stay.
    void theStripsHeadingFollowsTheScopeTitle() {
        QWidget window;
        window.resize(1300, 700);
        auto* scope = new PageScope(&window, PageScopeData{.title = QStringLiteral("Журнал событий"), .wide = true});
        auto* column = new QVBoxLayout(&window);
        auto* first = new QLabel;
        auto* tabs = new SectionTabs({.tabs = {{"События", first}, {"Активность", new QLabel}}, .key = "journalTabs"});
        column->addWidget(tabs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The title is the label directly under the header. Looking at direct children alone keeps
        // a label deeper inside from being taken for it.
        const auto heading = [&window] {
            auto* header = window.findChild<TabroPageHeader*>();
            auto* title = header ? header->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
            return title ? title->text() : QString();
        };
        QTRY_COMPARE(heading(), QStringLiteral("Журнал событий"));
        // A copy of the current data with one member changed: a new PageScopeData with just a
        // title would lose the wide flag, and with it the heading that is being tested.
        PageScopeData kk = scope->data();
        kk.title = QStringLiteral("Оқиғалар журналы");
        scope->setData(kk);
        tabs->setLabels({QStringLiteral("Оқиғалар"), QStringLiteral("Белсенділік")});
        QTRY_COMPARE(heading(), QStringLiteral("Оқиғалар журналы"));
        // The page still has a parent, so it was kept in the strip while the labels and the
        // heading changed.
        QVERIFY(first->parentWidget());
    }

    // A press on a tab, or a tab opened by number, turns the strip to its page in place: the
    // strip, its heading and the pages stay the same widgets.
    void aTabTurnsTheStripInPlace() {
        QWidget window;
        window.resize(1300, 700);
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Журнал событий"), .wide = true});
        auto* column = new QVBoxLayout(&window);
        auto* first = new QLabel;
        auto* second = new QLabel;
        auto* tabs = new SectionTabs({.tabs = {{"События", first}, {"Активность", second}}, .key = "journalTabs"});
        column->addWidget(tabs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPointer<TabroPageTabs> bar = window.findChild<TabroPageTabs*>();
        const QPointer<TabroPageHeader> header = window.findChild<TabroPageHeader*>();
        const QPointer<QStackedWidget> pages = window.findChild<QStackedWidget*>("sectionTabsPages");
        QVERIFY(bar && header && pages);
        QCOMPARE(pages->currentWidget(), first);
        // The tabs are drawn on one widget and are not widgets of their own, so the click has to
        // be aimed at the middle of the second label's rectangle.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->labelRect(1).center().toPoint());
        QCOMPARE(tabs->current(), 1);
        QCOMPARE(bar->selected(), 1);
        QCOMPARE(pages->currentWidget(), second);
        // Starts from the page now on show and goes up to the strip that holds it, turning it back
        // to the first page without a click.
        SectionTabs::show(second, 0);
        QCOMPARE(pages->currentWidget(), first);
        QCOMPARE(bar->selected(), 0);
        // The pages turned at once; the queue is run as well, so that a strip replaced a moment
        // later would be noticed.
        QVERIFY(queuedWorkDone());
        QVERIFY(bar && header && pages);
        QCOMPARE(window.findChild<TabroPageTabs*>(), bar.data());
    }

    // The padding changes at 900, the same width at which the contents go from one page to the
    // side list. The margins read left, top, right, bottom.
    void pagePaddingByWidth() {
        QWidget narrow;
        narrow.resize(899, 600);
        QCOMPARE(pagePadding(&narrow), QMargins(16, 4, 16, 16));
        QWidget wide;
        wide.resize(900, 600);
        QCOMPARE(pagePadding(&wide), QMargins(24, 8, 24, 24));
    }

    void placeLinkOpensThroughTheScope() {
        QWidget window;
        QString opened;
        // Stands in for the application's own way of opening a place: the link knows nothing but
        // the scope above it.
        new PageScope(&window, PageScopeData{.open = [&](const QString& place) { opened = place; }});
        QWidget* link = linkTo(QStringLiteral("suppliers"), QStringLiteral("Поставщики"),
                               QStringLiteral("purchase/suppliers"))
                            .page();
        // The link looks for the scope among its parents, so it has to be put into the window
        // before it is pressed.
        link->setParent(&window);
        QCOMPARE(link->objectName(), QStringLiteral("placeLink-suppliers"));
        auto* open = link->findChild<TabroButton*>("placeOpen-purchase/suppliers");
        QVERIFY(open);
        // The name of the section comes after the quotation mark and is left out of the check, so
        // the start of the sentence is compared and not the whole.
        QVERIFY(link->findChild<TabroStateBlock*>()->titleLabel()->text().startsWith(
            QStringLiteral("«Поставщики» в разделе «")));
        window.show();
        QTest::mouseClick(open->face(), Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("purchase/suppliers"));
    }
};

// The side tree keeps each row's badge and each group's fold arrow in view when a label is
// longer than the tree is wide (Kazakh labels are): the label ends in an ellipsis instead.
class ClassicTreeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLongLabelLeavesTheBadgeAndArrowInView() {
        QWidget window;
        // The window is exactly as wide as the tree is meant to be, so a long label cannot win
        // room by widening it.
        window.resize(ClassicTree::kWidth, 400);
        const QString longLabel = QStringLiteral("Алдын ала тапсырыстар және жеткізу");
        auto* tree = new ClassicTree({.rows = {{.badge = 3, .id = "today", .label = longLabel},
                                               {.group = QStringLiteral("g"),
                                                .heading = QStringLiteral("Бүгінгі қала бойынша тапсырыстар"),
                                                .id = "orders",
                                                .label = longLabel}}},
                                     &window);
        (new QVBoxLayout(&window))->addWidget(tree);
        window.show();
        QTRY_VERIFY(tree->findChild<QWidget*>("navBadge"));
        // right() is the last column inside the box and width() - 1 the last one of the tree, so
        // at least one column stays free at the edge. A mark cut off by the edge fails this.
        const auto inView = [tree](QWidget* w) {
            const QRect box(w->mapTo(tree, QPoint(0, 0)), w->size());
            return box.right() < tree->width() - 1 && w->isVisible();
        };
        QTRY_VERIFY(inView(tree->findChild<QWidget*>("navBadge")));
        QVERIFY(inView(tree->findChild<QWidget*>("foldChevron")));
    }

    // A label wider than its row goes on in a second line, drawn whole; one that two lines do
    // not hold (or with a word wider than the row) ends in an ellipsis and is read whole in
    // its tooltip. Headings of groups alike.
    void aLongLabelWrapsAndACutOneIsReadInItsTip_data() {
        // The same label is used for a row and for a group's heading. The second column says
        // whether two lines hold all of it, and so whether a tooltip is expected.
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("whole");
        QTest::newRow("two lines") << QStringLiteral("Алдын ала тапсырыстар") << true;
        QTest::newRow("more than two")
            << QStringLiteral("Алдын ала тапсырыстар және жеткізу, курьерлер мен аймақтар бүгін және ертең") << false;
        // A single word wider than the row has no place to break, so a second line does not help
        // it.
        QTest::newRow("one long word") << QStringLiteral("Тапсырыстардыңбарлығыныңжиынтығыныңесебі") << false;
    }
    void aLongLabelWrapsAndACutOneIsReadInItsTip() {
        QFETCH(QString, label);
        QFETCH(bool, whole);
        QWidget window;
        window.resize(ClassicTree::kWidth, 400);
        auto* tree = new ClassicTree({.rows = {{.badge = 3, .id = "today", .label = label},
                                               {.group = QStringLiteral("g"), .heading = label, .id = "orders",
                                                .label = QStringLiteral("Тапсырыстар")}}},
                                     &window);
        (new QVBoxLayout(&window))->addWidget(tree);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const char* row : {"nav-today", "tabroSideNav.fold."}) {
            // The fold's object name ends in its heading, which is the label of this data row, so
            // the label is added to that name; the row "nav-today" is found by its id as it
            // stands. The first letter tells the two apart.
            QWidget* holder = tree->findChild<QWidget*>(QLatin1String(row) + (row[0] == 't' ? label : QString()));
            QVERIFY2(holder, row);
            auto* words = holder->findChild<QLabel*>("rowWords");
            QTRY_VERIFY2(labelHoldsItsText(words) == whole, row);
            // A tooltip over words already read in full would only repeat them, so it has to be
            // empty there.
            QCOMPARE(words->toolTip(), whole ? QString() : label);
        }
    }

    // A new theme re-colours the rows where they stand: the focused row keeps the focus, every
    // row its widget, and the words, the chosen row's fill and the fold header take the new inks.
    void aThemeSwitchKeepsTheRows() {
        QWidget window;
        window.resize(ClassicTree::kWidth, 400);
        auto* tree = new ClassicTree({.rows = {{.id = "today", .label = QStringLiteral("Сегодня")},
                                               {.group = QStringLiteral("g"),
                                                .heading = QStringLiteral("Склад"),
                                                .id = "stock",
                                                .label = QStringLiteral("Остатки")}},
                                      .selected = QStringLiteral("stock"),
                                      .onOpen = [](const QString&) {}},
                                     &window);
        (new QVBoxLayout(&window))->addWidget(tree);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QPointer<QWidget> today = tree->findChild<QWidget*>("nav-today");
        const QPointer<QWidget> stock = tree->findChild<QWidget*>("nav-stock");
        const QPointer<QWidget> fold = tree->findChild<QWidget*>("tabroSideNav.fold.Склад");
        QVERIFY(today && stock && fold);
        // The focus is given to the row that is not chosen, so a tree that sets the focus on its
        // chosen row after the switch would be caught.
        today->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(today->hasFocus());
        const auto ink = [](QWidget* row) {
            return row->findChild<QLabel*>("rowWords")->palette().color(QPalette::WindowText);
        };

        const auto themeBefore = switchAppTheme();
        // Taken after the switch, so the colours below are those of the new theme, and a row still
        // in its old ink fails.
        const TabroTheme& t = TabroTheme::of();
        QVERIFY(today && stock && fold);
        QCOMPARE(tree->findChild<QWidget*>("nav-today"), today.data());
        QCOMPARE(tree->findChild<QWidget*>("nav-stock"), stock.data());
        QVERIFY(today->hasFocus());
        QCOMPARE(ink(today), t.neutrals.text);
        // The chosen row has its own ink and fill, and which ones depends on whether the theme
        // switched to is dark; both cases are covered, whatever theme the test began with.
        QCOMPARE(ink(stock), t.isDark() ? t.palette.darkAccent : t.palette.onSoft);
        QCOMPARE(stock->palette().color(QPalette::Window), t.isDark() ? t.palette.darkSoft : t.palette.soft);
        QCOMPARE(ink(fold), t.neutrals.muted);
    }
};

namespace {
// More tabs than a strip of 500 shows.
std::vector<ClassicTab> longTabs() {
    // The ids run from s0 to s7, so s0 is the first tab and s7 the last, as the tests below count
    // on.
    std::vector<ClassicTab> tabs;
    for (int i = 0; i < 8; ++i)
        tabs.push_back({QStringLiteral("s%1").arg(i), QStringLiteral("Раздел с длинным именем %1").arg(i)});
    return tabs;
}

// The strip of those tabs, the first chosen, alone in the window 500 wide, shown.
ClassicTabs* shownStrip(QWidget& window, const std::vector<ClassicTab>& tabs) {
    // The strip and its layout belong to the window, which the caller keeps; the pointer returned
    // is good as long as that window lives.
    window.resize(500, 100);
    auto* strip = new ClassicTabs({.tabs = tabs, .selected = QStringLiteral("s0")}, &window);
    (new QVBoxLayout(&window))->addWidget(strip);
    window.show();
    return strip;
}
} // namespace

// Tabs that do not fit the strip lie beyond an arrow at that end; the chosen one comes into view.
class ClassicTabsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hiddenTabsAreSignedAndTheChosenOneShows() {
        QWidget window;
        std::vector<ClassicTab> tabs = longTabs();
        auto* strip = shownStrip(window, tabs);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* before = strip->findChild<QToolButton*>("classicTabsBefore");
        auto* after = strip->findChild<QToolButton*>("classicTabsAfter");
        QVERIFY(before && after);
        QTRY_VERIFY(after->isVisible());
        QVERIFY(!before->isVisible());
        // The strip never asks the window to grow for its tabs.
        QVERIFY(window.minimumSizeHint().width() < 500);
        // More than one widget may carry the name of a tab, so the visible one is taken.
        const auto shown = [strip](const QString& id) -> QWidget* {
            for (QWidget* tab : strip->findChildren<QWidget*>(QStringLiteral("classicTab-") + id))
                if (tab->isVisible())
                    return tab;
            return nullptr;
        };
        // A tab is in view when its whole rectangle lies inside the viewport; a tab cut at the
        // edge does not count.
        const auto inView = [strip, &shown](const QString& id) {
            QWidget* tab = shown(id);
            QWidget* viewport = strip->strip()->viewport();
            return tab && viewport->rect().contains(QRect(tab->mapTo(viewport, QPoint(0, 0)), tab->size()));
        };
        QVERIFY(inView(u"s0"_qs));
        strip->setParams({.tabs = tabs, .selected = QStringLiteral("s7")});
        QTRY_VERIFY(inView(u"s7"_qs));
        QTRY_VERIFY(before->isVisible());
        // With the last tab in view there is nothing beyond it, so the arrow at that end has to
        // go.
        QVERIFY(!after->isVisible());
        QTest::mouseClick(before, Qt::LeftButton);
        QTRY_VERIFY(after->isVisible());
        // An arrow moves the view and not the choice: s7 is still chosen, though it is now out of
        // sight.
        QVERIFY(!inView(u"s7"_qs));
        // A tab in the middle comes whole into view between both arrows.
        strip->setParams({.tabs = tabs, .selected = QStringLiteral("s7")});
        // The params are the same as before the arrow was pressed, yet setting them brings the
        // chosen tab back into view.
        QTRY_VERIFY(inView(u"s7"_qs));
        strip->setParams({.tabs = tabs, .selected = QStringLiteral("s4")});
        QTRY_VERIFY(inView(u"s4"_qs));
        QVERIFY(before->isVisible() && after->isVisible());
        // A tab before the chosen one takes a longer name in place: the chosen one stays whole in view.
        strip->setParams({.tabs = tabs, .selected = QStringLiteral("s7")});
        QTRY_VERIFY(inView(u"s7"_qs));
        // The fourth tab stands before s7, so its longer name pushes s7 to the right. A strip that
        // kept its old place would cut the chosen tab off.
        tabs[3].label = QStringLiteral("Раздел с намного более длинным именем, чем прежде");
        strip->setParams({.tabs = tabs, .selected = QStringLiteral("s7")});
        QTRY_VERIFY(inView(u"s7"_qs));
        QVERIFY(!after->isVisible());
        // A narrower strip keeps the last tab whole, its close button too, with no arrow after it.
        window.resize(460, 100);
        QTRY_VERIFY(inView(u"s7"_qs));
        QVERIFY(!after->isVisible());
    }
    void aChosenTabGrowingPastTheStripStaysWhole() {
        QWidget window;
        window.resize(500, 100);
        std::vector<ClassicTab> tabs;
        for (int i = 0; i < 4; ++i)
            tabs.push_back({QStringLiteral("s%1").arg(i), QStringLiteral("Раздел %1").arg(i)});
        auto* strip = new ClassicTabs({.tabs = tabs, .selected = QStringLiteral("s3")}, &window);
        (new QVBoxLayout(&window))->addWidget(strip);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* after = strip->findChild<QToolButton*>("classicTabsAfter");
        QWidget* viewport = strip->strip()->viewport();
        const auto whole = [strip, viewport] {
            auto* tab = strip->findChild<QWidget*>(QStringLiteral("classicTab-s3"));
            return tab && viewport->rect().contains(QRect(tab->mapTo(viewport, QPoint(0, 0)), tab->size()));
        };
        QTRY_VERIFY(whole());
        QVERIFY(!after->isVisible());
        // The section names itself once loaded, and its longer name no longer fits.
        tabs[3].label = QStringLiteral("Раздел с намного более длинным именем");
        strip->setParams({.tabs = tabs, .selected = QStringLiteral("s3")});
        // The arrow before the tabs shows that they really overflow now; without it the check that
        // follows would pass with nothing scrolled.
        QTRY_VERIFY(strip->findChild<QToolButton*>("classicTabsBefore")->isVisible());
        QTRY_VERIFY(whole());
        QVERIFY(!after->isVisible());
        // Narrowed while out of sight, as when the page around it is laid out anew.
        window.hide();
        // The new width is set while the window is hidden, so the strip has to find its place when
        // it is shown again and cannot rely on having been visible at the resize.
        window.resize(420, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(whole());
        QVERIFY(!after->isVisible());
    }
    // A new theme re-colours the faces where they stand: each face stays, and the strip stays
    // where the user moved it, away from the chosen tab.
    void aThemeSwitchKeepsTheFacesAndThePlace() {
        QWidget window;
        std::vector<ClassicTab> tabs = longTabs();
        auto* strip = shownStrip(window, tabs);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* after = strip->findChild<QToolButton*>("classicTabsAfter");
        QTRY_VERIFY(after->isVisible());
        QTest::mouseClick(after, Qt::LeftButton);
        QScrollBar* bar = strip->strip()->horizontalScrollBar();
        QTRY_VERIFY(bar->value() > 0);
        // The chosen tab is s0 at the very start, so a strip that went back to it during the
        // switch would stand at 0, while this place is above 0.
        const int place = bar->value();
        const QPointer<QWidget> chosen = strip->findChild<QWidget*>("classicTab-s0");
        const QPointer<QWidget> other = strip->findChild<QWidget*>("classicTab-s5");
        QVERIFY(chosen && other);

        const auto themeBefore = switchAppTheme();
        // Lets layout and scrolling queued by the switch happen first, as they could still move
        // the strip after the call has returned.
        QCoreApplication::processEvents();
        const TabroTheme& t = TabroTheme::of();
        QVERIFY(chosen && other);
        QCOMPARE(strip->findChild<QWidget*>("classicTab-s0"), chosen.data());
        QCOMPARE(bar->value(), place);
        QCOMPARE(chosen->palette().color(QPalette::Window), t.neutrals.background);
        QCOMPARE(other->findChild<QLabel*>("classicTabLabel")->palette().color(QPalette::WindowText), t.neutrals.text);
    }

    // A document's buttons worded again in a new language take their whole new widths in the bar,
    // side by side, instead of the old words' widths with the new words cut short.
    void aBarsButtonsTakeTheirNewWidths() {
        const Strings& ru = stringsFor(u"ru"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        // The two languages must have different words for this button, or the test would pass
        // without any change of width.
        QVERIFY(ru.docs().more() != kk.docs().more());
        QWidget window;
        // Buttons made through this object have their label tied to a member of the texts and are
        // worded again when the language changes, with no call from the test.
        BoundTexts& texts = boundTexts(&window);
        auto* more = texts.text(new TabroButton({.action = [] {}, .compact = true, .key = u"more"_s}),
                                &DocsTexts::more);
        auto* cancel = texts.text(new TabroButton({.action = [] {}, .compact = true, .key = u"cancel"_s}),
                                  &StockTexts::cancelCount);
        auto* bar = new ClassicBar({more, cancel});
        (new QVBoxLayout(&window))->addWidget(bar);
        window.resize(900, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A button is whole when it has the width that its current words ask for, and the second
        // has to start to the right of the first. Both are compared with their present sizeHint(),
        // so the same check serves either language.
        const auto placedWhole = [&] {
            return more->width() == more->sizeHint().width() && cancel->width() == cancel->sizeHint().width() &&
                   cancel->x() > more->geometry().right();
        };
        QTRY_VERIFY(placedWhole());
        const int before = more->width();

        const auto kazakh = switchAppLanguage(u"kk"_s);
        QCOMPARE(more->params().label, kk.docs().more());
        // The new word asks for another width than the old one had, so a bar that kept its old
        // places would fail the next line.
        QVERIFY(more->sizeHint().width() != before);
        QTRY_VERIFY(placedWhole());
    }
};

class InlineEditTest : public QObject {
    Q_OBJECT
private:
    // An inline field with a second field to move the focus to, and a save that the test controls:
    // it records the text, can be held at the gate, and returns answer as its result. No answer
    // means the save went well; a text is the error to show.
    struct Editor {
        QStringList saves;
        std::optional<QString> answer;
        bool hold = false;
        QTimer gate; // a held save goes on when it fires
        // Declared after saves, answer and gate, so it is destroyed before them: the edit inside
        // it, whose save uses them, is gone first.
        QWidget window;
        InlineEdit* edit;
        QLineEdit* elsewhere = new QLineEdit;
        explicit Editor(bool enabled = true) {
            gate.setSingleShot(true);
            auto* column = new QVBoxLayout(&window);
            edit = new InlineEdit({.value = QStringLiteral("100"),
                                   .onSave = [this](QString text) -> QCoro::Task<std::optional<QString>> {
                                       // Recorded before the hold, so the list counts saves that
                                       // were started, including one still waiting.
                                       saves.append(text);
                                       if (hold)
                                           co_await timerTimeout(&gate);
                                       // Read after the gate, so the result is the one in place
                                       // when the save goes on and not when it began.
                                       const std::optional<QString> reply = answer;
                                       co_return reply;
                                   },
                                   .display = QStringLiteral("100 ₸"),
                                   .enabled = enabled});
            column->addWidget(edit);
            column->addWidget(elsewhere);
            window.show();
            (void)QTest::qWaitForWindowExposed(&window);
        }
        void open() {
            QTest::mouseClick(window.findChild<QPushButton*>("inlineEditValue"), Qt::LeftButton);
            // The click turns the shown value into a field; keys sent before it has the focus
            // would not be a fair copy of typing.
            QTRY_VERIFY(edit->field()->hasFocus());
        }
    };

private Q_SLOTS:
    void enterOnAnUnchangedValueSavesNothing() {
        Editor e;
        e.open();
        // The value is still 100. The field closes at once and no save starts, which is why the
        // next checks do not wait.
        QTest::keyClick(e.edit->field(), Qt::Key_Return);
        QVERIFY(!e.edit->editing());
        QVERIFY(e.saves.isEmpty());
    }

    void leavingWithAChangeSavesOnceEvenWhenFocusGoesAgain() {
        Editor e;
        e.open();
        e.hold = true;
        // One minute is far longer than the test needs, so the save stays open until the gate is
        // started again below.
        e.gate.start(60000);
        // The saved text is 250 and not 100250, so opening the field must have selected the old
        // value for the typing to replace it.
        QTest::keyClicks(e.edit->field(), "250");
        e.elsewhere->setFocus();
        QTRY_VERIFY(e.edit->saving());
        QCOMPARE(e.window.findChild<QLabel*>("inlineEditNote")->text(), QStringLiteral("Сохраняем"));
        // The focus comes back and leaves again with the first save still running. The text
        // differs from the old value all this time, so without a mark for the running save a
        // second one would start.
        e.edit->field()->setFocus();
        e.elsewhere->setFocus();
        // Restarting the timer with 0 replaces the minute and lets the held save go on at the next
        // turn of the event loop.
        e.gate.start(0);
        QTRY_VERIFY(!e.edit->saving());
        QCOMPARE(e.saves, QStringList{"250"});
        QVERIFY(!e.edit->editing());
    }

    void aFailedSaveKeepsTheFieldOpenWithItsError() {
        Editor e;
        // Any text returned by the save is a refusal, and the field has to show it as it is.
        e.answer = QStringLiteral("Сумма больше остатка");
        e.open();
        QTest::keyClicks(e.edit->field(), "999");
        QTest::keyClick(e.edit->field(), Qt::Key_Return);
        QTRY_COMPARE(e.edit->error(), e.answer);
        // A field that closed here would lose the typed 999; it stays open with that text so the
        // user can correct it.
        QVERIFY(e.edit->editing());
        QCOMPARE(e.edit->field()->text(), QStringLiteral("999"));
        QCOMPARE(e.window.findChild<QLabel*>("inlineEditNote")->text(),
                 QStringLiteral("Сумма больше остатка"));
    }

    void escapeRestoresAndStaysInside() {
        Editor e;
        bool escaped = false;
        // Escape also has a meaning for the window, as it would on a page that closes with it. The
        // field has to use the key up itself, so that giving up an edit does not set off the
        // window's shortcut too.
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &e.window);
        QObject::connect(shortcut, &QShortcut::activated, [&] { escaped = true; });
        e.open();
        QTest::keyClicks(e.edit->field(), "7");
        QTest::keyClick(e.edit->field(), Qt::Key_Escape);
        QVERIFY(!e.edit->editing());
        // The field goes back to the value it edits, 100, and not to the shown form with the
        // currency sign.
        QCOMPARE(e.edit->field()->text(), QStringLiteral("100"));
        QVERIFY(!escaped);
        QVERIFY(e.saves.isEmpty());
    }

    void disabledShowsPlainText() {
        Editor e(false);
        // The same click that opens an enabled editor must do nothing here.
        QTest::mouseClick(e.window.findChild<QPushButton*>("inlineEditValue"), Qt::LeftButton);
        QVERIFY(!e.edit->editing());
    }
};

class ReloadMixinsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pollingSkipsAHiddenPageAndRefreshesOnceWhenShown() {
        QWidget tab;
        // Whether a page is shown is found from the document on the tab above it, so the page is
        // made as a child of that tab. The tests flip setShown() and never show a window.
        auto* document = new OpenDocument(&tab);
        auto* page = new QWidget(&tab);
        AppLifecycle lifecycle;
        int refreshes = 0;
        // ticks() counts timer turns even when the refresh is skipped. That lets the test tell a
        // poll that runs and holds back from one that has stopped.
        auto* poll = new PollWhileShown(
            page, 20ms, [&] { ++refreshes; }, &lifecycle);
        QCOMPARE(refreshes, 0); // opening loads on its own
        document->setShown(false);
        // Three turns have passed with the page hidden, so the zero below means skipped and not
        // too early to tell.
        QTRY_VERIFY(poll->ticks() >= 3);
        QCOMPARE(refreshes, 0);
        document->setShown(true);
        // Compared without waiting: showing the page refreshes it within the call and does not
        // leave it to the next tick.
        QCOMPARE(refreshes, 1);
        QTRY_VERIFY(refreshes >= 2); // and polling goes on
        // In the background no tick refreshes.
        lifecycle.report(Qt::ApplicationInactive);
        // Both counts are taken after the report, so the three further ticks are all in the
        // background and refreshes may not move.
        const int before = refreshes;
        const int ticks = poll->ticks();
        QTRY_VERIFY(poll->ticks() >= ticks + 3);
        QCOMPARE(refreshes, before);
    }

    void foregroundRefreshesOnlyAShownPage() {
        QWidget tab;
        auto* document = new OpenDocument(&tab);
        auto* page = new QWidget(&tab);
        AppLifecycle lifecycle;
        int refreshes = 0;
        new RefreshWhenShown(
            page, [&] { ++refreshes; }, &lifecycle);
        lifecycle.report(Qt::ApplicationInactive);
        document->setShown(false);
        // The return to the foreground finds the page hidden, so nothing is fetched for it. The
        // refresh is owed and comes once, when the page is shown below.
        lifecycle.report(Qt::ApplicationActive);
        QCOMPARE(refreshes, 0);
        document->setShown(true);
        QCOMPARE(refreshes, 1);
        lifecycle.report(Qt::ApplicationInactive);
        // With the page on show, the same return refreshes at once, which makes the second.
        lifecycle.report(Qt::ApplicationActive);
        QCOMPARE(refreshes, 2);
    }

    void languageReloadsHiddenPagesAndNothingAfterClose() {
        // Declared before the language that is given it, so it is destroyed after it.
        MemoryStore store;
        TabroLanguage language(QStringLiteral("ru"), false, store);
        QWidget tab;
        auto* document = new OpenDocument(&tab);
        // The page is hidden through the whole test, yet it reloads when the language changes:
        // unlike a poll, the reload does not wait until the page is shown, so no page turns up in
        // the old language.
        document->setShown(false);
        auto* page = new QWidget(&tab);
        int reloads = 0;
        new ReloadOnLanguage(page, language, [&] { ++reloads; });
        awaitTask(language.choose(QStringLiteral("kk")));
        QCOMPARE(reloads, 1);
        // The reloader is tied to the page and goes with it. The second change of language must
        // not reach a callback of a page already closed, so the count stays at 1.
        delete page;
        awaitTask(language.choose(QStringLiteral("ru")));
        QCOMPARE(reloads, 1);
    }

    void outsideAnyTabAPageCountsAsShown() {
        QWidget page;
        // With no document above it a page counts as shown, so a page standing outside the tabs
        // still polls and refreshes. inTabOf() is how such a page is told from one in a tab.
        QVERIFY(OpenDocument::shownOf(&page));
        QVERIFY(!OpenDocument::inTabOf(&page));
    }
};

TABRO_TEST(LeaveGuardTest)
TABRO_TEST(CardPartsTest)
TABRO_TEST(ContentsTest)
TABRO_TEST(ClassicTreeTest)
TABRO_TEST(ClassicTabsTest)
TABRO_TEST(InlineEditTest)
TABRO_TEST(ReloadMixinsTest)
#include "shell_parts_test.moc"
