// A walk of the whole program over the stand-in server's data: signed in as the sample user,
// it opens every section the shell lists, every page of their contents and tabs, and every
// kind of window, in turn. A request answered 404 or 5xx, or a page that shows a load failure,
// is reported with the place it happened. One screenshot per place, light and dark. Where two
// places show one figure of the sample network (a courier's cash, an item's cost, the open
// problems, the money now, a person's name), both show the same value.
#include "app_start.h"
#include "async/spawn.h"
#include "await_task.h"
#include "business_app.h"
#include "connect/phone_sign_in.h"
#include "fake_server.h"
#include "held_updates.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "native/memory_secure_storage.h"
#include "policy_accept.h"
#include "screen_harness.h"
#include "section_walk.h"
#include "shown_texts.h"
#include "stand_in_program.h"
#include "stand_in_routes.h"
#include "state/common/business_controller.h"
#include "state/delivery/dispatch_api.h"
#include "store/settings_store.h"
#include "test_main.h"
#include "theme/theme_choice.h"
#include "ui/common/area_registry.h"
#include "ui/common/contents.h"
#include "ui/common/no_rights_page.h"
#include "ui/common/section_tabs.h"
#include "ui/common/windows/window_area.h"
#include "ui/reports/pivot_report.h"
#include "ui/reports/report_page.h"
#include "ui/shell/home_screen.h"
#include "ui/shell/workplace.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"
#include "widgets/states.h"
#include "widgets/table.h"
#include "widgets/workspace.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kApi = QStringLiteral("/api/v1");
const QString kSampleData = standInData();

