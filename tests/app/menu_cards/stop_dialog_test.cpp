// The stop dialog driven through its controls: which branches start ticked, when it may be
// confirmed, the reason chips, the channel and what comes back.
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_main.h"

#include "async/spawn.h"
#include "ui/menu/stop_dialog.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Each entry pairs a branch id with its shown name. The chips are looked up by id, as in
// "stopBranch-r2".
const StopOffer threeBranches{{"r1", "Абай"}, {"r2", "Достык"}, {"r3", "Мангилик"}};

// Opens the dialog in its own window and drives it by control name. The answer arrives in `got`
// from a coroutine that holds `this`, so the object must outlive the wait, which the destructor
// sees to.
struct Dialog : ScreenHarness {
    QWidget window;
    // The outer optional is empty while the dialog is open. The inner one is empty when it closed
    // without a choice, so a cancel still counts as an answer.
    std::optional<std::optional<StopChoice>> got;

    Dialog(StopOffer branches, std::optional<QString> current, StopOffer sizes,
           std::optional<QStringList> chosen = std::nullopt)
        : ScreenHarness(&window) {
        window.resize(900, 900);
        window.show();
        // The arguments are captured by copy because the coroutine is still waiting on the dialog
        // after the constructor has returned.
        spawn([this, branches, current, sizes, chosen]() -> QCoro::Task<void> {
            auto askCall = askStop(&window, branches, current, sizes, QStringLiteral("Маргарита"), chosen);
            got = co_await std::move(askCall);
        });
        // The helpers below look controls up by name, so the dialog has to be there before a test
        // touches it.
        QTRY_VERIFY(window.findChild<QWidget*>("stopDialog"));
    }
    // A dialog left open is cancelled, so its wait ends before the window goes.
    ~Dialog() {
        if (got)
            return;
        // The click lets the coroutine finish and write `got` through `this`. The wait is bounded
        // at 2000 ms, so a dialog that does not close cannot hang the run.
        if (auto* cancel = find<TabroButton>("cancelStop"))
            cancel->face()->click();
        (void)tabroWaitFor([this] { return got.has_value(); }, 2000);
    }
    bool ticked(const QString& key) const { return find<QAbstractButton>(key)->isChecked(); }
    // The button carries an action just while the choice may be confirmed; an empty action reads
    // as false.
    bool confirmable() const { return bool(find<TabroButton>("confirmStop")->params().action); }
    void reason(const QString& text) const {
        auto* field = find<QLineEdit>("stopReason");
        // Emptied first, since a chip may already have put its own text there.
        field->clear();
        typeInto(field, text);
    }
    void channel(int index) const {
        QComboBox* combo = find<TabroSelect>("stopChannel")->combo();
        combo->setCurrentIndex(index);
        // Qt sends activated() for a user's choice and not for setCurrentIndex(), so it is emitted
        // by hand to make this count as a pick.
        Q_EMIT combo->activated(index);
    }
    StopChoice confirm() {
        QTest::mouseClick(find<TabroButton>("confirmStop")->face(), Qt::LeftButton);
        // On failure the macro leaves with a plain return, which a function returning StopChoice
        // does not allow; the lambda gives it a void body.
        [&] { QTRY_VERIFY(got.has_value()); }();
        return got->value_or(StopChoice{});
    }
};

} // namespace

