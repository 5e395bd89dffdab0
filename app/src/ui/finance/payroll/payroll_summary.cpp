/*
 * Turns one period's totals and optional labour cost into widgets: a grid of tiles for the wide
 * page or a single card for the narrow one. Both draw on the same text functions, which take the
 * finance texts as an argument, so one function fills a widget when it is built and again when the
 * language changes. The closures kept for that second run hold copies of the figures, not
 * references to the PayrollDetail. Amounts stay text; they are parsed just to test for zero or to
 * place a percentage in its band.
 */
#include "ui/finance/payroll/payroll_summary.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/common/text_map.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/money.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/tile_grid.h"
#include "ui/finance/approvals_screen.h"
#include "ui/finance/finance_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
using Amount = std::optional<QString>;

// A code's label; the empty text for a code outside the map.
QString labelOf(const TextMap& labels, const QString& code) {
    return labels.value(code).value_or(QString());
}

// Takes the optional as it is, so callers pass a missing sum straight to moneyWhole without
// testing it first.
QString wholeOf(const Amount& value, const FinanceTexts& t) {
    return moneyWhole(value, &t);
}

// Hundredths of a percentage for the band test; a missing or unreadable one counts as 0.
Tiyn hundredthsOf(const Amount& value) {
    // The money parser serves for percentages because both count in hundredths: "27.50" becomes
    // 2750, a whole number that compares exactly.
    try {
        return tiynOf(value.value_or(u"0"_s));
    } catch (const std::exception&) {
        return 0;
    }
}

// Codes not listed here, "DRAFT" among them, fall through to the info tone.
TabroStatus statusTone(const QString& status) {
    if (status == u"CALCULATED"_s)
        return TabroStatus::attention;
    if (status == u"APPROVED"_s)
        return TabroStatus::success;
    if (status == u"CLOSED"_s)
        return TabroStatus::neutral;
    return TabroStatus::info;
}
} // namespace

// Only a sign of zero counts as no amount, so a negative sum is still shown. The catch keeps
// unreadable text from throwing into the code that builds the page.
bool payrollNoAmount(const std::optional<QString>& amount) {
    if (!amount)
        return true;
    try {
        return moneySign(*amount) == 0;
    } catch (const std::exception&) {
        return true;
    }
}

// The note with the band and the revenue is made even without a percentage; the tone then stays
// unset, since there is nothing to compare.
PayrollLabor PayrollSummary::labor(const PayrollLaborCost& labor, const FinanceTexts& t) {
    PayrollLabor out;
    const Amount& pct = labor.pct;
    out.value = pct ? decimalText(*pct) + u" %"_s : t.noRevenue();
    const auto bound = [&](const Amount& text) { return text ? decimalText(*text) : t.none(); };
    out.note = t.laborNote(bound(labor.targetMinPct), bound(labor.targetMaxPct), wholeOf(labor.revenue, t));
    if (!pct)
        return out;
    // Both bounds belong to the band. With a target of 25 to 30, a share of 30.00 is 3000 against
    // 3000 and counts as success, 30.01 is a problem and 24.99 asks for attention.
    const Tiyn share = hundredthsOf(pct);
    if (share > hundredthsOf(labor.targetMaxPct))
        out.tone = TabroStatus::problem;
    else if (share < hundredthsOf(labor.targetMinPct))
        out.tone = TabroStatus::attention;
    else
        out.tone = TabroStatus::success;
    return out;
}

std::optional<QString> PayrollSummary::finesNote(const PayrollTotals& totals, const FinanceTexts& t) {
    if (payrollNoAmount(totals.fines))
        return std::nullopt;
    return t.finesNote(wholeOf(totals.fines, t));
}

