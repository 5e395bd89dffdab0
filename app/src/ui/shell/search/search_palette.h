#pragma once
// The search palette: one query field; below two characters the recent places, favourites and
// quick actions; from two on the matching places at once and, 250 ms after the last key, the
// records the server finds, in fixed groups.

#include "async/screen_calls.h"
#include "async/shared_task.h"
#include "state/common/search_records.h"
#include "ui/shell/search/search.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>

#include <chrono>

class BusinessController;
class QLineEdit;
class QScrollArea;
class QTimer;
class QVBoxLayout;

class SearchPalette : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        BusinessController* controller = nullptr;
        QList<SearchEntry> entries;
        SearchOpener opener;
        bool compact = false;
        std::chrono::milliseconds delay{250};
        // Called once, with the picked row or none.
        std::function<void(std::optional<SearchHit>)> done;
    };
    struct Group {
        QString id;
        QList<SearchHit> hits;
        bool failed = false;
    };
    static inline const QStringList lookupOrder{"documents", "suppliers", "items", "recipes",
                                                "dishes",    "orders",    "staff", "guests"};

    explicit SearchPalette(Params params, QWidget* parent = nullptr);

    QList<Group> groups() const;
    QList<SearchHit> rows() const;
    bool waiting() const;
    int selected() const { return _selected; }
    QLineEdit* field() const { return _field; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate() override { redraw(); }
    void restyle() override { redraw(); }

private:
    using Items = QList<SearchItem>;
    using Dishes = QList<SearchDish>;
    using Employees = QList<SearchEmployee>;
    struct Outcome {
        bool failed = false;
        QList<SearchHit> hits;
    };
    // No lookup so far is wanted any more: the query changed.
    void dropLookups();
    QString query() const;
    void typed();
    void look(QString q);
    QList<Group> start() const;
    SearchHit sectionHit(const SearchEntry& entry, std::optional<QString> subtitle = std::nullopt) const;
    bool key(QKeyEvent* event);
    void pick(const SearchHit& hit);
    void toggle(const QString& value);
    void redraw();
    TabroSharedTask<Items> itemsLoad();
    TabroSharedTask<Dishes> catalogLoad();
    TabroSharedTask<Employees> staffLoad();

    Params _params;
    BusinessController& _c;
    QLineEdit* _field;
    QWidget* _progress;
    QScrollArea* _scroll;
    QWidget* _results;
    QVBoxLayout* _column;
    QTimer* _debounce;
    int _selected = 0;
    bool _picked = false;
    QString _lastQuery;
    QHash<QString, Outcome> _outcomes;
    QSet<QString> _pending;
    TabroSharedTask<Items> _items;
    TabroSharedTask<Dishes> _catalog;
    TabroSharedTask<Employees> _staff;
    QPointer<QWidget> _selectedRow;
    TabroScreenCalls _calls;
};
