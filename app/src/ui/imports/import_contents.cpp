/*
 * Turns an import preview into what the page shows: count tiles, an error notice, notices for the
 * rows treated apart, the rows themselves and a line for the rows left out. The functions that
 * return string lists word the rows with the texts they are handed, and the widget builders call
 * them from closures over Strings. Those closures capture counts and lists by value, so they can
 * run again for another language without the preview. Row, special and chef lists stop at fixed
 * limits, while counts are taken from the full lists.
 */
#include "ui/imports/import_contents.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "ui/common/bound_texts.h"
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

// Compared with a row's action both when failed rows are counted and when a row is marked as
// failed, so the notice and the panel agree on which rows those are.
const QString kError = u"ERROR"_s;

// The leading space belongs to the result, so callers append it straight after a row label. An
// empty name still gives a pair of quotes.
QString quoted(const QString& name) {
    return u" «"_s + name + u"»"_s;
}

// A notice whose title and lines are worded in the language of the moment.
TabroNotice* listNotice(QWidget* owner, TabroStatus tone, TextOf title,
                        std::function<QStringList(const Strings&)> lines, const QString& key,
                        QWidget* parent) {
    // The line builder is moved into the closure, which runs it afresh for whichever Strings it is
    // given and puts each entry on its own line of one body text.
    return importNotice(
        owner, {.tone = tone, .icon = TabroIcon::named(u"info"), .key = key}, std::move(title),
        [lines = std::move(lines)](const Strings& s) -> QString { return lines(s).join(u'\n'); }, parent);
}

} // namespace

// The lists are concatenated before joining, so an empty one leaves no stray separator: one error
// "a" and one note "b" give "a; b". With all three empty the result is empty, which
// ImportRowsPanel tests for.
QString importRowDetail(const ImportRow& row) {
    return (row.errors + row.changes + row.notes).join(u"; "_s);
}

// Row 0 stands for an item that has no row in the file. Other numbers are narrowed from 64 bits,
// because the text takes an int.
QString importRowLabel(qint64 row, const ControlTexts& t) {
    return row == 0 ? t.newItemLabel() : t.row(clampedInt(row));
}

QStringList importErrorLines(const QList<ImportRow>& rows, const ControlTexts& t) {
    // The shared helper is given two builders, one wording a single failed row and one wording how
    // many others are left over.
    return importErrorRowLines<ImportRow>(
        rows,
        // A QString, not the builder of one, which would outlive its parts.
        [&t](const ImportRow& row) -> QString {
            // Row 7 named "Tea" with errors "a" and "b" reads as the label of row 7, then «Tea»:
            // a; b.
            return importRowLabel(row.row, t) + quoted(row.name) + u": "_s + row.errors.join(u"; "_s);
        },
        [&t](int others) { return t.andMoreBelow(others); });
}

// One line per row up to the limit, then one line for the remainder. 25 rows give 20 lines and a
// closing "5 more", 21 in all.
QStringList importSpecialLines(const QList<ImportSpecialRow>& rows, const ControlTexts& t) {
    QStringList lines;
    const qsizetype shown = std::min<qsizetype>(rows.size(), kImportShownSpecial);
    for (qsizetype i = 0; i < shown; ++i) {
        const ImportSpecialRow& r = rows[i];
        QString line = t.row(clampedInt(r.row)) + quoted(r.name);
        // The price is optional; without it the line goes from the name straight to the reason,
        // with no dangling comma.
        if (r.price)
            line += u", "_s + tenge(*r.price);
        lines << line + u": "_s + r.reason;
    }
    // Strictly greater, so a list of exactly the limit gets no closing line about zero others.
    if (rows.size() > shown)
        lines << t.andMore(int(rows.size() - shown));
    return lines;
}

