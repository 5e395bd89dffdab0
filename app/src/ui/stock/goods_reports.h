#pragma once
// The network's write-off reasons: listed, added, renamed, tied to a WRITE_OFF management
// category and switched off. Reasons are never deleted.

#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QPointer>
#include <QList>

#include <optional>

class QVBoxLayout;

class WriteOffReasonsPage : public AppScreen {
    Q_OBJECT
public:
    explicit WriteOffReasonsPage(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    // The editor of a reason, or of a new one without.
    QCoro::Task<void> _edit(std::optional<QJsonObject> reason = std::nullopt);

    const std::optional<QList<QJsonObject>>& reasons() const { return _reasons; }
    const QList<QJsonObject>& categories() const { return _categories; }

private:
    // Its parts word themselves on a language change.
    void _rebuild();

    std::optional<QList<QJsonObject>> _reasons;
    QList<QJsonObject> _categories;
    QVBoxLayout* _layout;
    QWidget* _body = nullptr;
};

// Where an item is used and which items are used nowhere: the active items found by name lead
// to their usage page, and so does each item the server reports as unused.
class UsageReportPage : public AppScreen {
    Q_OBJECT
public:
    explicit UsageReportPage(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    QCoro::Task<void> _excel();
    // The matches of the search: at most the first 30 active items by name.
    QList<QJsonObject> matches() const;
    const std::optional<QList<QJsonObject>>& activeItems() const { return _items; }
    const QList<QJsonObject>& unused() const { return _unused; }

private:
    // Its parts word themselves on a language change; the search keeps what was typed.
    void _rebuild();
    void _rebuildMatches();
    QCoro::Task<void> _open(QString id, QString name);

    std::optional<QList<QJsonObject>> _items;
    QList<QJsonObject> _unused;
    QString _query;
    QVBoxLayout* _layout;
    QWidget* _body = nullptr;
    // Kept across rebuilds of the body: what is typed in it and its focus stay.
    QPointer<QWidget> _search;
    QVBoxLayout* _matchesSlot = nullptr;
    QWidget* _matches = nullptr;
};
