/*
 * Builds the frame of a report screen that shows one loaded answer, and remakes its bar and body
 * each time the loader reports a change. The typed frame calls follow once, which stacks bar,
 * placeholder and body in a page; after that every change runs takeAnswer before redraw, so the
 * body is made from the newest answer. Tables made through wordedTable are kept with the function
 * that makes their parameters, so a new language, theme or state refills them without rebuilding
 * the body. The sheet helpers at the end do not depend on the class.
 */
#include "ui/reports/loaded_report.h"

#include "i18n/common/strings.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_pressable.h"
#include "ui/common/bound_texts.h"
#include "ui/reports/report_page.h"
#include "widgets/kit_control.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The back button's face: the arrow and the words in the action colour, restyled with the theme.
class BackFace : public TabroControl {
    Q_OBJECT
public:
    explicit BackFace(const TextOf& text) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(4, 6, 8, 6);
        row->setSpacing(6);
        _arrow = tabroMakeLabel(this, QStringLiteral("\u2190"), false);
        _words = boundTexts(this).text(tabroMakeLabel(this, QString(), false), text);
        row->addWidget(_arrow);
        row->addWidget(_words);
        // Comes last because it styles both labels, which must exist by then.
        restyle();
    }

protected:
    void restyle() override {
        tabroStyleLabel(_arrow, 18, 600, theme().action());
        tabroStyleLabel(_words, 14, 600, theme().action());
    }

private:
    QLabel* _arrow;
    QLabel* _words;
};

} // namespace

LoadedReport::LoadedReport(BusinessController& controller, const QString& key, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(key);
}

void LoadedReport::follow(ReportLoader* loader) {
    _loader = loader;
    auto* bar = new QWidget;
    _barBox = new QVBoxLayout(bar);
    _barBox->setContentsMargins(0, 0, 0, 16);
    auto* body = new QWidget;
    _bodyBox = new QVBoxLayout(body);
    _bodyBox->setContentsMargins(0, 0, 0, 0);
    _bodyBox->setSpacing(0);
    auto* page = new ReportPage({.children = {bar, _loader->placeholder(), body},
                                 .onRefresh = [this] { _loader->reload(); },
                                 .listKey = objectName()});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page);
    connect(_loader, &ReportLoader::changed, this, [this] {
        takeAnswer();
        redraw();
    });
}

void LoadedReport::redraw() {
    tabroEmptyLayout(_barBox);
    ReportFilterBarParams params = bar();
    params.note = note(Strings::of(this));
    auto* filterBar = new ReportFilterBar(std::move(params));
    // Bound to the bar itself: a change of language rewrites only the note here, without a redraw.
    boundTexts(this).bind(filterBar, [this, filterBar](const Strings& s) { filterBar->setNote(note(s)); });
    _barBox->addWidget(filterBar);
    // The order matters: the subclass lets go of its pointers and the kept tables are forgotten
    // before the widgets they point to are dropped.
    forgetBody();
    _tables.clear();
    tabroEmptyLayout(_bodyBox);
    if (_loader->loaded())
        body(_bodyBox);
}

ReportTable* LoadedReport::wordedTable(std::function<ReportTableParams(const Strings&)> params) {
    auto* table = new ReportTable(params(Strings::of(this)));
    _tables.push_back({.table = table, .params = std::move(params)});
    // A table of a body that went (it is dropped later) is no longer made from this state.
    boundTexts(this).bind(table, [this, table](const Strings& s) {
        for (const WordedTable& kept : _tables)
            if (kept.table == table)
                table->setParams(kept.params(s));
    });
    return table;
}

void LoadedReport::retable() {
    // A table destroyed in the meantime leaves a null QPointer here and is skipped.
    for (const WordedTable& kept : _tables)
        if (kept.table)
            kept.table->setParams(kept.params(Strings::of(this)));
}

void LoadedReport::restyle() {
    retable();
}

QScrollArea* sheetScroll(QWidget* owner, const QString& key) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(owner);
    scroll->setObjectName(key);
    // The column takes the viewport's width, so with the horizontal bar off its content has to fit
    // sideways and scrolls only down.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    return scroll;
}

QVBoxLayout* freshSheetColumn(QScrollArea* scroll) {
    // takeWidget hands the old column back to the caller, so it has to be dropped here; the first
    // call finds none.
    if (QWidget* old = scroll->takeWidget())
        tabroDropLater(old);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 4, 20, 24);
    column->setSpacing(0);
    scroll->setWidget(content);
    return column;
}

QWidget* sheetBackButton(const TextOf& text, const QString& key, std::function<void()> onTap) {
    auto* back = new TabroPressable(new BackFace(text), std::move(onTap), 8);
    back->setObjectName(key);
    return back;
}

#include "loaded_report.moc"

#include "moc_loaded_report.cpp"
