#pragma once
// A section of a few pages of the same standing: a strip of tabs above the pages while the
// labels fit, else the section's contents with one page open at a time. The chosen page stays
// chosen when the window is resized and the layout changes.

#include "widgets/kit_control.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QStackedWidget;
class QVBoxLayout;
class SectionContents;
class TabroPageTabs;
struct ContentsGroup;

struct SectionTab {
    QString label;
    QWidget* page;
};

class SectionTabs : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        std::vector<SectionTab> tabs;
        int initialIndex = 0;
        // Swiping is a touch gesture; the desktop changes pages through the strip only.
        bool swipe = true;
        bool openAtOnce = false;
        QString key{};
    };
    explicit SectionTabs(Params params, QWidget* parent = nullptr);

    // The width the strip needs for the labels: per label its width rounded up plus 22.
    static int widthOf(const QWidget* context, const QStringList& labels);
    // Under a contents, opens the page "tab" + number.
    static void show(QWidget* context, int tab);

    bool strip() const { return _strip; }
    int current() const { return _current; }
    bool chosen() const { return _chosen; }
    QWidget* pageAt(int index) const { return _pages.value(index); }
    // The tabs' names in a new language; the pages and the chosen one stay.
    void setLabels(const QStringList& labels);
    QStringList labels() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void retranslate() override;

private:
    void _onTab(int index);
    // The chosen page in view: a strip turns to it in place, contents are laid out again.
    void showChosen();
    void relayout(bool force = false);
    void retext();
    void buildStrip();
    void buildContents();
    // The pages as one group of the contents, under their labels now.
    ContentsGroup contentsGroup() const;
    void reclaimPages();
    bool wide() const;

    Params _params;
    QList<QWidget*> _pages;
    int _current = 0;
    bool _chosen = false;
    bool _strip = true;
    bool _built = false;
    QVBoxLayout* _column;
    QWidget* _view = nullptr;
    QStackedWidget* _stack = nullptr;
    QPointer<TabroPageTabs> _bar;
    QPointer<SectionContents> _contents;
};
