#pragma once
// The controls that frame the workspace: the bottom navigation of the narrow layout with its
// label fitting, the text measuring that tables and one-line layouts size columns with, the
// density marker, the workspace bar, the user button and avatar, and the select button.

#include "widgets/kit_widget.h"

#include <QIcon>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

// A text style as kit controls derive it from the base style: what is not given is the base's.
struct TabroTextStyle {
    std::optional<double> size;
    std::optional<int> weight;
    double lineHeight = 0;  // a factor of the size; 0 keeps the font's own
    // Letter spacing in logical pixels; like the size it is inherited from the base style
    // (Inter's tracking at 14) and does not follow a changed size.
    std::optional<double> letterSpacing;

    // The base style of the workspace controls: the theme's medium body text (Inter 14, 400).
    static TabroTextStyle base();
    TabroTextStyle merged(const TabroTextStyle& over) const;
    double pixelSize() const { return size.value_or(14); }
    QFont font(double textScale = 1.0) const;
};

// The widest of the texts, each on one line in the base style merged with the style, at the
// widget's text scale, rounded up to a whole pixel; 0 for no texts.
int tabroTextWidth(const QWidget* context, const QStringList& texts, const TabroTextStyle& style = {});
// Every space made a no-break space.
QString unbroken(const QString& text);
// No-break spaces inside grouped figures, before "₸" and "%", and after "№".
QString unbrokenNumbers(const QString& text);

// The measuring behind label fitting, with the text scale given outright.
namespace TabroFit {
// Widest part of the texts split at runs of white space, one line each; 0 when none.
double longestWord(const QStringList& texts, const TabroTextStyle& style, double textScale);
// width / widest word x 0.98 when the width is finite and narrower than the widest word, else 1.
double wordFit(const QString& text, const TabroTextStyle& style, double width, double textScale);
// The size at which the label takes at most two lines in the width (see the bottom navigation).
double fittedSize(const QString& text, const TabroTextStyle& style, double width, double textScale);
// Lines the text takes when wrapped in the width at the style's size.
int lineCount(const QString& text, const TabroTextStyle& style, double width, double textScale);
} // namespace TabroFit

// Marks its subtree as dense: tables inside draw lower lines with smaller text.
class TabroDense : public QWidget {
    Q_OBJECT
public:
    explicit TabroDense(bool dense = true, QWidget* parent = nullptr);
    bool dense() const { return _dense; }
    void setChild(QWidget* child);
    static bool of(const QWidget* context);

private:
    bool _dense;
};

struct TabroNavDestination {
    QString label;
    QString shortLabel;  // empty: none
    QIcon icon;
    int badge = 0;
    QString key;
    QString group;  // caption of the destination's group; empty: none
};

class TabroBottomNavItem;

class TabroBottomNav : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        std::vector<TabroNavDestination> destinations;
        int selectedIndex = -1;
        std::function<void(int)> onSelect;
    };
    explicit TabroBottomNav(Params params, QWidget* parent = nullptr);
    void setParams(Params params);
    const Params& params() const { return _params; }

    static constexpr double maxTextScale = 1.3;
    static TabroTextStyle labelStyle();
    // The unscaled size that is drawn at 11 px under the text scale.
    static double smallest(double textScale) { return kTabroSmallestText / textScale; }
    // The common label size and, per item, whether the short label is shown.
    struct Fit {
        double size = 12;
        std::vector<bool> useShort;
    };
    static Fit fit(const std::vector<TabroNavDestination>& destinations, double width, double textScale);

    // Clamped text scale of the bar and the fit in force.
    double scaler() const;
    const Fit& currentFit() const { return _fit; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void refit();
    Params _params;
    Fit _fit;
    std::vector<TabroBottomNavItem*> _items;
    friend class TabroBottomNavItem;
};

// Initials of a name: the first letters of its first two words, upper-cased; "?" when blank.
QString tabroInitials(const QString& name);

