#pragma once
// The kit's data table: a head row of captions, an optional row of group captions above it,
// and one line per data row with tap, menu, highlighted and selected states. Lines are
// painted, and only those in view, so lists of tens of thousands of rows scroll smoothly;
// the head stays in place while the lines scroll. Lines are placed, found and walked with the
// keys as the painted list's rows are (TabroRowSpans, tabroRowKey). A cell can hold, beside its
// text, an icon (mark), a badge in a tone and pressable parts (links, small buttons, chart
// bars), each with its own key, tooltip and accessible name: `part(key)` finds one, and the
// mouse and keys press it as widgets/cell_parts.h says.

#include "theme/tabro_icon.h"
#include "widgets/cell_parts.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QHash>
#include <QSet>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

struct TabroTableColumn {
    QString caption;
    double share = 1;
    QString group; // empty: none
    bool numeric = false;
    std::optional<int> width; // fixed width; the share is then not used
    bool tick = false;        // a box each row ticks on its own; a press there is no tap

    int weight() const { return width ? 0 : int(std::lround(share * 100)); }
};

// How one cell is painted; a cell without a style is plain text in weight 400.
struct TabroTableCellStyle {
    int weight = 400;
    std::optional<QColor> color{};      // none: the text colour
    QString detail{};                   // a muted second line
    std::optional<TabroStatus> detailBadge{}; // the second line as a pill in the tone's colours
    std::optional<TabroStatus> badge{}; // the text as a pill in the tone's colours
    bool shrink = false;                // shrunk to fit its one line instead of cut
    int indent = 0;                     // left inset of the text, for nested rows
    // A box of kMarkWidth before the text holding this icon (none: no box; a null icon: an empty box).
    std::optional<TabroIcon> mark{};
    static constexpr int kMarkWidth = 22;
    std::optional<TabroStatus> markTone{}; // the mark's colour; none: muted
    // Pressable parts at the cell's right end; the text takes the room they leave.
    std::vector<TabroCellPart> parts{};
};

struct TabroTableRow {
    QStringList cells; // one text per column
    std::function<void()> onTap;
    std::function<void(QPoint globalPos)> onMenu;
    bool highlighted = false;
    bool selected = false;
    QString key;
    std::vector<TabroTableCellStyle> styles{}; // by column; may be shorter than the cells
    bool ticked = false;
    std::function<void(bool ticked)> onTick{}; // none: the box is not drawn
};

// A run of adjacent columns that share one group caption (or one column without a group).
struct TabroTableRun {
    QString group;
    int firstColumn = 0;
    int columnCount = 0;
    double width = 0;
};

class TabroTable : public QAbstractScrollArea {
    Q_OBJECT
public:
    struct Params {
        std::vector<TabroTableColumn> columns;
        std::vector<TabroTableRow> rows;
        int spacing = 10;
        // As tall as its rows, without a scroll bar of its own, for a page that scrolls; still
        // only the lines in view are painted.
        bool fitRows = false;
        // With makeRow, rows (rowCount of them, not rows) are made when first painted, pressed
        // or read, and kept: a table of tens of thousands makes only those in view. twoLines
        // says beforehand whether they carry a second line.
        int rowCount = 0;
        std::function<TabroTableRow(int row)> makeRow{};
        bool twoLines = false;
    };
    explicit TabroTable(Params params, QWidget* parent = nullptr);
    ~TabroTable() override;

    void setParams(Params params);
    void setRows(std::vector<TabroTableRow> rows);
    // Rows added at the end: the rows before stay as they were made, and the keys' row, the
    // pressed and hovered ones and the scroll stay where they are. Of plain rows, the new ones;
    // of made rows, the count now and the maker of them all (asked only for the new ones and
    // those never made).
    void appendRows(std::vector<TabroTableRow> rows);
    void appendRows(int rowCount, std::function<TabroTableRow(int row)> makeRow);
    const Params& params() const { return _params; }
    // One row changed in place (a tick, a mark): of made rows, that one is made again when next
    // painted; only its line is repainted, the others and the scroll stay as they are.
    void rowChanged(int index);
    int rowCount() const { return _params.makeRow ? _params.rowCount : int(_params.rows.size()); }
    const TabroTableRow& row(int index) const;

    // Widths of the columns in an available width: fixed widths as given, the free width
    // shared by weight (0 for every weighted column when no column has a weight).
    static std::vector<double> columnWidths(const std::vector<TabroTableColumn>& columns, double width,
                                            int spacing);
    static std::vector<TabroTableRun> groupRuns(const std::vector<TabroTableColumn>& columns, double width,
                                                int spacing);
    static std::vector<TabroTableRun> groupRuns(const std::vector<TabroTableColumn>& columns,
                                                const std::vector<double>& widths, int spacing);
    // The same, where some columns' content needs less than their shares and others more: the
    // narrow ones keep what they need and leave the rest to the others, so that no column is
    // cut while another has room to spare. need: a column's widest text (0: none known).
    static std::vector<double> fittedWidths(const std::vector<TabroTableColumn>& columns, double width, int spacing,
                                            const std::vector<double>& need);
    // The columns' widths in this table now: shared by weight, fitted to what the cells hold.
    std::vector<double> widths() const;
    static bool hasGroups(const std::vector<TabroTableColumn>& columns);

    bool dense() const;
    int linePitch() const;
    int minimumLineHeight() const { return dense() ? 30 : 46; }
    double cellTextSize() const { return dense() ? 13 : 14; }
    int headHeight() const;
    int groupHeight() const;

    // Where a row's line stands in the viewport, and which row is under a viewport point (-1: none).
    QRect lineRect(int row) const;
    int rowAt(const QPoint& viewportPos) const;
    // The column under a viewport x (-1: none).
    int columnAt(int viewportX) const;
    void scrollToRow(int row);
    // The rows whose lines the last paint drew: the virtualisation, visible to tests.
    std::pair<int, int> lastPainted() const { return _lastPainted; }
    // The pressable part of that key, where it stands in the viewport now (widgets/cell_parts.h).
    std::optional<TabroFoundPart> part(const QString& key) const;
    // The whole text of a cell the last paint cut with an ellipsis, as its tooltip shows it;
    // empty when it showed whole.
    QString cutCellText(int row, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    class Head;
    struct PaintContext;
    void updateGeometries();
    void paintLine(class QPainter& p, int row, const QRect& line, const PaintContext& ctx);
    // The boxes of a line's cells, in the viewport.
    std::vector<QRectF> cellBoxes(const QRect& line, const std::vector<double>& widths) const;
    // The row's parts where they stand, in the order the keys walk them.
    std::vector<TabroPlacedPart> placedParts(int row) const;
    bool _partsLead(const TabroTableRow& row, size_t column) const;
    void hoverPart(const QPoint& pos, int row);
    // Where the lines stand, at the pitch of now.
    const TabroRowSpans& spans() const;
    // The keys' row; a reader hears its cells.
    void setFocusRow(int row);
    double innerWidth() const;
    void rowsChanged();
    Params _params;
    Head* _head;
    bool _twoLines = false;
    int _hover = -1;
    int _pressed = -1;
    int _focusRow = -1;
    TabroPartFocus _parts;
    std::pair<int, int> _lastPainted{-1, -1};
    mutable std::unordered_map<int, TabroTableRow> _made; // with makeRow
    mutable TabroRowSpans _spans;
    QHash<int, QSet<int>> _cut; // by row, the columns the last paint elided
    // What each column's content needs, measured once per rows and text size.
    mutable std::vector<double> _need;
    mutable double _needSize = -1;
};
