// Label fitting and text measuring decide whether a phone-width bar cuts words; they must
// give the same results on every machine, so they measure with the embedded Inter.
#include "test_main.h"

#include "theme/tabro_theme_data.h"
#include "widgets/workspace.h"

#include <QAccessible>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
// A no-break space looks like a plain one in an editor, so the expected strings spell it out by
// name and a mismatch can be seen in the source.
const QString nbsp = QStringLiteral("\u00A0");

// Tests rely on the positions: item 1 must fall back to its short label, and nav-staff and
// nav-more must report 2 and 4. Items 2 and 4 have no short label, so a fit over this list meets
// both kinds.
std::vector<TabroNavDestination> longRussian() {
    return {
        {QStringLiteral("Согласования"), QStringLiteral("Согл."), {}, 0, QStringLiteral("nav-approvals"), {}},
        {QStringLiteral("Производство кухни"), QStringLiteral("Кухня"), {}, 3, QStringLiteral("nav-stock"), {}},
        {QStringLiteral("Сотрудники"), {}, {}, 0, QStringLiteral("nav-staff"), {}},
        {QStringLiteral("Интеграции"), QStringLiteral("Инт."), {}, 0, QStringLiteral("nav-integrations"), {}},
        {QStringLiteral("Ещё"), {}, {}, 0, QStringLiteral("nav-more"), {}},
    };
}
} // namespace

class TextMeasureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this before the first test slot. Text measured before the fonts are registered
    // would fall back to whatever the machine has, and the numbers below would vary.
    void initTestCase() { tabroRegisterFonts(); }

    void measuresWithTheEmbeddedInter() {
        const QFont f = TabroTextStyle::base().font();
        // QFontInfo tells which font was really matched, while QFont::family() would just repeat
        // the name asked for and pass with the font absent.
        QCOMPARE(QFontInfo(f).family(), QStringLiteral("Inter"));
        QWidget w;
        QCOMPARE(tabroTextWidth(&w, {}), 0);
        const QString text = QStringLiteral("Выручка за день");
        const double exact = QFontMetricsF(f).horizontalAdvance(text);
        // The fractional advance is rounded up: 103.2 has to give 104, because a box of 103 would
        // cut the text it was measured for.
        QCOMPARE(tabroTextWidth(&w, {text}), int(std::ceil(exact)));
        // Widest of several, with a style merged over the base.
        const int bold = tabroTextWidth(&w, {QStringLiteral("a"), text}, {std::nullopt, 700, 0, std::nullopt});
        // The short "a" comes first, so a width taken from the first text alone would fail here.
        QVERIFY(bold > int(std::ceil(exact)));
        // The text scale of the context grows the width.
        tabroSetTextScale(&w, 2.0);
        // The scaled font itself is measured, not the rounded width multiplied: an advance of
        // 100.4 gives 101 at scale 1, and at scale 2 about 200.8, so 201 and not 202.
        QCOMPARE(tabroTextWidth(&w, {text}), int(std::ceil(QFontMetricsF(TabroTextStyle::base().font(2.0)).horizontalAdvance(text))));
    }

    // QtTest runs unbreakableSpaces() once per row. The rows pin three rules: a space is joined
    // between a digit and a group of exactly three digits, before ₸ or %, and after №.
    void unbreakableSpaces_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("amount") << "1 234 567 ₸" << "1" + nbsp + "234" + nbsp + "567" + nbsp + "₸";
        QTest::newRow("two digits stay") << "12 34" << "12 34";
        // The first three digits after the space would pass for a group; the fourth rules it out,
        // so the match has to look one character past them.
        QTest::newRow("four digits stay") << "1 2345" << "1 2345";
        QTest::newRow("percent") << "15 %" << "15" + nbsp + "%";
        QTest::newRow("number sign") << "Заказ № 15" << "Заказ №" + nbsp + "15";
        QTest::newRow("words stay") << "три слова тут" << "три слова тут";
        // A letter straight after the group does not undo it, so the end of a group means "no
        // further digit", not "end of a word". The space before "и" stays plain.
        QTest::newRow("group at the end, then a letter") << "5 000 и 7 000шт" << "5" + nbsp + "000 и 7" + nbsp + "000шт";
        // Neighbouring rules share characters: 12 follows № and also starts a group, and 500 ends
        // that group and precedes ₸. A replacement that used up the digits it matched would miss
        // the next space.
        QTest::newRow("every rule in one text") << "№ 12 500 ₸ и 3 %" << "№" + nbsp + "12" + nbsp + "500" + nbsp + "₸ и 3" + nbsp + "%";
        // These spaces have a neighbour on one side alone, so the check must not read before the
        // first character or past the last.
        QTest::newRow("spaces at the ends") << " 123 " << " 123 ";
        // Digits of other scripts count too, so a test for '0' to '9' is not enough.
        QTest::newRow("other decimal digits") << QString::fromUtf8("١ ٢٣٤") << QString::fromUtf8("١") + nbsp + QString::fromUtf8("٢٣٤");
        // The emoji takes two UTF-16 units in a QString, so positions counted in whole characters
        // would put the no-break space one place off. The space after the emoji itself stays
        // plain.
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("😀 1 234") << QString::fromUtf8("😀 1") + nbsp + "234";
    }
    void unbreakableSpaces() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(unbrokenNumbers(in), out);
    }

    // Every space is joined here, whereas unbrokenNumbers() leaves the same phrase as it is.
    void unbrokenJoinsWords() { QCOMPARE(unbroken(QStringLiteral("три слова тут")), "три" + nbsp + "слова" + nbsp + "тут"); }

    void wordWiderThanSlotShrinksFirst() {
        const TabroTextStyle style = TabroBottomNav::labelStyle();
        const QString label = QStringLiteral("Интеграции");
        const double widest = TabroFit::longestWord({label}, style, 1.0);
        // The slot is made from the measured word, 70 % of its width, so the word is too wide for
        // it whatever the font's exact metrics are.
        const double slot = widest * 0.7;
        const double fit = TabroFit::wordFit(label, style, slot, 1.0);
        // The factor is the plain ratio less 2 %: 0.7 × 0.98 = 0.686. The margin covers widths
        // that do not shrink quite in proportion to the size.
        QVERIFY(std::abs(fit - slot / widest * 0.98) < 1e-9);
        const double size = TabroFit::fittedSize(label, style, slot, 1.0);
        // With the factor 0.686 the 12 px label may be at most about 8.23 px. It may be smaller,
        // since the line count can shrink it further.
        QVERIFY(size <= 12 * fit + 1e-9);
        TabroTextStyle at = style;
        at.size = size;
        // Measuring again at the chosen size is the real proof that the word fits; on failure the
        // message gives that width, the slot, the size and the width at full size.
        QVERIFY2(TabroFit::longestWord({label}, at, 1.0) <= slot, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(TabroFit::longestWord({label}, at, 1.0)).arg(slot).arg(size).arg(widest)));
        // No width limit: the word-fit size, no line checks.
        QCOMPARE(TabroFit::fittedSize(label, style, std::numeric_limits<double>::infinity(), 1.0), 12.0);
        // A label that needs three lines at 12 is cut in 6 % steps.
        const QString three = QStringLiteral("Остатки по складам и точкам");
        // At 1.6 times the longest word no single word forces a smaller size, so whatever
        // shrinking follows comes from the number of lines.
        const double w = TabroFit::longestWord({three}, style, 1.0) * 1.6;
        const double s3 = TabroFit::fittedSize(three, style, w, 1.0);
        at.size = s3;
        QVERIFY(s3 < 12);
        QVERIFY(TabroFit::lineCount(three, at, w, 1.0) <= 2);
        // Dividing by 0.94 goes back one step, for example from 11.28 to 12. Still more than two
        // lines there means the shrinking stopped at the first size that fits, not later.
        at.size = s3 / 0.94;
        QVERIFY(TabroFit::lineCount(three, at, w, 1.0) > 2);
    }

    void fiveLongLabelsOnAPhone() {
        const auto d = longRussian();
        const auto fit = TabroBottomNav::fit(d, 360 - 8, 1.0);
        QVERIFY(fit.size >= 11.0);
        // Five items share 352 px, so each slot is 70.4 px wide. The loop works out the rule for
        // every item from fittedSize() and compares it with the choice fit() made.
        const double slot = (360 - 8) / 5.0;
        for (size_t i = 0; i < d.size(); ++i) {
            const double full = TabroFit::fittedSize(d[i].label, TabroBottomNav::labelStyle(), slot, 1.0);
            // The short label is shown exactly when the full one would need less than 11 px.
            QCOMPARE(bool(fit.useShort[i]), full < 11.0 && !d[i].shortLabel.isEmpty());
        }
        QVERIFY(fit.useShort[1]);  // "Производство" does not fit a 70 px slot at 11 px
        // An item without a short label keeps its label at the smallest size.
        std::vector<TabroNavDestination> noShort{{QStringLiteral("Производство"), {}, {}, 0, {}, {}}};
        // Five equal items give the same 70.4 px slots as above, now with no short label to fall
        // back on.
        noShort.resize(5, noShort[0]);
        const auto f2 = TabroBottomNav::fit(noShort, 352, 1.0);
        // The size stops exactly at the floor even though the word does not fit there.
        QCOMPARE(f2.size, 11.0);
        QVERIFY(!f2.useShort[0]);
        // With no items there is no slot width to divide out, and the label style's full size
        // comes back.
        QCOMPARE(TabroBottomNav::fit({}, 352, 1.0).size, 12.0);
    }

    void bottomNavCapsTheTextScale() {
        TabroBottomNav nav({longRussian(), 0, [](int) {}});
        tabroSetTextScale(&nav, 2.0);
        nav.resize(360, 90);
        QCOMPARE(nav.scaler(), 1.3);
        // The floor holds on screen, so the unscaled size may go lower: 11 / 1.3 is about 8.46,
        // which the scale brings back to 11.
        QVERIFY(std::abs(TabroBottomNav::smallest(nav.scaler()) - 11 / 1.3) < 1e-9);
        // Never below 11 px on screen.
        QVERIFY(nav.currentFit().size * nav.scaler() >= 11 - 1e-9);
    }

    void bottomNavSelectsThroughItsItems() {
        std::vector<int> picked;
        TabroBottomNav nav({longRussian(), 0, [&](int i) { picked.push_back(i); }});
        nav.resize(360, 90);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        // Items are found by object name, which has to be the key given in longRussian().
        auto* staff = nav.findChild<QWidget*>(QStringLiteral("nav-staff"));
        QVERIFY(staff);
        QCOMPARE(staff->accessibleName(), QStringLiteral("Сотрудники"));
        QTest::mouseClick(staff, Qt::LeftButton);
        auto* more = nav.findChild<QWidget*>(QStringLiteral("nav-more"));
        more->setFocus();
        QTest::keyClick(more, Qt::Key_Space);
        QCOMPARE(picked, (std::vector<int>{2, 4}));
        // A press reports an index and nothing more. The current item comes from the params, which
        // still say 0, so the first item stays selected after two picks.
        QVERIFY(nav.findChild<QWidget*>(QStringLiteral("nav-approvals"))->property("selected").toBool());
        // One button node per item, selected when current, labelled with the full label.
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(nav.findChild<QWidget*>(QStringLiteral("nav-approvals")));
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::Button);
        QVERIFY(node->state().selected);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Согласования"));
        // Whatever the item holds inside is not a node of its own, so a screen reader does not
        // meet the same label twice.
        QCOMPARE(node->childCount(), 0);
        // Without a callback every item is disabled and does nothing.
        nav.setParams({longRussian(), 1, nullptr});
        // The pointer found before setParams() is used again, so items must be updated in place
        // when their number stays the same.
        QVERIFY(!staff->isEnabled());
        QVERIFY(QAccessible::queryAccessibleInterface(staff)->state().disabled);
        QTest::mouseClick(staff, Qt::LeftButton);
        QCOMPARE(picked.size(), size_t(2));
    }

    // The rule is the first letters of the first two words, in upper case, and "?" when there is
    // no word. Leading and doubled spaces must not count as empty words, and a third word is
    // ignored.
    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("blank") << "   " << "?";
        QTest::newRow("empty") << "" << "?";
        QTest::newRow("one word") << "айгерим" << "А";
        QTest::newRow("three words") << " иван  петров сидорович" << "ИП";
    }
    void initials() {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(tabroInitials(name), initials);
    }

    void denseMarkerReachesItsSubtree() {
        TabroDense dense(true);
        auto* inner = new QWidget;
        auto* leaf = new QWidget(inner);
        dense.setChild(inner);
        // The leaf was built before its parent went under the marker, so the answer has to be
        // looked up through the parents when asked, not stored when the leaf is made.
        QVERIFY(TabroDense::of(leaf));
        QWidget outside;
        QVERIFY(!TabroDense::of(&outside));
    }

    void selectButtonActsOnlyWithCallback() {
        int taps = 0;
        TabroSelectButton withTap({QStringLiteral("Сегодня"), [&] { ++taps; }, {}, QStringLiteral("Период"), {}});
        TabroSelectButton without({QStringLiteral("Сегодня"), nullptr, {}, {}, {}});
        // The spoken name puts the button's caption before its value, since "Сегодня" alone does
        // not say what is being chosen.
        QCOMPARE(withTap.accessibleName(), QStringLiteral("Период: Сегодня"));
        withTap.resize(200, 40);
        without.resize(200, 40);
        QTest::mouseClick(&withTap, Qt::LeftButton);
        QTest::mouseClick(&without, Qt::LeftButton);
        QCOMPARE(taps, 1);
        QVERIFY(!without.isEnabled());
    }
};

