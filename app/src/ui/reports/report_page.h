#pragma once
// The parts every report page is made of: the page (centred, at most 1280 wide, F5 reloads),
// the report table (a kit table on wide screens, a painted list of two-line rows on narrow
// ones), the section heading, the tile grid and the outlined bar button.

#include "theme/tabro_pressable.h"
#include "theme/tabro_theme.h"
#include "ui/common/report_cells.h"
#include "widgets/kit_control.h"
#include "widgets/painted_list.h"

#include <QAbstractScrollArea>
#include <QIcon>
#include <QList>
#include <QMargins>
#include <QString>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroTable;
struct TabroTableRow;

// The wide layout of reports: the page holding the context is of the wide class.
bool reportWide(const QWidget* context);

// A box that grows at its foot (a feed taking further pages) keeps what it has painted: a taller
// box paints only its new part, a change of width paints it whole. `edge` pixels above the foot
// (a rounded border) are painted again whenever the height changes.
void reportKeepPaintedOnGrowth(QWidget* box, int edge = 0);

struct ReportPageParams {
    QList<QWidget*> children{};
    std::function<void()> onRefresh{}; // F5, when given
    QString listKey{};
};

class ReportPage : public TabroControl {
    Q_OBJECT
public:
    explicit ReportPage(ReportPageParams params, QWidget* parent = nullptr);
    // The column the children stand in, for a screen that changes its body.
    QVBoxLayout* column() const { return _column; }
    QScrollArea* scrollArea() const { return _scroll; }
    // Side padding for an available width: the page padding's side, or more so that the content
    // is at most 1280 wide and centred.
    static int sidePadding(int availableWidth, const QMargins& pagePadding);
    QMargins contentPadding() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();
    ReportPageParams _params;
    QScrollArea* _scroll;
    QWidget* _content;
    QVBoxLayout* _column;
};

struct ReportColumn {
    QString label;
    double flex = 1;
    bool numeric = false;
};

struct ReportBadge {
    TabroStatus tone = TabroStatus::neutral;
    QString text;
};

struct ReportRow {
    QString id;
    std::vector<report::ReportCell> cells{};
    QString title{};
    std::optional<QString> subtitle{};
    std::optional<QString> value{};
    std::optional<ReportBadge> badge{};
    std::function<void()> onTap{};
    bool highlighted = false;
    int indent = 0;
};

struct ReportTableParams {
    std::vector<ReportColumn> columns{};
    std::vector<ReportRow> rows{};
    int gap = 10;
    std::optional<QString> emptyText{};
    // Instead of rows: rowCount rows made when the wide table first needs each one, so a report
    // of tens of thousands shows at once; the narrow list makes them all. twoLines says whether
    // cells carry a second line.
    int rowCount = 0;
    std::function<ReportRow(int)> makeRow{};
    bool twoLines = false;
};

