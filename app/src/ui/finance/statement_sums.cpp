/*
 * Builds the money labels of statements. SumCell turns a decimal text into a right-aligned sum
 * coloured by its sign; SumLine sets a caption, which takes the free width, before such a cell and
 * leaves the amount's styling to it.
 */
#include "ui/finance/statement_sums.h"

#include "format/display_forms.h"
#include "state/money.h"
#include "theme/tabro_theme_data.h"

#include <QHBoxLayout>
#include <QLabel>

SumCell::SumCell(QString amount, bool bold, bool blankForZero, QWidget* parent)
    : TabroControl(parent), _amount(std::move(amount)), _bold(bold) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // An amount that is no amount shows as it came, in plain colour.
    const bool blank = blankForZero && tryTiynOf(_amount) == Tiyn(0);
    // A text that fails to parse gives no value, which is not equal to Tiyn(0), so blankForZero
    // hides real zeros only.
    _label = tabroMakeLabel(this, blank ? QString() : tenge(_amount), false);
    _label->setObjectName(QStringLiteral("sum"));
    _label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(_label);
    restyle();
}

void SumCell::restyle() {
    const QColor color = tryTiynOf(_amount).value_or(0) < 0 ? theme().problem.foreground : theme().neutrals.text;
    tabroStyleLabel(_label, 14, _bold ? QFont::Bold : 400, color);
    // Set after tabroStyleLabel, so this font is the one that stays.
    _label->setFont(tabroFont(14, _bold ? QFont::Bold : 400));
}

SumLine::SumLine(QString caption, QString amount, bool bold, QWidget* parent) : TabroControl(parent), _bold(bold) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    _caption = tabroMakeLabel(this, caption);
    _caption->setObjectName(QStringLiteral("sumCaption"));
    row->addWidget(_caption, 1);
    // Not blank for zero: a captioned line shows its zero.
    _sum = new SumCell(std::move(amount), bold, false, this);
    row->addWidget(_sum, 0, Qt::AlignRight);
    restyle();
}

void SumLine::restyle() {
    tabroStyleLabel(_caption, 14, _bold ? QFont::Bold : 400, theme().neutrals.text);
}
