// Form controls and the kit button, driven through real widgets.
#include "test_main.h"
#include "widget_fixture.h"
#include "layout_check.h"

#include "theme/tabro_theme.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>

#include <cmath>
#include <map>
#include <set>

namespace {
// Without an action the button comes out disabled, which controlsWithoutCallbacksAreDisabled
// relies on; tests that need a live button pass at least an empty lambda.
TabroButtonParams button(const QString& label, std::function<void()> action = nullptr,
                         TabroButtonKind kind = TabroButtonKind::main) {
    TabroButtonParams p;
    p.label = label;
    p.action = std::move(action);
    p.kind = kind;
    return p;
}

// Whether the picture holds a pixel of about that colour, and the first column that does (-1).
int firstColumnOf(const QImage& picture, const QColor& colour) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Columns are the outer loop, so the first hit is the leftmost one whatever its row.
    // textButtonInks uses that to measure where the words start.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may be off by up to 11, and the pixel must be nearly opaque. Blended
            // glyph edges mostly fall outside this, so a hit means the solid part of a stroke.
            if (c.alpha() > 240 && std::abs(c.red() - colour.red()) < 12 && std::abs(c.green() - colour.green()) < 12 &&
                std::abs(c.blue() - colour.blue()) < 12)
                return x;
        }
    return -1;
}
} // namespace

// The controls do not own their state: a press only calls the owner's callback, and the control
// shows the new value once the owner hands changed params back through setParams. Many slots check
// both halves, some with an owner that ignores the press. Motion is reduced for the class;
// optionCard turns it on for a few lines and must put it back.
class ControlsTest : public QObject {
    Q_OBJECT
    const KitScope _kit{{.theme = kitTheme(), .reducedMotion = true, .language = QStringLiteral("ru")}};

private Q_SLOTS:
    void controlsWithoutCallbacksAreDisabled() {
        TabroSelect select({std::nullopt, {{1, QStringLiteral("Один")}}, nullptr, std::nullopt, std::nullopt, QString()});
        QVERIFY(!select.combo()->isEnabled());
        // The value 3 lies above the minimum 0, so the missing callback is the only thing that can
        // disable the minus button here.
        TabroQuantityStepper stepper({3, nullptr, 0, 40, QStringLiteral("n-less"), QStringLiteral("n-more")});
        QVERIFY(!stepper.lessButton()->isEnabled());
        QVERIFY(!stepper.moreButton()->isEnabled());
        TabroSwitchRow row({QStringLiteral("Звук"), std::nullopt, true, nullptr});
        QVERIFY(!row.isEnabled());
        TabroOptionCard card({.title = QStringLiteral("Вариант"), .subtitle = QStringLiteral("Описание")});
        QVERIFY(!card.isEnabled());
        // A card that cannot be tapped must also stay out of the Tab order, or the keyboard would
        // stop on something dead.
        QCOMPARE(card.focusPolicy(), Qt::NoFocus);
        TabroButton save(button(QStringLiteral("Сохранить")));
        QVERIFY(!save.face()->isEnabled());
        TabroCard plain({.child = new QLabel(QStringLiteral("x"))});
        QVERIFY(!plain.hasTap());
        // The hand cursor promises a tap, so a card without one must not show it.
        QVERIFY(plain.cursor().shape() != Qt::PointingHandCursor);
    }

    void selectWithNothingToChoose() {
        KitWindow w(900, 600);
        auto* layout = new QVBoxLayout(w.get());
        int changed = 0;
        // With a callback but no options the select swaps its combo for a field that can be
        // pressed, and pressing it explains what to do first.
        auto* enabled = new TabroSelect({std::nullopt, {}, [&](const QVariant&) { ++changed; }, QStringLiteral("Склад"),
                                         QStringLiteral("Сначала заведите склад"), QStringLiteral("Склад")});
        auto* disabled = new TabroSelect({std::nullopt, {}, nullptr, QStringLiteral("Склад"), std::nullopt, QString()});
        layout->addWidget(enabled);
        layout->addWidget(disabled);
        layout->addStretch();
        QTRY_VERIFY(enabled->emptyField()->isVisible());
        QVERIFY(!enabled->combo()->isVisible());
        QCOMPARE(enabled->emptyField()->objectName(), QStringLiteral("tabroSelectEmpty"));
        QCOMPARE(enabled->emptyField()->cursor().shape(), Qt::PointingHandCursor);
        // The disabled select is clicked first on purpose: once the other one has opened its
        // notice, w.top() is no longer null and would prove nothing.
        clickAt(disabled);
        QVERIFY(!w.top());  // a disabled empty select does nothing
        clickAt(enabled->emptyField());
        QVERIFY(w.top());
        auto* notice = w.top()->findChild<QWidget*>(QStringLiteral("emptyChoice"));
        QVERIFY(notice);
        QCOMPARE(notice->findChild<QLabel*>(QStringLiteral("emptyChoice.text"))->text(), QStringLiteral("Сначала заведите склад"));
        // Reading the notice is not a choice, so the owner hears of no change.
        QCOMPARE(changed, 0);
    }

