/*
 * Builds the panel in which each headed column of the file gets a drop-down for the field it
 * feeds, with a notice above for required fields that no column feeds. The panel reads the
 * screen's preview while it is being constructed, so the preview must exist by then. A choice
 * travels back to the screen through a queued call to chooseColumn. The grid places its cells
 * itself, and one routine both measures and moves them, so the height it reports matches the
 * height it uses.
 */
#include "ui/imports/import_mapping_panel.h"

#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "theme/tabro_theme.h"
#include "ui/common/form_helpers.h"
#include "ui/common/import_parts.h"
#include "ui/imports/import_preview_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The first gap separates cells side by side, the second separates rows of cells.
constexpr int kGap = 12;
constexpr int kRowGap = 8;

// The panel's note counts them.
int unrecognisedColumns(const ImportPreviewScreen& screen) {
    // Two headed columns without a field and one blank heading give 2.
    int unrecognised = 0;
    // A column without a heading is not one the server failed to read.
    for (const ImportColumn& column : screen.preview()->columns)
        unrecognised += !column.field && !column.header.isEmpty() ? 1 : 0;
    return unrecognised;
}
} // namespace

// The grid has no layout of its own, so the height-for-width flag is what makes a parent layout
// ask heightForWidth. Without it, wrapping into more rows would not be given more height.
ImportColumnGrid::ImportColumnGrid(bool wide, QWidget* parent) : QWidget(parent), _wide(wide) {
    setObjectName(u"importColumns"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Reparenting makes the grid the owner. Cells are best added before the grid is shown: Qt leaves a
// child added to a visible parent hidden until it is shown explicitly.
void ImportColumnGrid::addCell(QWidget* cell) {
    cell->setParent(this);
    _cells.append(cell);
    updateGeometry();
}

int ImportColumnGrid::perRow(int width, bool wide) {
    return importColumnsPerLine(width, wide);
}

// Takes the gaps off before dividing: three cells in 600 pixels get (600 - 24) / 3 = 192 each. A
// width smaller than the gaps gives 0, not a negative size. The number per row must be at least 1,
// here and for the remainder taken in _placed.
int ImportColumnGrid::cellWidth(int width) const {
    const int n = perRow(width, _wide);
    return std::max(0, (width - kGap * (n - 1)) / n);
}

// The cast is needed only because _placed can also move cells; with move false it just measures
// and leaves the grid as it was.
int ImportColumnGrid::heightForWidth(int width) const {
    return const_cast<ImportColumnGrid*>(this)->_placed(width, false);
}

// Before the grid has a width, 600 serves as a working guess so that the hint still has a
// plausible height.
QSize ImportColumnGrid::sizeHint() const {
    const int w = width() > 0 ? width() : 600;
    return {w, heightForWidth(w)};
}

void ImportColumnGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _placed(event->size().width(), true);
}

bool ImportColumnGrid::event(QEvent* event) {
    // A cell that grew (a hint shown, a font changed) asks for the grid's height again.
    if (event->type() == QEvent::LayoutRequest) {
        // The parent layout is told first, then the cells are placed at the current width right
        // away. If the grid's size ends up unchanged no resize event follows, and the cells would
        // otherwise keep their old geometry.
        updateGeometry();
        _placed(width(), true);
    }
    return QWidget::event(event);
}

// Fills rows from left to right and returns the total height. Heights 40, 56 and 40 at two per row
// put the third cell at y = 56 + 8 = 64 and return 104.
int ImportColumnGrid::_placed(int width, bool move) {
    const int n = perRow(width, _wide);
    const int w = cellWidth(width);
    int y = 0;
    int rowHeight = 0;
    int shown = 0;
    for (const QPointer<QWidget>& cell : std::as_const(_cells)) {
        // A cell deleted elsewhere leaves a null pointer here. It takes no slot, because positions
        // follow the count of live cells, not the list index.
        if (!cell)
            continue;
        const int column = shown % n;
        // A new row starts below the tallest cell of the one before; the check on shown keeps the
        // first row at the top.
        if (column == 0 && shown > 0) {
            y += rowHeight + kRowGap;
            rowHeight = 0;
        }
        // Qt would not let setGeometry go below the minimum height, so the measure respects it
        // too; otherwise the next row could overlap the cell.
        const int h = std::max(cell->hasHeightForWidth() ? cell->heightForWidth(w) : cell->sizeHint().height(),
                               cell->minimumHeight());
        if (move)
            cell->setGeometry(column * (w + kGap), y, w, h);
        rowHeight = std::max(rowHeight, h);
        ++shown;
    }
    // The last row's height is added here, with no gap after it.
    return shown == 0 ? 0 : y + rowHeight;
}

// The skip entry comes first with an empty value. Both matter to importColumnCell: a column
// without a field selects it by that value, and its text is later replaced at index 0.
std::vector<std::pair<QVariant, QString>> importFieldOptions(const QList<GuestImportField>& fields,
                                                             const QString& skip) {
    std::vector<std::pair<QVariant, QString>> options{{QString(), skip}};
    for (const GuestImportField& f : fields)
        options.emplace_back(f.field, f.label);
    return options;
}

// The cell is returned without a parent, so the caller has to place it in one, as addCell does.
ImportColumnCell importColumnCell(const GuestImportColumn& column,
                                  const std::vector<std::pair<QVariant, QString>>& options,
                                  const ImportColumnLook& look, QWidget* owner,
                                  std::function<void(int index, const QString& field)> choose) {
    auto* cell = new QWidget;
    auto* cellColumn = new QVBoxLayout(cell);
    cellColumn->setContentsMargins(0, 0, 0, 0);
    cellColumn->setSpacing(look.spacing);
    const QString index = QString::number(column.index);
    // The choice is queued on the owner, so the handler returns before a redraw can delete this
    // drop-down. If the owner is destroyed first, Qt drops the call.
    auto* select = new TabroSelect(
        {.value = column.field.value_or(QString()),
         .options = options,
         .onChanged =
             [owner, choose, index = column.index](const QVariant& value) {
                 // The answer draws the page anew, this drop-down with it.
                 QMetaObject::invokeMethod(
                     owner, [choose, index, field = value.toString()] { choose(index, field); },
                     Qt::QueuedConnection);
             },
         .label = column.header},
        cell);
    select->setObjectName(look.selectKey + index);
    BoundTexts& texts = boundTexts(owner);
    // Only the skip entry is reworded when the language changes; field labels come from the
    // preview. The count check covers a drop-down built with no options.
    if (look.skip)
        texts.bind(select, [combo = select->combo(), skip = look.skip](const Strings& s) {
            if (combo->count() > 0)
                combo->setItemText(0, skip(s));
        });
    cellColumn->addWidget(new LabeledField(column.header, select, cell));
    // The hint is built only for a column with no field, so a matched cell is shorter, which the
    // grid allows for row by row.
    if (!column.field)
        cellColumn->addWidget(texts.text(
            inkedLabel(nullptr, QString(), 12, 400, look.noteInk, look.noteKey + index), look.note));
    return {.cell = cell, .select = select};
}

// The content is built while the base class is still being constructed, so it must work from its
// arguments alone and not from the panel's state.
ImportMappingPanel::ImportMappingPanel(ImportPreviewScreen& screen, bool wide, QWidget* parent)
    : TabroPanel({.title = Strings::of(&screen).control().fileColumns(),
                  .trailing = importPanelNote(&screen,
                                              [unrecognised = unrecognisedColumns(screen)](const Strings& s) {
                                                  return unrecognised > 0
                                                             ? s.control().notRecognisedCount(unrecognised)
                                                             : s.control().allRecognised();
                                              }),
                  .child = content(screen, wide)},
                 parent) {
    setObjectName(u"importMapping"_s);
    // The title passed to the base is fixed text; this binding makes it follow the language.
    boundTexts(&screen).text(static_cast<TabroPanel*>(this), &ControlTexts::fileColumns);
}

QWidget* ImportMappingPanel::content(ImportPreviewScreen& screen, bool wide) {
    const ControlTexts& t = Strings::of(&screen).control();
    const ImportPreview& p = *screen.preview();
    ImportPreviewScreen* s = &screen;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    // A set, so two columns feeding the same field count once. If name and price are required and
    // only name is fed, the notice lists price.
    QSet<QString> fed;
    for (const ImportColumn& c : p.columns)
        if (c.field)
            fed.insert(*c.field);
    QStringList missing;
    for (const ImportField& f : p.fields)
        if (f.required && !fed.contains(f.field))
            missing << f.label;
    if (!missing.isEmpty())
        column->addWidget(importNotice(
            s,
            {.tone = TabroStatus::attention,
             .icon = TabroIcon::named(u"warning"),
             .key = u"importMissingColumns"_s},
            [missing](const Strings& strings) { return strings.control().missingColumns(missing); },
            &ControlTexts::pickThemBelow, box));

    auto* grid = new ImportColumnGrid(wide, box);
    // One list serves all the cells, since each column may choose among the same fields.
    const std::vector<std::pair<QVariant, QString>> options = importFieldOptions(p.fields, t.skipColumn());
    for (const ImportColumn& c : p.columns) {
        // A column without a heading is no column to choose for.
        if (c.header.isEmpty())
            continue;
        grid->addCell(
            importColumnCell(c, options,
                             {.spacing = 4,
                              .selectKey = u"importColumn-"_s,
                              .skip = &ControlTexts::skipColumn,
                              .note = &ControlTexts::notRecognised,
                              .noteInk = LabelInk::muted,
                              .noteKey = u"importColumnHint-"_s},
                             s, [s](int index, const QString& field) { s->chooseColumn(index, field); })
                .cell);
    }
    column->addWidget(grid);
    return box;
}

#include "moc_import_mapping_panel.cpp"
