#pragma once
// The journal section: its tabs over one dictionary per language, and the events feed with its
// search, filter sheet, chips of the active filters, saved templates and the server's
// spreadsheet. The filter value and the sheet's parts live here too.

#include "state/control/journal_api.h"
#include "ui/app_screen.h"
#include "widgets/overlay.h"

#include <QMap>
#include <QMetaType>
#include <QPointer>
#include <QVariant>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class JournalTexts;
class JournalTiles;
struct JournalTile;
class QLineEdit;
class QTimer;
class QVBoxLayout;
class ReportBarButton;
class ReportPage;
class SectionTabs;
class Strings;
class TabroSelectButton;
class TabroTable;
struct ReportFilter;

// ---- the filter value ----------------------------------------------------------------------

struct JournalFilters {
    std::optional<QString> section{};
    std::optional<QString> eventType{};
    std::optional<QString> userId{};
    std::optional<QString> roleCode{};
    std::optional<QString> result{};
    std::optional<QString> origin{};
    bool errorsOnly = false;
    QString numberKind = QStringLiteral("ORDER");
    std::optional<qint64> number{};
    std::optional<QString> correlationId{};
    std::optional<QString> metric{};
    std::optional<QString> metricLabel{};
    std::optional<QString> q{};
    std::optional<QString> importance{};
    std::optional<QString> device{};

    // A field left out is kept; given as none (`cleared`) it is cleared. errorsOnly and
    // numberKind have no none.
    template <typename T> using Given = std::optional<std::optional<T>>;
    struct Change {
        Given<QString> section{};
        Given<QString> eventType{};
        Given<QString> userId{};
        Given<QString> roleCode{};
        Given<QString> result{};
        Given<QString> origin{};
        std::optional<bool> errorsOnly{};
        std::optional<QString> numberKind{};
        Given<qint64> number{};
        Given<QString> correlationId{};
        Given<QString> metric{};
        Given<QString> metricLabel{};
        Given<QString> q{};
        Given<QString> importance{};
        Given<QString> device{};
    };
    static inline const std::optional<QString> cleared{};
    static inline const std::optional<qint64> noNumber{};

    JournalFilters copy(const Change& change) const;
    JournalQuery query(const ReportFilter& filter) const;
    // The saved template: only what is set; "template" itself is a keyword.
    JournalViewFilters template_() const;
    static JournalFilters of(const JournalViewFilters& saved);
    int count() const;
    bool any() const;
    bool operator==(const JournalFilters& other) const = default;
};
Q_DECLARE_METATYPE(JournalFilters)

// The shared starting value: nothing set, errors only off, the number of an order.
const JournalFilters& journalDefaultFilters();

// ---- helpers over the dictionary -----------------------------------------------------------

QString roleLabelOf(const RoleRecord& role, const Strings& strings);
// The name of the code among the dictionary's codes; empty when it has none.
QString _named(const QList<JournalCode>& codes, const QString& code);
// The sections of the areas the dictionary gives.
QList<JournalCode> _sections(const JournalWords& words);
QString _areaOfSection(const QString& code);

// ---- the sheet's parts ---------------------------------------------------------------------

// One row of a card of choices: the label and the chosen option's text; a tap opens the list.
// A stored value that no option has shows the first option's text.
class Pick : public AppScreen {
    Q_OBJECT
public:
    using Options = std::vector<std::pair<QVariant, QString>>;
    struct Params {
        QString label;
        QVariant value; // null: none
        Options options;
        std::function<void(const QVariant&)> onChanged;
        bool last = false;
        QString key{};
    };
    Pick(BusinessController& controller, Params params, QWidget* parent = nullptr);
    const Params& params() const { return _params; }
    QString shown() const;
    // The label, the value and the options again (a pick, a new language); the row stays.
    void setChoice(const QString& label, const QVariant& value, Options options);
    // The choice dialog; the index of the picked option, none when it closed without one.
    TabroRoute* open();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void restyle() override;

private:
    Params _params;
    class QLabel* _title;
    class QLabel* _value;
};

// The filter sheet: nine choices, the number, errors only; closes with a new value (as a
// QVariant of JournalFilters) or nothing.
class FilterSheet : public AppScreen {
    Q_OBJECT
public:
    FilterSheet(BusinessController& controller, JournalWords words, QMap<QString, QString> people,
                JournalFilters filters, TabroRoute* route);
    const JournalFilters& working() const { return _f; }
    bool numberInvalid() const { return _invalid; }
    void apply_();
    void reset();

protected:
    // The picks are worded with the filters and the dictionary.
    void retranslate() override;

private:
    void _texts();
    JournalWords _words;
    QMap<QString, QString> _people;
    JournalFilters _f;
    QString _number;
    bool _invalid = false;
    QPointer<TabroRoute> _route;
    std::vector<Pick*> _picks;
    class TabroSwitchRow* _errors = nullptr;
    QLineEdit* _numberField = nullptr;
    class QLabel* _numberError = nullptr;
};

// Opens the sheet over the context; its route closes with the value or nothing.
TabroRoute* showJournalFilters(QWidget* context, BusinessController& controller, const JournalWords& words,
                               const QMap<QString, QString>& people, const JournalFilters& filters);