// The first record of a sample collection, for the windows that open on one.
QJsonObject firstRecord(const QString& dataDir, const QString& file) {
    QFile f(dataDir + u'/' + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    const QJsonArray items = doc.isArray() ? doc.array() : doc.object().value(u"items").toArray();
    return items.first().toObject();
}

// What each kind of window opens on: a record of the sample network.
QHash<QString, QJsonObject> windowRefs(const QString& dataDir) {
    const QJsonObject session = firstRecord(dataDir, u"till-sessions.json"_s);
    const QJsonObject order = firstRecord(dataDir, u"orders.json"_s);
    const QJsonArray sessionIds{session.value(u"id")};
    const QString from = QDateTime::currentDateTimeUtc().addDays(-30).toString(Qt::ISODate);
    const QString to = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    QHash<QString, QJsonObject> refs;
    refs.insert(u"PROBLEM"_s, QJsonObject{{"id", firstRecord(dataDir, u"problems.json"_s).value(u"id")}});
    refs.insert(u"SUPPLIERS"_s, QJsonObject());
    refs.insert(u"TILL_SESSION"_s, QJsonObject{{"id", session.value(u"id")}});
    refs.insert(u"TILL_RECEIPTS"_s, QJsonObject{{"id", session.value(u"id")}});
    refs.insert(u"TILL_CONSUMPTION"_s,
                QJsonObject{{"ids", sessionIds},
                            {"shifts", QString(u"№"_s + QString::number(session.value(u"number").toInt()))}});
    refs.insert(u"TILL_JOURNAL"_s, QJsonObject{{"ids", sessionIds}});
    refs.insert(u"ACCOUNT_REGISTER"_s,
                QJsonObject{{"account", QJsonValue(firstRecord(dataDir, u"financial-accounts.json"_s))}, {"from", from}, {"to", to}});
    refs.insert(u"ORDER"_s, QJsonObject{{"id", order.value(u"id")}, {"number", order.value(u"number")}});
    refs.insert(u"COURIER_RECONCILIATION"_s,
                QJsonObject{{"userId", firstRecord(dataDir, u"couriers.json"_s).value(u"userId")}});
    return refs;
}

// What a place shows: its labels and buttons, the cells of its tables, each row of its painted
// lists as a reader hears it (a list names only its current row, so each is made current in
// turn) and the parts of those rows that the keys name (a courier's card on the board).
QStringList placeTexts(QWidget* root, const QStringList& partKeys) {
    QStringList out = shownTexts(root);
    for (TabroPaintedList* list : root->findChildren<TabroPaintedList*>()) {
        if (!list->isVisible())
            continue;
        for (const QString& key : partKeys)
            if (const std::optional<TabroFoundPart> part = list->part(key))
                out << part->accessibleName;
        const int current = list->current();
        const QString name = list->accessibleName();
        for (int row = 0; row < std::min(list->count(), 400); ++row) {
            list->setCurrent(row);
            out << list->accessibleName();
        }
        list->setCurrent(current);
        list->setAccessibleName(name);
    }
    for (const TabroSegmented* segments : root->findChildren<TabroSegmented*>())
        if (segments->isVisible())
            for (const TabroSegment& segment : segments->params().segments)
                out << segment.label;
    for (const TabroFilterChip* chip : root->findChildren<TabroFilterChip*>())
        if (chip->isVisible())
            out << chip->params().label;
    for (const TabroTable* table : root->findChildren<TabroTable*>()) {
        if (!table->isVisible())
            continue;
        for (int row = 0; row < std::min(table->rowCount(), 400); ++row)
            out << table->row(row).cells.join(u" | "_s);
    }
    return out;
}

// A member of every record of a sample collection.
QStringList sampleIds(const QString& file, const QString& member) {
    QFile f(kSampleData + u'/' + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QJsonValue& record : QJsonDocument::fromJson(f.readAll()).object().value(u"items").toArray())
        out << record.toObject().value(member).toString();
    return out;
}

QString fileName(QString place) {
    return u"walk_"_s + place.replace(u'/', u'_').replace(u':', u'_');
}

// The program signed in to the stand-in over the given data, and what the walk found.
class Walk {
public:
    explicit Walk(const QString& dataDir)
        : _dataDir(dataDir), _app(dataDir, [this](const FakeRequest& r, const FakeResponse& answer) {
              // A refusal is a place that asked what the user's rights or branch do not allow.
              if (answer.status == 403 || answer.status == 404 || answer.status >= 500)
                  problems.append(u"%1: %2 %3 answered %4"_s.arg(_place, QString::fromLatin1(r.method), r.path)
                                      .arg(answer.status));
          }) {}

    // Starts the program and signs in with the sample user's login and password.
    bool start(const QString& login = u"+77010000001"_s, const QString& password = u"demo1234"_s) {
        _place = u"sign-in"_s;
        // Wide enough for every report's table and the pivot's grid, whose figures it compares.
        _app.windowSize = QSize(1600, 1000);
        return _app.start(login, password);
    }

    // Every section, the pages and tabs inside it, then every kind of window.
    void walk(const Gallery* gallery) {
        _gallery = gallery;
        if (gallery && gallery->dark())
            awaitTask(controller().themeChoice().choose(TabroThemeMode::dark));
        for (const BusinessSection& section : businessSections(controller())) {
            _place = section.id;
            awaitTask(home()->open(section.id));
            arrive();
            if (QWidget* tab = home()->tabPage(section.id))
                _pages.inside(section.id, tab);
        }
        walkWindows();
    }

    // The sections of every other branch, each opened once: a branch has its own board, zones
    // and lists.
    void walkBranches() {
        const QString first = controller().currentBranch() ? controller().currentBranch()->id : QString();
        for (const Branch& branch : controller().branches()) {
            if (branch.id == first)
                continue;
            _place = branch.id;
            awaitTask(controller().selectBranch(branch));
            settle();
            for (const BusinessSection& section : businessSections(controller())) {
                if (!section.pageKey)
                    continue;
                _place = branch.id + u'/' + section.id;
                awaitTask(home()->open(section.id));
                arrive();
            }
        }
    }

    // Two things a user does, as "make run" shows them: a courier given an order on the board of
    // the sample branch, and that branch's orders of the seven days before today.
    void walkWrites() {
        awaitTask(DispatchApi(controller()).assign(u"dl-201"_s, u"u-courier-dana"_s, std::nullopt));
        const QDate today = controller().viewToday().date();
        controller().setPeriod(ViewPeriod::custom(today.addDays(-7), today.addDays(-1)));
        for (const Branch& branch : controller().branches())
            if (branch.id == u"r-abay")
                awaitTask(controller().selectBranch(branch));
        settle();
        _place = u"orders-last-week"_s;
        awaitTask(home()->open(u"orders"_s));
        arrive();
        _place = u"delivery-after-assign"_s;
        awaitTask(home()->open(u"delivery"_s));
        arrive();
        controller().setPeriod(ViewPeriod::of(u"TODAY"_s));
        settle();
    }

    QStringList problems;
    // What the places showed, by the object's name (a label's text) or by a table's name and a
    // row's key (its cells joined by " | "), each with the place that showed it.
    struct Shown {
        QString place;
        QString text;
    };
    QHash<QString, QList<Shown>> shown;
    // The lines each place showed, when asked for: the agreements between places read it.
    bool keepTexts = false;
    QStringList partKeys;
    QHash<QString, QStringList> linesShown;

private:
    BusinessController& controller() const { return _app.controller(); }
    HomeScreen* home() const { return _app.home(); }
    void settle() const { _app.settle(); }

    // At a place: its loads end, a load failure shown is reported, and the picture is taken.
    void arrive() {
        settle();
        for (const TabroLoadError* failure : _app.root()->findChildren<TabroLoadError*>()) {
            if (!failure->isVisible())
                continue;
            QStringList texts;
            for (const QLabel* label : failure->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts.append(label->text());
            problems.append(u"%1: shows a load failure: %2"_s.arg(_place, texts.join(u" / ")));
        }
        // A label's text; a painted value (a tile's figure) tells it as its accessible name.
        const auto textOf = [](const QWidget* widget) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            return label && !label->text().isEmpty() ? label->text() : widget->accessibleName();
        };
        for (const QLabel* label : _app.root()->findChildren<QLabel*>())
            if (label->isVisible() && !label->objectName().isEmpty())
                shown[label->objectName()].append({_place, textOf(label)});
        // A cell shows its text, or the texts of its pressable parts (a count that opens events).
        for (const TabroTable* table : _app.root()->findChildren<TabroTable*>()) {
            if (!table->isVisible())
                continue;
            for (int i = 0; i < table->rowCount(); ++i) {
                const TabroTableRow& row = table->row(i);
                if (row.key.isEmpty())
                    continue;
                QStringList cells = row.cells;
                for (qsizetype c = 0; c < cells.size() && c < qsizetype(row.styles.size()); ++c)
                    for (const auto& part : row.styles[size_t(c)].parts)
                        if (cells[c].isEmpty())
                            cells[c] = part.text;
                shown[table->objectName() + u'/' + row.key].append({_place, cells.join(u" | "_s)});
            }
        }
        // A report too narrow for its table lists the same rows: read as the table's, so the
        // figures agree whichever form the page's width gives.
        for (const ReportRowList* list : _app.root()->findChildren<ReportRowList*>()) {
            if (!list->isVisible())
                continue;
            for (int i = 0; i < list->count(); ++i) {
                const ReportRow& row = list->row(i);
                QStringList cells;
                for (const report::ReportCell& cell : row.cells)
                    cells.append(cell.text);
                shown[u"tabroTable/row-"_s + row.id].append({_place, cells.join(u" | "_s)});
            }
        }
        for (const pivot::PivotGrid* grid : _app.root()->findChildren<pivot::PivotGrid*>()) {
            if (!grid->isVisible())
                continue;
            const pivot::PivotGridModel& model = grid->model();
            for (int row = 0; row < int(model.rowLabels.size()); ++row)
                for (int block = 0; block < int(model.blocks.size()); ++block)
                    for (int measure = 0; measure < model.measures.size(); ++measure) {
                        const QString key = model.keyOf(row, block, measure);
                        if (const auto found = grid->find(key); found && found->cell->present)
                            shown[key].append({_place, found->cell->text});
                    }
        }
        // Tiles and bars by their names: the texts of their labels, a bar as its name alone.
        for (const QWidget* widget : _app.root()->findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            static const QStringList kTiles{u"moodAverage"_s, u"moodAnswers"_s, u"settlementTotal-"_s,
                                            u"payrollStat-"_s, u"costDay-"_s};
            if (qobject_cast<const QLabel*>(widget) || !widget->isVisible() ||
                std::none_of(kTiles.begin(), kTiles.end(), [&name](const QString& t) { return name.startsWith(t); }))
                continue;
            QStringList texts;
            for (const QWidget* part : widget->findChildren<QWidget*>())
                if (part->isVisible() && !textOf(part).isEmpty())
                    texts.append(textOf(part));
            shown[name].append({_place, texts.join(u" | "_s)});
        }
        // The sample owner holds every right a place asks: no place may answer as refused.
        for (const NoRightsPage* refused : _app.root()->findChildren<NoRightsPage*>())
            if (refused->isVisible())
                problems.append(_place + u": shows the no-rights page"_s);
        if (_gallery)
            QVERIFY2(_gallery->shoot(_app.root(), fileName(_place)), qPrintable(_place));
        if (keepTexts)
            linesShown[_place] += placeTexts(_app.root(), partKeys);
    }

    // Each kind the areas registered that the user may open, on a sample record over the first
    // section's tab.
    void walkWindows() {
        const QHash<QString, QJsonObject> refs = windowRefs(_dataDir);
        const WindowKinds kinds = allowedWindowKinds(controller());
        QStringList names = kinds.keys();
        names.sort();
        const QString tab = home()->openTabs().value(0);
        awaitTask(home()->open(tab));
        for (const QString& kind : names) {
            _place = u"window:"_s + kind;
            if (!refs.contains(kind)) {
                problems.append(_place + u": the walk has no record to open this kind on");
                continue;
            }
            WindowArea* area = home()->windowArea();
            const int before = area ? int(area->windows().size()) : 0;
            spawn(openWindow(home()->tabPage(tab), kinds.value(kind)(WindowRef::ofSaved(refs.value(kind)))),
                  u"walk window"_s);
            if (!area || !tabroWaitFor([&] { return area->windows().size() > before; }, kTabroTestWaitMs)) {
                problems.append(_place + u": no window opened");
                continue;
            }
            arrive();
            area->closeTop();
            (void)tabroWaitFor([&] { return area->windows().size() == before; }, kTabroTestWaitMs);
        }
    }

    QString _dataDir;
    const Gallery* _gallery = nullptr;
    QString _place = u"start"_s;
    // The contents and tab strips inside a page, each page of them in turn, and what those hold.
    SectionWalk _pages{.await = [](QCoro::Task<void>&& step) { awaitTask(std::move(step)); },
                       .enter = [this](const QString& place) { _place = place; },
                       .arrived = [this] { arrive(); },
                       .noTabs = [this](const QString& place) {
                           problems.append(place + u": the tab strip shows no tabs");
                       }};
    // Last, so that it ends first: its last answers still find the place they happened at.
    StandInProgram _app;
};

// A figure as a place shows it ("4 820 000 ₸", "−1 200,90 ₸", "3,9", "75,5 ч") in hundredths;
// none for a text that is no figure.
std::optional<qint64> hundredths(QString text) {
    text.remove(u'\u00A0').remove(u'\u202F').remove(u' ').remove(u'₸').remove(u'%');
    text.replace(u'\u2212', u'-');
    static const QRegularExpression figure(QRegularExpression::anchoredPattern(u"(-?)([0-9]+)(?:,([0-9]{1,2}))?"_s));
    const QRegularExpressionMatch match = figure.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 whole = match.captured(2).toLongLong() * 100 + match.captured(3).leftJustified(2, u'0').toLongLong();
    return match.captured(1).isEmpty() ? whole : -whole;
}

// The whole number a text names after a lead ("Без уровня: 11278 гостей", "из 12 345 гостей").
std::optional<qint64> countAfter(const QString& text, const QString& lead) {
    const qsizetype at = text.indexOf(lead);
    if (at < 0)
        return std::nullopt;
    QString digits;
    for (const QChar c : text.mid(at + lead.size()))
        if (c.isDigit())
            digits.append(c);
        else if (c != u' ' && c != u'\u00A0' && !digits.isEmpty())
            break;
    return digits.isEmpty() ? std::nullopt : std::optional(digits.toLongLong() * 100);
}

// The figures two screens show alike, or a total and the rows it stands over, as the walk found
// them in the sample network's places; each disagreement with what it read.
QStringList disagreements(const QHash<QString, QList<Walk::Shown>>& shown) {
    QStringList faults;
    // The texts of a name at a place (at any place for an empty one).
    const auto texts = [&shown](const QString& name, const QString& place) {
        QStringList out;
        for (const Walk::Shown& one : shown.value(name))
            if (place.isEmpty() || one.place == place)
                out.append(one.text);
        return out;
    };
    // The rows of a table whose names begin so, each as its cells.
    const auto rows = [&shown](const QString& prefix, const QString& place) {
        QList<QStringList> out;
        for (auto it = shown.begin(); it != shown.end(); ++it)
            if (it.key().startsWith(prefix))
                for (const Walk::Shown& one : it.value())
                    if (one.place == place) {
                        out.append(one.text.split(u" | "_s));
                        break;
                    }
        return out;
    };
    const auto cell = [](const QStringList& cells, int i) { return hundredths(cells.value(i)); };
    const auto sum = [&cell](const QList<QStringList>& lines, int i) {
        std::optional<qint64> total = 0;
        for (const QStringList& line : lines)
            total = total && cell(line, i) ? std::optional(*total + *cell(line, i)) : std::nullopt;
        return lines.isEmpty() ? std::nullopt : total;
    };
    // A tile's figure: the first of its texts that is one.
    const auto tile = [&texts](const QString& name, const QString& place) -> std::optional<qint64> {
        for (const QString& part : texts(name, place).value(0).split(u" | "_s))
            if (const auto value = hundredths(part))
                return value;
        return std::nullopt;
    };
    const auto agree = [&faults](const QString& what, std::optional<qint64> a, std::optional<qint64> b) {
        if (!a || !b || *a != *b)
            faults.append(u"%1: %2 against %3"_s.arg(what, a ? QString::number(*a / 100.0, 'f', 2) : u"nothing"_s,
                                                      b ? QString::number(*b / 100.0, 'f', 2) : u"nothing"_s));
    };

    // The network's day: the overview, the sales report, the menu analysis and the cost report.
    const QStringList network = texts(u"childrenTable/childrenSummary"_s, u"overview"_s).value(0).split(u" | "_s);
    const QList<QStringList> cities = rows(u"childrenTable/child-"_s, u"overview"_s);
    agree(u"the day's revenue, Обзор and Продажи"_s, cell(network, 2),
          cell(texts(u"tabroTable/row-total"_s, u"reports/sales"_s).value(0).split(u" | "_s), 8));
    agree(u"the day's revenue, Обзор and Анализ меню"_s, cell(network, 2), sum(rows(u"tabroTable/row-v-"_s, u"reports/menu"_s), 2));
    agree(u"the day's revenue, Обзор and Себестоимость"_s, cell(network, 2),
          sum(rows(u"tabroTable/row-cat-"_s, u"reports/cost"_s), 1));
    qint64 bars = 0;
    for (auto it = shown.begin(); it != shown.end(); ++it)
        if (it.key().startsWith(u"costDay-"_s) && !texts(it.key(), u"reports/cost"_s).isEmpty())
            ++bars;
    agree(u"the bars of one day, Себестоимость"_s, bars * 100, 100);
    agree(u"the network's revenue, its cities"_s, cell(network, 2), sum(cities, 2));
    agree(u"the network's orders, its cities"_s, cell(network, 3), sum(cities, 3));
    // Сводная for the day: its columns are the day's alone, so they add up to the day's revenue.
    QList<QStringList> pivotColumns;
    for (auto it = shown.begin(); it != shown.end(); ++it)
        if (it.key().startsWith(u"pivotColTotal-"_s) && !it.key().startsWith(u"pivotColTotal--"_s) &&
            it.key().endsWith(u"-revenue"_s) && !texts(it.key(), u"reports/pivot"_s).isEmpty())
            pivotColumns.append({texts(it.key(), u"reports/pivot"_s).value(0)});
    agree(u"the day's revenue, Обзор and Сводная"_s, cell(network, 2), sum(pivotColumns, 0));
    // Сводная: a check average is the revenue over the orders, in every total.
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        if (!it.key().startsWith(u"pivotColTotal-"_s) || !it.key().endsWith(u"-avgCheck"_s))
            continue;
        const QString column = it.key().chopped(QStringLiteral("-avgCheck").size());
        const auto revenue = hundredths(texts(column + u"-revenue"_s, u"reports/pivot"_s).value(0));
        const auto orders = hundredths(texts(column + u"-orders"_s, u"reports/pivot"_s).value(0));
        const auto average = hundredths(texts(it.key(), u"reports/pivot"_s).value(0));
        agree(u"Сводная's "_s + it.key(), average,
              revenue && orders && *orders ? std::optional((*revenue + *orders / 2) / *orders * 100) : std::nullopt);
    }
    // Totals of the rows shown: the activity, the turnover's tiles, the settlements, the payroll.
    const QStringList activity = texts(u"activityTable/activityTotal"_s, u"journal/tab1"_s).value(0).split(u" | "_s);
    for (int column = 1; column < activity.size(); ++column)
        agree(u"Журнал → Активность, Итого of column %1"_s.arg(column), cell(activity, column),
              sum(rows(u"activityTable/activityRow-"_s, u"journal/tab1"_s), column));
    const auto turnover = [&](const QString& id) { return hundredths(texts(u"turnoverTotalValue-"_s + id, QString()).value(0)); };
    std::optional<qint64> moved = 0;
    for (const QString& part : {u"opening"_s, u"in"_s, u"out"_s}) {
        const std::optional<qint64> value = turnover(part);
        moved = moved && value ? std::optional(*moved + *value) : std::nullopt;
    }
    agree(u"Движение товаров, На конец"_s, turnover(u"closing"_s), moved);
    const QList<QStringList> people = rows(u"settlementsTable/settlement-"_s, u"staff/tab3"_s);
    // The tiles write what was kept back and paid out with its minus, the rows without.
    for (const auto& [code, column, sign] : {std::tuple{u"accrued"_s, 2, 1}, {u"withheld"_s, 3, -1},
                                              {u"paidOut"_s, 4, -1}, {u"balance"_s, 7, 1}}) {
        const auto total = sum(people, column);
        agree(u"Расчёты, "_s + code, tile(u"settlementTotal-"_s + code, u"staff/tab3"_s),
              total ? std::optional(sign * *total) : std::nullopt);
    }
    const QList<QStringList> lines = rows(u"payrollTable/line-"_s, u"payroll"_s);
    agree(u"Зарплата, К выплате"_s, tile(u"payrollStat-payable"_s, u"payroll"_s), sum(lines, 10));
    for (const QStringList& line : lines)
        agree(u"Зарплата, "_s + line.value(0), cell(line, 10),
              cell(line, 8) ? std::optional(*cell(line, 8) + cell(line, 9).value_or(0)) : std::nullopt);
    // Настроение: the network's average is that of its branches' answers, to a tenth.
    qint64 answers = 0, scored = 0;
    for (const QStringList& branch : rows(u"tabroTable/row-mood-r-"_s, u"staff/tab5"_s)) {
        answers += cell(branch, 1).value_or(0) / 100;
        scored += cell(branch, 1).value_or(0) / 100 * cell(branch, 2).value_or(0);
    }
    const auto mood = tile(u"moodAverage"_s, u"staff/tab5"_s);
    if (!mood || answers == 0 || std::abs(*mood - scored / answers) > 5)
        agree(u"Настроение, the average of its branches"_s, mood, answers ? std::optional(scored / answers) : std::nullopt);
    // Лояльность: the guests of the tiers and those without one are the network's guests.
    std::optional<qint64> tiered = countAfter(texts(u"tiersNote"_s, QString()).value(0), u"Без уровня:"_s);
    for (int tier = 0; tiered && !texts(u"tierGuests-"_s + QString::number(tier), QString()).isEmpty(); ++tier)
        tiered = countAfter(texts(u"tierGuests-"_s + QString::number(tier), QString()).value(0), QString())
                     ? std::optional(*tiered + *countAfter(texts(u"tierGuests-"_s + QString::number(tier), QString()).value(0), QString()))
                     : std::nullopt;
    agree(u"the guests of the loyalty tiers and of the network"_s, tiered,
          countAfter(texts(u"customersShown"_s, u"customers"_s).value(0), u" из "_s));
    return faults;
}
// A line a place showed that holds every one of the texts (a name and its figure together).
bool showsTogether(const QStringList& lines, const QStringList& together) {
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return std::all_of(together.begin(), together.end(), [&](const QString& part) { return line.contains(part); });
    });
}

