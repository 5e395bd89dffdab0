/*
 * Lays out a till's cash order as one self-contained HTML page and hands it to the print path.
 * printCashOrder loads the order first, then takes the texts and lets cashOrderHtml build the page
 * from them. The helpers above it return fragments that are already escaped, so the page builder
 * mostly joins strings. Whether the order is a KO1 decides the form code, the label of the
 * person's row and whether a third signature line appears.
 */
#include "ui/finance/till/cash_order.h"

#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/cash_desk_texts.h"
#include "ui/common/guard.h"
#include "ui/common/print_document.h"
#include "ui/common/report_export.h"
#include "ui/common/value_texts.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The printed sheets' ink, grey and rules; the heading fill and the signature hint are this form's own.
const QString kStyle = uR"(@page { size: A4; margin: 15mm; }
body { font-family: Arial, Helvetica, sans-serif; color: %1; font-size: 12px; }
h1 { font-size: 17px; margin: 14px 0 10px; text-align: center; }
p { margin: 0 0 4px; }
p.r { text-align: right; color: %2; }
.k { color: %2; }
table { border-collapse: collapse; width: 100%; margin: 8px 0 14px; }
th, td { border: 1px solid %3; padding: 6px 8px; text-align: left; vertical-align: top; }
th { width: 32%; background: #f3f3f3; }
.s { display: flex; justify-content: space-between; border-bottom: 1px solid %3; margin-top: 22px; padding-bottom: 2px; }
.s i { color: #777; font-size: 10px; }
)"_s.arg(print_style::ink, print_style::muted, print_style::rule);

// An absent value becomes empty text, so its row or line stays on the page as a blank. The result
// is already escaped; a second escape would print entities as text.
QString valueOf(const std::optional<QString>& value) {
    return htmlEscaped(value.value_or(QString()));
}

// Returns raw text: cashOrderHtml escapes it for the page, while printCashOrder uses it as it is
// in the plain title.
QString formName(const CashDeskTexts& t, const CashOrder& order) {
    return t.forms().value(order.ko1() ? u"KO1"_s : u"KO2"_s).value_or(QString());
}

// The label is escaped here but the name goes in as given, so callers pass it through valueOf
// first.
QString signatureLine(const CashDeskTexts& t, const QString& label, const QString& name) {
    return u"<div class=\"s\"><span>"_s + htmlEscaped(label) + u": "_s + name + u"</span><i>"_s +
           htmlEscaped(t.signature()) + u"</i></div>\n"_s;
}

} // namespace

QString cashOrderHtml(const CashDeskTexts& t, const CashOrder& order) {
    const bool ko1 = order.ko1();
    const QString name = htmlEscaped(formName(t, order));
    QString html = u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>"_s + name +
                   u"</title>\n<style>\n"_s + kStyle + u"</style>\n</head>\n<body>\n"_s;
    html += u"<p class=\"r\">"_s + htmlEscaped(t.formCode()) + u' ' + (ko1 ? u"КО-1"_s : u"КО-2"_s) + u"</p>\n"_s;
    // The tax number joins the organization's line together with its comma, so without one no
    // stray comma is left.
    QString organization = valueOf(order.organization);
    if (order.taxId)
        organization += u", "_s + htmlEscaped(t.taxId()) + u' ' + htmlEscaped(*order.taxId);
    html += u"<p>"_s + organization + u"</p>\n"_s;
    html += u"<p class=\"k\">"_s + htmlEscaped(t.branch()) + u": "_s + valueOf(order.restaurantName) +
            u"</p>\n"_s;
    html += u"<h1>"_s + name + u" № "_s + valueOf(order.number) + u"</h1>\n<table>\n"_s;
    // The labels are raw and the values are ready HTML, which is why the loop below escapes the
    // label alone. A new row must keep to that split.
    const QList<std::pair<QString, QString>> rows{
        {t.date(), htmlEscaped(dmy(order.day ? QVariant(*order.day) : QVariant()))},
        {ko1 ? t.receivedFrom() : t.paidTo(), valueOf(order.person)},
        {t.basis(), valueOf(order.basis)},
        {t.corresponding(), valueOf(order.corresponding)},
        {t.sum(), order.amount ? htmlEscaped(tenge(*order.amount)) : QString()},
        {t.inWords(), valueOf(order.amountInWords)},
    };
    for (const auto& [label, value] : rows)
        html += u"<tr><th>"_s + htmlEscaped(label) + u"</th><td>"_s + value + u"</td></tr>\n"_s;
    html += u"</table>\n"_s;
    // A side of the change without a name is worded as "no category", so a first assignment still
    // reads as a full before and after.
    if (const std::optional<CashCategoryChange>& change = order.categoryChange) {
        const QString before = change->beforeName.value_or(t.noCategory());
        const QString after = change->afterName.value_or(t.noCategory());
        html += u"<p class=\"k\">"_s + htmlEscaped(t.changedFact(before, after)) + u"</p>\n"_s;
    }
    if (order.status == u"REVERSED")
        html += u"<p class=\"k\"><b>"_s + htmlEscaped(t.reversedOrder()) + u"</b></p>\n"_s;
    html += signatureLine(t, t.head(), valueOf(order.approvedByName));
    html += signatureLine(t, t.cashier(), valueOf(order.cashierName));
    // An outgoing order is also signed by its recipient, the same person as in the "paid to" row.
    if (!ko1)
        html += signatureLine(t, t.received(), valueOf(order.person));
    html += u"</body>\n</html>\n"_s;
    return html;
}

QCoro::Task<void> printCashOrder(QWidget* context, BusinessController& controller, CashOrderLoader loader) {
    const TabroOwnerWatch<QWidget> screen(context);
    BusinessController* c = &controller;
    auto loadCall = guard(context, [loader] { return loader(); });
    const std::optional<CashOrder> answer = co_await screen.step(loadCall);
    if (!answer)
        co_return;
    const CashOrder& order = *answer;
    // The texts are taken after the wait, so the page is in the language shown once the order has
    // arrived.
    const CashDeskTexts& t = Strings::of(screen).cashDesk();
    const QString title = formName(t, order) + u' ' + order.number.value_or(QString());
    auto printCall = printHtmlPage(screen, *c, title, cashOrderHtml(t, order));
    co_await screen.step(printCall);
}
