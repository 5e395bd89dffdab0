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
constexpr int kGap = 12;
constexpr int kRowGap = 8;
} // namespace

ImportColumnGrid::ImportColumnGrid(bool wide, QWidget* parent) : QWidget(parent), _wide(wide) {
    setObjectName(u"importColumns"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ImportColumnGrid::addCell(QWidget* cell) {
    cell->setParent(this);
    _cells.append(cell);
    updateGeometry();
}

int ImportColumnGrid::perRow(int width, bool wide) {
    return importColumnsPerLine(width, wide);
}

int ImportColumnGrid::cellWidth(int width) const {
    const int n = perRow(width, _wide);
    return std::max(0, (width - kGap * (n - 1)) / n);
}

int ImportColumnGrid::heightForWidth(int width) const {
    return const_cast<ImportColumnGrid*>(this)->_placed(width, false);
}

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
        updateGeometry();
        _placed(width(), true);
    }
    return QWidget::event(event);
}

int ImportColumnGrid::_placed(int width, bool move) {
    const int n = perRow(width, _wide);
    const int w = cellWidth(width);
    int y = 0;
    int rowHeight = 0;
    int shown = 0;
    for (const QPointer<QWidget>& cell : std::as_const(_cells)) {
        if (!cell)
            continue;
        const int column = shown % n;
        if (column == 0 && shown > 0) {
            y += rowHeight + kRowGap;
            rowHeight = 0;
        }
        const int h = std::max(cell->hasHeightForWidth() ? cell->heightForWidth(w) : cell->sizeHint().height(),
                               cell->minimumHeight());
        if (move)
            cell->setGeometry(column * (w + kGap), y, w, h);
        rowHeight = std::max(rowHeight, h);
        ++shown;
    }
    return shown == 0 ? 0 : y + rowHeight;
}

ImportMappingPanel::ImportMappingPanel(ImportPreviewScreen& screen, bool wide, QWidget* parent)
    : TabroPanel({.title = Strings::of(&screen).control().fileColumns(),
                  .trailing = new TabroPanelNote(note(screen)),
                  .child = content(screen, wide)},
                 parent) {
    setObjectName(u"importMapping"_s);
}

QString ImportMappingPanel::note(const ImportPreviewScreen& screen) {
    const ControlTexts& t = Strings::of(&screen).control();
    int unrecognised = 0;
    // A column without a heading is not one the server failed to read.
    for (const ImportColumn& column : screen.preview()->columns)
        unrecognised += !column.field && !column.header.isEmpty() ? 1 : 0;
    return unrecognised > 0 ? t.notRecognisedCount(unrecognised) : t.allRecognised();
}

QWidget* ImportMappingPanel::content(ImportPreviewScreen& screen, bool wide) {
    const ControlTexts& t = Strings::of(&screen).control();
    const TabroTheme& th = TabroTheme::of(&screen);
    const ImportPreview& p = *screen.preview();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    QSet<QString> fed;
    for (const ImportColumn& c : p.columns)
        if (c.field)
            fed.insert(*c.field);
    QStringList missing;
    for (const ImportField& f : p.fields)
        if (f.required && !fed.contains(f.field))
            missing << f.label;
    if (!missing.isEmpty())
        column->addWidget(new TabroNotice({.tone = TabroStatus::attention,
                                           .title = t.missingColumns(missing),
                                           .text = t.pickThemBelow(),
                                           .icon = TabroIcon::named(u"warning"),
                                           .key = u"importMissingColumns"_s},
                                          box));

    auto* grid = new ImportColumnGrid(wide, box);
    std::vector<std::pair<QVariant, QString>> options{{QString(), t.skipColumn()}};
    for (const ImportField& f : p.fields)
        options.emplace_back(f.field, f.label);
    ImportPreviewScreen* s = &screen;
    for (const ImportColumn& c : p.columns) {
        // A column without a heading is no column to choose for.
        if (c.header.isEmpty())
            continue;
        auto* cell = new QWidget;
        auto* cellColumn = new QVBoxLayout(cell);
        cellColumn->setContentsMargins(0, 0, 0, 0);
        cellColumn->setSpacing(4);
        auto* select = new TabroSelect(
            {.value = c.field.value_or(QString()),
             .options = options,
             .onChanged =
                 [s, index = c.index](const QVariant& value) {
                     // The answer draws the page anew, this drop-down with it.
                     QMetaObject::invokeMethod(
                         s, [s, index, field = value.toString()] { s->chooseColumn(index, field); },
                         Qt::QueuedConnection);
                 },
             .label = c.header},
            cell);
        select->setObjectName(u"importColumn-"_s + QString::number(c.index));
        cellColumn->addWidget(new LabeledField(c.header, select, cell));
        if (!c.field)
            cellColumn->addWidget(tabroPlainLabel(t.notRecognised(), 12, 400, th.neutrals.muted,
                                                  u"importColumnHint-"_s + QString::number(c.index)));
        grid->addCell(cell);
    }
    column->addWidget(grid);
    return box;
}
