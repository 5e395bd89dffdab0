/*
 * Turns checklist templates, runs and marks into the short texts the screens show, and makes
 * labels and buttons whose words follow the language. The text functions keep no state: they
 * choose a wording by which optional fields are set, and take the phrases from the catalogue
 * passed in and the times from the branch clock. The widget makers share one pattern, a small
 * function that words the widget, run once at creation and handed to retextOnLanguage() for later
 * changes.
 */
#include "ui/staff/checklists_texts.h"

#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/staff/checklists_api.h"
#include "ui/common/branch_clock.h"
#include "ui/common/retext.h"
#include "ui/staff/staff_time.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QLabel>

using namespace Qt::StringLiterals;


namespace {
// With 2 and 6 set the first case words both bounds, with only 2 the second words a minimum. Both
// must be tested first, or a full range would read as a minimum alone. No bound gives an empty
// text.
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

QString boundsText(const ChecklistItem& item, const StaffTexts& texts) {
    return normText(item.norm, texts);
}

QString itemHint(const ChecklistItem& item, const StaffTexts& texts) {
    QStringList parts{texts.itemKind(item.kind)};
    if (item.required)
        parts << texts.requiredLower();
    if (item.kind == u"NUMBER")
        parts << normText(item.norm, texts);
    // A NUMBER item without bounds has added an empty part; left in, it would end the line with a
    // stray comma.
    parts.removeAll(QString());
    return parts.join(u", "_s);
}

QString daysText(const QList<int>& days, const Strings& strings) {
    // Only the count is looked at: seven entries read as every day, and an empty list gives an
    // empty text.
    if (days.size() == 7)
        return strings.staff().everyDayLower();
    QStringList names;
    for (const int day : days)
        names << strings.common().weekdayShort(day);
    return names.join(u", "_s);
}

std::pair<QString, TabroStatus> _status(const ChecklistRun& run, const BranchClock& clock,
                                        const StaffTexts& texts) {
    if (run.completedAt)
        return {texts.runDone(), TabroStatus::success};
    if (run.overdue)
        return {texts.runOverdue(), TabroStatus::problem};
    return {texts.dueBy(_hhmm(clock, run.dueAt)), TabroStatus::attention};
}

QString markValue(const ChecklistMark& mark, const ChecklistItem& item, const StaffTexts& texts) {
    // Tested before the values, so a mark taken back reads as removed even if it still carries a
    // number or a text.
    if (!mark.done)
        return texts.markRemoved();
    if (mark.number) {
        // The number is text already and is shown as it came: "4.5" with the unit "°C" gives "4.5
        // °C", and without a unit no space follows.
        const QString unitText = item.unit.value_or(QString());
        return *mark.number + (unitText.isEmpty() ? QString() : u' ' + unitText);
    }
    if (mark.text)
        return *mark.text;
    if (mark.photoId)
        return texts.photo();
    return texts.doneMark();
}

QString markWho(const ChecklistMark& mark, const BranchClock& clock, const StaffTexts& texts) {
    QString line = mark.employeeName + u", "_s + _hhmm(clock, mark.createdAt);
    if (mark.late)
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
    // Holds its own copy of tip, because it runs again long after this function has returned.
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

QLabel* checklistLine(QWidget* parent, const ChecklistWords& words, double size, int weight, LabelInk ink,
                      const QString& key) {
    QLabel* label = checklistLine(parent, words, size, weight, inkOf(ink)(TabroTheme::of()), key);
    inkLabel(label, size, weight, ink);
    return label;
}

TabroButton* checklistButton(TabroButtonParams params, const ChecklistWords& words) {
    auto* button = new TabroButton(std::move(params));
    const auto set = [button, words] { button->setLabel(words(Strings::of(button))); };
    set();
    retextOnLanguage(button, set);
    return button;
}
