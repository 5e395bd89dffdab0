#pragma once
// "File columns": which column of the file feeds which field, with the fields the import needs
// and found in no column; one drop-down per headed column, in rows as many as the width holds.

#include "widgets/charts.h"

#include <QList>
#include <QPointer>
#include <QString>

class ImportPreviewScreen;

// The drop-downs of the columns, n to a row with 12 between them and 8 between rows.
class ImportColumnGrid : public QWidget {
    Q_OBJECT
public:
    ImportColumnGrid(bool wide, QWidget* parent = nullptr);
    void addCell(QWidget* cell);
    // n for that width: whole (width + 12) / 252, from 1 to 6; always 1 when narrow.
    static int perRow(int width, bool wide);
    int cellWidth(int width) const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, heightForWidth(width())}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Places the cells when asked; the height they take at that width.
    int _placed(int width, bool move);
    bool _wide;
    QList<QPointer<QWidget>> _cells;
};

class ImportMappingPanel : public TabroPanel {
    Q_OBJECT
public:
    ImportMappingPanel(ImportPreviewScreen& screen, bool wide, QWidget* parent = nullptr);

    // The panel's note: the count of columns not read, or that all were.
    static QString note(const ImportPreviewScreen& screen);

private:
    static QWidget* content(ImportPreviewScreen& screen, bool wide);
};
