#include "ui/imports/import_contents.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "ui/common/theme_inks.h"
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

QString importRowDetail(const ImportRow& row) {
    return (row.errors + row.changes + row.notes).join(u"; "_s);
}

QString importRowLabel(qint64 row, const ControlTexts& t) {
    return row == 0 ? t.newItemLabel() : t.row(clampedInt(row));
}

QStringList importErrorLines(const QList<ImportRow>& rows, const ControlTexts& t) {
    return importErrorRowLines<ImportRow>(
        rows,
        // A QString, not the builder of one, which would outlive its parts.
        [&t](const ImportRow& row) -> QString {
            return importRowLabel(row.row, t) + quoted(row.name) + u": "_s + row.errors.join(u"; "_s);
        },
        [&t](int others) { return t.andMoreBelow(others); });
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
    addImportCountTiles(grid,
                        {{u"create"_s, t.summaryCreate(), s.create, t.noteCreate()},
                         {u"update"_s, t.summaryUpdate(), s.update, t.noteUpdate()},
                         {u"unchanged"_s, t.countUnchanged(), s.unchanged, t.noteUnchanged()},
                         {u"skip"_s, t.summarySkip(), s.skip, t.noteSkip()},
                         {u"error"_s, t.countErrors(), s.error, t.noteErrors()}},
                        wide ? 5 : 2, {.card = u"importCountCard-"_s, .value = u"importCount-"_s}, this);
    column->addLayout(grid);
    if (p.sections.size() > 1) {
        QStringList lines;
        for (const ImportSection& section : p.sections)
            lines << t.sectionCounts(section.title, clampedInt(section.summary.create),
                                     clampedInt(section.summary.update), clampedInt(section.summary.error));
        column->addWidget(inkedLabel(nullptr, lines.join(u'\n'), 13, 400, LabelInk::muted, u"importSections"_s));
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
    return inkedLabel(nullptr, t.moreRows(int(p.rows.size() - kImportShownRows)), 13, 400, LabelInk::muted,
                      u"importMoreRows"_s);
}

ImportRowsPanel::ImportRowsPanel(const ImportPreview& p, bool wide, QWidget* parent) : QWidget(parent) {
    setObjectName(u"importRows"_s);
    const ControlTexts& t = Strings::of(parent).control();
    const qsizetype shown = std::min<qsizetype>(p.rows.size(), kImportShownRows);
    std::vector<ImportRowView> views;
    views.reserve(size_t(shown));
    for (qsizetype i = 0; i < shown; ++i) {
        const ImportRow& r = p.rows[i];
        QStringList subtitle;
        if (r.row != 0)
            subtitle << t.row(clampedInt(r.row));
        const QString detail = importRowDetail(r);
        if (!detail.isEmpty())
            subtitle << detail;
        views.push_back({.key = u"importRow-"_s + QString::number(i),
                         .number = r.row == 0 ? t.newMark() : QString::number(r.row),
                         .title = r.name,
                         .subtitle = subtitle.join(u" · "_s),
                         .detail = detail,
                         .action = t.rowAction(r.action),
                         .tone = importActionTone(r.action),
                         .failed = r.action == kError});
    }
    QWidget* list = importRowsView(views, wide,
                                   {.rowCaption = t.colRow(),
                                    .titleCaption = t.colName(),
                                    .actionCaption = t.columnAction(),
                                    .detailCaption = t.columnWhat(),
                                    .tableKey = u"importRowsTable"_s,
                                    .listKey = u"importRowsList"_s});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new TabroPanel(
        {.title = t.fileRows(), .trailing = new TabroPanelNote(t.rows(int(p.rows.size()))), .child = list}, this));
}

#include "moc_import_contents.cpp"
