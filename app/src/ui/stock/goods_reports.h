#pragma once
// The network's write-off reasons: listed, added, renamed, tied to a WRITE_OFF management
// category and switched off. Reasons are never deleted.

#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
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

protected:
    void retranslate() override { _rebuild(); }

private:
    void _rebuild();

    std::optional<QList<QJsonObject>> _reasons;
    QList<QJsonObject> _categories;
    QVBoxLayout* _layout;
    QWidget* _body = nullptr;
};

// The usage report page. A stand-in until the report itself comes: it shows the page's name.
class UsageReportPage : public AppScreen {
    Q_OBJECT
public:
    explicit UsageReportPage(BusinessController& controller, QWidget* parent = nullptr);
};
