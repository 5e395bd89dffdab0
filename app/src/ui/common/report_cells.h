#pragma once
// How numbers read in report cells, and the cells of the wide report tables. Other screens
// write money changes and percentages their own ways, so these live in their own namespace.

#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ReportsTexts;
class QWidget;

namespace report {

// A plain decimal text rounded half up on its magnitude to one decimal place: 12.35 -> 12.4.
QString round1(const QString& text);
// 12,3 % with the U+2212 minus; a missing value reads the group's "нет". A value that rounds to
// zero has no sign.
QString percent(const std::optional<QString>& value, const ReportsTexts* texts = nullptr);
// 2,5 with the U+2212 minus; a missing value is 0.
QString qty(const std::optional<QString>& value);
// A money change in whole tenge with its sign: +1 235 ₸, −12 ₸; an amount that rounds to zero
// has no sign.
QString signedMoney(const std::optional<QString>& value);
// A positive amount with a digit other than 0: one that earns a plus.
bool moneySignPlus(const QString& text);

// One cell of a wide report table: the kit table paints it.
struct ReportCell {
    QString text;
    int weight = 400;
    std::optional<QColor> color{};
    QString detail{};                         // a muted second line
    std::optional<TabroStatus> detailBadge{}; // the second line as a badge of that tone
    std::optional<TabroStatus> badge{};       // the text as a pill in the tone's colours
    std::optional<TabroIcon> mark{};          // an icon before the text
    int indent = 0;                           // left inset of the text, for nested rows
    // Badges in place of the text, spaced in a row.
    std::vector<std::pair<QString, TabroStatus>> badges{};
    // With a key, the text is a link of its own, pressed apart from the row.
    QString pressKey{};
    std::function<void()> onPress{};
    // An icon at the cell's right end, after the text, in the muted colour (a line that opens).
    std::optional<TabroIcon> trailingMark{};
};

// A one-line number cell.
inline ReportCell numCell(const QString& text, std::optional<QColor> color = std::nullopt,
                          bool strong = false) {
    return ReportCell{.text = text, .weight = strong ? 600 : 400, .color = color};
}
// The first cell of a row: the name in weight 600 and, when given, a muted second line.
inline ReportCell nameCell(const QString& name, const std::optional<QString>& detail = std::nullopt) {
    return ReportCell{.text = name, .weight = 600, .detail = detail.value_or(QString())};
}
// The name cell of a row that opens and folds: the arrow icon before the name says which it is.
inline ReportCell foldCell(const QString& name, bool open, const std::optional<QString>& detail = std::nullopt) {
    ReportCell cell = nameCell(name, detail);
    cell.mark = open ? TabroIcon::named(u"expand_more") : TabroIcon::named(u"chevron_right");
    return cell;
}
// A cell of a number column in two lines, both at the end: the first in weight 600, the second,
// when not empty, muted under it.
inline ReportCell nameCellRight(const QString& first, const QString& second) {
    return ReportCell{.text = first, .weight = 600, .detail = second};
}

} // namespace report
