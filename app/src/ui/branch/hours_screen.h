#pragma once
// The opening hours of the current branch: the regular week with its four times a day, the
// special days the calendar sets for the coming days, and the copying of the week to other
// branches. The hours live on the server; the page reads them once and sends the whole week.

#include "state/settings/hours_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <variant>

class PageLoading;
class QCheckBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TabroButton;
class TabroRoute;
class TabroSwitchRow;

// What a user typed as a time of day: "930", "0930", "9:30" and "9.30" give "09:30", "123"
// gives "01:23"; anything else comes back trimmed with its dots as colons.
QString typedTime(const QString& text);
// Two-digit hours 00 to 23 and minutes 00 to 59, over the whole text.
bool validTime(const QString& time);
// The filter of every field a time is typed into: digits, ":" and ".", at most five.
void makeTimeField(QLineEdit* field);

// The four times of a day, in the order they are sent.
inline const QStringList kHourFields{QStringLiteral("opensAt"), QStringLiteral("closesAt"),
                                     QStringLiteral("lastPickupAt"), QStringLiteral("lastDeliveryAt")};

// The branches to copy the week to: ticked in the order the user ticked them.
class CopyDialog : public TabroControl {
    Q_OBJECT
public:
    struct Result {
        QStringList restaurantIds;
        bool specialDays = true;
    };
    static QCoro::Task<std::optional<Result>>
    open(QWidget* context, QList<std::pair<QString, QString>> branches, QString branchName);

    CopyDialog(TabroRoute* route, QList<std::pair<QString, QString>> branches, const QString& branchName,
               std::shared_ptr<std::optional<Result>> result);
    const QStringList& ticked() const { return _ticked; }

private:
    void _refresh();
    QPointer<TabroRoute> _route;
    std::shared_ptr<std::optional<Result>> _result;
    QStringList _ticked;
    QCheckBox* _special = nullptr;
    TabroButton* _confirm = nullptr;
};

class HoursScreen : public AppScreen {
    Q_OBJECT
public:
    explicit HoursScreen(BusinessController& controller, QWidget* parent = nullptr);
    ~HoursScreen() override;

    // The seven weekdays to send, or the message of the first problem met.
    std::variant<QList<HoursWeekday>, QString> _week() const;
    void _apply(const BranchHours& record);
    void _likeMonday();
    void _saveWeek();
    void _copy();
    void _load();

    const std::optional<BranchHours>& record() const { return _record; }
    bool busy() const;
    bool wide() const { return _wide; }
    bool open(int weekday) const { return _open[size_t(weekday - 1)]; }
    QLineEdit* field(int weekday, int field) const { return _fields[size_t(weekday - 1)][size_t(field)]; }

protected:
    void retranslate() override;
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    void _build();
    void _layWeek();
    void _fillSpecialDays();
    void _setOpen(int weekday, bool on);
    void _refreshDay(int weekday);

    bool _hasBranch = false;
    std::optional<BranchHours> _record;
    std::array<bool, 7> _open{};
    std::array<std::array<QLineEdit*, 4>, 7> _fields{};
    std::array<TabroSwitchRow*, 7> _switches{};
    std::array<QLabel*, 7> _names{};
    bool _wide = true;

    QVBoxLayout* _outer = nullptr;
    QPointer<PageLoading> _loading;
    QWidget* _page = nullptr;
    QWidget* _notice = nullptr;
    QWidget* _weekBox = nullptr;
    QPointer<QWidget> _weekRows;
    TabroButton* _likeMondayButton = nullptr;
    TabroButton* _copyButton = nullptr;
    TabroButton* _saveButton = nullptr;
    QVBoxLayout* _specialColumn = nullptr;
    TabroButton* _calendarButton = nullptr;
    QPointer<QWidget> _specialRows;
    // The days the rows show, read again by their words.
    QList<HoursSpecialDay> _specialDays;
};