class TabroAvatar : public TabroControl {
    Q_OBJECT
public:
    TabroAvatar(QString name, int size, bool outlined, QWidget* parent = nullptr);
    QString initials() const { return tabroInitials(_name); }
    QSize sizeHint() const override { return {_size, _size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _name;
    int _size;
    bool _outlined;
};

class TabroUserButton : public TabroPressable {
    Q_OBJECT
public:
    TabroUserButton(QString name, QString role, std::function<void()> onTap, QWidget* parent = nullptr);
    // The role in other words (another language), in place.
    void setRole(QString role);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void retranslate() override;

private:
    QString _name;
    QString _role;
    TabroAvatar* _avatar;
};

class TabroSelectButton : public TabroPressable {
    Q_OBJECT
public:
    struct Params {
        QString value;
        std::function<void()> onTap;
        QIcon icon;
        QString label;    // what is chosen, for assistive technology
        QString caption;  // short muted prefix before the value
    };
    explicit TabroSelectButton(Params params, QWidget* parent = nullptr);
    void setParams(Params params);
    const Params& params() const { return _params; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF textRect(const QRectF& box) const;
    Params _params;
};

class TabroWorkspaceBar : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QWidget* brand = nullptr;
        std::vector<QWidget*> items;
        QWidget* trailing = nullptr;
        int trailingMaxWidth = 620;
    };
    explicit TabroWorkspaceBar(Params params, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The sections sheet of the phone layout: every destination as a tile, grouped by adjacent
// runs of the same group caption, with the edit button under them.
class TabroSectionsSheet : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        std::vector<TabroNavDestination> destinations;
        std::optional<int> current;
        QString title;
        QString note;
        QString editLabel;
        // The sheet's answer: a tile's index, -1 for the edit button, none for the close button.
        std::function<void(std::optional<int>)> onDone;
    };
    explicit TabroSectionsSheet(Params params, QWidget* parent = nullptr);
    // Columns for the widest word of the labels in the available width: 4, fewer while the
    // word does not fit a tile's inner width, never fewer than 2.
    static int columnsFor(double widestWord, double width);
    static double tileWidth(int columns, double width) { return (width - 8 * (columns - 1)) / columns; }
    int columns() const { return _columns; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void retranslate() override;

private:
    void relayout();
    Params _params;
    QWidget* _body;
    class TabroRoundButton* _close;
    std::vector<QWidget*> _captions;
    std::vector<QWidget*> _tiles;
    QWidget* _noteLabel;
    QWidget* _edit;
    int _columns = 4;
};

// Opens the sections sheet over the context's window; completes with a tile's index, -1 for
// the edit button, or none when it was closed any other way.
QCoro::Task<std::optional<int>> showTabroSections(QWidget* context, std::vector<TabroNavDestination> destinations,
                                                  QString editLabel, QString note, std::optional<int> current,
                                                  QString title);

// The tab strip of a page: labels from the start, 22 px after each, the chosen one underlined.
class TabroPageTabs : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QStringList labels;
        int selected = 0;
        std::function<void(int)> onSelect;
        QString key;
    };
    explicit TabroPageTabs(Params params, QWidget* parent = nullptr);
    // The labels again (a new language); the chosen tab stays.
    void setLabels(const QStringList& labels);
    // Another tab chosen (the owner shows its page): the strip stays as it is.
    void setSelected(int index);
    int selected() const { return _params.selected; }
    // The width the strip needs: the sum of (label width rounded up + 22).
    int needed() const;
    QSize sizeHint() const override { return {needed(), 40}; }
    QRectF labelRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Params _params;
};

TabroPageTabs* tabroPageTabBar(QWidget* context, const QStringList& labels, const QString& key = {});

class TabroPageHeader : public TabroControl {
    Q_OBJECT
public:
    enum class Arrangement { row, stacked, narrow };
    struct Params {
        QString title;
        QWidget* tabs = nullptr;
        std::optional<int> tabsWidth;
        QWidget* trailing = nullptr;
    };
    explicit TabroPageHeader(Params params, QWidget* parent = nullptr);
    // The title again (a new language).
    void setTitle(const QString& title);
    static bool wide(const QWidget* context, double width) { return width / tabroTextScale(context) >= 760; }
    Arrangement arrangement() const { return _arrangement; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void restyle() override;

private:
    void relayout();
    Params _params;
    class QLabel* _title;
    class QGridLayout* _grid;
    Arrangement _arrangement = Arrangement::row;
    bool _placed = false;
};