// One figure of the sample network as two places show it: a line of each place holds the texts
// together (the second place its own texts, where it words them otherwise).
struct Agreement {
    QString what;
    QString first;
    QString second;
    QStringList together;
    QStringList secondTogether{};
};

// What two places of "make run" must show alike.
QList<Agreement> agreements() {
    // The cash gap of the branch's calendar falls five days from the branch's today.
    const QString gapDay = QDateTime::currentDateTimeUtc()
                               .toTimeZone(QTimeZone("Asia/Almaty"))
                               .date()
                               .addDays(5)
                               .toString(u"dd.MM.yyyy"_s);
    const QString moneyNow = u"731\u00a0750\u00a0₸"_s;
    return {
        {u"a courier's cash"_s, u"couriers"_s, u"delivery"_s, {u"Асет"_s, u"3\u00a0851\u00a0₸"_s}},
        {u"a courier's cash in another branch"_s, u"r-mangilik/couriers"_s, u"r-mangilik/delivery"_s,
         {u"Азамат"_s, u"6\u00a0800\u00a0₸"_s}},
        {u"an item's unit cost"_s, u"stock/items"_s, u"stock/balances"_s, {u"Coca-Cola 0,5 л"_s, u"310\u00a0₸"_s}},
        {u"an item's unit cost by weight"_s, u"stock/items"_s, u"stock/balances"_s, {u"Говядина"_s, u"3\u00a0900\u00a0₸"_s}},
        {u"open problems"_s, u"overview"_s, u"problems"_s, {u"Все 113"_s}, {u"Открытые"_s, u"113"_s}},
        {u"open urgent problems"_s, u"overview"_s, u"problems"_s, {u"Вся сеть | 24 |"_s}, {u"Срочно: 24"_s}},
        {u"money now on the accounts"_s, u"money/home"_s, u"money/accounts"_s, {moneyNow}},
        {u"money now on the payments"_s, u"money/home"_s, u"money/payments"_s, {moneyNow}},
        {u"money now at the end of the cash flow"_s, u"money/home"_s, u"money/cashflow"_s, {moneyNow}},
        {u"a cash gap"_s, u"money/home"_s, u"money/payments"_s, {gapDay, u"412\u00a0500\u00a0₸"_s},
         {u"-412\u00a0500\u00a0₸"_s, gapDay}},
        {u"a dish's day in Продажи and Анализ меню"_s, u"reports/sales"_s, u"reports/menu"_s, {u"Лагман суп"_s, u"355"_s},
         {u"Лагман"_s, u"355"_s}},
        {u"the team on shift"_s, u"r-mangilik/overview"_s, u"r-mangilik/staff"_s, {u"Марат Нурлан"_s, u"управляющий"_s},
         {u"Марат Нурлан"_s, u"Управляющий"_s}},
        {u"an order made in the hall"_s, u"orders"_s, u"ratings"_s, {u"№ 3130"_s, u"В зале"_s},
         {u"Заказ № 3130"_s, u"оператор 5"_s}},
        {u"a paid order in its journal"_s, u"orders"_s, u"journal"_s, {u"№ 3130"_s, u"Выдан"_s},
         {u"Заказ № 3130 оплачен"_s}},
    };
}

