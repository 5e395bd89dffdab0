#pragma once
// The one list page of documents: head, filter bar, the rows as a painted table (wide) or
// painted cards (narrow), the row menu, the selection with its bulk bar, show more and the
// hint. The caller loads and pages the rows and runs the actions; the page keeps its filters,
// search and selection across every new set of inputs.

#include "async/screen_calls.h"
#include "ui/stock/doc_frame.h"
#include "widgets/table.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class BusinessController;
class PageLoading;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class TabroButton;
class TabroSegmented;
class TabroSelect;

using DocRange = QPair<QDate, QDate>;

struct DocListParams {
    QString title;
    std::optional<QList<DocRow>> rows{}; // none while the first load runs
    QString subjectTitle;
    QString allSubjects;
    QString searchHint;
    QString emptyText;
    std::function<void(const DocRow&)> onOpen{};
    std::function<DocActs(const DocRow&)> actsOf{};
    std::function<void(const DocRow&, const QString& action)> onAct{};
    QString listKey = QStringLiteral("docsList");
    QString newKey{};
    QString newLabel{};
    std::function<void()> onNew{};
    std::optional<QString> sumTitle{}; // given only to users who may see costs
    std::vector<QWidget*> filters{};   // the list takes them
    std::vector<QWidget*> underHead{}; // the list takes them
    bool hasMore = false;
    bool loadingMore = false;
    std::function<void()> onMore{};
    std::function<QCoro::Task<void>()> onRefresh{};
    std::function<bool(const DocRow&)> canPost{};
    std::function<QCoro::Task<void>(QList<DocRow>)> onBulkPost{};
    std::optional<int> days{};
    std::function<void(const QString&)> onSearch{};
    std::function<void(std::optional<DocRange>)> onPeriod{};
    bool unpostedWording = false;
};

// The filters the page keeps; exposed for the row filter and its tests.
struct DocFilter {
    QString status = QStringLiteral("all"); // "all", "draft", "posted", "reversed"
    int window = 0;                         // -1 custom period, 0 all time, N the last N days
    std::optional<DocRange> range{};
    std::optional<QString> subject{};
    QString search{};
    bool serverSearch = false;
    bool serverPeriod = false;

    bool passes(const DocRow& row, const QDateTime& now) const;
};

class DocList : public TabroControl {
    Q_OBJECT
public:
    DocList(BusinessController& c, DocListParams params, QWidget* parent = nullptr);
    ~DocList() override;

    // A new set of inputs; the page's own state stays.
    void setParams(DocListParams params);
    const DocListParams& params() const { return _params; }

    // The table and the segmented filters on a wide page.
    bool wide() const { return _steps->step() >= 2; }
    const DocFilter& filter() const { return _filter; }
    QList<DocRow> shownRows() const { return _shown; }
    QStringList subjects() const { return _subjects; }
    const QSet<QString>& selection() const { return _selection; }
    // The chosen rows: the selected ids among the current rows, in their order.
    QList<DocRow> chosenRows() const;
    QList<DocRow> postableRows() const;
    // The period choices offered, in order.
    QList<int> periodChoices() const;

    // As the controls do.
    void setStatus(const QString& status);
    void setWindow(int window);
    void setSubject(std::optional<QString> subject);
    void setSearchText(const QString& text);
    void setTicked(const QString& id, bool ticked);
    void pickAll();
    void clearSelection();
    QCoro::Task<void> choosePeriod();
    QCoro::Task<void> bulkPost();

    // The row menu at a global position; the route of the menu it opened.
    TabroRoute* openRowMenu(const DocRow& row, const QPoint& globalPosition);
    QString rowMenuTitle(const DocRow& row) const;
    std::vector<TabroMenuItem> rowMenuItems(const DocRow& row);

    TabroTable* table() const { return _table; }
    QWidget* cards() const { return _cards; }
    QTimer* searchTimer() const { return _searchTimer; }
    QString lastSentSearch() const { return _lastSent; }

protected:
    void retranslate() override;

private:
    void buildFilterBar();
    void applyWidth();
    // Where the new-document button stands: none, at the end of the title's line, or in a bar
    // under it.
    enum class HeadForm { bare, line, bar };
    void layHead();
    // Worked out again after any change of inputs or filters.
    void refresh();
    void refreshHead();
    void refreshFilters();
    void refreshBody();
    void refreshBulk();
    void searchEdited(const QString& text);
    void adopt(std::vector<QWidget*>& mine, const std::vector<QWidget*>& given, QVBoxLayout* into);
    void adoptFilters(const std::vector<QWidget*>& given);
    std::vector<TabroTableColumn> columns() const;

    BusinessController& _c;
    DocListParams _params;
    DocFilter _filter;
    QSet<QString> _selection;
    QList<DocRow> _shown;
    QStringList _subjects;
    QString _lastSent;
    QTimer* _searchTimer;
    WidthSteps* _steps;
    bool _pageShown = true;

    QScrollArea* _scroll;
    QWidget* _content;
    QLabel* _title;
    QLabel* _count;
    TabroButton* _new = nullptr;
    std::optional<HeadForm> _headForm;
    QWidget* _headRow;
    QWidget* _underHeadBox;
    QVBoxLayout* _underHeadLayout;
    std::vector<QWidget*> _underHead;
    QWidget* _filterBar;
    class WrapLayout* _filterLayout;
    TabroSegmented* _statusSegments;
    TabroSelect* _statusSelect;
    TabroSelect* _period;
    TabroSelect* _subject;
    std::vector<QWidget*> _filters;
    QLineEdit* _search;
    QWidget* _bulk;
    QLabel* _bulkCount;
    TabroButton* _bulkPost;
    PageLoading* _loading = nullptr;
    TabroTable* _table;
    QWidget* _cards;
    QWidget* _empty;
    QLabel* _emptyText;
    QWidget* _pickAllRow;
    TabroButton* _pickAll;
    TabroButton* _more;
    QLabel* _hint;
    QPointer<TabroRoute> _menu;
    TabroScreenCalls _calls;
};
