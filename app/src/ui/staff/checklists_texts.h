#pragma once
// The checklist screens' texts that read the branch's clock (a run's state, a mark's value and who
// gave it when), and the small icon button the tab and the editor share. Times are the branch's
// wall-clock (its BranchClock), as _hhmm gives them.

#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "state/staff/checklist_records.h"
#include "ui/common/theme_inks.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class BranchClock;
class QColor;
class QLabel;
class QWidget;
class Strings;
class TabroButton;
class StaffTexts;
struct TabroButtonParams;

// Words made from the catalogue of the moment, so that a part can set them again when the
// language changes.
using ChecklistWords = std::function<QString(const Strings&)>;

// The norm of a template or run item in words ("норма от 2 до 6 °C"), or "".
QString boundsText(const ChecklistItem& item, const StaffTexts& texts);
// Kind, "обязательно" and (for numbers) the norm, the empty ones left out, joined by ", ".
QString itemHint(const ChecklistItem& item, const StaffTexts& texts);
// "каждый день" for seven days, else the short weekday names in the order given.
QString daysText(const QList<int>& days, const Strings& strings);
// Completed wins over overdue, which wins over "До 10:00"; the server decides both flags.
std::pair<QString, TabroStatus> _status(const ChecklistRun& run, const BranchClock& clock,
                                        const StaffTexts& texts);
// A mark's shown value: taken back, the number with the run item's unit, the text, a photo or done.
QString markValue(const ChecklistMark& mark, const ChecklistItem& item, const StaffTexts& texts);
// "Name, 09:42" with ", позже срока" for a late mark.
QString markWho(const ChecklistMark& mark, const BranchClock& clock, const StaffTexts& texts);
// A compact secondary button with an icon, its tooltip read aloud; disabled without an action.
TabroButton* checklistIconButton(const TabroIcon& icon, const ChecklistWords& tip, const QString& key,
                                 std::function<void()> action);
// A plain-text label, and a button, whose words follow the language.
QLabel* checklistLine(QWidget* parent, const ChecklistWords& words, double size, int weight, const QColor& color,
                      const QString& key = {});
// The same in an ink of the theme, taken again on every change of theme.
QLabel* checklistLine(QWidget* parent, const ChecklistWords& words, double size, int weight, LabelInk ink,
                      const QString& key = {});
TabroButton* checklistButton(TabroButtonParams params, const ChecklistWords& words);
