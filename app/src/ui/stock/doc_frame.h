#pragma once
// The shape every document card shares: the frame with its head, blocks and history, the place
// that shows an open document instead of its list, the document's context menu, and the
// label-over-value fact. Forms follow the page's width class through WidthSteps, which the document
// list uses too.

#include "ui/common/bound_texts.h"
#include "ui/stock/doc_template.h"
#include "widgets/context_menu.h"

#include <QPair>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class SayDocument;
class TabroSegmented;

// Calls back with the width class of the page a part stands in (AppScreen::widthClassFor, as a
// step: 0 narrow, 1 medium, 2 wide) whenever it changes as the part is resized or shown, never
// on the window's width.
class WidthSteps : public QObject {
    Q_OBJECT
public:
    WidthSteps(QWidget* watched, std::function<void(int step)> onStep);
    int step() const { return _step; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int stepNow() const;
    QWidget* _watched;
    std::function<void(int)> _onStep;
    int _step = -1;
};

// The document's menu from its action table, in fixed groups and order. onAct gets the id.
std::vector<TabroMenuItem> docMenu(const QWidget* context, const DocActs& acts,
                                   std::function<void(const QString& id)> onAct,
                                   std::function<void()> onPrint, bool inList = true);

struct DocHistoryEntry {
    QString caption;
    QString text;
};

struct DocFrameParams {
    QString title;
    DocState state = DocState::draft;
    std::optional<QString> subtitle{};
    std::vector<QWidget*> actions{};
    std::vector<TabroMenuItem> moreItems{};
    std::vector<QWidget*> notes{};
    std::vector<QWidget*> blocks{};
    QList<DocHistoryEntry> history{};
    std::vector<QWidget*> historyExtras{};
    QString listKey;
    bool historyFirst = false;
};

// Takes the controls it is given.
class DocFrame : public TabroControl {
    Q_OBJECT
public:
    static constexpr int historyWidth = 320;

    explicit DocFrame(DocFrameParams params, QWidget* parent = nullptr);
    ~DocFrame() override;

    // The head in one row from a medium page; the history beside the document on a wide one.
    bool headWide() const { return _steps->step() >= 1; }
    bool sideBySide() const { return _steps->step() >= 2; }
    // Below the history width: the tabs and which one shows (0 document, 1 history).
    TabroSegmented* tabs() const { return _tabs; }
    int shownTab() const { return _tab; }
    void showTab(int tab);
    // The frame's own words in another language: the given controls stay, and so do the focus
    // and the scroll.
    void setWords(QString title, std::optional<QString> subtitle, QList<DocHistoryEntry> history,
                  std::vector<TabroMenuItem> moreItems);
    // The "more" menu last opened.
    TabroRoute* moreMenu() const { return _moreMenu; }
    void openMore();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void arrange(int step);
    QWidget* buildHead(bool wide);
    QWidget* historyPanel();
    DocFrameParams _params;
    WidthSteps* _steps = nullptr;
    QWidget* _arranged = nullptr;
    QWidget* _shelf; // keeps the given controls while the arrangement is rebuilt
    TabroSegmented* _tabs = nullptr;
    QStackedWidget* _pages = nullptr;
    int _tab = 0;
    bool _inTab = false;
    QPointer<TabroRoute> _moreMenu;
};

// A list page that shows an open document in its place, under a breadcrumb back to the list.
// The titles are texts, not words: the breadcrumb and the section tab follow the language.
class DocPlace : public TabroControl {
    Q_OBJECT
public:
    DocPlace(QWidget* list, TextOf listTitle, std::function<void()> onBack, QWidget* parent = nullptr);
    ~DocPlace() override;
    // Shows the document (none: the list again); the place takes the page and drops the last.
    void setDocument(QWidget* document, TextOf documentTitle = {});
    QWidget* document() const { return _document; }
    QWidget* list() const { return _list; }
    // The title told to the section tab around, in the language shown: none while the list shows.
    std::optional<QString> tabTitle() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool back();
    std::optional<QString> tabTitleIn(const Strings& strings) const;
    QWidget* _list;
    TextOf _listTitle;
    std::function<void()> _onBack;
    QPointer<QWidget> _document;
    TextOf _documentTitle;
    QWidget* _crumbs = nullptr;
    QVBoxLayout* _layout;
    SayDocument* _say;
};

// The label in small muted text over the value.
class DocFact : public TabroControl {
    Q_OBJECT
public:
    DocFact(const QString& label, const QString& value, QWidget* parent = nullptr);


private:
};
