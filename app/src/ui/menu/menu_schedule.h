#pragma once
// Selling schedules: their texts, the editor, the block of a dish or category and the category
// card's section with the network's out-of-schedule setting.

#include "state/menu/menu_schedule_records.h"
#include "ui/menu/dish_block.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>

#include <optional>

class MenuTexts;
class QLabel;
class TabroStrings;

// "Пн-Пт", "Сб, Вс", "Каждый день".
QString scheduleDays(const QList<int>& days, const TabroStrings& common, const MenuTexts& texts);
// "Пт, Сб 22:00-04:00 (через полночь)".
QString scheduleInterval(const ScheduleInterval& interval, const TabroStrings& common,
                         const MenuTexts& texts);
// "Касса · Сайт": the four schedule channels in their order; other codes left out.
QString scheduleChannelNames(const QStringList& channels, const MenuTexts& texts);

// One row of the editor.
struct ScheduleRow {
    QSet<int> days;
    QString from;
    QString to;
};
bool scheduleRowOk(const ScheduleRow& row);
// The editor's working state and what its Save gives.
struct ScheduleDraft {
    QSet<QString> channels;
    QList<ScheduleRow> rows;
    static ScheduleDraft of(const std::optional<MenuSchedule>& initial);
    bool canSave() const;
    MenuSchedule schedule() const;
};

// The editor: the new schedule, or none when cancelled. Sends nothing.
QCoro::Task<std::optional<MenuSchedule>> editMenuSchedule(QWidget* context,
                                                          std::optional<MenuSchedule> initial);

class MenuScheduleBlock : public DishBlock {
    Q_OBJECT
public:
    // kind: "products" or "menu-categories".
    MenuScheduleBlock(BusinessController& controller, QString kind, QString id, QWidget* parent = nullptr);
    const std::optional<MenuScheduleAnswer>& answer() const { return _answer; }

protected:
    QWidget* build() override;

private:
    bool dish() const { return _kind == u"products"; }
    QCoro::Task<void> _load();
    QCoro::Task<void> _edit();
    QCoro::Task<void> _remove();
    void take(const MenuScheduleAnswer& answer);

    QString _kind;
    QString _id;
    std::optional<MenuScheduleAnswer> _answer;
};

class CategoryScheduleSection : public DishBlock {
    Q_OBJECT
public:
    CategoryScheduleSection(BusinessController& controller, QString categoryId, QWidget* parent = nullptr);

protected:
    QWidget* build() override;

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _set(QString value);

    QString _categoryId;
    QPointer<MenuScheduleBlock> _block;
    std::optional<QString> _outOfSchedule;
};
