#pragma once
// Editing the side navigation: group order, section order inside a group, up to maxPins
// pinned sections in their own order, hidden sections and folded groups. The editor keeps
// nothing: every action hands a complete new layout to onChanged, and the host sets it back.
// A layout set back in the same shape (groups, sections, order, pins, hidden, folded, limits)
// keeps the rows and only sets their words; a new shape makes the rows anew.

#include "widgets/kit_widget.h"

#include <QIcon>
#include <QList>
#include <QMargins>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class TabroStrings;

struct TabroNavEditSection {
    QString code;
    QString title;
    QIcon icon;
};

struct TabroNavEditGroup {
    QString code;
    QString title;
    QList<TabroNavEditSection> sections;
};

struct TabroNavLayout {
    QList<TabroNavEditGroup> groups;
    QStringList pinned;
    QSet<QString> folded;
    QSet<QString> hidden;

    TabroNavLayout copyWith(std::optional<QList<TabroNavEditGroup>> groups = std::nullopt,
                            std::optional<QStringList> pinned = std::nullopt,
                            std::optional<QSet<QString>> folded = std::nullopt,
                            std::optional<QSet<QString>> hidden = std::nullopt) const;
    // The first section with the code, groups and sections in order; none when no group holds it.
    std::optional<TabroNavEditSection> section(const QString& code) const;
};

template <typename T>
QList<T> tabroMoved(QList<T> list, qsizetype from, qsizetype to) {
    if (from < 0 || from >= list.size())
        return list;
    T item = list.takeAt(from);
    list.insert(std::clamp<qsizetype>(to, 0, list.size()), std::move(item));
    return list;
}

class TabroNavEditor : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        TabroNavLayout layout;
        std::function<void(const TabroNavLayout&)> onChanged;
        int maxPins = 5;
        bool touch = false;
        QMargins insets;
    };
    explicit TabroNavEditor(Params params, QWidget* parent = nullptr);
    void setParams(Params params);
    void setLayoutValue(TabroNavLayout layout);
    const Params& params() const { return _params; }

    // The edits, each handing one new layout to onChanged.
    void pinToggled(const QString& code);
    void hideToggled(const QString& code);
    void foldToggled(const QString& groupCode);
    void groupMoved(int from, int to);
    void sectionMoved(const QString& groupCode, int from, int to);
    void pinnedMoved(int from, int to);

protected:
    void retranslate() override { reword(); }

private:
    void take(Params params);
    void rebuild();
    void reword();
    // Sets a part's words now and again on every reword, from the kit's texts and the layout then.
    void keepWords(std::function<void(const TabroStrings&)> set);
    QList<TabroNavEditSection> resolvedPins() const;
    void emitChanged(const TabroNavLayout& layout);
    QWidget* heading(QLabel*& title, QWidget* lead, QWidget* trailing);
    // handleFor makes the row's drag handle in the list the row goes into.
    QWidget* sectionRow(const TabroNavEditSection& section, bool inPinned,
                        const std::function<QWidget*(QWidget* row)>& handleFor);

    Params _params;
    QScrollArea* _scroll;
    std::vector<std::function<void(const TabroStrings&)>> _words;
};
