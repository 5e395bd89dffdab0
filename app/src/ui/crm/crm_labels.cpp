/*
 * Formats the server's optional amounts, times and segment codes for display. Amounts go through
 * amountText() and times through momentOf(), which settle missing input in one place, so the
 * public functions only choose a format. The date overloads without a clock pass on the chosen
 * branch's clock.
 */
#include "ui/crm/crm_labels.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A null `texts` is resolved at each call, so such callers follow a change of language.
const CrmTexts& textsOr(const CrmTexts* texts) {
    return texts ? *texts : appStrings().crm();
}

std::optional<QDateTime> momentOf(const std::optional<QString>& iso, const BranchClock& clock) {
    return iso ? branchTime(QVariant(*iso), clock) : std::nullopt;
}

// `format` is called only with an amount that is present, and it may throw: a std::exception from
// it does not leave this function.
template <typename Format>
QString amountText(const std::optional<QString>& amount, const CrmTexts* texts, Format format) {
    if (!amount)
        return textsOr(texts).none();
    try {
        return format(*amount);
    } catch (const std::exception&) {
        // Text that is no amount shows as none rather than as a wrong number.
        return textsOr(texts).none();
    }
}

} // namespace

namespace CrmLabels {

QString moneyWhole(const std::optional<QString>& amount, const CrmTexts* texts) {
    return amountText(amount, texts, [](const QString& a) { return tengeWhole(a); });
}

QString money(const std::optional<QString>& amount, const CrmTexts* texts) {
    return amountText(amount, texts, [](const QString& a) { return tenge(a); });
}

QString dmy(const std::optional<QString>& iso, const CrmTexts* texts) {
    return dmy(iso, chosenBranchClock(), texts);
}

QString dmy(const std::optional<QString>& iso, const BranchClock& clock, const CrmTexts* texts) {
    // The day is the branch's, not the server's: 2026-03-31T20:00Z reads 01.04.2026 for a branch
    // at UTC+5.
    if (const std::optional<QDateTime> moment = momentOf(iso, clock))
        return moment->date().toString(u"dd.MM."_s) + QString::number(moment->date().year());
    return textsOr(texts).none();
}

QString _dm(const std::optional<QString>& iso, const CrmTexts* texts) {
    return _dm(iso, chosenBranchClock(), texts);
}

QString _dm(const std::optional<QString>& iso, const BranchClock& clock, const CrmTexts* texts) {
    if (const std::optional<QDateTime> moment = momentOf(iso, clock))
        return moment->date().toString(u"dd.MM"_s);
    return textsOr(texts).none();
}

QString segmentsText(const QString& lifecycle, const QStringList& flags, const CrmTexts* texts) {
    const CrmTexts& t = textsOr(texts);
    // Without flags the result is the lifecycle label alone, with no separator.
    QStringList labels{t.segment(lifecycle)};
    for (const QString& flag : flags)
        labels << t.segment(flag);
    return labels.join(u" · "_s);
}

} // namespace CrmLabels
