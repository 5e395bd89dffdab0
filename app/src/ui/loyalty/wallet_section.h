#pragma once
// A guest's bonus wallet in the guest card: the balance, what is available, what will expire
// and the latest movements, as the server counts them. Holders of "loyalty.adjust" add or
// deduct bonuses by hand and, once per guest, bring over the balance of the old system. After
// each change the server's answer is the shown wallet.

#include "state/guests/loyalty_api.h"
#include "ui/app_screen.h"
#include "ui/common/form_dialog.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CrmTexts;
class PageLoading;
class WalletMovements;
class QVBoxLayout;

class WalletSection : public AppScreen {
    Q_OBJECT
public:
    // The movements shown, from the top of the history.
    static constexpr int kShownMovements = 20;
    static constexpr int kMaxReference = 120;
    static constexpr int kMaxReason = 500;

    WalletSection(BusinessController& controller, QString customerId, QWidget* parent = nullptr);
    // A movement's line: when, what, the amount with its sign, where from and why.
    static QString movementLine(const BonusMovement& movement, const CrmTexts& texts);
    // Where a dialog leaves the wallet the server answered.
    using WalletAnswer = std::shared_ptr<std::optional<BonusWallet>>;

    const QString& customerId() const { return _customerId; }
    const std::optional<BonusWallet>& wallet() const { return _wallet; }
    // The painted movement lines; none before the first draw.
    const WalletMovements* movements() const;

    // quiet: a refresh after a change made elsewhere; a failure keeps the shown wallet and says nothing.
    QCoro::Task<void> _load(bool quiet = false);
    void _opening();
    void _adjust();

Q_SIGNALS:
    // A wallet was stored and drawn.
    void loaded();

protected:
    void firstShow() override;

private:
    void _draw();
    void _took(const BonusWallet& wallet);
    // Runs a change's dialog; the wallet it answered becomes the shown one.
    void _change(const QString& key, std::function<FormDialogParams(const WalletAnswer& answer)> dialog);

    QString _customerId;
    bool _started = false;
    std::optional<BonusWallet> _wallet;
    QVBoxLayout* _root = nullptr;
    QPointer<PageLoading> _pageLoading;
    QPointer<QWidget> _content;
    QPointer<WalletMovements> _movements;
};