// Same shape as importSpecialLines with its own, lower limit: 15 checks give 12 lines and a
// closing "3 more".
QStringList importChefLines(const QList<ImportChefCheck>& checks, const ControlTexts& t) {
    QStringList lines;
    const qsizetype shown = std::min<qsizetype>(checks.size(), kImportShownChefChecks);
    for (qsizetype i = 0; i < shown; ++i) {
        const ImportChefCheck& c = checks[i];
        QString line = u"«"_s + c.target + u"»"_s;
        // The line number is appended directly to the closing quote, so any space between them has
        // to come from lineOf itself.
        if (c.lineNo)
            line += t.lineOf(clampedInt(*c.lineNo));
        lines << line + u": "_s + c.message;
    }
    if (checks.size() > shown)
        lines << t.andMore(int(checks.size() - shown));
    return lines;
}

ImportCountsBlock::ImportCountsBlock(QWidget* owner, const ImportPreview& p, bool wide, QWidget* parent)
    : QWidget(parent) {
    setObjectName(u"importCounts"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    const ImportCounts& s = p.summary;
    addImportCountTiles(
        owner, grid,
        {{u"create"_s, &ControlTexts::summaryCreate, s.create, &ControlTexts::noteCreate},
         {u"update"_s, &ControlTexts::summaryUpdate, s.update, &ControlTexts::noteUpdate},
         {u"unchanged"_s, &ControlTexts::countUnchanged, s.unchanged, &ControlTexts::noteUnchanged},
         {u"skip"_s, &ControlTexts::summarySkip, s.skip, &ControlTexts::noteSkip},
         {u"error"_s, &ControlTexts::countErrors, s.error, &ControlTexts::noteErrors}},
        wide ? 5 : 2, {.card = u"importCountCard-"_s, .value = u"importCount-"_s}, this);
    column->addLayout(grid);
    // Each section line names only created, updated and failed rows; unchanged and skipped ones
    // are counted in the tiles alone. The label is made without a parent and with empty text: the
    // layout adopts it, and the bound closure supplies the words.
    if (p.sections.size() > 1)
        column->addWidget(boundTexts(owner).text(
            inkedLabel(nullptr, QString(), 13, 400, LabelInk::muted, u"importSections"_s),
            [sections = p.sections](const Strings& strings) -> QString {
                QStringList lines;
                for (const ImportSection& section : sections)
                    lines << strings.control().sectionCounts(
                        section.title, clampedInt(section.summary.create), clampedInt(section.summary.update),
                        clampedInt(section.summary.error));
                return lines.join(u'\n');
            }));
}

// Returns null when no row failed, so the caller must check before placing it. The title counts
// every failed row, while the body may list fewer and end with a line for the others.
QWidget* importErrorNotice(QWidget* owner, const ImportPreview& p, QWidget* parent) {
    const qsizetype failed =
        std::count_if(p.rows.cbegin(), p.rows.cend(), [](const ImportRow& r) { return r.action == kError; });
    if (failed == 0)
        return nullptr;
    return importNotice(
        owner,
        {.tone = TabroStatus::problem, .icon = TabroIcon::named(u"error_outline"), .key = u"importErrors"_s},
        [failed = int(failed)](const Strings& s) { return s.control().errorsInRows(failed); },
        [rows = p.rows](const Strings& s) -> QString {
            return importErrorLines(rows, s.control()).join(u'\n');
        },
        parent);
}

// Returns zero to three notices in a fixed order: copies, manual rows, chef checks. Each title
// carries the full count, and the body is a note followed by the limited lines. With 25 manual
// rows the title says 25, and below the note come 20 rows and "5 more".
QList<QWidget*> importSpecialLists(QWidget* owner, const ImportPreview& p, QWidget* parent) {
    QList<QWidget*> lists;
    if (!p.aggregatorCopies.isEmpty())
        lists << listNotice(
            owner, TabroStatus::info,
            [n = p.aggregatorCopies.size()](const Strings& s) -> QString {
                return s.control().aggregatorCopies() + u": "_s + QString::number(n);
            },
            [rows = p.aggregatorCopies](const Strings& s) {
                return QStringList{s.control().aggregatorCopiesNote()} +
                       importSpecialLines(rows, s.control());
            },
            u"importCopies"_s, parent);
    if (!p.manual.isEmpty())
        lists << listNotice(
            owner, TabroStatus::attention,
            [n = p.manual.size()](const Strings& s) -> QString {
                return s.control().manual() + u": "_s + QString::number(n);
            },
            [rows = p.manual](const Strings& s) {
                return QStringList{s.control().manualNote()} + importSpecialLines(rows, s.control());
            },
            u"importManual"_s, parent);
    if (!p.chefChecks.isEmpty())
        lists << listNotice(
            owner, TabroStatus::attention,
            [n = int(p.chefChecks.size())](const Strings& s) { return s.control().chefChecks(n); },
            [checks = p.chefChecks](const Strings& s) {
                return QStringList{s.control().chefChecksNote()} + importChefLines(checks, s.control());
            },
            u"importChefChecks"_s, parent);
    return lists;
}

// Uses the same limit as ImportRowsPanel, so the rows shown and the number named here add up to
// the whole file: 300 rows give null, 301 give a line for 1 more.
QWidget* importMoreRows(QWidget* owner, const ImportPreview& p, QWidget* parent) {
    if (p.rows.size() <= kImportShownRows)
        return nullptr;
    return boundTexts(owner).text(
        inkedLabel(parent, QString(), 13, 400, LabelInk::muted, u"importMoreRows"_s),
        [more = int(p.rows.size() - kImportShownRows)](const Strings& s) {
            return s.control().moreRows(more);
        });
}

ImportRowsPanel::ImportRowsPanel(QWidget* owner, const ImportPreview& p, bool wide, QWidget* parent)
    : QWidget(parent) {
    setObjectName(u"importRows"_s);
    // The closure keeps its own copy of the rows and builds the views anew on each call, because
    // captions, marks and action names depend on the language.
    QWidget* list =
        importRowsView(owner,
                       [rows = p.rows](const Strings& s) {
                           const ControlTexts& t = s.control();
                           const qsizetype shown = std::min<qsizetype>(rows.size(), kImportShownRows);
                           std::vector<ImportRowView> views;
                           views.reserve(size_t(shown));
                           for (qsizetype i = 0; i < shown; ++i) {
                               const ImportRow& r = rows[i];
                               QStringList subtitle;
                               // A new item has no row number to name, so its subtitle holds the
                               // detail alone, or is empty when there is no detail either.
                               if (r.row != 0)
                                   subtitle << t.row(clampedInt(r.row));
                               const QString detail = importRowDetail(r);
                               if (!detail.isEmpty())
                                   subtitle << detail;
                               // The key uses the position in the list, which stays unique even if
                               // two rows carry the same row number. Number and detail are filled
                               // in separately and also joined in the subtitle, so the view serves
                               // both the table and the narrow list.
                               views.push_back({.key = u"importRow-"_s + QString::number(i),
                                                .number = r.row == 0 ? t.newMark() : QString::number(r.row),
                                                .title = r.name,
                                                .subtitle = subtitle.join(u" · "_s),
                                                .detail = detail,
                                                .action = t.rowAction(r.action),
                                                .tone = importActionTone(r.action),
                                                .failed = r.action == kError});
                           }
                           return views;
                       },
                       wide,
                       {.rowCaption = &ControlTexts::colRow,
                        .titleCaption = &ControlTexts::colName,
                        .actionCaption = &ControlTexts::columnAction,
                        .detailCaption = &ControlTexts::columnWhat,
                        .tableKey = u"importRowsTable"_s,
                        .listKey = u"importRowsList"_s});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The note counts all rows of the file, not just those built into the list.
    column->addWidget(importPanel(
        owner, &ControlTexts::fileRows, list,
        importPanelNote(owner, [n = int(p.rows.size())](const Strings& s) { return s.control().rows(n); }),
        this));
}

#include "moc_import_contents.cpp"
