#pragma once
// What the server would do with the file: counts by action, the rows with errors, the rows the
// import treats apart, and the rows one by one. They only read the reading; however large the
// file, a bounded number of lines is built and the counts name the rest.

#include "state/settings/import_api.h"
#include "theme/tabro_theme.h"
#include "ui/common/import_parts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class ControlTexts;

// How many of each are built.
constexpr int kImportShownRows = 300;
constexpr int kImportShownErrors = importShownErrors;
constexpr int kImportShownSpecial = 20;
constexpr int kImportShownChefChecks = 12;

// The row's errors, changes and notes joined by "; ".
QString importRowDetail(const ImportRow& row);
// "Строка N", or the new item's label for row 0.
QString importRowLabel(qint64 row, const ControlTexts& t);
QStringList importErrorLines(const QList<ImportRow>& rows, const ControlTexts& t);
// Lines of aggregator copies or manual rows after their note.
QStringList importSpecialLines(const QList<ImportSpecialRow>& rows, const ControlTexts& t);
QStringList importChefLines(const QList<ImportChefCheck>& checks, const ControlTexts& t);

// Each part's words are bound on owner (the page), so they follow the language in place.

// Five tiles, five to a row when wide and two when narrow; lines per section when two or more.
class ImportCountsBlock : public QWidget {
    Q_OBJECT
public:
    ImportCountsBlock(QWidget* owner, const ImportPreview& preview, bool wide, QWidget* parent = nullptr);
};

// The problem notice of error rows; none without one.
QWidget* importErrorNotice(QWidget* owner, const ImportPreview& preview, QWidget* parent);
// Copies, manual moves and chef checks, each when not empty.
QList<QWidget*> importSpecialLists(QWidget* owner, const ImportPreview& preview, QWidget* parent);
// The line under the rows of a file longer than those shown; none otherwise.
QWidget* importMoreRows(QWidget* owner, const ImportPreview& preview, QWidget* parent);

// The first rows of the file: a table when wide, a painted list when narrow.
class ImportRowsPanel : public QWidget {
    Q_OBJECT
public:
    ImportRowsPanel(QWidget* owner, const ImportPreview& preview, bool wide, QWidget* parent = nullptr);
};
