#pragma once
// The second factor of an account: its server calls, the page that turns it on (QR code or key,
// a first code, the backup codes) and off, and the code controls the sign-in screen shares.

#include "async/screen_calls.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

class QLabel;
class QLineEdit;
class QTimer;
class QVBoxLayout;

// An answer of the server that lacks what the page needs.
class TabroSecondFactorFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TabroTotpSetup {
    QString otpauthUri;
    QString key;
    QString account;
    // Raises TabroSecondFactorFormatError unless all three are texts.
    static TabroTotpSetup fromJson(const QJsonValue& json);
};

// The server calls of the page. Its members copy what they need into the call they start:
// the group may be gone before the call ends.
class TabroCoreSecondFactor {
public:
    using Get = std::function<QCoro::Task<QJsonValue>(const QString& path)>;
    using Post = std::function<QCoro::Task<QJsonValue>(const QString& path, const QJsonObject& body)>;
    using MessageOf = std::function<QString(std::exception_ptr error)>;

    TabroCoreSecondFactor(Get get, Post post, MessageOf messageOf);

    QCoro::Task<QJsonObject> status() const;
    QCoro::Task<TabroTotpSetup> setup() const;
    QCoro::Task<QStringList> confirm(QString code) const;
    QCoro::Task<void> disable(QString password, QString code) const;
    QString messageOf(std::exception_ptr error) const;

private:
    Get _get;
    Post _post;
    MessageOf _messageOf;
};

// How much of a QR code may be damaged and still read; less correction gives larger modules.
enum class TabroQrCorrection { low, medium };

// The modules of the smallest QR version that holds the text (UTF-8, 8-bit mode), row by row,
// one byte per module (1 dark); side 0 when it cannot be encoded.
struct TabroQrModules {
    int side = 0;
    QByteArray dark{};
};
TabroQrModules tabroQrModules(const QString& text, TabroQrCorrection correction);

// A QR code painted module by module (black on white, with its own quiet zone).
class TabroQrCode : public TabroControl {
    Q_OBJECT
public:
    explicit TabroQrCode(const QString& text, int size = 184, QWidget* parent = nullptr,
                         TabroQrCorrection correction = TabroQrCorrection::medium);
    QString text() const { return _text; }
    // Modules per side; 0 when the text could not be encoded.
    int modules() const { return _modules; }
    // The modules' opacity (a code that no longer works is drawn faint).
    void setModuleOpacity(double opacity);
    double moduleOpacity() const { return _opacity; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _text;
    int _modules = 0;
    QByteArray _dark; // one byte per module, row by row
    double _opacity = 1.0;
};

// The copy buttons confirm briefly beside themselves.
class TabroCopiedNote;

class TabroTotpSetupView : public TabroControl {
    Q_OBJECT
public:
    explicit TabroTotpSetupView(TabroTotpSetup setup, QWidget* parent = nullptr);

protected:
    void retranslate() override;
    void restyle() override;

private:
    TabroTotpSetup _setup;
    class TabroQrCode* _qr;
    QLabel* _keyCaption;
    QLabel* _key;
    class TabroButton* _copy;
    QLabel* _account;
};

class TabroBackupCodesView : public TabroControl {
    Q_OBJECT
public:
    explicit TabroBackupCodesView(QStringList codes, QWidget* parent = nullptr);

protected:
    void retranslate() override;
    void restyle() override;

private:
    QStringList _codes;
    QLabel* _text;
    class TabroButton* _copy;
};

struct TabroCodeFieldParams {
    std::function<void(const QString& code)> onCode{};
    std::optional<QString> error{};
    bool busy = false;
    bool backupAllowed = false;
    bool autofocus = false;
};

class TabroCodeField : public TabroControl {
    Q_OBJECT
public:
    explicit TabroCodeField(TabroCodeFieldParams params, QWidget* parent = nullptr);
    void setParams(TabroCodeFieldParams params);
    bool backupMode() const { return _backup; }
    QLineEdit* input() const { return _input; }

protected:
    void showEvent(QShowEvent* event) override;
    void restyle() override;
    void retranslate() override { apply(); }

private:
    void apply();
    void edited(const QString& text);
    void send();
    void toggle();
    TabroCodeFieldParams _params;
    bool _backup = false;
    QLabel* _label;
    QLineEdit* _input;
    QLabel* _hint;
    QLabel* _error;
    class TabroButton* _switch = nullptr;
};

// Turns the second factor on (QR code or key, a first code, the backup codes) and off. Built
// like every screen: the status view is made for each status answer and the stages' views when
// they open, the turning-off fields once; texts, colours and state are applied in place.
class TabroSecondFactorPage : public TabroControl {
    Q_OBJECT
public:
    enum class Stage { status, setup, codes, off };

    explicit TabroSecondFactorPage(TabroCoreSecondFactor core, QWidget* parent = nullptr);
    ~TabroSecondFactorPage() override;
    Stage stage() const { return _stage; }
    bool busy() const;

protected:
    void retranslate() override;
    void restyle() override;

private:
    class View;
    class StatusView;
    class SetupView;
    class CodesView;
    class OffView;

    void load();
    void begin();
    void confirmCode(const QString& code);
    void turnOff();
    // Shows the stage; a stage with a view of its own brings it fresh.
    void enter(Stage stage, View* fresh = nullptr);
    void apply();
    std::optional<QString> failureText(const QString& key) const;

    TabroCoreSecondFactor _core;
    Stage _stage = Stage::status;
    QLabel* _title;
    QVBoxLayout* _column;
    QWidget* _loading;
    class TabroProblemSlot* _loadError;
    StatusView* _status = nullptr;
    OffView* _off = nullptr;
    View* _stageView = nullptr;
    TabroScreenCalls _calls;
};
