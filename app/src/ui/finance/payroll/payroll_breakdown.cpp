/*
 * Builds the widgets for one payroll line, as a bare scroll area or as a card of fixed width.
 * make() chooses between spinner, failure note and rows by the state of the request; only its last
 * branch calls _rows(), which therefore reads the detail without testing it. The static text
 * functions turn a component into words from the texts they are handed, so the first drawing and a
 * later change of language share them. Button actions and language callbacks hold copies of the
 * data and pointers to the widgets, so nothing on screen refers back to the PayrollBreakdown after
 * make() returns.
 */
#include "ui/finance/payroll/payroll_breakdown.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/money.h"
#include "ui/common/detail_sheet.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/finance/finance_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {
// The minus sign U+2212, not the keyboard hyphen; it marks withheld components and deductions
// among the adjustments.
const QChar kMinus = QChar(0x2212);

using Amount = std::optional<QString>;

// The texts are a parameter because a language callback has to format with the new language, not
// with the one the row was built in.
QString wholeOf(const Amount& value, const FinanceTexts& t) {
    return moneyWhole(value, &t);
}

// None gives an empty text, so callers can join the result without a test.
QString quantityText(const Amount& text) {
    return text ? decimalText(*text) : QString();
}

QString dayOf(const Amount& date) {
    return date ? dmy(QVariant(*date)) : QString();
}
} // namespace

// The line and the request are held by reference: make() has to run while the caller's own objects
// are alive. Only the actions are moved in.
PayrollBreakdown::PayrollBreakdown(const PayrollLine& line, const std::optional<PayrollLineRequest>& request,
                                   Actions actions)
    : _line(line), _request(request), _actions(std::move(actions)) {}

// ---- Texts of a component

QString PayrollBreakdown::componentTitle(const PayrollComponent& component, const FinanceTexts& t) {
    const QString& kind = component.kind;
    // A delivery component without a rateSource falls through to the plain title of its kind; with
    // one, it is named by its zone, or as the other zones when it has no zone name.
    if (kind == u"DELIVERY"_s && component.rateSource)
        return component.zoneName ? t.deliveriesInZone(*component.zoneName) : t.deliveriesOtherZones();
    if (kind == u"BONUS"_s && component.ruleName)
        return *component.ruleName;
    return t.componentTitle(kind);
}

// The first matching kind decides the wording; a kind without a wording of its own ends at the
// last line as quantity × rate.
QString PayrollBreakdown::componentNote(const PayrollComponent& component, const FinanceTexts& t) {
    const QString& kind = component.kind;
    const QString q = quantityText(component.quantity);
    const int n = component.count;
    const QString r = wholeOf(component.rate, t);
    if (kind == u"BASE_SHIFT"_s)
        return t.shiftsTimesRate(n, r);
    if (kind == u"BASE_HOUR"_s)
        return t.hoursTimesRate(q, r);
    if (kind == u"DELIVERY"_s) {
        // The full count is passed on and the missed ones stand beside it: with a count of 12 and
        // two orders NOT_DELIVERED the text gets 12 and 2, not 10 and 2.
        const int missed = notDelivered(component);
        return missed > 0 ? t.deliveriesWithNotDelivered(n, r, missed) : t.deliveriesTimesRate(n, r);
    }
    if (kind == u"BONUS"_s)
        return component.daily ? t.bonusDaily(n) : t.byBonusRule();
    if (kind == u"DAY_MARK"_s) {
        const std::optional<PayrollDayMark>& mark = component.mark;
        const QString day =
            mark ? t.dayMark(mark->dayType, dayOf(mark->date), quantityText(mark->multiplier)) : QString();
        // Without a mark the day is empty and the joined text would begin with a space; trimming
        // turns " × 500" into "× 500".
        return QString(day + u" × "_s + r).trimmed();
    }
    if (kind == u"FINE_LATE"_s || kind == u"FINE_EARLY"_s) {
        const int waived = int(component.waived.size());
        // The second argument is empty when no fine was waived, so the text shows the count of
        // fines alone.
        return t.finesByThresholds(n, waived > 0 ? t.waivedCount(waived) : QString());
    }
    if (kind == u"OVERTIME"_s)
        return t.overtimeNote(q, r);
    if (kind == u"MEAL"_s)
        return t.meals(n);
    if (kind == u"TILL_SHORTAGE"_s)
        return t.tillShortages(n);
    if (kind == u"TILL_SHORTAGE_RETURN"_s)
        return t.shortageReturns(n);
    return q + u" × "_s + r;
}

// The sign follows from the kind and is put before the finished text: MEAL gets the minus,
// TILL_SHORTAGE_RETURN a plus, and BONUS or a base kind no sign. A new withheld kind has to be
// added to the list, or its amount shows unsigned.
QString PayrollBreakdown::componentAmount(const PayrollComponent& component, const FinanceTexts& t) {
    static const QStringList withheld{u"FINE_LATE"_s, u"FINE_EARLY"_s, u"MEAL"_s, u"TILL_SHORTAGE"_s};
    const QString& kind = component.kind;
    const QString amount = wholeOf(component.amount, t);
    if (withheld.contains(kind))
        return kMinus + amount;
    if (kind == u"TILL_SHORTAGE_RETURN"_s)
        return u'+' + amount;
    return amount;
}