// The narrow form of a report table: rows painted as list rows, only those in view.
class ReportRowList : public TabroPaintedList {
    Q_OBJECT
public:
    struct Line {
        QString key;
        QString title;
        std::optional<QString> subtitle;
        std::optional<TabroStatus> tone;
        std::optional<QString> value;
        std::optional<ReportBadge> badge;
        std::function<void()> onTap;
        int indent = 0;
        bool last = false;
    };
    // Reads the rows where they are kept; they stay unchanged until the next reset.
    ReportRowList(const std::vector<ReportRow>& rows, bool roomy, QWidget* parent = nullptr);
    // Rows made by the maker when first measured, painted or pressed: a long list makes only
    // those it shows, and of the others keeps no more than what their height depends on.
    ReportRowList(int count, std::function<ReportRow(int)> makeRow, bool roomy, QWidget* parent = nullptr);
    // The rows anew, in place: the list, its current row and the page's scroll stay.
    void reset(const std::vector<ReportRow>& rows, bool roomy);
    void reset(int count, std::function<ReportRow(int)> makeRow, bool roomy);
    const ReportRow& row(int index) const;
    Line line(int index) const { return lineOf(row(index), _roomy, index + 1 == count()); }
    // A row as a list line: roomy lines keep their trailing parts, cramped ones fold them into the
    // subtitle.
    static Line lineOf(const ReportRow& row, bool roomy, bool last);
    QRect lineRect(int line) const { return rowRect(line); }
    int lineAt(const QPoint& pos) const { return rowAt(pos); }

protected:
    int rowCount() const override { return _rows ? int(_rows->size()) : _count; }
    int measureRow(int row, int width) const override;
    // Heights depend on which parts a line has, not on their texts (they are cut to fit).
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override { return cell < 0 && bool(this->row(row).onTap); }
    void pressRow(int row, int cell) override;
    void changeEvent(QEvent* event) override;

private:
    void _measures();
    int _shapeOf(int row) const;
    const std::vector<ReportRow>* _rows = nullptr;
    int _count = 0;
    std::function<ReportRow(int)> _make{};
    mutable std::unordered_map<int, ReportRow> _made; // by the maker, those shown lately
    mutable std::vector<qint8> _shapes;                // by the maker; -1: not known yet
    QString _keys[8];
    bool _roomy;
    // The line heights at the text scale the list was made in.
    int _titleHeight = 0;
    int _subHeight = 0;
    int _valueHeight = 0;
    int _chipHeight = 0;
};

// A report row as a line of the wide table.
TabroTableRow reportTableRow(const ReportRow& row);

class ReportTable : public TabroControl {
    Q_OBJECT
public:
    explicit ReportTable(ReportTableParams params, QWidget* parent = nullptr);
    void setParams(ReportTableParams params);
    const ReportTableParams& params() const { return _params; }
    // Every row, made now where the table makes them as shown (tests and files read them).
    std::vector<ReportRow> madeRows() const;
    // What shows now (made when first shown): the empty text, the kit table or the list.
    TabroTable* table() const { return _table; }
    ReportRowList* list() const { return _list; }
    QLabel* emptyLabel() const { return _empty; }
    // Roomy narrow rows keep their trailing parts; cramped ones fold them into the subtitle.
    static bool roomy(double textScale, int width);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void restyle() override;

private:
    enum class Form { none, empty, wide, narrow };
    void build(bool force);
    void _fillWide();
    void _fillNarrow(bool roomy);
    void clear();
    ReportTableParams _params;
    QVBoxLayout* _layout;
    Form _form = Form::none;
    bool _builtRoomy = true;
    QLabel* _empty = nullptr;
    TabroTable* _table = nullptr;
    ReportRowList* _list = nullptr;
};

class ReportHeading : public TabroControl {
    Q_OBJECT
public:
    explicit ReportHeading(const QString& title, const std::optional<QString>& subtitle = std::nullopt,
                           QWidget* parent = nullptr);
    // The words in a new language; a heading made without a subtitle keeps none.
    void setTexts(const QString& title, const QString& subtitle = {});

private:
    QLabel* _title;
    QLabel* _subtitle = nullptr;
};

// Equal tiles: up to four in a row on wide widths, two or one on narrow ones, 12 apart.
class ReportTiles : public QWidget {
    Q_OBJECT
public:
    explicit ReportTiles(QList<QWidget*> tiles, QWidget* parent = nullptr);
    // Tiles per row for a width and a text scale.
    static int perRow(int count, double width, double textScale);
    static double tileWidth(int perRow, double width);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int layoutTiles(int width, bool move) const;
    QList<QWidget*> _tiles;
};

struct ReportBarButtonParams {
    QString label;
    TabroIcon glyph{};
    QIcon icon{};
    std::function<void()> onTap{}; // none: disabled
    QString key{};
};

class ReportBarButton : public TabroPressable {
    Q_OBJECT
public:
    explicit ReportBarButton(ReportBarButtonParams params, QWidget* parent = nullptr);
    void setLabel(const QString& label);
    void setOnTap(std::function<void()> onTap);
    const QString& label() const { return _params.label; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintSurface(QPainter& painter) override;

private:
    ReportBarButtonParams _params;
};
