#pragma once
// The latest movements of a bonus wallet, one painted line each ("walletMovement-" and its place
// from the top): made once per wallet, only the lines in view drawn.

#include "widgets/painted_list.h"

#include <QString>
#include <QStringList>

class WalletMovements : public TabroPaintedList {
    Q_OBJECT
public:
    explicit WalletMovements(QWidget* parent = nullptr);
    void setLines(QStringList lines);
    const QStringList& lines() const { return _lines; }
    // The line of that key ("walletMovement-3"); empty when there is none.
    QString line(const QString& key) const;

protected:
    int rowCount() const override { return int(_lines.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override { return _lines[row]; }
    bool pressable(int, int) const override { return false; }
    void pressRow(int, int) override {}

private:
    QStringList _lines;
};
