#pragma once
// The network's WhatsApp page: the sending number as Meta reports it, the Meta identifiers, whether
// support set the keys, the guests' login-code channels, the callback address and verify string,
// the message templates, a test send and the chats' quick replies. Actions run one at a time.

#include "state/guests/whatsapp_api.h"
#include "ui/app_screen.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BoundTexts;
class QLineEdit;
class QStackedWidget;
class CodeChannelTile;
class QuickRepliesEditor;
class RedrawnColumn;
class TabroButton;
class WhatsappTexts;

class WhatsappSettingsTab : public AppScreen {
    Q_OBJECT
public:
    explicit WhatsappSettingsTab(BusinessController& controller, QWidget* parent = nullptr);
    ~WhatsappSettingsTab() override;

    const std::optional<WhatsappSettings>& settings() const { return _settings; }
    const std::optional<QStringList>& codeChannels() const { return _channels; }
    const std::optional<WhatsappTestResult>& testResult() const { return _testResult; }
    // An action of the page is under way: its server actions wait.
    bool busy() const;
    // Empty or 5 to 32 digits, once trimmed.
    static bool identifierValid(const QString& text);

Q_SIGNALS:
    void loaded();
    // An action ended, whatever its outcome.
    void settled();

protected:
    // The drawn parts take their colours when made: a new theme draws them again.
    void apply() override;

private:
    struct Loaded;
    static QCoro::Task<Loaded> _loadAll(BusinessController& c);
    void _load();
    void _fill(const WhatsappSettings& settings);
    void _draw();
    QWidget* _numberSection(BoundTexts& t);
    QWidget* _idsSection(BoundTexts& t);
    QWidget* _keysSection(BoundTexts& t);
    QWidget* _channelsSection(BoundTexts& t);
    QWidget* _repliesSection(BoundTexts& t);
    QWidget* _templatesSection(BoundTexts& t);
    QWidget* _testSection(BoundTexts& t);
    QWidget* _quickSection(BoundTexts& t);

    bool _idsChanged() const;
    bool _idsValid() const;
    // The known channels switched on.
    QStringList _enabledChannels() const;
    bool _canSwitch(const QString& code) const;

    // The common run of an action: busy while it runs, the answer taken and the success text shown
    // only while the page is still there.
    template <typename T>
    void _act(std::function<QCoro::Task<T>(BusinessController&)> make, std::function<void(const T&)> take,
              std::function<QString(const WhatsappTexts&)> told);
    void _refresh();
    void _saveIds();
    void _switchChannel(const QString& code);
    void _test();
    void _saveQuick(const QList<QuickReply>& replies);

    std::optional<WhatsappSettings> _settings;
    std::optional<QList<QuickReply>> _replies;
    std::optional<QStringList> _channels;
    std::optional<WhatsappTestResult> _testResult;

    // Inputs live as long as the page: the drawn sections around them come and go.
    QLineEdit* _phoneNumberId = nullptr;
    QLineEdit* _wabaId = nullptr;
    QLineEdit* _appId = nullptr;
    QLineEdit* _testPhone = nullptr;
    QuickRepliesEditor* _quick = nullptr;

    QStackedWidget* _stack = nullptr;
    std::unique_ptr<RedrawnColumn> _column;
    // Parts of the drawn column that follow the state.
    TabroButton* _refreshButton = nullptr;
    TabroButton* _saveIdsButton = nullptr;
    TabroButton* _testButton = nullptr;
    std::vector<std::pair<QLineEdit*, QLabel*>> _idErrors;
    std::vector<CodeChannelTile*> _tiles;
};
