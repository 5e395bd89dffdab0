#pragma once
// The controls of the classic layout: the side tree of sections with folding groups, the strip
// of tabs and the small wrapping bar of lists (a page names its tab with SayDocument).

#include "widgets/kit_control.h"

#include <QHash>
#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;
class QScrollArea;

struct ClassicTreeRow {
    std::optional<int> badge;
    std::optional<QString> group;
    std::optional<QString> heading;
    QIcon icon;
    QString id;
    QString label;
};

class ClassicTree : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        std::vector<ClassicTreeRow> rows;
        QString selected;
        std::function<void(const QString& id)> onOpen;
        QSet<QString> folded;
        std::function<void(const QString& group, bool folded)> onFold;
        std::function<void(const QString& id, const QPoint& global)> onMenu;
        QWidget* footer = nullptr;
    };
    explicit ClassicTree(Params params, QWidget* parent = nullptr);
    void setParams(Params params);
    static constexpr int kWidth = 236;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The rows stay (the focused one keeps the focus, the view its place) and take the new inks.
    void restyle() override;

private:
    // What the tree shows of its rows, in order: a group's fold header where a group starts,
    // then each row not folded away (the selected one always).
    struct Entry {
        const ClassicTreeRow* row;
        bool header;
    };
    static std::vector<Entry> entries(const Params& params);
    // What makes the rows' widgets differ, words aside.
    static QStringList shape(const Params& params);
    void wire(QWidget* widget, const Entry& entry) const;
    // A row's colours in the theme in force.
    void ink(QWidget* widget, const Entry& entry) const;
    // Runs the step over every row shown, each beside its entry.
    void eachShown(void (ClassicTree::*step)(QWidget*, const Entry&) const) const;
    void rebuild();
    void retext();
    Params _params;
    QScrollArea* _scroll;
    QVBoxLayout* _column;
    QPointer<QWidget> _footer;
    QStringList _shape;
};

struct ClassicTab {
    QString id;
    QString label;
};

class ClassicTabs : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        std::vector<ClassicTab> tabs;
        QHash<QString, int> windowCounts;
        QString selected;
        std::function<void(const QString& id)> onOpen;
        std::function<void(const QString& id)> onClose;
    };
    explicit ClassicTabs(Params params, QWidget* parent = nullptr);
    void setParams(Params params);
    // The strip as it scrolls: tabs that do not fit lie beyond an arrow at that end.
    QScrollArea* strip() const { return _scroll; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The faces stay, and the strip where it was moved to: a new theme only re-colours them.
    void restyle() override;
    // The faces stay: a new language only words them again.
    void retranslate() override { refresh(); }

private:
    void rebuild();
    void showSelected();
    void placeArrows();
    void scrollBy(int direction);
    // The same tabs, closable alike, with or without a window count alike: their faces take the
    // new names, choice and counts in place (a face that holds the focus keeps it).
    bool refresh();
    void paintFace(QWidget* face, const ClassicTab& tab) const;
    // The arrows' glyphs in the theme's ink.
    void inkArrows();
    Params _params;
    QScrollArea* _scroll;
    QWidget* _row;
    class QToolButton* _before;
    class QToolButton* _after;
    QPointer<QWidget> _selectedTab;
    QStringList _faceKeys;
    // Moved by an arrow or the wheel since the last tabs came: a resize keeps that place.
    bool _browsed = false;
};

// A wrapping row of controls, 6 px apart, between two lines.
class ClassicBar : public TabroControl {
    Q_OBJECT
public:
    explicit ClassicBar(std::vector<QWidget*> controls, QWidget* parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int place(int width, bool move) const;
    std::vector<QWidget*> _controls;
};
