#include "ui/staff/checklists_texts.h"

#include "i18n/staff.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/checklists_api.h"
#include "ui/common/branch_clock.h"
#include "ui/common/retext.h"
#include "ui/staff/staff_time.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
bool present(const QJsonValue& value) {
    return !value.isNull() && !value.isUndefined();
}
} // namespace

namespace {
QString normText(const ChecklistNorm& norm, const StaffTexts& texts) {
    if (norm.min && norm.max)
        return texts.boundsBoth(*norm.min, *norm.max, norm.unitSuffix);
    if (norm.min)
        return texts.boundsMin(*norm.min, norm.unitSuffix);
    if (norm.max)
        return texts.boundsMax(*norm.max, norm.unitSuffix);
    return QString();
}
} // namespace

QString boundsText(const QJsonObject& item, const StaffTexts& texts) {
    return normText(checklistNorm(item), texts);
}

QString itemHint(const QJsonObject& item, const StaffTexts& texts) {
    const ChecklistItemTraits traits = checklistItemTraits(item);
    QStringList parts{texts.itemKind(traits.kind)};
    if (traits.required)
        parts << texts.requiredLower();
    if (traits.kind == u"NUMBER")
        parts << normText(traits.norm, texts);
    parts.removeAll(QString());
    return parts.join(u", "_s);
}

QString daysText(const QList<int>& days, const Strings& strings) {
    if (days.size() == 7)
        return strings.staff().everyDayLower();
    QStringList names;
    for (const int day : days)
        names << strings.common().weekdayShort(day);
    return names.join(u", "_s);
}

std::pair<QString, TabroStatus> _status(const QJsonObject& run, const BranchClock& clock,
                                        const StaffTexts& texts) {
    if (present(run.value(u"completedAt"_s)))
        return {texts.runDone(), TabroStatus::success};
    if (run.value(u"overdue"_s).toBool(false))
        return {texts.runOverdue(), TabroStatus::problem};
    return {texts.dueBy(_hhmm(clock, run.value(u"dueAt"_s))), TabroStatus::attention};
}

QString markValue(const QJsonObject& mark, const QJsonObject& item, const StaffTexts& texts) {
    if (!mark.value(u"done"_s).toBool(false))
        return texts.markRemoved();
    if (const QJsonValue number = mark.value(u"number"_s); present(number)) {
        const QJsonValue unit = item.value(u"unit"_s);
        const QString unitText = present(unit) ? unit.toVariant().toString() : QString();
        return checklistDecimalText(number) + (unitText.isEmpty() ? QString() : u' ' + unitText);
    }
    if (const QJsonValue text = mark.value(u"text"_s); present(text))
        return text.toVariant().toString();
    if (present(mark.value(u"photoId"_s)))
        return texts.photo();
    return texts.doneMark();
}

QString markWho(const QJsonObject& mark, const BranchClock& clock, const StaffTexts& texts) {
    QString line = mark.value(u"employeeName"_s).toVariant().toString() + u", "_s +
                   _hhmm(clock, mark.value(u"createdAt"_s));
    if (mark.value(u"late"_s).toBool(false))
        line += texts.markedLate();
    return line;
}

TabroButton* checklistIconButton(const TabroIcon& icon, const ChecklistWords& tip, const QString& key,
                                 std::function<void()> action) {
    auto* button = new TabroButton({.action = std::move(action),
                                    .glyph = icon,
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = key});
    const auto set = [button, tip] {
        const QString text = tip(Strings::of(button));
        button->setToolTip(text);
        button->setAccessibleName(text);
        button->face()->setAccessibleName(text);
    };
    set();
    retextOnLanguage(button, set);
    return button;
}

QLabel* checklistLine(QWidget* parent, const ChecklistWords& words, double size, int weight, const QColor& color,
                      const QString& key) {
    QLabel* label = tabroMakeLabel(parent, QString());
    tabroStyleLabel(label, size, weight, color);
    label->setTextFormat(Qt::PlainText);
    if (!key.isEmpty())
        label->setObjectName(key);
    const auto set = [label, words] { label->setText(words(Strings::of(label))); };
    set();
    retextOnLanguage(label, set);
    return label;
}

TabroButton* checklistButton(TabroButtonParams params, const ChecklistWords& words) {
    auto* button = new TabroButton(std::move(params));
    const auto set = [button, words] { button->setLabel(words(Strings::of(button))); };
    set();
    retextOnLanguage(button, set);
    return button;
}