QHash<QString, PayrollOrder> PayrollBreakdown::orders(const PayrollComponent& component) {
    QHash<QString, PayrollOrder> orders;
    for (const PayrollOrder& order : component.orders)
        orders.insert(order.deliveryId, order);
    return orders;
}

// Counts over the hash, not the raw list, so a delivery listed twice counts once by its last
// entry: D1 as NOT_DELIVERED and then D1 with another status gives 0.
int PayrollBreakdown::notDelivered(const PayrollComponent& component) {
    int count = 0;
    for (const PayrollOrder& order : orders(component))
        if (order.status == u"NOT_DELIVERED"_s)
            ++count;
    return count;
}

// ---- The widgets

QWidget* PayrollBreakdown::_rows() const {
    const PayrollLine& line = _line;
    const FinanceTexts& t = Strings::of().finance();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // Both the request and its detail must be set here; make() checks them before it calls.
    const PayrollLineDetail& detail = *_request->detail;
    // The kinds already shown, needed to keep the object names of repeated kinds apart.
    QSet<QString> kinds;
    // A row's words (title, note, amount) are drawn again on a change of language.
    using Words = std::function<std::array<QString, 3>(const FinanceTexts&)>;
    // Makes one row and puts it into the column. It captures the locals by reference, which is
    // fine because it runs only inside this method; what outlives the method is captured by value
    // further down.
    const auto addRow = [&](const QString& key, const Words& words, QWidget* chip, QWidget* trailing) {
        const auto [title, note, amount] = words(t);
        auto* row = new QWidget;
        if (!key.isEmpty())
            row->setObjectName(key);
        auto* across = new QHBoxLayout(row);
        across->setContentsMargins(0, 0, 0, 0);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        QLabel* shownTitle = themedLabel(title, 14, 600, textInk, u"componentTitle"_s);
        texts->addWidget(shownTitle);
        // Whether there is a note is settled once, when the row is built: a row without one gets
        // no label, and a change of language does not add it.
        QLabel* shownNote = nullptr;
        if (!note.isEmpty()) {
            shownNote = themedLabel(note, 12, 400, mutedInk, u"componentNote"_s);
            texts->addWidget(shownNote);
        }
        if (chip)
            texts->addWidget(chip, 0, Qt::AlignLeft);
        across->addLayout(texts, 1);
        QLabel* sum = themedLabel(amount, 14, 700, textInk, u"componentAmount"_s);
        sum->setWordWrap(false);
        across->addWidget(sum, 0, Qt::AlignTop);
        if (trailing)
            across->addWidget(trailing, 0, Qt::AlignTop);
        // The words are copied since the parameter refers to the caller's temporary. The labels
        // are children of the row, so the raw pointers are good for as long as the row is.
        retextOnLanguage(row, [words, shownTitle, shownNote, sum] {
            const auto [title, note, amount] = words(Strings::of(sum).finance());
            shownTitle->setText(title);
            if (shownNote)
                shownNote->setText(note);
            sum->setText(amount);
        });
        column->addWidget(row);
    };
    for (const PayrollComponent& component : detail.components) {
        const QString& kind = component.kind;
        // The first component of a kind gets the plain name, such as "component-BONUS"; each later
        // one of that kind has its seq added. The sources button builds its name on the same key.
        QString key = u"component-"_s + kind;
        if (kinds.contains(kind))
            key += u'-' + component.seq;
        kinds.insert(kind);
        QWidget* chip = nullptr;
        if (kind == u"BONUS"_s && component.evaluation) {
            // Copied out as a bool, so the language callback needs nothing from the component.
            const bool met = component.evaluation->met;
            chip =
                new TabroChip(met ? t.met() : t.notMet(), met ? TabroStatus::success : TabroStatus::neutral);
            chip->setObjectName(u"bonusMet"_s);
            retextOnLanguage(chip, [chip, met] {
                const FinanceTexts& t = Strings::of(chip).finance();
                static_cast<TabroChip*>(chip)->setText(met ? t.met() : t.notMet());
            });
        }
        // Capturing the line by value copies the object behind the reference; the button can be
        // pressed long after this PayrollBreakdown is gone.
        auto* open =
            new TabroRoundButton(TabroIcon::named(u"open_in_new").toIcon(), t.shiftsAndOrders(),
                                 [sources = _actions.sources, line, component] { sources(line, component); });
        open->setObjectName(key + u"-sources"_s);
        open->setFixedSize(28, 28);
        retextOnLanguage(open, [open] { open->setToolTip(Strings::of(open).finance().shiftsAndOrders()); });
        addRow(
            key,
            [component](const FinanceTexts& t) {
                return std::array<QString, 3>{componentTitle(component, t), componentNote(component, t),
                                              componentAmount(component, t)};
            },
            chip, open);
    }
    for (const PayrollLineAdjustment& adjustment : detail.adjustments) {
        // Every kind other than DEDUCTION is shown as an addition, with a plus.
        const bool deduction = adjustment.kind == u"DEDUCTION"_s;
        addRow(
            QString(),
            [adjustment, deduction](const FinanceTexts& t) {
                // An adjustment made without a catalogue type may have no type name; the general
                // word for its kind stands in, in the current language.
                QString title = adjustment.typeName;
                if (title.isEmpty())
                    title = deduction ? t.deduction() : t.addition();
                return std::array<QString, 3>{title, adjustment.reason + u" · "_s + adjustment.createdByName,
                                              (deduction ? QString(kMinus) : u"+"_s) +
                                                  wholeOf(adjustment.amount, t)};
            },
            nullptr, nullptr);
    }
    column->addWidget(detailDivider());
    // The breakdown's own sums, else the line's.
    const Amount accruedSum = detail.accrued ? detail.accrued : line.accrued;
    // Each sum falls back by itself, so one may come from the breakdown and the other from the
    // line.
    const Amount withheldSum = detail.withheld ? detail.withheld : line.withheld;
    QLabel* accrued = themedLabel(t.accruedWithheld(wholeOf(accruedSum, t), wholeOf(withheldSum, t)), 13,
                                      400, mutedInk, u"payrollAccrued"_s);
    column->addWidget(accrued);
    auto* payable = new QHBoxLayout;
    QLabel* caption = themedLabel(t.payable(), 14, 600, textInk);
    payable->addWidget(caption, 1);
    // The payable sum has no such fallback: it is read from the breakdown alone.
    QLabel* sum = themedLabel(wholeOf(detail.payable, t), 22, 700, textInk, u"payrollPayable"_s);
    sum->setWordWrap(false);
    payable->addWidget(sum);
    column->addLayout(payable);
    retextOnLanguage(box, [accruedSum, withheldSum, accrued, caption, sum, total = detail.payable] {
        const FinanceTexts& t = Strings::of(sum).finance();
        accrued->setText(t.accruedWithheld(wholeOf(accruedSum, t), wholeOf(withheldSum, t)));
        caption->setText(t.payable());
        sum->setText(wholeOf(total, t));
    });
    // An unset function means that the line may not be adjusted, so the button is left out, not
    // disabled.
    if (_actions.adjust) {
        const QString id = line.id;
        auto* adjust = new TabroButton({.label = t.addOrWithhold(),
                                        .action = [adjust = _actions.adjust, line] { adjust(line); },
                                        .glyph = TabroIcon::named(u"add"),
                                        .kind = TabroButtonKind::secondary,
                                        .key = u"adjust-"_s + id});
        retextOnLanguage(adjust,
                         [adjust] { adjust->setLabel(Strings::of(adjust).finance().addOrWithhold()); });
        column->addWidget(adjust, 0, Qt::AlignLeft);
    }
    return box;
}

