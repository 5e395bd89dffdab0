#pragma once
// The service screen that points the program at a server by its typed address (usually the
// branch computer's local address) instead of finding the network by phone number.

#include "async/screen_calls.h"
#include "brand/ovelka_logo.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class TabroButton;
class TabroEntryLayout;
class TabroLanguage;

// The typed text to an error text; none means the address was taken.
using TabroSaveAddress = std::function<QCoro::Task<std::optional<QString>>(QString text)>;

// How the page ended; it outlives the page, so a waiter learns of its end whatever took it away.
class TabroPageOutcome : public QObject {
    Q_OBJECT
public:
    bool done = false;
    bool saved = false;
    void end(bool value);
Q_SIGNALS:
    void finished(bool saved);
};

class TabroConnectionSettingsScreen : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        OvelkaApp app = OvelkaApp::business;
        QString title = QStringLiteral("Ovelka Zorizezo");
        QString currentAddress{};
        TabroSaveAddress save{};
        TabroLanguage* language = nullptr;
    };
    explicit TabroConnectionSettingsScreen(Params params, QWidget* parent = nullptr);
    ~TabroConnectionSettingsScreen() override;

    bool saving() const { return _saving; }
    const std::optional<QString>& error() const { return _error; }
    QLineEdit* addressField() const { return _address; }
    // Closes the page with its result.
    void finish(bool saved);
    // True after a successful save, false when the page went away otherwise.
    std::shared_ptr<TabroPageOutcome> outcome() const { return _outcome; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void restyle() override;
    void retranslate() override;

private:
    void apply();
    void save();
    void _save();

    Params _params;
    TabroEntryLayout* _layout;
    QLabel* _title;
    QLabel* _text;
    class TabroFieldLabel* _label;
    QLineEdit* _address;
    QLabel* _hint;
    QLabel* _errorText;
    TabroButton* _saveButton;
    TabroButton* _cancelButton;
    bool _saving = false;
    TabroScreenCalls _calls;
    std::optional<QString> _error;
    std::shared_ptr<TabroPageOutcome> _outcome = std::make_shared<TabroPageOutcome>();
};

// Pushes the screen over the context's window; true when an address was saved.
QCoro::Task<bool> openTabroConnectionSettings(QWidget* context, QString currentAddress,
                                              TabroLanguage* language, TabroSaveAddress save);
// The page openTabroConnectionSettings shows, to await separately (tests, the app's own flow).
TabroConnectionSettingsScreen* showTabroConnectionSettings(QWidget* context, QString currentAddress,
                                                           TabroLanguage* language, TabroSaveAddress save);
QCoro::Task<bool> tabroConnectionSettingsResult(TabroConnectionSettingsScreen* screen);

// The base address as a user would type it: no scheme, port or path where they are the usual ones.
QString tabroShortAddress(const QString& address);