// Asks a template's name: closes with the trimmed name (as text), or nothing.
class TemplateNameDialog : public AppScreen {
    Q_OBJECT
public:
    TemplateNameDialog(BusinessController& controller, TabroRoute* route);
    static TabroRoute* show(QWidget* context, BusinessController& controller);

private:
    void _save();
    QPointer<TabroRoute> _route;
    QLineEdit* _name;
};

// ---- the feed ------------------------------------------------------------------------------

// A filter value waiting for the feed (the activity tab's drill-down).
class JournalPending : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const std::optional<JournalFilters>& value() const { return _value; }
    void set(JournalFilters value) {
        _value = std::move(value);
        Q_EMIT changed();
    }
    std::optional<JournalFilters> take() { return std::exchange(_value, std::nullopt); }

Q_SIGNALS:
    void changed();

private:
    std::optional<JournalFilters> _value;
};

// How long the feed waits after the last keystroke; tests shorten it.
std::chrono::milliseconds& journalSearchDelay();

// The feed's entries page by page: a further page is added without moving the thousands before
// it. An entry is large, and one list of them all was copied whole into fresh memory as it grew.
class JournalFeedEntries {
public:
    qsizetype size() const { return _size; }
    bool isEmpty() const { return _size == 0; }
    const JournalEntry& operator[](qsizetype i) const;
    const JournalEntry& first() const { return (*this)[0]; }
    void append(QList<JournalEntry> page);

private:
    std::vector<QList<JournalEntry>> _pages;
    std::vector<qsizetype> _starts; // the index of each page's first entry
    qsizetype _size = 0;
};

class JournalFeed : public AppScreen {
    Q_OBJECT
public:
    JournalFeed(BusinessController& controller, JournalWords words, JournalPending* pending,
                QWidget* parent = nullptr);

    const JournalFilters& filters() const { return _filters; }
    const JournalFeedEntries& items() const { return *_items; }
    const std::optional<QString>& cursor() const { return _cursor; }
    bool loading() const { return _loading; }
    const QMap<QString, QString>& people() const { return _people; }
    const QList<JournalView>& views() const { return _views; }
    QTimer* searchTimer() const { return _debounce; }
    // The chips in order: kind and label.
    std::vector<std::pair<QString, QString>> chips() const;
    void removeChip(const QString& kind);

    void showRelated(const QString& correlationId);
    void setWords(JournalWords words);
    void _reload();
    void _more();
    void _set(JournalFilters filters);
    void _openFilters();
    void _openViews();
    void _useView(const JournalView& view);
    void _deleteView(const QString& id);
    void _saveView();
    void _excel();
    void _loadViews();

protected:
    void retranslate() override;
    void resizeEvent(QResizeEvent* event) override;
    void widthChanged(WidthClass now) override;

private:
    void _page();
    // A reload in a new language: the list stays until the first page comes, then takes its
    // entries in place.
    void _reloadQuietly();
    void _typed();
    void _submitted();
    void _asked();
    void _redraw();
    // The bar, the period and the chips: all but the list.
    void _redrawTop();
    void _redrawBar();
    void _redrawChips();
    void _redrawList();
    // Only the rows from `from` on are new: the shown list takes them in place.
    void _appendList(qsizetype from);
    std::vector<JournalTile> _tilesFrom(qsizetype from) const;
    void _placeMore();
    JournalQuery _query() const;

    JournalWords _words;
    QPointer<JournalPending> _pending;
    JournalFilters _filters;
    // Held through a pointer so that the table's row maker shares the list as it grows: a copy
    // taken per page would copy every entry again when the next page is appended.
    std::shared_ptr<JournalFeedEntries> _items = std::make_shared<JournalFeedEntries>();
    std::optional<QString> _cursor;
    bool _loading = true;
    // The page on its way replaces the entries shown rather than adding to them.
    bool _quiet = false;
    std::optional<QString> _error;
    QMap<QString, QString> _people;
    QList<JournalView> _views;
    bool _wideShown = false;

    ReportPage* _pageWidget;
    QLineEdit* _search;
    QTimer* _debounce;
    TabroSelectButton* _filtersButton;
    TabroSelectButton* _templatesButton;
    ReportBarButton* _excelButton;
    class QLabel* _period;
    class TabroChipRow* _chipsRow;
    QVBoxLayout* _listBox;
    TabroTable* _table = nullptr;
    JournalTiles* _tiles = nullptr;
    QPointer<QWidget> _moreButton;
};

// ---- the section ---------------------------------------------------------------------------

class JournalSection : public AppScreen {
    Q_OBJECT
public:
    explicit JournalSection(BusinessController& controller, QWidget* parent = nullptr);
    SectionTabs* tabs() const { return _tabs; }
    JournalFeed* feed() const { return _feed; }
    JournalPending* pending() const { return _pending; }
    // The activity tab's drill-down: the default value narrowed to the metric and the person.
    void _openMetric(const QString& metric, const QString& metricName, const JournalActor& actor);

private:
    void _load();
    void _show();
    std::optional<JournalWords> _dictionary;
    std::exception_ptr _error;
    JournalPending* _pending;
    QVBoxLayout* _layout;
    QWidget* _shown = nullptr;
    SectionTabs* _tabs = nullptr;
    QPointer<JournalFeed> _feed;
};
