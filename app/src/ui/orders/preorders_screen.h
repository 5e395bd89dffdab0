#pragma once
// The current branch's preorders by day, the ones the kitchen must start now on top, and the
// one-line warning the home screen shows above its other pages while one must start soon.
// Whether a preorder starts soon, and in how many minutes, is the server's word.

#include "state/orders/order_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class GoodsTexts;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class TabroNotice;

// Hours and minutes of the promised time in the clock's zone; "" when missing or unreadable.
QString preorderTime(const Preorder& preorder, const BranchClock& clock);
// The start message of a soon preorder; absent minutes count as none. Read at readAt, its minutes
// count down by the whole minutes since then to now.
QString preorderStartMessage(const GoodsTexts& texts, const Preorder& preorder, const BranchClock& clock,
                             const QDateTime& readAt = {}, const QDateTime& now = {});

class PreordersScreen : public AppScreen {
    Q_OBJECT
public:
    explicit PreordersScreen(BusinessController& controller, QWidget* parent = nullptr);

    // Reads the list again; the newest read wins and a failure keeps the list shown.
    void _load();
    // Today, tomorrow (lower-cased when asked) or dd.MM, by the branch's today.
    QString _dayLabel(const QString& day, bool lower = false);
    // The clock of the current branch's zone, made at its first use.
    const BranchClock& _clock();

    const std::optional<QList<Preorder>>& preorders() const { return _preorders; }
    const std::optional<QString>& day() const { return _day; }
    // None: every day.
    void setDay(std::optional<QString> day);
    bool loading() const;
    std::exception_ptr error() const;

Q_SIGNALS:
    // A read ended, with a list or a failure.
    void loaded();

private:
    // Made with each answer and each day chosen; the parts word and colour themselves on a
    // change of language or theme, so the day chosen and the focus stay.
    void _show();
    void _open(const QString& orderId);
    QWidget* _row(const Preorder& preorder, bool last);

    std::optional<QList<Preorder>> _preorders;
    std::optional<QString> _day;
    std::optional<BranchClock> _branchClock;
    QScrollArea* _scroll = nullptr;
    QWidget* _body = nullptr;
    QVBoxLayout* _box = nullptr;
};

// When the banner checks again. The standing one is a 60-second timer; tests fire their own.
class PreorderBannerTicks {
public:
    virtual ~PreorderBannerTicks() = default;
    virtual void start(std::function<void()> tick) = 0;
    virtual void stop() = 0;
};

class PreorderSoonBanner : public AppScreen {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kPeriod{60};

    PreorderSoonBanner(BusinessController& controller, std::function<void()> onTap, bool hidden = false,
                       QMargins padding = {}, std::unique_ptr<PreorderBannerTicks> ticks = nullptr,
                       QWidget* parent = nullptr);
    ~PreorderSoonBanner() override;

    void _load();
    // Any change of the central state: a branch other than the last load's loads again.
    void _branchChanged();
    // The home screen hides it while the preorders page itself is shown.
    void setHiddenFlag(bool hidden);
    bool hiddenFlag() const { return _hidden; }

    const QList<Preorder>& soon() const { return _soon; }
    const std::optional<QString>& branchId() const { return _branchId; }
    bool loading() const;

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override { _show(); }
    // Its failures are silent.
    void showFailure(const QString&) override {}

private:
    void _show();

    std::function<void()> _onTap;
    bool _hidden;
    QMargins _padding;
    std::unique_ptr<PreorderBannerTicks> _ticks;
    QList<Preorder> _soon;
    // When the soon preorders shown were read; an answer that brings them again keeps it.
    QDateTime _readAt;
    std::optional<QString> _branchId;
    QVBoxLayout* _box = nullptr;
    QString _shownKey;
    QPointer<TabroNotice> _notice;
};
