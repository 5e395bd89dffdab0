/*
 * Shows two server lists as scrolling pages that follow the same path: the constructor makes the
 * loading view and the scroll area, load() fetches the list through loadList, and the answer lands
 * in _list before rebuild() turns it into widgets. _madeFrom remembers which list the widgets came
 * from, so rebuild() can tell a repeated answer from a new one and keep the widgets it has. Words
 * bound through boundTexts change in place, while text from the server changes only with a new
 * list. The static functions touch no widgets.
 */
#include "ui/control/reports_tab.h"

#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "state/common/business_controller.h"
#include "state/control/control_api.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_pressable.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "widgets/charts.h"
#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;

// A page body that scrolls, with the loading view above it until the first list arrives.
QScrollArea* scrollingBody(QWidget* page, const QString& key, PageLoading*& loading) {
    // The loading view and the scroll area share one column and take turns: the area starts
    // hidden, and the page's rebuild() swaps the two once a list is there. The view is handed back
    // through the reference, the area as the result.
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    loading = new PageLoading(page, nullptr, page);
    column->addWidget(loading, 1);
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(key);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->hide();
    column->addWidget(scroll, 1);
    return scroll;
}

// A page's load: through guard; a reload keeps what is shown until the new list arrives.
template <typename Page, typename Call, typename Entry>
void loadList(Page* page, TabroScreenCalls& calls, BusinessController& c, Call call,
              std::optional<QList<Entry>>& into, std::function<void()> rebuild) {
    // The closure goes on after this function has returned, so it takes the controller as a
    // pointer, and call and rebuild as copies. into is held by reference and must therefore be a
    // member of the page, not a local of the caller.
    BusinessController* controller = &c;
    calls.run(kLoad, [page, controller, call, &into, rebuild](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto listCall = guard(page, [controller, call] { return call(ControlApi(*controller)); });
        const std::optional<QList<Entry>> list = co_await ticket.step(listCall);
        // Without a value, into and the page stay as they were. An empty list is still a value, so
        // it ends the loading view and shows a page without entries.
        if (!list)
            co_return;
        into = *list;
        rebuild();
    });
}

// A thin line between rows, 16 high.
class Divider : public TabroControl {
public:
    explicit Divider(QWidget* parent = nullptr) : TabroControl(parent) { setFixedHeight(16); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(theme().neutrals.divider, 1));
        p.drawLine(QPointF(0, height() / 2.0), QPointF(width(), height() / 2.0));
    }
};

// The shaded rounded box of the reports without a screen yet.
class SoonBox : public TabroControl {
public:
    SoonBox(QWidget* owner, const QStringList& names, QWidget* parent = nullptr) : TabroControl(parent) {
        auto* row = new QVBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        auto* text = new QLabel;
        // Rich text for the semi-bold lead alone; the names from the server are escaped.
        boundTexts(owner).text(text, [names = names.join(u"; "_s).toHtmlEscaped()](const Strings& s) -> QString {
            return u"<b>"_s + s.control().withoutScreen().toHtmlEscaped() + u"</b>"_s + names;
        });
        text->setObjectName(u"soonText"_s);
        text->setTextFormat(Qt::RichText);
        text->setWordWrap(true);
        followTheme(text, 14, 400, textInk);
        row->addWidget(text);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(theme().neutrals.background);
        p.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

QLabel* iconLabel(const TabroIcon& glyph, ThemeInk ink, int size) {
    auto* icon = new QLabel;
    followTheme(icon, [icon, glyph, ink = std::move(ink), size](const TabroTheme& theme) {
        icon->setPixmap(glyph.toIcon(ink(theme)).pixmap(size, size));
    });
    icon->setFixedSize(size, size);
    return icon;
}

QWidget* reportRow(QWidget* owner, const CatalogueReport& report) {
    auto* row = new QWidget;
    const QString& title = report.title;
    row->setObjectName(u"report-"_s + report.code.value_or(title));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(iconLabel(TabroIcon::named(u"insert_chart_outlined"), mutedInk, 20), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(themedLabel(title, 15, 500, textInk, u"reportTitle"_s));
    // The screen path is copied into the closure, because report belongs to a list that rebuild()
    // drops once the panels are made, while the text is worded again when the language changes.
    texts->addWidget(boundTexts(owner).text(themedLabel(QString(), 14, 400, mutedInk, u"reportWhere"_s),
                                            [screen = report.screen.value_or(QString())](const Strings& s) {
                                                return ReportsTab::where(s.control(), screen);
                                            }));
    line->addLayout(texts, 1);
    return row;
}

QWidget* sectionPanel(QWidget* owner, const ReportsTab::Section& section) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (qsizetype i = 0; i < section.reports.size(); ++i) {
        // A divider goes before each row but the first, so three reports get two.
        if (i > 0)
            column->addWidget(new Divider);
        column->addWidget(reportRow(owner, section.reports[i]));
    }
    if (!section.withoutScreen.isEmpty()) {
        if (!section.reports.isEmpty())
            column->addSpacing(16);
        auto* soon = new SoonBox(owner, section.withoutScreen);
        soon->setObjectName(u"soon-"_s + section.code);
        column->addWidget(soon);
    }
    auto* panel = new TabroPanel({.title = section.title, .child = body});
    panel->setObjectName(u"section-"_s + section.code);
    return panel;
}

// Blocks one under another, stretched to the column's width, 16 apart.
QVBoxLayout* column(const QList<QWidget*>& blocks) {
    auto* stack = new QVBoxLayout;
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    for (QWidget* block : blocks)
        stack->addWidget(block);
    // The stretch takes the height left over, so the panels keep their own height and stay at the
    // top when one column is shorter than the other.
    stack->addStretch(1);
    return stack;
}

int outerMargin(const AppScreen* page) {
    return page->wideWidth() ? 24 : 12;
}
} // namespace

// ---- The catalogue ------------------------------------------------------------------------------

ReportsTab::ReportsTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"reportsTab"_s);
    // This sets _loading and _scroll, which have no default and which rebuild() uses without a
    // check, so it has to come before load().
    _scroll = scrollingBody(this, u"reports"_s, _loading);
    new ReloadOnLanguage(this, controller.language(), [this] { load(); });
    retranslate();
    load();
}

