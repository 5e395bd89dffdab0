#pragma once
// The notice a form shows while a money write on its subject went to the server and was never
// answered (CoreApi::postKept): it may have gone through, so the user can check the page or send
// the very same request again, which the server takes at most once.

#include "api/operation_keys.h"
#include "async/screen_calls.h"
#include "ui/common/guard.h"
#include "widgets/kit_control.h"

#include <QList>
#include <QString>

#include <functional>

class CoreApi;
class QLabel;
class TabroButton;

struct KeptNoticeParams {
    CoreApi* api = nullptr;
    QString subject;
    // Reads the page again, for the user to see whether the write went; none: no check button.
    PageRefresh check{};
    // Sends the unanswered writes again; none: no send button.
    std::function<void(QList<KeptOperation>)> resend{};
};

class KeptNotice : public TabroControl {
    Q_OBJECT
public:
    explicit KeptNotice(KeptNoticeParams params, QWidget* parent = nullptr);

    // Reads what is unanswered on the subject now; the notice shows only while there is some.
    void reread();
    // While a send runs, the buttons do nothing.
    void setBusy(bool busy);

protected:
    void restyle() override;

private:
    void _apply();

    KeptNoticeParams _params;
    QList<KeptOperation> _unanswered;
    bool _busy = false;
    TabroScreenCalls _calls;
    QLabel* _text;
    TabroButton* _check;
    TabroButton* _resend;
};

// Sends kept writes again, one after another, each under its own key; the first failure ends it.
QCoro::Task<void> resendKept(CoreApi* api, QList<KeptOperation> operations);
