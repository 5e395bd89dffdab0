#pragma once
// How a report screen loads: it follows the shared report filter of its central state, loads
// again on every change of it, keeps only the newest load's answer and shows the common
// placeholder (a spinner while loading, the failure notice with a retry after a failure).
//
//     _loader = new ReportLoaderOf<CashiersAnswer>(this, c,
//                                                  [&c](ReportFilter f) { return AnalyticsApi::cashiers(c,
//                                                  f); });
//
// The screen puts placeholder() under its filter bar and builds its body from data() on changed().
// The answer is the call's record, read once by the call; the loader holds it as it came.

#include "async/screen_calls.h"
#include "state/reports/report_filter.h"
#include "widgets/kit_control.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <any>
#include <functional>
#include <optional>

class BusinessController;
class QStackedLayout;
class QVBoxLayout;
class TabroNotice;

// The loader's placeholder: a spinner, or the failure notice and the retry button.
class ReportWaiting : public TabroControl {
    Q_OBJECT
public:
    ReportWaiting(std::function<void()> onRetry, QWidget* parent = nullptr);
    void showLoading();
    void showFailure(const QString& text);

private:
    std::function<void()> _onRetry;
    QStackedLayout* _stack;
    QWidget* _failure;
    QVBoxLayout* _failureColumn;
    // Made on the first failure; a later one only changes its words.
    TabroNotice* _notice = nullptr;
    QString _failureText;
};

// The loading, the placeholder and the signal, whatever the answer's record; ReportLoaderOf holds
// the answer.
class ReportLoader : public QObject {
    Q_OBJECT
public:
    ~ReportLoader() override;

    // An answer is shown (the newest load's, or a quiet reload's in its place).
    bool loaded() const { return _loaded; }
    const std::optional<QString>& error() const { return _error; }
    bool loading() const { return !_loaded && !_error; }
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

Q_SIGNALS:
    void changed();

protected:
    // Subscribes to the shared filter; the subclass starts the first load once it can fetch.
    ReportLoader(QWidget* screen, BusinessController& controller);
    // The answer for the filter, its record held as it came; it touches nothing of the loader
    // after it starts, since the loader may be gone by the time the answer comes.
    virtual QCoro::Task<std::any> fetchAny(ReportFilter filter) = 0;
    // The answer becomes the shown one, or the shown one goes.
    virtual void show(std::any answer) = 0;
    virtual void forget() = 0;

private:
    void apply();

    QPointer<QWidget> _screen;
    ReportFilterNotifier& _filter;
    TabroScreenCalls* _calls;
    bool _loaded = false;
    std::optional<QString> _error;
    ReportWaiting* _placeholder;
};

// A fetch's record, held for the loader.
template <typename Record> QCoro::Task<std::any> reportAnswerHeld(QCoro::Task<Record> call) {
    co_return std::any(co_await std::move(call));
}

template <typename Record> class ReportLoaderOf final : public ReportLoader {
public:
    using Fetch = std::function<QCoro::Task<Record>(ReportFilter)>;

    // Subscribes to the shared filter and starts the first load.
    ReportLoaderOf(QWidget* screen, BusinessController& controller, Fetch fetch)
        : ReportLoader(screen, controller), _fetch(std::move(fetch)) {
        reload();
    }

    const std::optional<Record>& data() const { return _data; }
    // A quiet reload's answer in place of the shown one: no spinner, the failure left alone;
    // nothing happens while no answer is shown.
    void replaceQuietly(Record data) {
        if (!_data)
            return;
        _data = std::move(data);
        Q_EMIT changed();
    }

protected:
    QCoro::Task<std::any> fetchAny(ReportFilter filter) override {
        return reportAnswerHeld(_fetch(std::move(filter)));
    }
    void show(std::any answer) override { _data = std::any_cast<Record>(std::move(answer)); }
    void forget() override { _data.reset(); }

private:
    Fetch _fetch;
    std::optional<Record> _data;
};