    void selectShowsTheOwnersValue() {
        KitWindow w(600, 300);
        // A value outside the options is allowed: the field shows the hint text instead of the
        // first option, which would claim a choice the owner never made.
        std::optional<QVariant> value = QVariant(99);  // in none of the options
        std::vector<QVariant> picks;
        TabroSelectParams params{value, {{1, QStringLiteral("Алматы")}, {2, QStringLiteral("Астана")}}, nullptr,
                                 QStringLiteral("Город"), std::nullopt, QStringLiteral("Город")};
        auto* select = new TabroSelect(params, w.get());
        select->show();
        // The callback is added after the select is built, so the same widget also has to become
        // usable through setParams alone.
        params.onChanged = [&](const QVariant& v) { picks.push_back(v); };
        select->setParams(params);
        QCOMPARE(select->shownText(), QStringLiteral("Город"));
        QCOMPARE(select->accessibleName(), QStringLiteral("Город"));
        // The owner does not take the pick: the field keeps showing the owner's value.
        select->combo()->setFocus();
        // Nothing is current in the list, so Down lands on the first option, value 1.
        QTest::keyClick(select->combo(), Qt::Key_Down);
        QCOMPARE(picks.size(), size_t(1));
        QCOMPARE(picks[0], QVariant(1));
        QCOMPARE(select->shownText(), QStringLiteral("Город"));
        // The owner takes it: the field shows it.
        params.onChanged = [&](const QVariant& v) {
            picks.push_back(v);
            // The value is stored before the params are handed back. This happens inside the
            // select's own callback, so setParams has to cope with being called from there.
            params.value = v;
            select->setParams(params);
        };
        select->setParams(params);
        // The pick is 1 again and not 2: after the refused pick the combo went back to having no
        // current option. Had it kept its own position, this Down would have moved on to the
        // second one.
        QTest::keyClick(select->combo(), Qt::Key_Down);
        QCOMPARE(picks.back(), QVariant(1));
        QCOMPARE(select->shownText(), QStringLiteral("Алматы"));
    }

    // A screen caps a select whose options may be long (a category name): the field keeps the cap
    // and shows the option cut with an ellipsis, without the layout being squeezed below its need.
    void aCappedSelectFitsItsCap() {
        KitWindow w(600, 300);
        auto* layout = new QHBoxLayout(w.get());
        const QString longest = QStringLiteral("Сезонное меню для летних веранд и террас");
        auto* select = new TabroSelect({.value = QVariant(1), .options = {{1, longest}}, .onChanged = [](const QVariant&) {}}, w.get());
        select->setMaximumWidth(220);
        layout->addWidget(select);
        layout->addStretch();
        w->show();
        // The width is settled by the layout, so the window has to be on screen before anything is
        // measured.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Checks the premise of the test: left alone, the combo would want more than the cap of
        // 220.
        QVERIFY(select->combo()->sizeHint().width() > 220);
        QTRY_COMPARE(select->width(), 220);
        QVERIFY2(layoutFaults(w.get()).isEmpty(), qPrintable(describeFaults(layoutFaults(w.get()))));
        QCOMPARE(select->shownText(), longest);  // the value itself stays whole
    }

