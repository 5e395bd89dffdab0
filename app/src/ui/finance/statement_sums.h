#pragma once
// Money cells of the statement pages: an amount right-aligned in tabular digits, negative ones
// in the error colour, and a caption with such an amount on its right.

#include "state/money.h"
#include "widgets/kit_control.h"

#include <QString>

class QLabel;

// amount: the server's decimal text; blankForZero shows nothing for a zero amount.
class SumCell : public TabroControl {
    Q_OBJECT
public:
    SumCell(QString amount, bool bold = false, bool blankForZero = false, QWidget* parent = nullptr);
    QLabel* label() const { return _label; }

protected:
    void restyle() override;

private:
    QString _amount;
    bool _bold;
    QLabel* _label;
};

class SumLine : public TabroControl {
    Q_OBJECT
public:
    SumLine(QString caption, QString amount, bool bold = false, QWidget* parent = nullptr);
    QLabel* caption() const { return _caption; }
    SumCell* sum() const { return _sum; }

protected:
    void restyle() override;

private:
    bool _bold;
    QLabel* _caption;
    SumCell* _sum;
};
