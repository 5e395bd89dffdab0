#include "ui/crm/crm_labels.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"

#include <QJsonArray>
#include <QLocale>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const CrmTexts& textsOr(const CrmTexts* texts) {
    return texts ? *texts : appStrings().crm();
}

// A JSON value as the variant branchTime reads; none for what is no text.
QVariant timeValue(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QJsonValue) {
        const QJsonValue json = value.toJsonValue();
        return json.isString() ? QVariant(json.toString()) : QVariant();
    }
    return value;
}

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

std::optional<QString> amountOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return std::nullopt;
}

QString moneyWhole(const std::optional<QString>& amount, const CrmTexts* texts) {
    return amountText(amount, texts, [](const QString& a) { return tengeWhole(a); });
}

QString money(const std::optional<QString>& amount, const CrmTexts* texts) {
    return amountText(amount, texts, [](const QString& a) { return tenge(a); });
}

QString dmy(const QVariant& value, const CrmTexts* texts) {
    return dmy(value, chosenBranchClock(), texts);
}

QString dmy(const QVariant& value, const BranchClock& clock, const CrmTexts* texts) {
    const QVariant time = timeValue(value);
    if (const std::optional<QDateTime> moment = time.isValid() ? branchTime(time, clock) : std::nullopt)
        return moment->date().toString(u"dd.MM."_s) + QString::number(moment->date().year());
    return textsOr(texts).none();
}

QString _dm(const QVariant& value, const CrmTexts* texts) {
    return _dm(value, chosenBranchClock(), texts);
}

QString _dm(const QVariant& value, const BranchClock& clock, const CrmTexts* texts) {
    const QVariant time = timeValue(value);
    if (const std::optional<QDateTime> moment = time.isValid() ? branchTime(time, clock) : std::nullopt)
        return moment->date().toString(u"dd.MM"_s);
    return textsOr(texts).none();
}

QString segmentsText(const QString& lifecycle, const QStringList& flags, const CrmTexts* texts) {
    const CrmTexts& t = textsOr(texts);
    QStringList labels{t.segment(lifecycle)};
    for (const QString& flag : flags)
        labels << t.segment(flag);
    return labels.join(u" · "_s);
}

} // namespace CrmLabels
