#pragma once
// The screen of a signed-in user: the sections the rights allow, in their workplace groups and
// the user's order. Below 900 px the phone layout (header, one page, bottom bar); from 900 the
// classic layout (workspace bar, side tree, up to 8 tabs, each with its own page stack and
// message area). It opens every place of the program (open) and, while it lives, refreshes the
// counters and the rights and takes the search key.

#include "ui/app_screen.h"
#include "ui/shell/home_nav_arrangement.h"
#include "ui/shell/home_sections.h"
#include "ui/shell/workplace.h"

#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class BusinessController;
class ClassicTabs;
class ClassicTree;
class OpenDocument;
class TabroBottomNav;
class TabroButton;
class TabroScreenHeader;
class PreorderSoonBanner;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class WindowArea;

// Ctrl or Meta with K (or the Cyrillic "л" a Russian layout puts there), no Alt, no Shift,
// pressed, not repeated.
bool isSearchKey(const QKeyEvent& event);

class HomeScreen : public AppScreen {
    Q_OBJECT
public:
    struct Intervals {
        std::chrono::milliseconds unread{60'000};
        std::chrono::milliseconds waiting{300'000};
        std::chrono::milliseconds access{300'000};
    };
    // Intervals of the refreshes; tests shorten them before a home screen is shown.
    static Intervals intervals;

    explicit HomeScreen(BusinessController& controller, QWidget* parent = nullptr);
    ~HomeScreen() override;

    // Opens a place ("stock", "stock/receipts", "hours"); keep goes back to an open tab as it is.
    QCoro::Task<void> open(QString place, bool keep = false);
    QCoro::Task<void> closeTab(QString id);
    void again(const QString& id);
    void account();
    void editOnPhone();
    void setEditing(bool on);
    void sectionMenu(const QString& id, const QPoint& global);
    QSet<QString> folded() const;
    void fold(const QString& group);

    // What the search key, the search button and the phone bar's search call.
    std::function<void()> searchOpener;
    // The places the search offers, from the rights and sections of this moment.
    QList<struct SearchEntry> _searchSections() const;
    // Opens the search unless one is open.
    void _search();
    bool searchOpen() const { return _searchOpen; }

    const std::optional<QString>& currentId() const { return _current; }
    QString shownId() const;
    const QStringList& openTabs() const { return _tabs; }
    bool editing() const { return _editing; }
    bool classic() const;
    // The tab's back action: closes the current tab's top window, else goes one page back in
    // the tab; false when there was nothing to go back from.
    bool back();
    WindowArea* windowArea() const { return _windowArea; }
    PreorderSoonBanner* preorderBanner() const { return _preorderBanner; }
    // The page stack of a classic tab, or none.
    QWidget* tabPage(const QString& id) const;

protected:
    // Texts, rights, order and counts all come from one rebuild of the chrome; pages are kept,
    // and so are the chrome's parts whose shape stayed (the focus in them stays): a new language
    // only sets their words.
    void retranslate() override { rebuild(); }
    // A new theme changes no part's shape: the chrome's parts re-colour themselves, and only the
    // screen's own background is set again.
    void restyle() override { fillBackground(); }
    void apply() override { rebuild(); }
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tab {
        QWidget* holder = nullptr;
        OpenDocument* document = nullptr;
        QStackedWidget* stack = nullptr;
        int generation = -1;
    };
    using Built = HomeSections;

    // Runs then once the open page lets the user leave.
    void askLeave(std::function<void(HomeScreen&)> then);
    void start();
    void stop();
    bool _searchKey(QKeyEvent* event);
    void switchTo(const QString& id, bool keep);
    Built derive() const;
    void rebuild();
    void fillBackground();
    void buildPhone(const Built& built);
    void buildClassic(const Built& built);
    // The phone's bottom bar: today and two more, the search and the sections sheet.
    QStringList phoneBar(const Built& built, std::vector<struct TabroNavDestination>& destinations,
                         int& selected) const;
    std::function<void(int)> phoneSelect(const QStringList& bottomIds);
    void phoneTitle(const QString& title);
    // What makes the workspace bar's or the phone header's parts differ, words aside.
    QString barShape() const;
    QString phoneShape() const;
    std::vector<struct ClassicTreeRow> treeRows(const Built& built) const;
    QWidget* userButton();
    QWidget* workspaceBar();
    // Puts a new header in the classic layout's bar slot, in the form of the width now.
    void placeBar();
    QWidget* accountButton(int size, bool outlined);
    // The notifications bell; it opens the panel over this screen.
    QWidget* bell();
    QWidget* pageOf(const BusinessSection& section, bool wide);
    void syncTabs(const Built& built);
    void fadeIn(QWidget* page);

    BusinessController& _controller;
    HomeNavArrangement _arrangement;
    std::optional<QString> _current;
    int _generation = 0;
    QStringList _tabs;
    QHash<QString, int> _sectionGenerations;
    QHash<QString, Tab> _tabPages;
    QHash<QString, QString> _tabKeys;
    bool _editing = false;
    bool _started = false;
    bool _holdsHook = false;

    QVBoxLayout* _root;
    QStackedWidget* _layouts;
    // Phone layout.
    QWidget* _phone;
    QVBoxLayout* _phoneColumn;
    QWidget* _phoneChrome = nullptr;
    QWidget* _phonePage = nullptr;
    QString _phonePageKey;
    // Classic layout.
    QWidget* _classic;
    QVBoxLayout* _classicBarSlot;
    QWidget* _bar = nullptr;
    QWidget* _leftSlotHolder;
    QWidget* _left = nullptr;
    ClassicTabs* _tabStrip = nullptr;
    QStackedWidget* _work;
    WindowArea* _windowArea;
    QHash<QString, int> _windowCounts;
    QWidget* _help = nullptr;
    // The arrangement's strip while the navigation is being edited.
    QPointer<QWidget> _editStrip;
    QWidget* _pageArea;

    // The chrome's parts a new language re-texts.
    QPointer<TabroScreenHeader> _screenHeader;
    QString _phoneShape;
    QString _barShape;
    QString _phoneTitleShown;
    QPointer<TabroBottomNav> _nav;
    QPointer<ClassicTree> _tree;
    QPointer<QWidget> _treeFooter;
    QPointer<TabroButton> _navSetUp;
    QPointer<QWidget> _userButton;

    QList<QTimer*> _timers;
    bool _rebuildQueued = false;
    bool _searchOpen = false;
    // Above every page but the preorders page.
    PreorderSoonBanner* _preorderBanner = nullptr;
};