// Checks the dialog's rules through its controls, with a fresh Dialog for each case. The first
// ticks are also checked on stopFirstBranches, so the rule and the chips cannot drift apart.
class StopDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstTicks_data() {
        QTest::addColumn<StopOffer>("branches");
        QTest::addColumn<QString>("current"); // empty: none
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("ticked");
        // The result follows the order of the offer, not of the choice: r3, x9, r2 gives r2, r3.
        QTest::newRow("chosen, unknown ids dropped")
            << threeBranches << "r1" << QStringList{"r3", "x9", "r2"} << QStringList{"r2", "r3"};
        // A given choice is not replaced by the current branch even when nothing of it is left. No
        // chip is ticked, and confirming is blocked.
        QTest::newRow("chosen, only unknown ids")
            << threeBranches << "r1" << QStringList{"x9"} << QStringList{};
        QTest::newRow("the current branch") << threeBranches << "r2" << QStringList{} << QStringList{"r2"};
        QTest::newRow("the first without a current")
            << threeBranches << "" << QStringList{} << QStringList{"r1"};
        QTest::newRow("the first when the current is not offered")
            << threeBranches << "r9" << QStringList{} << QStringList{"r1"};
        QTest::newRow("none offered") << StopOffer{} << "r1" << QStringList{} << QStringList{};
        QTest::newRow("a single branch is ticked whatever was chosen")
            << StopOffer{{"r1", "Абай"}} << "r1" << QStringList{"x9"} << QStringList{"r1"};
    }
    void firstTicks() {
        QFETCH(StopOffer, branches);
        QFETCH(QString, current);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, ticked);
        // The columns hold plain types, so an empty text or list in a row stands for "not given".
        const std::optional<QString> here = current.isEmpty() ? std::nullopt : std::optional(current);
        const std::optional<QStringList> picked = chosen.isEmpty() ? std::nullopt : std::optional(chosen);
        QCOMPARE(stopFirstBranches(branches, here, picked), ticked);
        Dialog d(branches, here, {}, picked);
        for (const auto& [id, name] : branches) {
            if (branches.size() > 1)
                QCOMPARE(d.ticked("stopBranch-" + id), ticked.contains(id));
            else
                QVERIFY(!d.find("stopBranch-" + id)); // one branch: no chips
        }
        // A reason long enough to pass, so the ticked branches alone decide whether confirming is
        // possible. The empty size list does not block it.
        d.reason(QStringLiteral("Нет теста"));
        QCOMPARE(d.confirmable(), !ticked.isEmpty());
        // Where nothing is ticked the dialog cannot be confirmed, and the destructor cancels it.
        if (!ticked.isEmpty())
            QCOMPARE(d.confirm().branches, ticked);
    }

    // Each blocked row breaks one condition. The reason needs three characters after trimming: "
    // ab  " is six long but counts as two.
    void confirmRule_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("untickSizes");
        QTest::addColumn<bool>("untickBranch");
        QTest::addColumn<bool>("confirmable");
        QTest::newRow("three letters") << "abc" << false << false << true;
        QTest::newRow("two letters") << "ab" << false << false << false;
        QTest::newRow("spaces only") << "      " << false << false << false;
        QTest::newRow("two letters in spaces") << "  ab  " << false << false << false;
        QTest::newRow("every size unticked") << "Нет теста" << true << false << false;
        QTest::newRow("no branch ticked") << "Нет теста" << false << true << false;
    }
    void confirmRule() {
        QFETCH(QString, reason);
        QFETCH(bool, untickSizes);
        QFETCH(bool, untickBranch);
        QFETCH(bool, confirmable);
        Dialog d(threeBranches, QStringLiteral("r2"), {{"v1", "25 см"}, {"v2", "30 см"}});
        // Every size starts ticked, so a single press on each one below unticks it.
        QVERIFY(d.ticked("stopSize-v1") && d.ticked("stopSize-v2"));
        if (untickSizes) {
            d.press("stopSize-v1");
            d.press("stopSize-v2");
        }
        // r2 is the current branch and the only one ticked, so this press leaves none.
        if (untickBranch)
            d.press("stopBranch-r2");
        d.reason(reason);
        QCOMPARE(d.confirmable(), confirmable);
    }

    void reasonChipsAndChannel() {
        Dialog d(threeBranches, QStringLiteral("r1"), {{"v1", "25 см"}, {"v2", "30 см"}});
        // A chip fills the field with its text and stays ticked while the field holds exactly that
        // text.
        d.press("stopReasonChip-NO_PRODUCT");
        QCOMPARE(d.find<QLineEdit>("stopReason")->text(), QStringLiteral("Нет продукта"));
        QVERIFY(d.ticked("stopReasonChip-NO_PRODUCT"));
        QVERIFY(!d.ticked("stopReasonChip-EQUIPMENT"));
        // One letter less no longer matches the chip's text, so the tick goes.
        QTest::keyClick(d.find<QLineEdit>("stopReason"), Qt::Key_Backspace);
        QVERIFY(!d.ticked("stopReasonChip-NO_PRODUCT"));
        // The second chip replaces the edited remainder instead of adding to it, as the confirmed
        // reason shows.
        d.press("stopReasonChip-EQUIPMENT");
        QVERIFY(d.ticked("stopReasonChip-EQUIPMENT"));
        d.press("stopBranch-r3");
        d.press("stopSize-v1");
        d.channel(3); // "Только: Сайт"
        QCOMPARE(d.find<TabroSelect>("stopChannel")->combo()->currentText(), QStringLiteral("Только: Сайт"));
        // Going back to the first entry must clear the channel picked before; the answer then has
        // no channel at all.
        d.channel(0); // "Везде" again
        const StopChoice choice = d.confirm();
        QCOMPARE(choice.reason, QStringLiteral("Сломалось оборудование"));
        // r1 was ticked from the start as the current branch, and r3 was added by the press.
        QCOMPARE(choice.branches, (QStringList{"r1", "r3"}));
        QCOMPARE(choice.sizes, QStringList{"v2"});
        QVERIFY(!choice.channel);
    }

    // One branch and one size: neither section shows; the answer holds both; the reason is trimmed.
    void singleBranchAndSize() {
        Dialog d({{"r1", "Абай"}}, QStringLiteral("r1"), {{"v1", "30 см"}});
        QVERIFY(!d.find("stopBranch-r1"));
        QVERIFY(!d.find("stopSize-v1"));
        d.channel(1);
        d.reason(QStringLiteral("  Нет теста  "));
        const StopChoice choice = d.confirm();
        QCOMPARE(choice.reason, QStringLiteral("Нет теста"));
        QCOMPARE(choice.branches, QStringList{"r1"});
        QCOMPARE(choice.sizes, QStringList{"v1"});
        QCOMPARE(choice.channel.value_or(QString()), QStringLiteral("POS"));
    }

    void cancelGivesNothing() {
        // With no current branch r1 starts ticked, yet a cancelled dialog returns none of that.
        Dialog d(threeBranches, std::nullopt, {});
        QTest::mouseClick(d.find<TabroButton>("cancelStop")->face(), Qt::LeftButton);
        QTRY_VERIFY(d.got.has_value());
        QVERIFY(!d.got->has_value());
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        // Declared before the dialog, so it is still alive when the dialog is destroyed.
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        Dialog d(threeBranches, QStringLiteral("r1"), {{"v1", "25 см"}, {"v2", "30 см"}});
        d.press("stopReasonChip-NO_PRODUCT");
        QTest::qWait(0); // gallery: lets the chip's restyle land before the shot; nothing is asserted on it
        QVERIFY(g.shoot(&d.window, QStringLiteral("stop_dialog")));
    }
};

TABRO_TEST(StopDialogTest)
#include "stop_dialog_test.moc"