QWidget* PayrollBreakdown::make(bool bare) const {
    const PayrollLine& line = _line;
    const FinanceTexts& t = Strings::of().finance();
    auto* body = new QWidget;
    body->setObjectName(u"payrollLine"_s);
    auto* column = new QVBoxLayout(body);
    // The bare body has no margins; in the panel these margins stand in for the card's padding,
    // which is set to zero below.
    column->setContentsMargins(bare ? 0 : 16, bare ? 0 : 14, bare ? 0 : 16, bare ? 0 : 14);
    column->setSpacing(8);
    column->addWidget(themedLabel(line.positionName + u" · "_s + line.restaurantName, 12, 400,
                                      mutedInk, u"payrollLinePlace"_s));
    column->addWidget(themedLabel(line.employeeName, 20, 700, textInk, u"payrollLineName"_s));
    // No request at all is shown like a running one. The order of the tests matters: a missing
    // detail means failure only once the request is done.
    if (!_request || !_request->done) {
        auto* spinner = new TabroSpinner(28);
        spinner->setObjectName(u"payrollLineLoading"_s);
        column->addWidget(spinner, 0, Qt::AlignHCenter);
    } else if (!_request->detail) {
        QLabel* failed =
            themedLabel(t.breakdownFailed(), 14, 400, mutedInk, u"breakdownFailed"_s);
        retextOnLanguage(failed,
                         [failed] { failed->setText(Strings::of(failed).finance().breakdownFailed()); });
        column->addWidget(failed);
    } else {
        column->addWidget(_rows());
    }
    // Takes up the spare height, so that short content stays at the top.
    column->addStretch(1);
    QScrollArea* scroll = detailScroll(body, u"payrollBreakdown"_s);
    if (bare)
        return scroll;
    auto* panel = new TabroCard({.child = scroll, .padding = QMargins(0, 0, 0, 0)});
    panel->setObjectName(u"payrollPanel"_s);
    panel->setFixedWidth(kPanelWidth);
    return panel;
}