    // The breakpoint of 440 grows with the text scale. At 1.2 it is 440 * 1.2 = 528, so a width of
    // 500 stacks; at 1.25 it is 550, and a width of exactly 550 still counts as wide enough.
    void buttonRowStacksBelowTheScaledBreakpoint_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("500 at 1.0") << 1.0 << 500 << false;
        QTest::newRow("500 at 1.2 (528)") << 1.2 << 500 << true;
        QTest::newRow("439 at 1.0") << 1.0 << 439 << true;
        QTest::newRow("550 at 1.25") << 1.25 << 550 << false;
    }
    void buttonRowStacksBelowTheScaledBreakpoint() {
        QFETCH(double, scale);
        QFETCH(int, width);
        QFETCH(bool, stacked);
        // The scale is global, so it is set just before the buttons are built and put back before
        // the first check. A failing QCOMPARE leaves the slot at once, and a reset placed after it
        // would be skipped, leaving later tests scaled.
        TabroTextScale::setFactor(scale);
        auto* cancel = new TabroButton(button(QStringLiteral("Отмена"), [] {}, TabroButtonKind::secondary));
        auto* save = new TabroButton(button(QStringLiteral("Сохранить"), [] {}));
        // The main action is last in the list: it stands at the right end when the buttons are
        // side by side and on top when they are stacked. The 440 is the breakpoint before scaling.
        TabroButtonRow row({{cancel, save}, {}, 440});
        row.resize(width, row.heightForWidth(width));
        row.show();
        TabroTextScale::setFactor(1.0);
        if (stacked) {
            QCOMPARE(save->geometry().top(), 0);  // the main action on top
            QVERIFY(cancel->geometry().top() >= save->geometry().bottom() + 8);
            QCOMPARE(save->width(), width);
            QCOMPARE(cancel->width(), width);
        } else {
            QCOMPARE(save->geometry().top(), cancel->geometry().top());
            // QRect::right() is the last column inside the rectangle, hence width - 1 here and the
            // extra - 1 in the gap of 10 below.
            QCOMPARE(save->geometry().right(), width - 1);  // aligned to the end
            QCOMPARE(save->geometry().left() - cancel->geometry().right() - 1, 10);
        }
    }

    void buttonRowFlexes() {
        auto* a = new TabroButton(button(QStringLiteral("А"), [] {}));
        auto* b = new TabroButton(button(QStringLiteral("Б"), [] {}));
        TabroButtonRow row({{a, b}, {1, 2}, 440});
        // Of the 610 px, 10 go to the gap; the other 600 are shared 1 to 2, giving 200 and 400.
        row.resize(610, 60);
        row.show();
        QCOMPARE(a->width(), 200);
        QCOMPARE(b->width(), 400);
        QCOMPARE(a->x(), 0);
        QCOMPARE(b->geometry().right(), 609);
    }

    void stepper() {
        std::vector<int> got;
        // The value starts at its minimum of 1, so only the plus button is live at first.
        TabroQuantityStepperParams p{1, [&](int v) { got.push_back(v); }, 1, 40, QStringLiteral("seats-less"), QStringLiteral("seats-more")};
        TabroQuantityStepper stepper(p);
        stepper.show();
        auto* less = stepper.findChild<TabroPressable*>(QStringLiteral("seats-less"));
        auto* more = stepper.findChild<TabroPressable*>(QStringLiteral("seats-more"));
        QVERIFY(less && more);
        QVERIFY(!less->isEnabled());  // at its minimum
        QCOMPARE(less->toolTip(), QStringLiteral("Меньше"));
        QCOMPARE(more->toolTip(), QStringLiteral("Больше"));
        QCOMPARE(less->size(), QSize(40, 40));
        // This click on the disabled button must leave no trace, so the first number reported is
        // the 2 from the plus button.
        clickAt(less);
        clickAt(more);
        QCOMPARE(got, std::vector<int>{2});
        // The stepper still holds 1 after reporting 2; its value changes only when the owner hands
        // params in, as is done here.
        p.value = 1000000;
        stepper.setParams(p);
        QVERIFY(more->isEnabled());  // no upper bound
        clickAt(less);
        clickAt(more);
        // Both clicks count from 1000000, since the owner took neither: the second gives 1000001
        // and not 1000000.
        QCOMPARE(got, (std::vector<int>{2, 999999, 1000001}));
        // The number is shown without digit grouping.
        QVERIFY(stepper.findChild<QLabel*>()->text() == QStringLiteral("1000000"));
    }

    void switchRowFlipsFromAnyPart() {
        std::vector<bool> got;
        TabroSwitchRow row({QStringLiteral("Печатать чек"), QStringLiteral("После оплаты"), true, [&](bool v) { got.push_back(v); }});
        row.resize(400, row.sizeHint().height());
        row.show();
        // Both clicks go to the row itself, at the places of the title and of the switch, so the
        // row has to treat its whole area as one target.
        clickAt(&row, row.titleLabel()->geometry().center());
        clickAt(&row, row.switchWidget()->geometry().center());
        row.setFocus();
        QTest::keyClick(&row, Qt::Key_Space);
        // The owner never hands the new value back, so the row stays on and each of the three
        // presses asks for false.
        QCOMPARE(got, (std::vector<bool>{false, false, false}));
    }

    void optionCard() {
        int taps = 0;
        TabroOptionCardParams p{.title = QStringLiteral("Доставка"), .subtitle = QStringLiteral("Курьером"), .trailing = QStringLiteral("500 ₸"), .onTap = [&] { ++taps; }};
        TabroOptionCard card(p);
        card.resize(360, 64);
        card.show();
        // Measured while unselected, so that both the selected state and the way back can be
        // compared with it.
        const QPoint before = card.titleOrigin();
        p.selected = true;
        card.setParams(p);
        QCOMPARE(card.titleOrigin(), before);  // the thicker outline does not shift the text
        clickAt(&card);
        card.setFocus();
        QTest::keyClick(&card, Qt::Key_Return);
        // One tap comes from the mouse and one from Return.
        QCOMPARE(taps, 2);
        QVERIFY(card.height() >= 64);
        // The outline change animates over 100 ms unless motion is reduced.
        TabroMotion::setReduced(false);
        p.selected = false;
        card.setParams(p);
        // Read right after setParams, before the event loop runs: the outline must still be on its
        // way, where reduced motion would already have it at 0.
        QVERIFY(card.selectionProgress() > 0);
        QTRY_COMPARE(card.selectionProgress(), 0.0);
        QCOMPARE(card.titleOrigin(), before);
        // The setting is global, so the slots that follow need it back.
        TabroMotion::setReduced(true);
    }

    // The column actionRuns counts runs per click, and the test clicks twice. Only the main and
    // danger kinds hold the action back while something is missing; the other kinds run it
    // regardless.
    void kitButtonMissingHint_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<bool>("hintShown");
        QTest::addColumn<int>("actionRuns");
        QTest::newRow("main with action: hint, no action") << int(TabroButtonKind::main) << true << true << 0;
        QTest::newRow("danger with action: hint, no action") << int(TabroButtonKind::danger) << true << true << 0;
        QTest::newRow("secondary: runs, no hint") << int(TabroButtonKind::secondary) << true << false << 1;
        QTest::newRow("row: runs, no hint") << int(TabroButtonKind::row) << true << false << 1;
        QTest::newRow("main without action: disabled, nothing") << int(TabroButtonKind::main) << false << false << 0;
    }
    void kitButtonMissingHint() {
        QFETCH(int, kind);
        QFETCH(bool, withAction);
        QFETCH(bool, hintShown);
        QFETCH(int, actionRuns);
        int runs = 0;
        int missingCalls = 0;
        TabroButtonParams p;
        p.label = QStringLiteral("Провести");
        p.kind = TabroButtonKind(kind);
        if (withAction)
            p.action = [&] { ++runs; };
        // The missing text and its callback are set in every row, so the kind and the presence of
        // an action alone decide the outcome.
        p.missing = QStringLiteral("Укажите склад");
        p.onMissing = [&] { ++missingCalls; };
        p.key = QStringLiteral("post");
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* button = new TabroButton(p);
        layout->addWidget(button);
        host.show();
        // The key becomes the object name, which is how screens and tests find the button.
        QCOMPARE(host.findChild<TabroButton*>(QStringLiteral("post")), button);
        QCOMPARE(button->face()->isEnabled(), withAction);
        clickAt(button->face());
        // The second click checks that the hint stays up and does not toggle, and that onMissing
        // is called for each press.
        clickAt(button->face());
        // The label is looked up in every row, so it has to exist, hidden, even for a button that
        // never shows the hint.
        auto* hint = button->findChild<QLabel*>(QStringLiteral("tabroButton.missing"));
        QCOMPARE(hint->isVisible(), hintShown);
        QCOMPARE(runs, actionRuns * 2);
        QCOMPARE(missingCalls, hintShown ? 2 : 0);
        if (hintShown) {
            QCOMPARE(hint->text(), QStringLiteral("Укажите склад"));
            // The caller clears the missing text: the hint goes at once and the action runs.
            p.missing.reset();
            button->setParams(p);
            QVERIFY(!hint->isVisible());
            QVERIFY(!button->showingMissing());
            clickAt(button->face());
            // Rows with a hint had no run so far, so the single run comes from the click after the
            // text was cleared.
            QCOMPARE(runs, 1);
        }
    }

    // Text and tonal buttons: found by key, pressed by mouse and by key, named by their label,
    // disabled without an action; a text button is at least 48 by 44.
    void textAndTonalButtons() {
        KitWindow w(600, 400);
        auto* layout = new QVBoxLayout(w.get());
        // The text button adds 1 and the tonal one 10, so the total tells which of them ran: 1
        // after the first press, 11 after the second.
        int pressed = 0;
        auto* text = new TabroButton({.label = u"Отмена"_qs, .action = [&] { ++pressed; },
                                      .kind = TabroButtonKind::text, .key = u"cancelIt"_qs});
        auto* tonal = new TabroButton({.label = u"Добавить"_qs, .action = [&] { pressed += 10; },
                                       .glyph = TabroIcon::named(u"add"), .kind = TabroButtonKind::tonal,
                                       .compact = true});
        auto* off = new TabroButton({.label = u"Нельзя"_qs, .kind = TabroButtonKind::text});
        for (QWidget* b : {static_cast<QWidget*>(text), static_cast<QWidget*>(tonal), static_cast<QWidget*>(off)})
            layout->addWidget(b, 0, Qt::AlignLeft);
        layout->addStretch();
        QTRY_VERIFY(text->face()->isVisible());
        QCOMPARE(w->findChild<TabroButton*>(u"cancelIt"_qs), text);
        clickAt(text->face());
        QCOMPARE(pressed, 1);
        tonal->face()->setFocus();
        // The key goes to the face, the part that takes focus and presses; the outer widget only
        // carries the key name.
        QTest::keyClick(tonal->face(), Qt::Key_Space);
        QCOMPARE(pressed, 11);
        QCOMPARE(text->face()->accessibleName(), u"Отмена"_qs);
        QCOMPARE(tonal->face()->accessibleName(), u"Добавить"_qs);
        QVERIFY(!off->face()->isEnabled());
        clickAt(off->face());
        QCOMPARE(pressed, 11);
        QCOMPARE(text->face()->height(), 44);
        QVERIFY(text->face()->width() >= 48);
        // The compact flag brings the tonal button down to 40, while the text button keeps 44.
        QCOMPARE(tonal->face()->height(), 40);
    }

    // A text button's ink: its words and its glyph in the text, action or error colour, or the
    // glyph alone in the action colour; a glyph alone stands in a square and is named by its
    // tooltip; words at an inset start there instead of in the middle.
    void textButtonInks_data() {
        // The words and glyph columns name colours in the map the test builds. The row "glyph" is
        // the one where the two differ.
        QTest::addColumn<TabroButtonInk>("ink");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("plain") << TabroButtonInk::plain << u"text"_qs << u"text"_qs;
        QTest::newRow("glyph") << TabroButtonInk::glyph << u"text"_qs << u"action"_qs;
        QTest::newRow("action") << TabroButtonInk::action << u"action"_qs << u"action"_qs;
        QTest::newRow("problem") << TabroButtonInk::problem << u"problem"_qs << u"problem"_qs;
    }
    void textButtonInks() {
        QFETCH(TabroButtonInk, ink);
        QFETCH(QString, words);
        QFETCH(QString, glyph);
        const TabroTheme& t = TabroTheme::of();
        // Besides finding the expected colour, the test demands that the other two are absent.
        // That works only while the theme keeps the three at least 12 apart in some channel, the
        // tolerance of firstColumnOf.
        const std::map<QString, QColor> colours{
            {u"text"_qs, t.neutrals.text}, {u"action"_qs, t.action()}, {u"problem"_qs, t.problem.foreground}};
        KitWindow w(600, 400);
        auto* layout = new QVBoxLayout(w.get());
        auto* said = new TabroButton({.label = u"Снять роль"_qs, .action = [] {}, .kind = TabroButtonKind::text, .ink = ink});
        // It has no label, so the tooltip is the only text a reader could be given as its name.
        auto* marked = new TabroButton({.action = [] {}, .glyph = TabroIcon::named(u"edit"), .kind = TabroButtonKind::text,
                                        .ink = ink, .tooltip = u"Переименовать"_qs});
        // Stretched over the whole row with its words 40 px in; without the inset they would stand
        // in the middle.
        auto* inset = new TabroButton({.label = u"Рис"_qs, .action = [] {}, .kind = TabroButtonKind::text,
                                       .fullWidth = true, .ink = ink, .inset = 40});
        layout->addWidget(said, 0, Qt::AlignLeft);
        layout->addWidget(marked, 0, Qt::AlignLeft);
        layout->addWidget(inset);
        layout->addStretch();
        QTRY_VERIFY(inset->face()->isVisible());
        const QImage saidFace = said->face()->grab().toImage();
        const QImage markFace = marked->face()->grab().toImage();
        QVERIFY(firstColumnOf(saidFace, colours.at(words)) >= 0);
        QVERIFY(firstColumnOf(markFace, colours.at(glyph)) >= 0);
        // The loop runs over all three colours and skips the expected one, separately for the
        // words and for the glyph.
        for (const auto& [name, colour] : colours) {
            if (name != words)
                QVERIFY2(firstColumnOf(saidFace, colour) < 0, qPrintable(name));
            if (name != glyph)
                QVERIFY2(firstColumnOf(markFace, colour) < 0, qPrintable(name));
        }
        QCOMPARE(marked->face()->size(), QSize(44, 44));
        QCOMPARE(marked->face()->accessibleName(), u"Переименовать"_qs);
        QCOMPARE(marked->face()->toolTip(), u"Переименовать"_qs);
        QCOMPARE(said->face()->accessibleName(), u"Снять роль"_qs);
        const int from = firstColumnOf(inset->face()->grab().toImage(), colours.at(words));
        // A few pixels of slack allow for the space before the first letter and its soft edge.
        QVERIFY2(from >= 40 && from <= 44, qPrintable(QString::number(from)));
        QVERIFY(inset->face()->width() > 500);
    }

    // Filter chips: a press selects or clears one (by mouse, Space or Enter) through its owner,
    // which hands the chips again: the row keeps them. Reader state and name follow; the row
    // wraps and is as tall as its lines; a removable chip hands false; one without its callback
    // does nothing.
    void filterChipsAndTheirRow() {
        // The window is kept narrow so that the four chips cannot share one line.
        KitWindow w(240, 400);
        auto* layout = new QVBoxLayout(w.get());
        // The owner's state: the chips are drawn from this set, and their callbacks change only
        // this set.
        std::set<QString> on{u"POS"_qs};
        auto* row = new TabroChipRow;
        // A std::function and not auto, because the chip callbacks inside call redraw by name and
        // a lambda cannot refer to its own variable while its type is being deduced.
        std::function<void()> redraw = [&] {
            std::vector<TabroFilterChipParams> chips;
            for (const QString& code : {u"POS"_qs, u"WEB"_qs, u"APP"_qs, u"AGGREGATOR"_qs})
                chips.push_back({.label = code,
                                 .selected = on.count(code) > 0,
                                 .onChanged =
                                     [&, code](bool selected) {
                                         if (selected)
                                             on.insert(code);
                                         else
                                             on.erase(code);
                                         // This runs inside the callback of the chip being
                                         // pressed, so setChips must update that chip in place;
                                         // deleting it here would destroy the object whose handler
                                         // is still running.
                                         redraw();
                                     },
                                 .key = u"channel-"_qs + code});
            row->setChips(std::move(chips));
        };
        redraw();
        layout->addWidget(row);
        layout->addStretch();
        // The pointer is kept to check later that the press left the same widget standing.
        auto* web = w->findChild<TabroFilterChip*>(u"channel-WEB"_qs);
        QVERIFY(web);
        QTRY_VERIFY(web->isVisible());
        // The interface is fetched once and asked again after the press, so it has to read the
        // chip's present state and not a copy of it.
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(web);
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), u"WEB"_qs);
        QVERIFY(node->state().selectable && !node->state().selected);
        clickAt(web);
        QVERIFY(on.count(u"WEB"_qs));
        QCOMPARE(w->findChild<TabroFilterChip*>(u"channel-WEB"_qs), web); // kept, not made anew
        QVERIFY(web->params().selected);
        QVERIFY(node->state().selected);
        // The kept chip can take focus again, and Space now clears what the click selected.
        web->setFocus();
        QTest::keyClick(web, Qt::Key_Space);
        QVERIFY(!on.count(u"WEB"_qs));
        // The first chip is POS, selected from the start, so Return clears it.
        QTest::keyClick(row->chips().front(), Qt::Key_Return);
        QVERIFY(!on.count(u"POS"_qs));
        // Wider when selected (the check mark), and in 240 px the four take two lines.
        QVERIFY(row->chips().back()->y() > row->chips().front()->y());
        // The row's height follows its wrapped lines, but only once the layout has run again,
        // hence the wait.
        QTRY_COMPARE(row->height(), row->heightForWidth(row->width()));
        bool removed = false;
        auto* removable = new TabroFilterChip({.label = u"Кухня"_qs,
                                               .onChanged = [&](bool selected) { removed = !selected; },
                                               .removable = true});
        int dead = 0;
        // It is selected yet has no callback: being on must not make a chip live.
        auto* disabled = new TabroFilterChip({.label = u"Нет"_qs, .selected = true});
        // Index 1 puts the chips after the row and before the stretch, which would otherwise push
        // them to the bottom.
        layout->insertWidget(1, removable, 0, Qt::AlignLeft);
        layout->insertWidget(2, disabled, 0, Qt::AlignLeft);
        QTRY_VERIFY(removable->isVisible() && disabled->isVisible());
        clickAt(removable);
        QVERIFY(removed);
        QVERIFY(!disabled->isEnabled());
        clickAt(disabled);
        QCOMPARE(dead, 0);
    }

    // A check row flips from any part of it, by mouse and by Space, through its owner; a
    // reader hears its title and its ticked state; without a callback it is disabled.
    void checkRowToggles() {
        KitWindow w(500, 300);
        auto* layout = new QVBoxLayout(w.get());
        std::vector<bool> got;
        // Declared ahead of the widget because the callback captures it by reference; it is
        // assigned before any press can reach the callback.
        TabroCheckRow* row = nullptr;
        TabroCheckRowParams params{.title = u"Печатать чек"_qs, .note = u"После оплаты"_qs, .key = u"printCheck"_qs};
        params.onChanged = [&](bool value) {
            got.push_back(value);
            // The owner starts from the row's present params and changes only the value, so the
            // title, note, key and callback survive the update.
            TabroCheckRowParams next = row->params();
            next.value = value;
            row->setParams(next);
        };
        row = new TabroCheckRow(params);
        // Its value is true, so the ticked state alone does not enable a row without a callback.
        auto* off = new TabroCheckRow({.title = u"Нельзя"_qs, .value = true});
        layout->addWidget(row);
        layout->addWidget(off);
        layout->addStretch();
        QTRY_VERIFY(row->isVisible());
        QCOMPARE(w->findChild<TabroCheckRow*>(u"printCheck"_qs), row);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(row);
        QCOMPARE(node->text(QAccessible::Name), u"Печатать чек"_qs);
        QVERIFY(node->state().checkable && !node->state().checked);
        clickAt(row, QPoint(row->width() - 10, row->height() / 2)); // beside the texts
        QCOMPARE(got, std::vector<bool>{true});
        QVERIFY(node->state().checked);
        row->setFocus();
        QTest::keyClick(row, Qt::Key_Space);
        // The second entry is false because the owner took the first change; in
        // switchRowFlipsFromAnyPart, where it does not, each press asks for the same value.
        QCOMPARE(got, (std::vector<bool>{true, false}));
        QVERIFY(!off->isEnabled());
        clickAt(off);
        QCOMPARE(got.size(), size_t(2));
    }

    // The dense select: 32 high in 13 px text, its choice by keys reaches the owner.
    void denseSelectChooses() {
        KitWindow w(500, 300);
        std::vector<QVariant> picks;
        TabroSelectParams params{.value = QVariant(1),
                                 .options = {{1, u"Все цеха"_qs}, {2, u"Кухня"_qs}, {3, u"Бар"_qs}},
                                 .label = u"Цех"_qs,
                                 .dense = true};
        params.onChanged = [&](const QVariant& v) {
            picks.push_back(v);
            // The new value is only stored here. The select gets it later through setParams, as
            // with an owner that redraws after the event.
            params.value = v;
        };
        auto* select = new TabroSelect(params, w.get());
        select->show();
        QTRY_VERIFY(select->combo()->isVisible());
        QCOMPARE(select->combo()->height(), 32);
        QCOMPARE(select->combo()->font().pixelSize(), 13);
        QCOMPARE(select->combo()->accessibleName(), u"Цех"_qs);
        select->combo()->setFocus();
        // The current value is 1, so Down moves to the second option and reports 2.
        QTest::keyClick(select->combo(), Qt::Key_Down);
        QCOMPARE(picks, std::vector<QVariant>{QVariant(2)});
        select->setParams(params);
        QCOMPARE(select->shownText(), u"Кухня"_qs);
        // The same control without the dense flag, to show that 32 is the exception and 40 the
        // normal height.
        TabroSelect roomy({.options = {{1, u"Все"_qs}}, .onChanged = [](const QVariant&) {}});
        roomy.show();
        QCOMPARE(roomy.combo()->height(), 40);
    }

    // Line height on a label: its lines stand the share of the font size apart, wrapped or not,
    // as measured and as laid out; the divider is one pixel of the divider colour.
    void lineHeightAndDivider() {
        QLabel* label = tabroMakeLabel(nullptr, u"Первая строка\nвторая строка"_qs);
        // The label is made without a parent, so nothing else would delete it.
        std::unique_ptr<QLabel> owned(label);
        tabroStyleLabel(label, 13, 400, Qt::black);
        // The natural height of the two lines, kept to show that the spacing adds to it and that
        // turning it off brings it back.
        const int plain = label->heightForWidth(400);
        tabroSetLineHeight(label, 1.35);
        // The pitch is 13 * 1.35 = 17.55 px, but never less than the font's own line height. The
        // total is rounded up once and not line by line: two lines at 17.55 make 35.1, so 36.
        QCOMPARE(label->heightForWidth(400), int(std::ceil(2 * std::max(13 * 1.35, QFontMetricsF(label->font()).height()))));
        QVERIFY(label->heightForWidth(400) > plain);
        // Wrapped at a narrow width: one more line, one more pitch.
        const int two = label->heightForWidth(400);
        // At 70 px the text has to wrap, which adds at least one more pitch; int() drops the
        // fraction to leave room for rounding.
        QVERIFY(label->heightForWidth(70) >= two + int(13 * 1.35));
        // The two hints must agree, or a layout that starts from the size hint would cut the last
        // line or leave a gap.
        QCOMPARE(label->sizeHint().height(), label->heightForWidth(label->sizeHint().width()));
        // A factor of 0 switches the spacing off and returns the label to its plain height.
        tabroSetLineHeight(label, 0);
        QCOMPARE(label->heightForWidth(400), plain);
        TabroDivider divider;
        QCOMPARE(divider.height(), 1);
        TabroDivider down(Qt::Vertical);
        QCOMPARE(down.width(), 1);
    }

    // A spaced label keeps its laid lines for every label of the same text: its hints stay the
    // widths QLabel would choose, and each label paints them as its own alignment says.
    void spacedLabelHintsAsQLabel_data() {
        // The texts differ in what sets the width: a line that needs no wrapping, a few lines'
        // worth, many forced breaks, and a long paragraph with no break at all.
        QTest::addColumn<QString>("text");
        QTest::newRow("one short line") << u"Файл загружен"_qs;
        QTest::newRow("a few lines' worth")
            << u"Строки с ошибками не загрузятся: исправьте их в файле и выберите его снова, или загрузите остальные"_qs;
        // Builds 31 lines numbered 5, 15 and so on up to 305; one arg() call fills both places
        // marked %1.
        QString lines;
        for (int i = 0; i < 31; ++i)
            lines += u"Строка %1 «Позиция склада %1»: единица «уп» не найдена\n"_qs.arg(i * 10 + 5);
        // Trimming drops the final line break, which would otherwise add an empty last line.
        QTest::newRow("many short lines") << lines.trimmed();
        QTest::newRow("one long paragraph") << QString(u"Техкарты загрузятся как в файле, а эти места попадут в список "_qs).repeated(6);
    }
    void spacedLabelHintsAsQLabel() {
        QFETCH(QString, text);
        // The yardstick is a bare QLabel with the same text, wrapping and style, so the line
        // height is the only difference left.
        QLabel plain(text);
        plain.setTextFormat(Qt::PlainText);
        plain.setWordWrap(true);
        tabroStyleLabel(&plain, 13, 400, Qt::black);
        std::unique_ptr<QLabel> spaced(tabroMakeLabel(nullptr, text));
        tabroStyleLabel(spaced.get(), 13, 400, Qt::black);
        tabroSetLineHeight(spaced.get(), 1.35);
        // Only the widths are compared with the plain label, within 2 px; the heights differ by
        // design, so the height is checked against the spaced label's own heightForWidth.
        QVERIFY(std::abs(spaced->sizeHint().width() - plain.sizeHint().width()) <= 2);
        QVERIFY(std::abs(spaced->minimumSizeHint().width() - plain.minimumSizeHint().width()) <= 2);
        QCOMPARE(spaced->sizeHint().height(), spaced->heightForWidth(spaced->sizeHint().width()));
    }

    void sameTextPaintedByEachAlignment() {
        const QString text = u"Проведён"_qs;
        // Renders the text in a label 300 px wide and returns the first and last column that hold
        // dark pixels.
        const auto inkOf = [&](Qt::Alignment align) {
            std::unique_ptr<QLabel> label(tabroMakeLabel(nullptr, text));
            tabroStyleLabel(label.get(), 13, 400, Qt::black);
            tabroSetLineHeight(label.get(), 1.35);
            label->setAlignment(align | Qt::AlignTop);
            label->resize(300, label->heightForWidth(300));
            QImage image(label->size(), QImage::Format_ARGB32);
            // The image starts out uninitialised, so it is filled with white to make the black
            // text the only dark thing in it.
            image.fill(Qt::white);
            label->render(&image);
            // The two ends start crossed over, so a label that painted nothing returns (300, -1)
            // and fails the check that the end lies after the start.
            int left = image.width();
            int right = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            return std::pair(left, right);
        };
        const auto [leftStart, leftEnd] = inkOf(Qt::AlignLeft);
        // The second label has the same text as the first. If the kept lines carried the first
        // one's alignment along, this ink would end near the left edge and not past 290.
        const auto [rightStart, rightEnd] = inkOf(Qt::AlignRight);
        QVERIFY(leftEnd > leftStart);
        QVERIFY(leftStart < 10);
        QVERIFY(rightEnd > 290);
        // Equal ink widths show that the alignment only moves the line and does not lay it out
        // differently.
        QCOMPARE(rightEnd - rightStart, leftEnd - leftStart);
    }

    void kitButtonSizesByKind() {
        TabroButton main(button(QStringLiteral("Войти"), [] {}));
        QVERIFY(main.face()->sizeHint().height() >= 54);
        QVERIFY(main.face()->sizeHint().width() >= 64);
        TabroButtonParams compact = button(QStringLiteral("Обновить"), [] {});
        compact.kind = TabroButtonKind::row;
        compact.compact = true;
        TabroButton row(compact);
        // The compact row has a fixed height of 40, while the main button above has only a lower
        // bound, as its height may grow with the font.
        QCOMPARE(row.face()->sizeHint().height(), 40);
        QVERIFY(row.face()->sizeHint().width() >= 48);
        TabroButtonParams wide = button(QStringLiteral("Далее"), [] {});
        wide.fullWidth = true;
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* full = new TabroButton(wide);
        layout->addWidget(full);
        host.resize(500, 200);
        host.show();
        // The margins depend on the platform style, so they are read from the layout; the face
        // takes all that is left of the 500 px.
        QTRY_COMPARE(full->face()->width(), 500 - layout->contentsMargins().left() - layout->contentsMargins().right());
    }
};

TABRO_TEST(ControlsTest)
#include "controls_test.moc"
