#pragma once
// How a report screen loads: it follows the shared report filter of its central state, loads
// again on every change of it, keeps only the newest load's answer and shows the common
// placeholder (a spinner while loading, the failure notice with a retry after a failure).
//
//     _loader = new ReportLoader(this, c, [&c](ReportFilter f) { return AnalyticsApi::cashiers(c, f); });
//
// The screen puts placeholder() under its filter bar and builds its body from data() on changed().

#include "async/screen_calls.h"
#include "state/report_filter.h"
#include "widgets/kit_control.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class BusinessController;
class QStackedLayout;
class QVBoxLayout;

// The loader's placeholder: a spinner, or the failure notice and the retry button.
class ReportWaiting : public TabroControl {
    Q_OBJECT
public:
    ReportWaiting(std::function<void()> onRetry, QWidget* parent = nullptr);
    void showLoading();
    void showFailure(const QString& text);

protected:
    void retranslate() override;

private:
    std::function<void()> _onRetry;
    QStackedLayout* _stack;
    QWidget* _failure;
    QVBoxLayout* _failureColumn;
    QWidget* _notice = nullptr;
    class TabroButton* _retry;
    QString _failureText;
};

class ReportLoader : public QObject {
    Q_OBJECT
public:
    using Fetch = std::function<QCoro::Task<QJsonObject>(ReportFilter)>;

    // Subscribes to the shared filter and starts the first load.
    ReportLoader(QWidget* screen, BusinessController& controller, Fetch fetch);
    ~ReportLoader() override;

    const std::optional<QJsonObject>& data() const { return _data; }
    const std::optional<QString>& error() const { return _error; }
    bool loading() const { return !_data && !_error; }
    ReportFilterNotifier& filter() const { return _filter; }
    // Shown while loading or failed, hidden once loaded.
    QWidget* placeholder() const { return _placeholder; }

    // A new load; its answer counts only while no newer load began. Never throws.
    QCoro::Task<void> load();
    // The same, not awaited (the filter's listener, the retry and the page's refresh).
    void reload();
    // Watches the current load: no longer the newest once another load began. A quiet reload
    // takes it when it starts and drops its answer when a load began meanwhile.
    TabroCallTicket followLoad() const;
    // A quiet reload's answer in place of the shown one: no spinner, the failure left alone;
    // nothing happens while no answer is shown.
    void replaceQuietly(QJsonObject data);

Q_SIGNALS:
    void changed();

private:
    void apply();

    QPointer<QWidget> _screen;
    ReportFilterNotifier& _filter;
    Fetch _fetch;
    TabroScreenCalls* _calls;
    std::optional<QJsonObject> _data;
    std::optional<QString> _error;
    ReportWaiting* _placeholder;
};