QWidget* PayrollSummary::tiles(const PayrollDetail& detail) {
    const FinanceTexts& t = Strings::of().finance();
    // Copied because the tile closures run again on a language change, when the caller's detail
    // may be gone.
    const PayrollTotals totals = detail.totals;
    std::vector<QWidget*> tiles;
    // Each tile is drawn from the texts it is given, once now and again on a change of language.
    const auto tile = [&](const QString& key,
                          std::function<TabroMetricCard::Params(const FinanceTexts&)> made) {
        auto* card = new TabroMetricCard(made(t));
        card->setObjectName(u"payrollStat-"_s + key);
        // Only the texts are set again: the tone comes from the figures, which stay the same for
        // the life of the card.
        retextOnLanguage(card, [card, made] {
            const TabroMetricCard::Params params = made(Strings::of(card).finance());
            card->setTexts({.label = params.label, .value = params.value, .note = params.note});
        });
        tiles.push_back(card);
    };
    tile(u"accrued"_s, [totals](const FinanceTexts& t) {
        return TabroMetricCard::Params{.label = t.accrued(), .value = wholeOf(totals.accrued, t)};
    });
    tile(u"withheld"_s, [totals](const FinanceTexts& t) {
        return TabroMetricCard::Params{.label = t.withheld(),
                                       .value = wholeOf(totals.withheld, t),
                                       .note = finesNote(totals, t).value_or(QString())};
    });
    tile(u"payable"_s, [totals](const FinanceTexts& t) {
        return TabroMetricCard::Params{.label = t.payable(), .value = wholeOf(totals.payable, t)};
    });
    // Exactly one of the two branches adds a tile, so the grid holds four in either case.
    if (const std::optional<PayrollLaborCost>& cost = detail.labor) {
        tile(u"labor"_s, [cost = *cost](const FinanceTexts& t) {
            const PayrollLabor shown = labor(cost, t);
            return TabroMetricCard::Params{
                .label = t.laborOfRevenue(), .value = shown.value, .note = shown.note, .tone = shown.tone};
        });
    } else {
        tile(u"employees"_s, [totals](const FinanceTexts& t) {
            return TabroMetricCard::Params{.label = t.employees(),
                                           .value = QString::number(totals.employees)};
        });
    }
    // Four tiles fill one row from a width of 900 and two rows of two below it, so no row is left
    // part empty.
    auto* grid = new TileGrid(std::move(tiles), [](double width) { return width >= 900 ? 4 : 2; });
    grid->setObjectName(u"payrollTiles"_s);
    return grid;
}

QWidget* PayrollSummary::phoneHeader(const PayrollDetail& detail) {
    const FinanceTexts& t = Strings::of().finance();
    const PayrollPeriod period = detail.period;
    const PayrollTotals totals = detail.totals;
    const QString status = period.status;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    QLabel* title =
        themedLabel(periodTitle(period, t), 15, 600, textInk, u"payrollPhoneTitle"_s);
    top->addWidget(title, 1);
    auto* chip = new TabroChip(labelOf(t.payrollStatuses(), status), statusTone(status));
    chip->setObjectName(u"payrollStatusChip"_s);
    top->addWidget(chip, 0, Qt::AlignTop);
    column->addLayout(top);
    QLabel* payable =
        themedLabel(wholeOf(totals.payable, t), 24, 700, textInk, u"payrollPhonePayable"_s);
    payable->setWordWrap(false);
    column->addWidget(payable);
    const auto totalsLine = [totals](const FinanceTexts& t) {
        return t.phoneTotals(wholeOf(totals.withheld, t), totals.employees);
    };
    QLabel* shownTotals = themedLabel(totalsLine(t), 13, 400, mutedInk, u"payrollPhoneTotals"_s);
    column->addWidget(shownTotals);
    // The empty fallback just lets laborLine hold a plain value; the line is shown only when
    // detail.labor is set.
    const PayrollLaborCost cost = detail.labor.value_or(PayrollLaborCost());
    const auto laborLine = [cost](const FinanceTexts& t) {
        const PayrollLabor shown = labor(cost, t);
        return t.laborPhone(shown.value, shown.note);
    };
    // Stays null when the period has no labour cost, which the language handler below checks
    // before setting the text.
    QLabel* shownLabor = nullptr;
    if (detail.labor) {
        shownLabor = themedLabel(laborLine(t), 13, 400, mutedInk, u"payrollLaborPhone"_s);
        column->addWidget(shownLabor);
    }
    auto* card = new TabroCard({.child = body});
    card->setObjectName(u"payrollPhoneHeader"_s);
    // Captures by value: the label pointers, the copied period and totals, and the two line
    // builders. The chip gets a new text but keeps its tone, because the status cannot change
    // within this card.
    retextOnLanguage(card, [=] {
        const FinanceTexts& t = Strings::of(card).finance();
        title->setText(periodTitle(period, t));
        chip->setText(labelOf(t.payrollStatuses(), status));
        payable->setText(wholeOf(totals.payable, t));
        shownTotals->setText(totalsLine(t));
        if (shownLabor)
            shownLabor->setText(laborLine(t));
    });
    return card;
}
