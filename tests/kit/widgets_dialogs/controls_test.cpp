// Form controls and the kit button, driven through real widgets.
#include "test_main.h"
#include "widget_fixture.h"

#include "widgets/components.h"
#include "widgets/controls.h"

#include <QBoxLayout>
#include <QLabel>

namespace {
TabroButtonParams button(const QString& label, std::function<void()> action = nullptr,
                         TabroButtonKind kind = TabroButtonKind::main) {
    TabroButtonParams p;
    p.label = label;
    p.action = std::move(action);
    p.kind = kind;
    return p;
}
} // namespace

class ControlsTest : public QObject {
    Q_OBJECT
    const KitScope _kit{{.theme = kitTheme(), .reducedMotion = true, .language = QStringLiteral("ru")}};

private Q_SLOTS:
    void controlsWithoutCallbacksAreDisabled() {
        TabroSelect select({std::nullopt, {{1, QStringLiteral("Один")}}, nullptr, std::nullopt, std::nullopt, QString()});
        QVERIFY(!select.combo()->isEnabled());
        TabroQuantityStepper stepper({3, nullptr, 0, 40, QStringLiteral("n-less"), QStringLiteral("n-more")});
        QVERIFY(!stepper.lessButton()->isEnabled());
        QVERIFY(!stepper.moreButton()->isEnabled());
        TabroSwitchRow row({QStringLiteral("Звук"), std::nullopt, true, nullptr});
        QVERIFY(!row.isEnabled());
        TabroOptionCard card({.title = QStringLiteral("Вариант"), .subtitle = QStringLiteral("Описание")});
        QVERIFY(!card.isEnabled());
        QCOMPARE(card.focusPolicy(), Qt::NoFocus);
        TabroButton save(button(QStringLiteral("Сохранить")));
        QVERIFY(!save.face()->isEnabled());
        TabroCard plain({.child = new QLabel(QStringLiteral("x"))});
        QVERIFY(!plain.hasTap());
        QVERIFY(plain.cursor().shape() != Qt::PointingHandCursor);
    }

    void selectWithNothingToChoose() {
        KitWindow w(900, 600);
        auto* layout = new QVBoxLayout(w.get());
        int changed = 0;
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
        clickAt(disabled);
        QVERIFY(!w.top());  // a disabled empty select does nothing
        clickAt(enabled->emptyField());
        QVERIFY(w.top());
        auto* notice = w.top()->findChild<QWidget*>(QStringLiteral("emptyChoice"));
        QVERIFY(notice);
        QCOMPARE(notice->findChild<QLabel*>(QStringLiteral("emptyChoice.text"))->text(), QStringLiteral("Сначала заведите склад"));
        QCOMPARE(changed, 0);
    }

