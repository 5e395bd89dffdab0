// The navigation editor is stateless: each action must hand over one complete new layout, and
// the pin limit and the hide-unpins rule must hold however the user gets there.
#include "drawn_in.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "i18n/tabro_strings.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme_data.h"
#include "widgets/nav_editor.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The title is the code in capitals, so sec("menu") is titled "MENU"; the checks on accessible
// names below rely on that. The icon stays empty, and a test that needs one sets it itself.
TabroNavEditSection sec(const char* code) { return {QString::fromLatin1(code), QString::fromLatin1(code).toUpper(), {}}; }

// Two groups of three and four sections, with nothing pinned, hidden or folded. The code "money"
// names both a group and a section inside it, so a widget name has to say which is meant:
// group-money or section-money.
TabroNavLayout sample() {
    TabroNavLayout l;
    l.groups = {{QStringLiteral("network"), QStringLiteral("Сеть"), {sec("today"), sec("orders"), sec("menu")}},
                {QStringLiteral("money"), QStringLiteral("Деньги"), {sec("money"), sec("reports"), sec("payroll"), sec("staff")}}};
    return l;
}

// Matches the whole text of a label and ignores whether the label is visible. It does not flush
// deferred deletes, so a replaced label still waiting for deletion could match; the tests call
// host.find() first, which clears those out.
bool shows(const QWidget& within, const QString& text) {
    for (QLabel* label : within.findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// Reduces sections to their codes so that a failed order check prints readable lists.
QStringList codesOf(const QList<TabroNavEditSection>& sections) {
    QStringList out;
    for (const auto& s : sections)
        out << s.code;
    return out;
}

// The host: keeps the layout and rebuilds the editor with every new one.
struct Host {
    // The callback captures this, so the editor is first built without one and gets it through
    // setParams once the members exist. The 5 is the pin limit that the tests count against.
    explicit Host(TabroNavLayout layout) : editor({std::move(layout), nullptr, 5, false, {}}) {
        auto p = editor.params();
        // Runs while the editor is still handling the click or drop. The layout is stored before
        // it is handed back, so last holds what the editor reported, not what a rebuild made of
        // it.
        p.onChanged = [this](const TabroNavLayout& l) {
            ++changes;
            last = l;
            editor.setLayoutValue(l);
        };
        editor.setParams(p);
        editor.resize(320, 700);
        editor.show();
    }
    template <typename T = QWidget>
    T* find(const QString& name) {
        // Widgets given to deleteLater() stay in the tree until their delete event runs. Flushing
        // those events first keeps findChild from returning an old row that shares its name with
        // the new one. It also means that a raw pointer taken before a change may dangle after the
        // next find(), so look the widget up again or hold it in a QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor.findChild<T*>(name);
    }
    void click(const QString& name) {
        QWidget* w = find(name);
        // QVERIFY2 returns from this helper alone: the test is marked as failed, but its body
        // carries on after the call.
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // Drags a handle and drops it over another item of the same list.
    void drag(const QString& handle, const QString& onto, bool below) {
        // Both widgets are looked up before the press, because find() can delete widgets and the
        // handle has to live until the release.
        QWidget* h = find(handle);
        QWidget* target = find(onto);
        QVERIFY2(h && target, qPrintable(handle + " " + onto));
        QTest::mousePress(h, Qt::LeftButton, {}, QPoint(10, 10));
        // With below set the drop point is 2 px inside the target's bottom edge, otherwise 2 px
        // inside its top edge, so it lies clearly in one half. It is kept in global coordinates
        // and mapped into the handle again for the release, so it stays the same spot even if the
        // handle shifted during the move. The events go to the handle, as they would while it
        // holds the mouse after a press.
        const QPoint dropGlobal = target->mapToGlobal(QPoint(20, below ? target->height() - 2 : 2));
        QTest::mouseMove(h, h->mapFromGlobal(dropGlobal));
        QTest::mouseRelease(h, Qt::LeftButton, {}, h->mapFromGlobal(dropGlobal));
    }
    TabroNavEditor editor;
    // Stays a default, empty layout until the first callback, so read it only after an action that
    // reports a change.
    TabroNavLayout last;
    // Counts callbacks, which tells an action that reported nothing from one that reported an
    // equal layout.
    int changes = 0;
};
} // namespace

// Each test builds its own editor, so no layout passes from one test to the next. Language and
// theme are set outside the editor, and a test that changes them has to leave them as the others
// expect.
class NavEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the tests, so the fonts are there before any row is measured
    // or clicked.
    void initTestCase() { tabroRegisterFonts(); }

    void layoutHelpers() {
        const TabroNavLayout l = sample();
        QCOMPARE(l.section(QStringLiteral("reports"))->title, QStringLiteral("REPORTS"));
        QVERIFY(!l.section(QStringLiteral("nope")));
        // nullopt keeps the groups as they are, while the second argument replaces the pins.
        const auto c = l.copyWith(std::nullopt, QStringList{QStringLiteral("menu")});
        QCOMPARE(c.pinned, QStringList{QStringLiteral("menu")});
        QCOMPARE(c.groups.size(), l.groups.size());
        // The second index is the place in the finished list: taking "a" out leaves b, c, and
        // putting it in at 2 gives b, c, a.
        QCOMPARE(tabroMoved(QStringList{"a", "b", "c"}, 0, 2), (QStringList{"b", "c", "a"}));
    }

    void pinnedBlockOnlyWithResolvedPins() {
        TabroNavLayout l = sample();
        // No section in the sample has the code "gone", so the list is not empty and yet there is
        // no pin to show.
        l.pinned = {QStringLiteral("gone")};
        Host host(l);
        QVERIFY(!host.find(QStringLiteral("tabroNavEditor.pinned")));
        host.click(QStringLiteral("navEdit.pin.menu"));
        QCOMPARE(host.last.pinned, (QStringList{"gone", "menu"}));  // pinning keeps unresolved codes
        QVERIFY(host.find(QStringLiteral("tabroNavEditor.pinned")));
        QVERIFY(host.find(QStringLiteral("pinned-menu")));
        QCOMPARE(host.find(QStringLiteral("navEdit.unpinTop.menu"))->accessibleName(),
                 TabroStrings::of().unpin() + QStringLiteral(": MENU"));
    }

    void fivePinsDisableTheRest() {
        TabroNavLayout l = sample();
        // Four of these codes resolve and "gone" does not, but all five count, so the limit of 5
        // is reached and "reports" cannot be pinned.
        l.pinned = {"today", "orders", "menu", "money", "gone"};  // the raw list counts
        Host host(l);
        auto* pin = host.find(QStringLiteral("navEdit.pin.reports"));
        QVERIFY(!pin->isEnabled());
        QCOMPARE(pin->toolTip(), QStringLiteral("Закрепить можно не больше 5"));
        // Clicks the disabled button directly; the zero below shows that no layout was reported.
        QTest::mouseClick(pin, Qt::LeftButton);
        QCOMPARE(host.changes, 0);
        // Pinned rows can still be unpinned, in the group and in the pinned block.
        QVERIFY(host.find(QStringLiteral("navEdit.pin.orders"))->isEnabled());
        host.click(QStringLiteral("navEdit.unpinTop.today"));
        // Unpinning takes out one code and keeps the order and the unresolved "gone". Four entries
        // remain, one below the limit, so pinning opens up again.
        QCOMPARE(host.last.pinned, (QStringList{"orders", "menu", "money", "gone"}));
        QVERIFY(host.find(QStringLiteral("navEdit.pin.reports"))->isEnabled());
        QCOMPARE(host.find(QStringLiteral("navEdit.pin.reports"))->toolTip(), QStringLiteral("Закрепить"));
    }

    void hidingUnpinsAndShowingDoesNotRepin() {
        TabroNavLayout l = sample();
        l.pinned = {"menu"};
        Host host(l);
        host.click(QStringLiteral("navEdit.hide.menu"));
        // Hiding and unpinning arrive in one layout. Two callbacks would let the host see, and
        // perhaps save, a section that is both hidden and pinned.
        QCOMPARE(host.changes, 1);
        QVERIFY(host.last.hidden.contains(QStringLiteral("menu")));
        QVERIFY(host.last.pinned.isEmpty());
        QVERIFY(host.find(QStringLiteral("section-menu"))->accessibleName().endsWith(TabroStrings::of().hiddenSection()));
        QCOMPARE(host.find(QStringLiteral("navEdit.hide.menu"))->toolTip(), QStringLiteral("Показать"));
        // A hidden section can not be pinned, even with room to spare.
        QVERIFY(!host.find(QStringLiteral("navEdit.pin.menu"))->isEnabled());
        // The same button shows the section again. The pin list was emptied by the hide, and
        // nothing remembers the old pin.
        host.click(QStringLiteral("navEdit.hide.menu"));
        QVERIFY(!host.last.hidden.contains(QStringLiteral("menu")));
        QVERIFY(host.last.pinned.isEmpty());
    }

    void reorderingByHandle() {
        TabroNavLayout l = sample();
        l.pinned = {"staff", "gone", "today"};
        Host host(l);
        // Groups: money above network.
        host.drag(QStringLiteral("navEdit.dragGroup.money"), QStringLiteral("group-network"), false);
        // From here on money is groups[0] and network is groups[1]; the index checks below depend
        // on this first drag.
        QCOMPARE(host.last.groups[0].code, QStringLiteral("money"));
        // Sections inside a group: today goes after menu; the other group stays the same.
        host.drag(QStringLiteral("navEdit.drag.today"), QStringLiteral("section-menu"), true);
        // Dropping below "menu" moves "today" from the first place to the last: today, orders,
        // menu becomes orders, menu, today.
        QCOMPARE(codesOf(host.last.groups[1].sections), (QStringList{"orders", "menu", "today"}));
        QCOMPARE(codesOf(host.last.groups[0].sections), (QStringList{"money", "reports", "payroll", "staff"}));
        // A section dropped over another group does not move there.
        host.drag(QStringLiteral("navEdit.drag.orders"), QStringLiteral("section-staff"), true);
        QCOMPARE(codesOf(host.last.groups[1].sections).size(), 3);
        QCOMPARE(codesOf(host.last.groups[0].sections).size(), 4);
        // The pinned block: moving drops codes that name no section.
        host.drag(QStringLiteral("navEdit.dragPinned.today"), QStringLiteral("pinned-staff"), false);
        // The pins were staff, gone, today. The block shows staff and today, and the new list is
        // made from those two, so "gone" is lost here, whereas pinning or unpinning by button
        // keeps it.
        QCOMPARE(host.last.pinned, (QStringList{"today", "staff"}));
    }

    void foldingKeepsTheHeading() {
        Host host(sample());
        QCOMPARE(host.find(QStringLiteral("navEdit.fold.money"))->toolTip(), QStringLiteral("Свернуть группу"));
        host.click(QStringLiteral("navEdit.fold.money"));
        QVERIFY(host.last.folded.contains(QStringLiteral("money")));
        QVERIFY(!host.find(QStringLiteral("section-reports")));
        QVERIFY(!host.find(QStringLiteral("tabroNavEditor.group.money")));
        // The heading stays with its handle and fold button; without them a folded group could be
        // neither moved nor opened again.
        QVERIFY(host.find(QStringLiteral("navEdit.dragGroup.money")));
        auto* fold = host.find(QStringLiteral("navEdit.fold.money"));
        QCOMPARE(fold->toolTip(), QStringLiteral("Развернуть группу"));
        QCOMPARE(fold->accessibleName(), QStringLiteral("Развернуть группу: Деньги"));
        // A folded group can still be moved.
        host.drag(QStringLiteral("navEdit.dragGroup.money"), QStringLiteral("group-network"), false);
        QCOMPARE(host.last.groups[0].code, QStringLiteral("money"));
    }

    // A change of language or theme re-texts the editor in place.
    void retextsOnLanguageChange() {
        TabroNavLayout layout = sample();
        layout.pinned = {u"orders"_s};
        Host host(layout);
        QCOMPARE(host.find(QStringLiteral("navEdit.pin.menu"))->toolTip(), QStringLiteral("Закрепить"));
        // A QPointer turns null when its widget is deleted, so the checks after the event can tell
        // a row that was kept from a new one with the same name.
        const QPointer<QWidget> row = host.find(u"section-menu"_s);
        const QPointer<QWidget> pinnedRow = host.find(u"pinned-orders"_s);
        tabroSetStringsLanguage(QStringLiteral("kk"));
        // The event is sent by hand and handled before sendEvent returns, so the new texts can be
        // checked at once.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&host.editor, &change);
        QCOMPARE(host.find(QStringLiteral("navEdit.pin.menu"))->toolTip(), QStringLiteral("Бекіту"));
        // The find() in the check above has already flushed deferred deletes, so pointers that are
        // still set mean the rows survived.
        QVERIFY(row && pinnedRow);
        QCOMPARE(host.find(u"section-menu"_s), row.data());
        QCOMPARE(host.find(u"pinned-orders"_s), pinnedRow.data());
        QCOMPARE(host.find(u"navEdit.dragPinned.orders"_s)->accessibleName(),
                 TabroStrings::of().dragToMove() + u": ORDERS"_s);
        QVERIFY(shows(host.editor, TabroStrings::of().pinnedSections().toUpper()));
        // Returns to Russian, which the literal texts in the other tests expect, and checks a
        // second change on the same rows.
        tabroSetStringsLanguage(QStringLiteral("ru"));
        QCoreApplication::sendEvent(&host.editor, &change);
        QCOMPARE(host.find(QStringLiteral("navEdit.hide.menu"))->toolTip(), QStringLiteral("Скрыть"));
    }

    // A new theme re-colours the editor where it stands: the same rows, each line in the new
    // theme's ink (a hidden section's title muted) and each section's icon drawn in it.
    void aThemeSwitchRecoloursInPlace() {
        const KitScope light({.theme = kitTheme(TabroBrightness::light)});
        TabroNavLayout layout = sample();
        // "orders" gets an icon so that there is something to look for in the icon colour; the
        // other sections have none.
        layout.groups[0].sections[1].icon = TabroIcon::named(u"receipt_long"_s).toIcon();
        layout.hidden = {u"menu"_s};
        Host host(layout);
        QVERIFY(QTest::qWaitForWindowExposed(&host.editor));
        const QPointer<QWidget> row = host.find(u"section-orders"_s);
        QVERIFY(row);
        const auto inkOf = [&host](const QString& rowName) {
            return host.find(rowName)->findChild<QLabel*>(u"title"_s)->palette().color(QPalette::WindowText);
        };
        // A heading shows its group title in capitals, so "Сеть" is searched for as "СЕТЬ". The
        // label is found by its text alone.
        QLabel* heading = nullptr;
        for (QLabel* label : host.editor.findChildren<QLabel*>())
            if (label->text() == u"СЕТЬ"_s)
                heading = label;
        QVERIFY(heading);
        const QPointer<QLabel> headingKept = heading;

        // Creating the second scope is the switch itself. It is declared after the host, so it
        // ends first and the light scope is the last to go.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        const TabroTheme& theme = TabroTheme::of(&host.editor);
        QVERIFY(row && host.find(u"section-orders"_s) == row);
        // Has to come before the next check, which reads the raw heading pointer.
        QVERIFY(headingKept);
        QCOMPARE(heading->palette().color(QPalette::WindowText), theme.neutrals.muted);
        QCOMPARE(inkOf(u"section-orders"_s), theme.neutrals.text);
        QCOMPARE(inkOf(u"section-menu"_s), theme.neutrals.muted);
        QVERIFY(drawnIn(row, theme.neutrals.icon));
    }

    // A layout handed back in the same shape keeps every row and takes only its new words and
    // icons; a new order, pin, fold, hidden section or limit shows at once.
    void aLayoutOfTheSameShapeKeepsItsRows_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        // The two cases that keep their rows are an equal layout and one that differs in words and
        // icons alone; the others change what is built or what may be clicked.
        QTest::newRow("nothing") << u"nothing"_s << true;
        QTest::newRow("titles and icons") << u"titles"_s << true;
        QTest::newRow("section order") << u"order"_s << false;
        QTest::newRow("group order") << u"groups"_s << false;
        QTest::newRow("pin") << u"pin"_s << false;
        QTest::newRow("fold") << u"fold"_s << false;
        QTest::newRow("hide") << u"hide"_s << false;
        QTest::newRow("pin limit") << u"limit"_s << false;
    }
    void aLayoutOfTheSameShapeKeepsItsRows() {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        TabroNavLayout layout = sample();
        layout.pinned = {u"today"_s};
        Host host(layout);
        const QPointer<QWidget> row = host.find(u"section-menu"_s);
        const QPointer<QWidget> group = host.find(u"group-money"_s);
        QVERIFY(row && group);

        // Built afresh instead of copied, so the "nothing" case passes only if the editor compares
        // layouts by their content.
        TabroNavLayout next = sample();
        next.pinned = {u"today"_s};
        auto params = host.editor.params();
        if (change == u"titles") {
            QVERIFY(!drawnIn(row, TabroTheme::of(row).neutrals.icon));  // no icon yet
            next.groups[0].title = u"Желі"_s;
            next.groups[0].sections[2].title = u"Мәзір"_s;
            next.groups[0].sections[2].icon = TabroIcon::named(u"restaurant_menu").toIcon();
        } else if (change == u"order") {
            // Moves the last section to the front: today, orders, menu becomes menu, today,
            // orders.
            next.groups[0].sections = tabroMoved(next.groups[0].sections, 2, 0);
        } else if (change == u"groups") {
            next.groups = tabroMoved(next.groups, 1, 0);
        } else if (change == u"pin") {
            next.pinned.append(u"menu"_s);
        } else if (change == u"fold") {
            next.folded = {u"money"_s};
        } else if (change == u"hide") {
            next.hidden = {u"menu"_s};
        } else if (change == u"limit") {
            // "today" already uses the single pin allowed, so "menu" must lose its pin button
            // although the layout itself is unchanged.
            params.maxPins = 1;
        }
        params.layout = next;
        // Limit and layout go in with one call, so every case takes the same path.
        host.editor.setParams(params);

        // For a rebuilt row, find() returns the new widget while the QPointer still holds the old
        // address or is null, so the two differ.
        QCOMPARE(host.find(u"section-menu"_s) == row.data(), kept);
        QCOMPARE(host.find(u"group-money"_s) == group.data(), kept);
        // Rows sit inside nested parents, so their own y() values cannot be compared; mapping to
        // the editor gives them a common origin.
        const auto top = [&host](const QString& name) { return host.find(name)->mapTo(&host.editor, QPoint()).y(); };
        if (change == u"titles") {
            QCOMPARE(row->findChild<QLabel*>(u"title"_s)->text(), u"Мәзір"_s);
            QCOMPARE(row->accessibleName(), u"Мәзір"_s);
            QCOMPARE(host.find(u"navEdit.pin.menu"_s)->accessibleName(), TabroStrings::of().pin() + u": Мәзір"_s);
            QCOMPARE(host.find(u"navEdit.fold.network"_s)->accessibleName(),
                     TabroStrings::of().foldGroup() + u": Желі"_s);
            QVERIFY(shows(host.editor, u"ЖЕЛІ"_s));
            QVERIFY(!shows(host.editor, u"СЕТЬ"_s));
            QVERIFY(drawnIn(row, TabroTheme::of(row).neutrals.icon));
        } else if (change == u"order") {
            QVERIFY(top(u"section-menu"_s) < top(u"section-today"_s));
        } else if (change == u"groups") {
            QVERIFY(top(u"group-money"_s) < top(u"group-network"_s));
        } else if (change == u"pin") {
            QVERIFY(host.find(u"pinned-menu"_s));
            QVERIFY(shows(host.editor, TabroStrings::of().pinnedOf(2)));
        } else if (change == u"fold") {
            QVERIFY(!host.find(u"section-reports"_s));
        } else if (change == u"hide") {
            QVERIFY(host.find(u"section-menu"_s)->accessibleName().endsWith(TabroStrings::of().hiddenSection()));
        } else if (change == u"limit") {
            QVERIFY(!host.find(u"navEdit.pin.menu"_s)->isEnabled());
        }
    }

    void withoutCallbackNothingActs() {
        // Built without Host, which would install a callback. Nothing is pinned or hidden here, so
        // the missing callback is the one reason left for the disabled pin button.
        TabroNavEditor editor({sample(), nullptr, 5, true, {}});
        editor.show();
        auto* pin = editor.findChild<QWidget*>(QStringLiteral("navEdit.pin.menu"));
        QVERIFY(!pin->isEnabled());
        QCOMPARE(pin->width(), 44);  // touch sizing
        QVERIFY(editor.findChild<QWidget*>(QStringLiteral("section-menu"))->minimumHeight() >= 48);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it is included
// at the end, after the class.
TABRO_TEST(NavEditorTest)
#include "nav_editor_test.moc"