// Sorts the reports of each section by right and by screen. With A allowed and with a screen, B
// allowed without one, C not allowed and "D" in section.missing, the result has reports [A] and
// withoutScreen [B, D], and C is not named at all. A section left with neither is dropped, so the
// caller can count the result as panels.
QList<ReportsTab::Section> ReportsTab::sectionsOf(const QList<CatalogueSection>& catalogue) {
    QList<Section> out;
    for (const CatalogueSection& section : catalogue) {
        Section shown{.code = section.code, .title = section.title, .reports = {}, .withoutScreen = {}};
        for (const CatalogueReport& report : section.reports) {
            if (!report.allowed)
                continue;
            if (report.screen)
                shown.reports.append(report);
            else
                shown.withoutScreen.append(report.title);
        }
        shown.withoutScreen.append(section.missing);
        if (!shown.reports.isEmpty() || !shown.withoutScreen.isEmpty())
            out.append(shown);
    }
    return out;
}

// Cuts the path at the character ›, trims each part and drops the empty ones: "Stock › › Items"
// gives the section "Stock" and the list ["Items"], and a path of one part gives an empty list.
// The wording itself is left to ControlTexts.
QString ReportsTab::where(const ControlTexts& t, const QString& screen) {
    QStringList parts;
    for (const QString& part : screen.split(QChar(0x203A)))
        if (const QString trimmed = part.trimmed(); !trimmed.isEmpty())
            parts.append(trimmed);
    // takeFirst() needs a list with something in it, so a path of blanks and separators alone goes
    // back unchanged.
    if (parts.isEmpty())
        return screen;
    const QString section = parts.takeFirst();
    return t.where(section, parts);
}

bool ReportsTab::twoColumns(double width, double textScale, int panels) {
    return panels >= 2 && widthClassOf(width / textScale) == WidthClass::wide;
}

void ReportsTab::load() {
    loadList(this, calls(), controller(), [](ControlApi api) { return api.reportNavigation(); }, _list,
             [this] { rebuild(); });
}

// Before the first list there is nothing to lay out, and loadList calls rebuild() when it comes.
// The new class is not needed, as rebuild() takes the width itself.
void ReportsTab::widthChanged(WidthClass) {
    if (_list)
        rebuild();
}

