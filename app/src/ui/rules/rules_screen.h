#pragma once
// The network's rules at one level the user may choose (the whole network, the branch's city,
// the branch): each rule's value in force and where it comes from, grouped by section, with a
// search. A rule opens its dialog, whose change this page sends; the answer replaces the row.

#include "state/settings/network_rules_api.h"
#include "ui/app_screen.h"
#include "widgets/painted_list.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class PageLoading;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class TabroPanel;
class TabroSegmented;

// A rule as a painted row, its texts made once per load and language.
struct RuleRow {
    QString key; // "rule-" and the rule's key
    QString id;  // the rule's key
    QString title;
    QString hint;
    QString value;
    QString source;
    bool setHere = false;
    QStringList scheduled;
    QString measure{};
};

class RuleRows : public TabroKeyedRows<RuleRow, std::vector<RuleRow>> {
    Q_OBJECT
public:
    explicit RuleRows(std::function<void(const QString& ruleKey)> onTap, QWidget* parent = nullptr);
    // Texts on the left and the value on the right, or all in one column.
    void setWide(bool wide);
    bool wide() const { return _wide; }

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override;

private:
    struct Placed {
        int height = 0;
        QRect left;
        QRect right;
    };
    Placed _place(const RuleRow& row, int width) const;
    bool _wide = true;
};

class RulesScreen : public AppScreen {
    Q_OBJECT
public:
    explicit RulesScreen(BusinessController& controller, QWidget* parent = nullptr);

    // The levels the user may choose, in order, and the chosen one.
    const QStringList& levels() const { return _levels; }
    const QString& level() const { return _level; }
    void chooseLevel(const QString& level);
    // The rules of the chosen level, less the modules; none while they load.
    const std::optional<QList<NetworkRule>>& rules() const { return _rules; }
    // The server's day, once a list came.
    const QDate& day() const { return _day; }
    // The keys of the rules shown, group by group.
    QStringList shownKeys() const;
    // Opens the rule's dialog, as a tap on its row does.
    void openRule(const QString& ruleKey);

protected:
    void retranslate() override;
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    struct Target {
        std::optional<QString> cityId;
        std::optional<QString> restaurantId;
    };
    Target _target(const QString& level) const;
    QString _caption(const QString& level) const;
    void _load();
    void _findCity();
    void _makeGroups();
    void _fillRows();
    void _setLevels();
    bool _wideNow() const;

    QStringList _levels;
    QString _level;
    std::optional<QList<NetworkRule>> _rules;
    QDate _day;
    QString _search;
    std::optional<QString> _cityName;
    bool _hasBranch = false;

    QLabel* _noBranch = nullptr;
    QScrollArea* _scroll = nullptr;
    TabroSegmented* _levelChoice = nullptr;
    QLineEdit* _searchField = nullptr;
    QAction* _clearSearch = nullptr;
    PageLoading* _loading = nullptr;
    TabroPanel* _empty = nullptr;
    QWidget* _groupsBox = nullptr;
    QVBoxLayout* _groupsColumn = nullptr;
    struct Group {
        QString section;
        QString title;
        TabroPanel* panel;
        RuleRows* rows;
    };
    std::vector<Group> _groups;
};
