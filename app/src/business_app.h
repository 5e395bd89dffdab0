#pragma once
// The root view that fills the main window: applies the network's theme in the user's light or
// dark choice, announces a language change to every window (each screen and control re-texts
// itself), and shows exactly one first screen (sign-in, data policy, onboarding or home), chosen
// from the central state alone.

#include "theme/network_theme.h"

#include <QPointer>
#include <QWidget>

class BusinessController;
class NetworkThemeBuilder;
class NetworkThemeController;
class QVBoxLayout;
class TabroUpdate;
class TabroUpdateScope;
struct NetworkTheme;

class BusinessApp : public QWidget {
    Q_OBJECT
public:
    enum class Screen { login, dataPolicy, onboarding, home };

    BusinessApp(BusinessController& controller, NetworkThemeController& themeController, TabroUpdate& update,
                QWidget* parent = nullptr);
    ~BusinessApp() override;

    static Screen choose(const BusinessController& controller);
    Screen screen() const { return _screen; }
    QWidget* current() const { return _current; }
    TabroUpdate& update() const { return _update; }
    // Around the pages: the update bar and the covers.
    TabroUpdateScope* updateScope() const { return _scope; }
    // The light or dark look of the system, when the user follows it (tests set it).
    void setSystemDark(bool dark);

Q_SIGNALS:
    // The frame was rebuilt for a new language, theme or light/dark choice.
    void rebuilt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _build(const NetworkTheme& theme);
    // The catalogue, window title and locale of the chosen language.
    void _applyLanguage();
    void _rebuild();
    void _chooseScreen();

    BusinessController& _controller;
    QPointer<NetworkThemeController> _themeController;
    TabroUpdate& _update;
    TabroUpdateScope* _scope = nullptr;
    NetworkThemeBuilder* _builder = nullptr;
    QVBoxLayout* _layout;
    QPointer<QWidget> _current;
    Screen _screen = Screen::login;
    bool _hasScreen = false;
    bool _systemDark = false;
};