void ReportsTab::rebuild() {
    _loading->setVisible(!_list);
    _scroll->setVisible(bool(_list));
    if (!_list)
        return;
    const QList<Section> sections = sectionsOf(*_list);
    const bool two = twoColumns(width(), tabroTextScale(this), int(sections.size()));
    const int margin = outerMargin(this);
    // The same list again (a reload in a new language) keeps the page: its words follow by themselves.
    if (_content && _madeFrom == _list && two == _two) {
        // The margin can change with the width while the number of columns stays the same, so it
        // is set even when the panels are kept.
        _content->layout()->setContentsMargins(margin, 16, margin, 24);
        return;
    }
    // Noted together with the build, as the next call compares against both to decide whether
    // these widgets still fit.
    _madeFrom = _list;
    _two = two;
    QList<QWidget*> panels;
    for (const Section& section : sections)
        panels.append(sectionPanel(this, section));
    auto* content = new QWidget;
    content->setObjectName(u"reportsContent"_s);
    auto* outer = new QHBoxLayout(content);
    outer->setContentsMargins(margin, 16, margin, 24);
    if (_two) {
        QList<QWidget*> left;
        QList<QWidget*> right;
        // The panels alternate, so the order reads across: of five, the first, third and fifth go
        // left, the second and fourth right.
        for (qsizetype i = 0; i < panels.size(); ++i)
            (i % 2 == 0 ? left : right).append(panels[i]);
        outer->setSpacing(16);
        outer->addLayout(column(left), 1);
        outer->addLayout(column(right), 1);
    } else {
        auto* holder = new QWidget;
        holder->setObjectName(u"reportsColumn"_s);
        holder->setMaximumWidth(880);
        holder->setLayout(column(panels));
        outer->addWidget(holder, 1, Qt::AlignHCenter);
    }
    // Setting the widget deletes the one before.
    _scroll->setWidget(content);
    _content = content;
}

// ---- The KPI dictionary -------------------------------------------------------------------------

namespace {
// A collapsed entry that opens to its lines.
class DictEntry : public TabroControl {
public:
    // Its words are bound on the owner's set, so they follow the language where the entry stands.
    DictEntry(QWidget* owner, const KpiEntry& kpi, bool open, std::function<void(bool)> onToggle)
        : _onToggle(std::move(onToggle)) {
        setObjectName(u"dict-"_s + kpi.code);
        BoundTexts& bound = boundTexts(owner);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* head = new QWidget;
        auto* headRow = new QHBoxLayout(head);
        headRow->setContentsMargins(12, 8, 12, 8);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(bound.text(themedLabel(QString(), 15, 500, textInk, u"dictTitle"_s),
                                    [kpi](const Strings& s) { return KpiDictionaryTab::titleOf(s.control(), kpi); }));
        // Whether there is a subtitle is settled once, in the language of the moment; a label made
        // then shows an empty text if a later language has none.
        if (KpiDictionaryTab::subtitleOf(Strings::of(owner).control(), kpi))
            texts->addWidget(bound.text(themedLabel(QString(), 13, 400, mutedInk, u"dictSubtitle"_s),
                                        [kpi](const Strings& s) {
                                            return KpiDictionaryTab::subtitleOf(s.control(), kpi).value_or(QString());
                                        }));
        headRow->addLayout(texts, 1);
        _chevron = new QLabel;
        _chevron->setFixedSize(20, 20);
        restyleOnTheme(_chevron, [this](const TabroTheme&) { showChevron(); });
        headRow->addWidget(_chevron, 0, Qt::AlignVCenter);
        auto* press = new TabroPressable(head, [this] { toggle(); }, 8);
        press->setObjectName(u"dictHead"_s);
        column->addWidget(press);
        _details = new QWidget;
        _details->setObjectName(u"dictDetails"_s);
        auto* grid = new QVBoxLayout(_details);
        grid->setContentsMargins(12, 0, 12, 8);
        grid->setSpacing(4);
        // How many lines there are does not depend on the language, only what they say.
        const qsizetype lines = KpiDictionaryTab::detailLines(Strings::of(owner).control(), kpi).size();
        for (qsizetype i = 0; i < lines; ++i) {
            auto* line = new QHBoxLayout;
            line->setSpacing(12);
            // Each label asks for the whole list again and takes its own line by index, which
            // works because detailLines() keeps the same order in every language. For an index out
            // of range value() gives an empty pair.
            QLabel* name = bound.text(themedLabel(QString(), 13, 500, mutedInk), [kpi, i](const Strings& s) {
                return KpiDictionaryTab::detailLines(s.control(), kpi).value(i).first;
            });
            name->setFixedWidth(180);
            line->addWidget(name, 0, Qt::AlignTop);
            QLabel* text = bound.text(themedLabel(QString(), 13, 400, textInk, u"dictValue"_s), [kpi, i](const Strings& s) {
                return KpiDictionaryTab::detailLines(s.control(), kpi).value(i).second;
            });
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            line->addWidget(text, 1);
            grid->addLayout(line);
        }
        _details->setVisible(open);
        column->addWidget(_details);
        showChevron();
    }
    // isVisibleTo() tells whether the lines would show if the entry itself did, so the answer
    // holds while the page is hidden, where isVisible() would say false.
    bool expanded() const { return _details->isVisibleTo(this); }
    // expanded() is read anew after the switch, so the chevron and _onToggle both get the new
    // state; the page stores it for its next rebuild().
    void toggle() {
        _details->setVisible(!expanded());
        showChevron();
        _onToggle(expanded());
    }

private:
    void showChevron() {
        const TabroIcon glyph = expanded() ? TabroIcon::named(u"expand_less") : TabroIcon::named(u"expand_more");
        _chevron->setPixmap(glyph.toIcon(theme().neutrals.muted).pixmap(20, 20));
    }
    std::function<void(bool)> _onToggle;
    QLabel* _chevron;
    QWidget* _details;
};
} // namespace