    void selectShowsTheOwnersValue() {
        KitWindow w(600, 300);
        std::optional<QVariant> value = QVariant(99);  // in none of the options
        std::vector<QVariant> picks;
        TabroSelectParams params{value, {{1, QStringLiteral("Алматы")}, {2, QStringLiteral("Астана")}}, nullptr,
                                 QStringLiteral("Город"), std::nullopt, QStringLiteral("Город")};
        auto* select = new TabroSelect(params, w.get());
        select->show();
        params.onChanged = [&](const QVariant& v) { picks.push_back(v); };
        select->setParams(params);
        QCOMPARE(select->shownText(), QStringLiteral("Город"));
        QCOMPARE(select->accessibleName(), QStringLiteral("Город"));
        // The owner does not take the pick: the field keeps showing the owner's value.
        select->combo()->setFocus();
        QTest::keyClick(select->combo(), Qt::Key_Down);
        QCOMPARE(picks.size(), size_t(1));
        QCOMPARE(picks[0], QVariant(1));
        QCOMPARE(select->shownText(), QStringLiteral("Город"));
        // The owner takes it: the field shows it.
        params.onChanged = [&](const QVariant& v) {
            picks.push_back(v);
            params.value = v;
            select->setParams(params);
        };
        select->setParams(params);
        QTest::keyClick(select->combo(), Qt::Key_Down);
        QCOMPARE(picks.back(), QVariant(1));
        QCOMPARE(select->shownText(), QStringLiteral("Алматы"));
    }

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
        TabroTextScale::setFactor(scale);
        auto* cancel = new TabroButton(button(QStringLiteral("Отмена"), [] {}, TabroButtonKind::secondary));
        auto* save = new TabroButton(button(QStringLiteral("Сохранить"), [] {}));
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
            QCOMPARE(save->geometry().right(), width - 1);  // aligned to the end
            QCOMPARE(save->geometry().left() - cancel->geometry().right() - 1, 10);
        }
    }

    void buttonRowFlexes() {
        auto* a = new TabroButton(button(QStringLiteral("А"), [] {}));
        auto* b = new TabroButton(button(QStringLiteral("Б"), [] {}));
        TabroButtonRow row({{a, b}, {1, 2}, 440});
        row.resize(610, 60);
        row.show();
        QCOMPARE(a->width(), 200);
        QCOMPARE(b->width(), 400);
        QCOMPARE(a->x(), 0);
        QCOMPARE(b->geometry().right(), 609);
    }

    void stepper() {
        std::vector<int> got;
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
        clickAt(less);
        clickAt(more);
        QCOMPARE(got, std::vector<int>{2});
        p.value = 1000000;
        stepper.setParams(p);
        QVERIFY(more->isEnabled());  // no upper bound
        clickAt(less);
        clickAt(more);
        QCOMPARE(got, (std::vector<int>{2, 999999, 1000001}));
        QVERIFY(stepper.findChild<QLabel*>()->text() == QStringLiteral("1000000"));
    }

    void switchRowFlipsFromAnyPart() {
        std::vector<bool> got;
        TabroSwitchRow row({QStringLiteral("Печатать чек"), QStringLiteral("После оплаты"), true, [&](bool v) { got.push_back(v); }});
        row.resize(400, row.sizeHint().height());
        row.show();
        clickAt(&row, row.titleLabel()->geometry().center());
        clickAt(&row, row.switchWidget()->geometry().center());
        row.setFocus();
        QTest::keyClick(&row, Qt::Key_Space);
        QCOMPARE(got, (std::vector<bool>{false, false, false}));
    }

    void optionCard() {
        int taps = 0;
        TabroOptionCardParams p{.title = QStringLiteral("Доставка"), .subtitle = QStringLiteral("Курьером"), .trailing = QStringLiteral("500 ₸"), .onTap = [&] { ++taps; }};
        TabroOptionCard card(p);
        card.resize(360, 64);
        card.show();
        const QPoint before = card.titleOrigin();
        p.selected = true;
        card.setParams(p);
        QCOMPARE(card.titleOrigin(), before);  // the thicker outline does not shift the text
        clickAt(&card);
        card.setFocus();
        QTest::keyClick(&card, Qt::Key_Return);
        QCOMPARE(taps, 2);
        QVERIFY(card.height() >= 64);
        // The outline change animates over 100 ms unless motion is reduced.
        TabroMotion::setReduced(false);
        p.selected = false;
        card.setParams(p);
        QVERIFY(card.selectionProgress() > 0);
        QTRY_COMPARE(card.selectionProgress(), 0.0);
        QCOMPARE(card.titleOrigin(), before);
        TabroMotion::setReduced(true);
    }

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
        p.missing = QStringLiteral("Укажите склад");
        p.onMissing = [&] { ++missingCalls; };
        p.key = QStringLiteral("post");
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* button = new TabroButton(p);
        layout->addWidget(button);
        host.show();
        QCOMPARE(host.findChild<TabroButton*>(QStringLiteral("post")), button);
        QCOMPARE(button->face()->isEnabled(), withAction);
        clickAt(button->face());
        clickAt(button->face());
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
            QCOMPARE(runs, 1);
        }
    }

    void kitButtonSizesByKind() {
        TabroButton main(button(QStringLiteral("Войти"), [] {}));
        QVERIFY(main.face()->sizeHint().height() >= 54);
        QVERIFY(main.face()->sizeHint().width() >= 64);
        TabroButtonParams compact = button(QStringLiteral("Обновить"), [] {});
        compact.kind = TabroButtonKind::row;
        compact.compact = true;
        TabroButton row(compact);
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
        QTRY_COMPARE(full->face()->width(), 500 - layout->contentsMargins().left() - layout->contentsMargins().right());
    }
};

TABRO_TEST(ControlsTest)
#include "controls_test.moc"
