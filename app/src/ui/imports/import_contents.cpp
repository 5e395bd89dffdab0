#include "ui/imports/import_contents.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kError = u"ERROR"_s;

QString quoted(const QString& name) {
    return u" «"_s + name + u"»"_s;
}

TabroNotice* listNotice(TabroStatus tone, const QString& title, QStringList lines, const QString& key,
                        QWidget* parent) {
    return new TabroNotice({.tone = tone,
                            .title = title,
                            .text = lines.join(u'\n'),
                            .icon = TabroIcon::named(u"info"),
                            .key = key},
                           parent);
}

} // namespace

TabroStatus importActionTone(const QString& action) {
    if (action == u"CREATE")
        return TabroStatus::success;
    if (action == u"UPDATE")
        return TabroStatus::info;
    if (action == kError)
        return TabroStatus::problem;
    return TabroStatus::neutral;
}

QString importRowDetail(const ImportRow& row) {
    return (row.errors + row.changes + row.notes).join(u"; "_s);
}

QString importRowLabel(qint64 row, const ControlTexts& t) {
    return row == 0 ? t.newItemLabel() : t.row(clampedInt(row));
}

QStringList importErrorLines(const QList<ImportRow>& rows, const ControlTexts& t) {
    QStringList lines;
    int failed = 0;
    for (const ImportRow& row : rows) {
        if (row.action != kError)
            continue;
        if (++failed <= kImportShownErrors)
            lines << importRowLabel(row.row, t) + quoted(row.name) + u": "_s + row.errors.join(u"; "_s);
    }
    if (failed > kImportShownErrors)
        lines << t.andMoreBelow(failed - kImportShownErrors);
    return lines;
}

QStringList importSpecialLines(const QList<ImportSpecialRow>& rows, const ControlTexts& t) {
    QStringList lines;
    const qsizetype shown = std::min<qsizetype>(rows.size(), kImportShownSpecial);
    for (qsizetype i = 0; i < shown; ++i) {
        const ImportSpecialRow& r = rows[i];
        QString line = t.row(clampedInt(r.row)) + quoted(r.name);
        if (r.price)
            line += u", "_s + tenge(*r.price);
        lines << line + u": "_s + r.reason;
    }
    if (rows.size() > shown)
        lines << t.andMore(int(rows.size() - shown));
    return lines;
}

QStringList importChefLines(const QList<ImportChefCheck>& checks, const ControlTexts& t) {
    QStringList lines;
    const qsizetype shown = std::min<qsizetype>(checks.size(), kImportShownChefChecks);
    for (qsizetype i = 0; i < shown; ++i) {
        const ImportChefCheck& c = checks[i];
        QString line = u"«"_s + c.target + u"»"_s;
        if (c.lineNo)
            line += t.lineOf(clampedInt(*c.lineNo));
        lines << line + u": "_s + c.message;
    }
    if (checks.size() > shown)
        lines << t.andMore(int(checks.size() - shown));
    return lines;
}

ImportCountsBlock::ImportCountsBlock(const ImportPreview& p, bool wide, QWidget* parent) : QWidget(parent) {
    setObjectName(u"importCounts"_s);
    const ControlTexts& t = Strings::of(parent).control();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    const ImportCounts& s = p.summary;
    struct Tile {
        QString key;
        QString label;
        qint64 value;
        QString note;
    };
    const Tile tiles[] = {{u"create"_s, t.summaryCreate(), s.create, t.noteCreate()},
                          {u"update"_s, t.summaryUpdate(), s.update, t.noteUpdate()},
                          {u"unchanged"_s, t.countUnchanged(), s.unchanged, t.noteUnchanged()},
                          {u"skip"_s, t.summarySkip(), s.skip, t.noteSkip()},
                          {u"error"_s, t.countErrors(), s.error, t.noteErrors()}};
    const int perLine = wide ? 5 : 2;
    int i = 0;
    for (const Tile& tile : tiles) {
        auto* card = new TabroMetricCard(
            {.label = tile.label,
             .value = QString::number(tile.value),
             .note = tile.note,
             .tone = tile.key == u"error" && tile.value > 0 ? std::optional(TabroStatus::problem) : std::nullopt,
             .valueKey = u"importCount-"_s + tile.key},
            this);
        card->setObjectName(u"importCountCard-"_s + tile.key);
        grid->addWidget(card, i / perLine, i % perLine);
        ++i;
    }
    for (int c = 0; c < perLine; ++c)
        grid->setColumnStretch(c, 1);
    column->addLayout(grid);
    if (p.sections.size() > 1) {
        const TabroTheme& th = TabroTheme::of(parent);
        QStringList lines;
        for (const ImportSection& section : p.sections)
            lines << t.sectionCounts(section.title, clampedInt(section.summary.create),
                                     clampedInt(section.summary.update), clampedInt(section.summary.error));
        column->addWidget(tabroPlainLabel(lines.join(u'\n'), 13, 400, th.neutrals.muted, u"importSections"_s));
    }
}