KpiDictionaryTab::KpiDictionaryTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"kpiDictionaryTab"_s);
    _scroll = scrollingBody(this, u"kpiDictionary"_s, _loading);
    new ReloadOnLanguage(this, controller.language(), [this] { load(); });
    retranslate();
    load();
}

// These texts are also keys: rebuild() compares them with kpi.group exactly, so an indicator of a
// group not listed here gets no entry, and changing the order moves the groups on the page.
const QStringList& KpiDictionaryTab::areas() {
    static const QStringList order{u"EXECUTIVE"_s, u"KITCHEN"_s, u"DELIVERY"_s,   u"WAREHOUSE"_s,
                                   u"STAFF"_s,     u"PROCUREMENT"_s, u"CUSTOMER"_s};
    return order;
}

QString KpiDictionaryTab::titleOf(const ControlTexts& t, const KpiEntry& kpi) {
    return kpi.name + u" · "_s + t.kpiPeriod(kpi.period);
}

std::optional<QString> KpiDictionaryTab::subtitleOf(const ControlTexts& t, const KpiEntry& kpi) {
    // A description in the entry goes before the program's own text for the code; with neither,
    // there is no value and DictEntry makes no label.
    if (kpi.description)
        return kpi.description;
    return t.kpiAbout(kpi.code);
}

// Gives four lines, or five when kpi.red is set. That depends on the entry alone and not on the
// language, which DictEntry relies on when it counts the lines once and later picks them by index.
QList<QPair<QString, QString>> KpiDictionaryTab::detailLines(const ControlTexts& t, const KpiEntry& kpi) {
    QStringList levels;
    for (const QString& level : kpi.levels)
        levels.append(t.level(level));
    QList<QPair<QString, QString>> lines{
        {t.formulaTitle(), kpi.formula},
        {t.fromWhichData(), kpi.source},
        {t.whereToSee(), t.whereValue(levels.join(u", "_s), kpi.byChannel, kpi.byZone)},
    };
    if (kpi.red)
        lines.append({t.redIf(), *kpi.red});
    // Works on a copy, since replace() changes the string in place: "Branch › Shift" becomes
    // "Branch, Shift".
    lines.append({t.madeOf(), QString(kpi.drillDown).replace(u" › "_s, u", "_s)});
    return lines;
}

void KpiDictionaryTab::load() {
    loadList(this, calls(), controller(), [](ControlApi api) { return api.kpiDictionary(); }, _list,
             [this] { rebuild(); });
}

void KpiDictionaryTab::rebuild() {
    _loading->setVisible(!_list);
    _scroll->setVisible(bool(_list));
    if (!_list)
        return;
    // The same list again (a reload in a new language) keeps the page: its words follow by themselves.
    if (_content && _madeFrom == _list)
        return;
    _madeFrom = _list;
    BoundTexts& texts = boundTexts(this);
    auto* content = new QWidget;
    content->setObjectName(u"kpiDictionaryContent"_s);
    auto* column = new QVBoxLayout(content);
    const int margin = outerMargin(this);
    column->setContentsMargins(margin, 16, margin, 24);
    column->setSpacing(0);
    for (const QString& area : areas()) {
        QLabel* heading = texts.text(themedLabel(QString(), 17, 600, textInk, u"kpiGroup-"_s + area),
                                     [area](const Strings& s) { return s.control().kpiGroup(area); });
        heading->setContentsMargins(12, 8, 12, 4);
        column->addWidget(heading);
        // The whole list is gone through for each area, so the entries of an area keep the order
        // they have in the list.
        for (const KpiEntry& kpi : *_list) {
            if (kpi.group != area)
                continue;
            const QString code = kpi.code;
            // _open is keyed by code and belongs to the page, so it outlives the entries, which go
            // with the old content: an indicator open before a new list comes is made open again
            // through contains(code).
            column->addWidget(new DictEntry(this, kpi, _open.contains(code), [this, code](bool open) {
                                                if (open)
                                                    _open.insert(code);
                                                else
                                                    _open.remove(code);
                                            }));
        }
        column->addSpacing(8);
    }
    column->addStretch(1);
    _scroll->setWidget(content);
    _content = content;
}

#include "moc_reports_tab.cpp"
