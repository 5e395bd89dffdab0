#pragma once
// "File columns": which column of the file feeds which field, with the fields the import needs
// and found in no column; one drop-down per headed column, in rows as many as the width holds.

#include "state/guests/guest_import_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "widgets/charts.h"

#include <QColor>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

#include <QList>
#include <QPointer>
#include <QString>

class ImportPreviewScreen;
class TabroSelect;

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

// "Take none", then the fields, as a column's drop-down offers them.
std::vector<std::pair<QVariant, QString>> importFieldOptions(const QList<GuestImportField>& fields,
                                                             const QString& skip);

// How a column's cell looks in one import.
struct ImportColumnLook {
    int spacing = 4;
    QString selectKey; // and the column's index
    TextOf skip;       // the first choice, "take none"
    TextOf note;       // under a column not recognised
    LabelInk noteInk = LabelInk::muted;
    QString noteKey; // and the column's index
};
// A column's cell: its drop-down of the fields, labelled with its heading, with the note under
// it when the server did not recognise the column; a choice goes to choose once the press is
// over, while owner lives; its words follow the language on owner.
struct ImportColumnCell {
    QWidget* cell = nullptr;
    TabroSelect* select = nullptr;
};
ImportColumnCell importColumnCell(const GuestImportColumn& column,
                                  const std::vector<std::pair<QVariant, QString>>& options,
                                  const ImportColumnLook& look, QWidget* owner,
                                  std::function<void(int index, const QString& field)> choose);

class ImportMappingPanel : public TabroPanel {
    Q_OBJECT
public:
    ImportMappingPanel(ImportPreviewScreen& screen, bool wide, QWidget* parent = nullptr);

private:
    static QWidget* content(ImportPreviewScreen& screen, bool wide);
};