QWidget* importErrorNotice(const ImportPreview& p, QWidget* parent) {
    const qsizetype failed =
        std::count_if(p.rows.cbegin(), p.rows.cend(), [](const ImportRow& r) { return r.action == kError; });
    if (failed == 0)
        return nullptr;
    const ControlTexts& t = Strings::of(parent).control();
    return new TabroNotice({.tone = TabroStatus::problem,
                            .title = t.errorsInRows(int(failed)),
                            .text = importErrorLines(p.rows, t).join(u'\n'),
                            .icon = TabroIcon::named(u"error_outline"),
                            .key = u"importErrors"_s},
                           parent);
}

QList<QWidget*> importSpecialLists(const ImportPreview& p, QWidget* parent) {
    const ControlTexts& t = Strings::of(parent).control();
    QList<QWidget*> lists;
    if (!p.aggregatorCopies.isEmpty())
        lists << listNotice(TabroStatus::info,
                            t.aggregatorCopies() + u": "_s + QString::number(p.aggregatorCopies.size()),
                            QStringList{t.aggregatorCopiesNote()} + importSpecialLines(p.aggregatorCopies, t),
                            u"importCopies"_s, parent);
    if (!p.manual.isEmpty())
        lists << listNotice(TabroStatus::attention, t.manual() + u": "_s + QString::number(p.manual.size()),
                            QStringList{t.manualNote()} + importSpecialLines(p.manual, t), u"importManual"_s,
                            parent);
    if (!p.chefChecks.isEmpty())
        lists << listNotice(TabroStatus::attention, t.chefChecks(int(p.chefChecks.size())),
                            QStringList{t.chefChecksNote()} + importChefLines(p.chefChecks, t),
                            u"importChefChecks"_s, parent);
    return lists;
}

QWidget* importMoreRows(const ImportPreview& p, QWidget* parent) {
    if (p.rows.size() <= kImportShownRows)
        return nullptr;
    const ControlTexts& t = Strings::of(parent).control();
    return tabroPlainLabel(t.moreRows(int(p.rows.size() - kImportShownRows)), 13, 400,
                           TabroTheme::of(parent).neutrals.muted, u"importMoreRows"_s);
}

ImportRowsPanel::ImportRowsPanel(const ImportPreview& p, bool wide, QWidget* parent) : QWidget(parent) {
    setObjectName(u"importRows"_s);
    const ControlTexts& t = Strings::of(parent).control();
    const qsizetype shown = std::min<qsizetype>(p.rows.size(), kImportShownRows);
    QWidget* list = nullptr;
    if (wide) {
        std::vector<TabroTableRow> lines;
        lines.reserve(size_t(shown));
        for (qsizetype i = 0; i < shown; ++i) {
            const ImportRow& r = p.rows[i];
            lines.push_back({.cells = {r.row == 0 ? t.newMark() : QString::number(r.row), r.name,
                                       t.rowAction(r.action), importRowDetail(r)},
                             .key = u"importRow-"_s + QString::number(i),
                             .styles = {{}, {}, {.badge = importActionTone(r.action)}, {}}});
        }
        auto* table = new TabroTable({.columns = {{.caption = t.colRow(), .width = 70},
                                                  {.caption = t.colName(), .share = 2},
                                                  {.caption = t.columnAction(), .width = 150},
                                                  {.caption = t.columnWhat(), .share = 3}},
                                      .rows = std::move(lines),
                                      .spacing = 10,
                                      .fitRows = true});
        table->setObjectName(u"importRowsTable"_s);
        list = table;
    } else {
        std::vector<TabroRowValues> values;
        values.reserve(size_t(shown));
        for (qsizetype i = 0; i < shown; ++i) {
            const ImportRow& r = p.rows[i];
            QStringList subtitle;
            if (r.row != 0)
                subtitle << t.row(clampedInt(r.row));
            if (const QString detail = importRowDetail(r); !detail.isEmpty())
                subtitle << detail;
            values.push_back({.key = u"importRow-"_s + QString::number(i),
                              .title = r.name,
                              .subtitle = subtitle.join(u" · "_s),
                              .tone = r.action == kError ? std::optional(TabroStatus::problem) : std::nullopt,
                              .badge = t.rowAction(r.action),
                              .badgeTone = importActionTone(r.action)});
        }
        auto* rows = new TabroRowList(std::move(values));
        rows->setObjectName(u"importRowsList"_s);
        list = rows;
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new TabroPanel(
        {.title = t.fileRows(), .trailing = new TabroPanelNote(t.rows(int(p.rows.size()))), .child = list}, this));
}