// A place and the texts one of its lines holds together.
struct ShownTogether {
    QString place; // empty: any place
    QStringList together;
};

// Lines that would contradict another place: a courier rated for an order made in the hall, a
// paid order shown as cancelled.
const QList<ShownTogether> kContradictions{{u"ratings"_s, {u"Заказ № 3130"_s, u"курьер"_s}}, {QString(), {u"3130 отменён"_s}}};

// The sample data copied to a folder of its own.
bool copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

class WalkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPlaceLoadsFromTheSampleData_data() { Gallery::rows(); }
    void everyPlaceLoadsFromTheSampleData() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(0x2f6fed));
        Walk walk(kSampleData);
        QVERIFY(walk.start());
        walk.keepTexts = !dark;
        for (const QString& courier : sampleIds(u"couriers.json"_s, u"userId"_s))
            walk.partKeys << u"courierChip-"_s + courier;
        walk.walk(&gallery);
        // What two places show alike agrees, and the totals are those of the rows shown.
        const QStringList disagreeing = disagreements(walk.shown);
        QVERIFY2(disagreeing.isEmpty(), qPrintable(disagreeing.join(u'\n')));
        // The other branches once, in the light row.
        // There, too, what two places show of one figure agrees.
        if (!dark) {
            walk.walkBranches();
            walk.walkWrites();
            for (const Agreement& a : agreements())
                for (const ShownTogether& at : {ShownTogether{a.first, a.together},
                                                ShownTogether{a.second, a.secondTogether.isEmpty() ? a.together : a.secondTogether}})
                    if (!showsTogether(walk.linesShown.value(at.place), at.together))
                        walk.problems.append(u"%1: %2 shows no line with %3"_s.arg(a.what, at.place, at.together.join(u" + "_s)));
            for (const ShownTogether& no : kContradictions)
                for (auto it = walk.linesShown.cbegin(); it != walk.linesShown.cend(); ++it)
                    if ((no.place.isEmpty() || it.key() == no.place) && showsTogether(it.value(), no.together))
                        walk.problems.append(u"%1 shows %2"_s.arg(it.key(), no.together.join(u" + "_s)));
        }
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(u'\n')));
    }

    // The manager and the accountant walk their sections, pages and windows: nothing they are
    // shown asks what their rights or their branch do not allow.
    void eachUserWalksWithoutARefusal_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("manager") << u"+77010000002"_s << u"manager1234"_s;
        QTest::newRow("accountant") << u"+77010000003"_s << u"accountant1234"_s;
    }
    void eachUserWalksWithoutARefusal() {
        QFETCH(QString, login);
        QFETCH(QString, password);
        Walk walk(kSampleData);
        QVERIFY(walk.start(login, password));
        walk.walk(nullptr);
        walk.walkBranches();
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(u'\n')));
    }

    // A file missing from the data is found by the walk, named by its path.
    void aMissingSampleFileIsReported() {
        QTemporaryDir data;
        QVERIFY(copyTree(kSampleData, data.path()));
        QVERIFY(QFile::remove(data.filePath(u"payment-types.json"_s)));
        Walk walk(data.path());
        QVERIFY(walk.start());
        walk.walk(nullptr);
        qInfo("the walk found:\n%s", qPrintable(walk.problems.join(u'\n')));
        QVERIFY2(walk.problems.join(u'\n').contains(u"GET /api/v1/payment-types answered 404"),
                 qPrintable(walk.problems.join(u'\n')));
    }
};

TABRO_TEST(WalkTest)
#include "walk_test.moc"