// Column counts, tab widths and the point where the header stacks rest on text widths. QtTest
// calls initTestCase() for its own class, so this one registers the fonts itself.
class SectionsSheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tabroRegisterFonts(); }

    void columnsAndGroupRuns() {
        QCOMPARE(TabroSectionsSheet::columnsFor(40, 360), 4);
        // A word wider than the whole sheet still gets two columns, the fewest asked for here.
        QCOMPARE(TabroSectionsSheet::columnsFor(1000, 360), 2);
        // 3 columns: the word fits a third of the width but not a quarter.
        const double w = 360;
        QCOMPARE(TabroSectionsSheet::columnsFor(TabroSectionsSheet::tileWidth(3, w) - 8, w), 3);
        // The groups run Сеть, Сеть, Учёт, Сеть, so one group comes back after another has
        // interrupted it.
        std::vector<TabroNavDestination> d{{QStringLiteral("Сегодня"), {}, {}, 0, QStringLiteral("a"), QStringLiteral("Сеть")},
                                           {QStringLiteral("Заказы"), {}, {}, 0, QStringLiteral("b"), QStringLiteral("Сеть")},
                                           {QStringLiteral("Деньги"), {}, {}, 0, QStringLiteral("c"), QStringLiteral("Учёт")},
                                           {QStringLiteral("Меню"), {}, {}, 0, QStringLiteral("d"), QStringLiteral("Сеть")}};
        TabroSectionsSheet sheet({d, 1, QStringLiteral("Разделы"), {}, QStringLiteral("Настроить"), nullptr});
        QStringList captions;
        for (auto* l : sheet.findChildren<QLabel*>())
            if (l->accessibleDescription() == QStringLiteral("heading"))
                captions << l->text();
        // A caption starts each run of equal groups: the tiles keep their order, and the returning
        // group gets a second caption instead of being merged into the first.
        QCOMPARE(captions, (QStringList{"СЕТЬ", "УЧЁТ", "СЕТЬ"}));
        QVERIFY(sheet.findChild<QWidget*>(QStringLiteral("b"))->property("selected").toBool());
    }

    // The answers are a tile's index, -1 for the edit button and -2 for closing without a choice.
    void sheetAnswers_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");  // -2: none
        QTest::newRow("tile") << "nav-orders" << 1;
        QTest::newRow("edit") << "tabroSections.edit" << -1;
        QTest::newRow("close") << "tabroSections.close" << -2;
    }
    void sheetAnswers() {
        QFETCH(QString, press);
        QFETCH(int, answer);
        QWidget host;
        host.resize(400, 700);
        host.show();
        std::vector<TabroNavDestination> d{{QStringLiteral("Сегодня"), {}, {}, 0, QStringLiteral("nav-today"), {}},
                                           {QStringLiteral("Заказы"), {}, {}, 0, QStringLiteral("nav-orders"), {}}};
        // The outer optional says whether the sheet has finished, the inner one what it answered.
        // With a single optional, a closed sheet would look the same as one still open.
        std::optional<std::optional<int>> got;
        // The captures live in the lambda object and not in the coroutine, so run has to stay
        // alive while the coroutine is suspended; calling a temporary lambda would leave them
        // dangling.
        auto run = [&]() -> QCoro::Task<> {
            auto sections = showTabroSections(&host, d, QStringLiteral("Настроить"),
                                              QStringLiteral("Заметка"), 0, QStringLiteral("Разделы"));
            got = co_await std::move(sections);
        };
        // A QCoro task starts at once: the call runs until the co_await suspends, then returns
        // with the answer still open so that the test can press something.
        auto task = run();
        QDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = host.findChild<QDialog*>(QStringLiteral("tabroSectionsDialog"))));
        QTRY_VERIFY(dialog->isVisible());
        auto* target = dialog->findChild<QWidget*>(press);
        QVERIFY(target);
        QTRY_VERIFY(target->isVisible());
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(got.has_value());
        // got holds the inner optional here, so value_or() turns "closed without a choice" into
        // -2.
        QCOMPARE(got->value_or(-2), answer);
    }

    void pageHeaderArrangements() {
        auto* tabs = tabroPageTabBar(nullptr, {QStringLiteral("Остатки"), QStringLiteral("Движение")});
        // Each tab needs its own text width plus 22, so two tabs need both texts and 44.
        QCOMPARE(tabs->needed(), tabroTextWidth(tabs, {QStringLiteral("Остатки")}, {14.0, 600, 0, std::nullopt}) + 22 +
                                     tabroTextWidth(tabs, {QStringLiteral("Движение")}, {14.0, 600, 0, std::nullopt}) + 22);
        // The tabs' width is passed as 800 instead of needed(), which puts the limits below at
        // round numbers whatever the tab texts measure.
        TabroPageHeader stacked({QStringLiteral("Склад"), tabs, 800, nullptr});
        stacked.show();
        const int titleW = tabroTextWidth(&stacked, {QStringLiteral("Склад")}, {24.0, 700, 0, -0.48});
        // Title, a gap of 28 and the tabs' 800 must fit side by side. One pixel to spare gives a
        // row, and one too few, two lines below, stacks them.
        stacked.resize(titleW + 28 + 800 + 1, 100);
        QCOMPARE(stacked.arrangement(), TabroPageHeader::Arrangement::row);
        stacked.resize(titleW + 28 + 800 - 1, 100);
        QCOMPARE(stacked.arrangement(), TabroPageHeader::Arrangement::stacked);
        stacked.resize(700, 100);
        QCOMPARE(stacked.arrangement(), TabroPageHeader::Arrangement::narrow);
        // With a trailing control it never stacks.
        auto* tabs2 = tabroPageTabBar(nullptr, {QStringLiteral("Остатки"), QStringLiteral("Движение")});
        // The tabs claim 4000 in a header of 800, so it is not the available room that keeps the
        // row.
        TabroPageHeader withTrailing({QStringLiteral("Склад и производство"), tabs2, 4000, new QLabel(QStringLiteral("x"))});
        withTrailing.show();
        withTrailing.resize(800, 100);
        QCOMPARE(withTrailing.arrangement(), TabroPageHeader::Arrangement::row);
    }
};

// Classes with Q_OBJECT declared in a .cpp file need moc's output included after them, or their
// meta-object code is missing at link time.
TABRO_TEST(TextMeasureTest)
TABRO_TEST(SectionsSheetTest)
#include "workspace_test.moc"
